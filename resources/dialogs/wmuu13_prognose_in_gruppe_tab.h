#pragma once
// The named control ids of WMUU13_PROGNOSE_IN_GRUPPE_TAB, the possible final
// tables of a group, shared by its template, its dialog class and their tests.

#include "resources/resources.h"

namespace resources::ids::wmuu13 {

inline constexpr char kName[] = "WMUU13_PROGNOSE_IN_GRUPPE_TAB";

inline constexpr int kTableTitle = 2331;     // strings::kAnalysisCurrentTable and the letter
inline constexpr int kTable = 2301;          // the current table, not selectable
inline constexpr int kPossibleTitle = 2332;  // strings::kAnalysisPossibleTables and the letter
// The name of the group's team n (1..4, in the group's fixed order) over its
// column of kPossibleTables.
constexpr int TeamHeading(int n) {
    return 2340 + n;
}
inline constexpr int kPossibleTables = 2302;  // one row per possible final table
inline constexpr int kShow = ids::kOk;        // the selected table
inline constexpr int kHelp = 2311;
inline constexpr int kClose = ids::kCancel;

}  // namespace resources::ids::wmuu13
