#pragma once
// The named control ids of WMUU03_GRUPPEN_ALLE, the groups overview, shared by
// its template, its dialog class and their tests.

#include "resources/resources.h"

namespace resources::ids::wmuu03 {

inline constexpr char kName[] = "WMUU03_GRUPPEN_ALLE";

// Per group g (1..6, A..F): a button that shows the selected row and opens
// it, and the list of "Alle", a separator and the group's four teams.
constexpr int GroupButton(int group) {
    return 1300 + group;
}
constexpr int GroupList(int group) {
    return 1310 + group;
}
inline constexpr int kEdit = ids::kOk;  // opens for the current group
inline constexpr int kHelp = 1321;
inline constexpr int kClose = ids::kCancel;

}  // namespace resources::ids::wmuu03
