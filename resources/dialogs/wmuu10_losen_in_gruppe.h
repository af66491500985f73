#pragma once
// The named control ids of WMUU10_LOSEN_IN_GRUPPE, the lots in a group, shared
// by its template, its dialog class and their tests.

#include "resources/resources.h"

namespace resources::ids::wmuu10 {

inline constexpr char kName[] = "WMUU10_LOSEN_IN_GRUPPE";

inline constexpr int kTableTitle = 2031;   // strings::kGroupLotsTableTitle, letter
inline constexpr int kTable = 2001;        // the group table, not selectable
inline constexpr int kContestLine = 2033;  // contested place, or kGroupLotsFinished
inline constexpr int kChoiceLabel = 2034;  // strings::kGroupLotsYourChoice or empty
inline constexpr int kCandidates = 2002;   // the teams level on the contested place
inline constexpr int kDraw = ids::kOk;     // the selected candidate takes the place
inline constexpr int kAnnul = 2013;
inline constexpr int kFinish = 2012;
inline constexpr int kCancel = ids::kCancel;
inline constexpr int kHelp = 2011;

}  // namespace resources::ids::wmuu10
