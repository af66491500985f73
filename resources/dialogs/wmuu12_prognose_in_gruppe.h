#pragma once
// The named control ids of WMUU12_PROGNOSE_IN_GRUPPE, the analysis of a group,
// shared by its template, its dialog class and their tests.

#include "resources/resources.h"

namespace resources::ids::wmuu12 {

inline constexpr char kName[] = "WMUU12_PROGNOSE_IN_GRUPPE";

inline constexpr int kMatchesTitle = 2231;  // strings::kAnalysisMatchesTitle and the letter
inline constexpr int kMatches = 2201;       // the group's six matches, not selectable
inline constexpr int kTableTitle = 2232;    // strings::kAnalysisTableTitle and the letter
inline constexpr int kTable = 2202;         // places and qualification, not selectable
inline constexpr int kStatusLine = 2233;    // about lots
inline constexpr int kThirdLine = 2234;     // about the group's third-placed team
inline constexpr int kFinalTables = ids::kOk;
inline constexpr int kHelp = 2211;
inline constexpr int kClose = ids::kCancel;

}  // namespace resources::ids::wmuu12
