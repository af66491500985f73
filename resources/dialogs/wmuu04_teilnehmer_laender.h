#pragma once
// The named control ids of WMUU04_TEILNEHMER_LAENDER, the teams dialog, shared
// by its template, its dialog class and their tests.

#include "resources/resources.h"

namespace resources::ids::wmuu04 {

inline constexpr char kName[] = "WMUU04_TEILNEHMER_LAENDER";

inline constexpr int kTeams = 1401;     // the 24 team rows
inline constexpr Placeholder kFlag{3};  // where the selected team's flag is painted
inline constexpr int kClose = ids::kCancel;
inline constexpr int kInfo = 1412;  // the help topic of the selected team
inline constexpr int kHelp = 1411;

}  // namespace resources::ids::wmuu04
