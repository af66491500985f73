#pragma once
// The named control ids of WMHAUPTR_HAUPTRUNDE_BAUM, the final-rounds tree,
// shared by its template, its dialog class and their tests.

#include "resources/resources.h"

namespace resources::ids::wmhauptr {

inline constexpr char kName[] = "WMHAUPTR_HAUPTRUNDE_BAUM";

inline constexpr int kPrint = 1301;
inline constexpr int kClose = ids::kCancel;
inline constexpr int kHelp = 1811;

}  // namespace resources::ids::wmhauptr
