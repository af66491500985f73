#pragma once
// The named control ids of WMUU27_LOGO, the logo shown at start-up, shared by
// its template, its dialog class and their tests.

#include "resources/resources.h"

namespace resources::ids::wmuu27 {

inline constexpr char kName[] = "WMUU27_LOGO";

inline constexpr int kReadMe = 3702;        // README.TXT
inline constexpr int kResponseForm = 3701;  // response.txt
inline constexpr int kClose = ids::kCancel;

}  // namespace resources::ids::wmuu27
