#pragma once
// The named control ids of WMUU32_BEISPIEL_WEITER, a completion of the group
// stage that takes a team through or puts it out, shared by its template, its
// dialog class and their tests.

#include "resources/resources.h"

namespace resources::ids::wmuu32 {

inline constexpr char kName[] = "WMUU32_BEISPIEL_WEITER";

inline constexpr int kTitle = 3231;
inline constexpr int kResults = 3201;  // one row per open match, then the lots
inline constexpr int kHelp = 3211;
inline constexpr int kClose = ids::kCancel;

}  // namespace resources::ids::wmuu32
