#pragma once
// The named control ids of WMUU25_SPIELE_EINES_LANDES, the list of one team's
// matches, shared by its template, its dialog class and their tests.

#include "resources/resources.h"

namespace resources::ids::wmuu25 {

inline constexpr char kName[] = "WMUU25_SPIELE_EINES_LANDES";

inline constexpr int kTeams = 2502;     // the team to show
inline constexpr int kZoneLine = 2521;  // names the reference time zone
inline constexpr int kMatches = 2501;   // all matches of the shown team
inline constexpr int kEdit = ids::kOk;
inline constexpr int kHelp = ids::kHelp;
inline constexpr int kClose = ids::kCancel;

}  // namespace resources::ids::wmuu25
