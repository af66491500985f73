#pragma once
// The named control ids of WMUU31_WER_KOMMT_WEITER, who goes through across
// all six groups, shared by its template, its dialog class and their tests.

#include "resources/resources.h"

namespace resources::ids::wmuu31 {

inline constexpr char kName[] = "WMUU31_WER_KOMMT_WEITER";

inline constexpr int kTeams = 3101;           // one row per team, in team order
inline constexpr int kThroughExample = 3113;  // a completion that takes the team through
inline constexpr int kOutExample = 3114;      // a completion that puts it out
inline constexpr int kHelp = 3111;
inline constexpr int kClose = ids::kCancel;

}  // namespace resources::ids::wmuu31
