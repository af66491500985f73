#pragma once
// The named control ids of WMUU05_SPIELE_EINER_GRUPPE, the group dialog, shared
// by its template, its dialog class and their tests.

#include "resources/resources.h"

namespace resources::ids::wmuu05 {

inline constexpr char kName[] = "WMUU05_SPIELE_EINER_GRUPPE";

inline constexpr int kMatchesTitle = 1531;  // strings::kGroupMatchesTitle
inline constexpr int kMatches = 1501;       // the group's six matches
inline constexpr int kTableTitle = 1532;    // strings::kGroupTableTitle
inline constexpr int kTable = 1502;         // the group table, not selectable
inline constexpr int kStatusLine1 = 1533;   // lots and the fate of the third-placed team
inline constexpr int kStatusLine2 = 1534;
inline constexpr int kEdit = ids::kOk;
inline constexpr int kAnalysis = 1514;
inline constexpr int kLots = 1513;
inline constexpr int kPrevious = 1515;  // the previous group
inline constexpr int kNext = 1516;      // the next group
inline constexpr int kPrint = 1517;
inline constexpr int kHelp = 1511;
inline constexpr int kClose = ids::kCancel;

}  // namespace resources::ids::wmuu05
