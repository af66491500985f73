#pragma once
// The named control ids of WMUU16_BEISPIEL_FUER_MUSTERER, one possible final
// table with its example, shared by its template, its dialog class and their
// tests.

#include "resources/resources.h"

namespace resources::ids::wmuu16 {

inline constexpr char kName[] = "WMUU16_BEISPIEL_FUER_MUSTERER";

inline constexpr int kTitle = 2631;
inline constexpr int kTable = 2601;       // the four teams in the shown table, not selectable
inline constexpr int kExample = 2618;     // switches the example result on and off
inline constexpr int kFirstTeam1 = 2641;  // the first open match of the example
inline constexpr int kFirstGoals1 = 2651;
inline constexpr int kFirstGoals2 = 2652;
inline constexpr int kFirstTeam2 = 2642;
inline constexpr int kSecondTeam1 = 2643;  // the second open match
inline constexpr int kSecondGoals1 = 2653;
inline constexpr int kSecondGoals2 = 2654;
inline constexpr int kSecondTeam2 = 2644;
inline constexpr int kPrevious = 2615;  // the previous table
inline constexpr int kNext = 2616;      // the next table
inline constexpr int kHelp = 2611;
inline constexpr int kClose = ids::kCancel;

}  // namespace resources::ids::wmuu16
