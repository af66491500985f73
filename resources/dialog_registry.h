#pragma once
// For template files only: registers a dialog template at start-up.
//
//   constexpr ControlTemplate kControls[] = {...};
//   constexpr DialogTemplate kLogo{"WMUU27_LOGO", "...", 0, 0, 210, 210, "System", 10, kControls};
//   const Registration registerLogo(kLogo);

#include "resources/resources.h"

namespace resources {

struct Registration {
    explicit Registration(const DialogTemplate& dialog);
};

}  // namespace resources
