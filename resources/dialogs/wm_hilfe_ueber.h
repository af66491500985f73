#pragma once
// The named control ids of WM_HILFE_UEBER, the About box, shared by its
// template, its dialog class and their tests.

#include "resources/resources.h"

namespace resources::ids::wm_hilfe_ueber {

inline constexpr char kName[] = "WM_HILFE_UEBER";

inline constexpr int kOk = ids::kOk;

}  // namespace resources::ids::wm_hilfe_ueber
