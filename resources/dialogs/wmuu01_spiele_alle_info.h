#pragma once
// The named control ids of WMUU01_SPIELE_ALLE_INFO, the match information and
// result entry dialog, shared by its template, its dialog class and their
// tests.

#include "resources/resources.h"

namespace resources::ids::wmuu01 {

inline constexpr char kName[] = "WMUU01_SPIELE_ALLE_INFO";

inline constexpr int kHeading = 1135;        // the stage of the match
inline constexpr Placeholder kTeam1Flag{1};  // where the flag of team 1 is painted
inline constexpr Placeholder kTeam2Flag{2};  // where the flag of team 2 is painted
inline constexpr int kTeam1 = 1101;  // team name, or the slot's label while the team is open
inline constexpr int kTeam2 = 1102;
inline constexpr int kCode1 = 1103;  // three-letter code
inline constexpr int kCode2 = 1104;
inline constexpr std::size_t kColon = 6;  // the label ":" between the codes, by its place
inline constexpr int kGoals1 = 1111;      // entry fields
inline constexpr int kGoals2 = 1112;
inline constexpr int kPenalties1 = 1113;     // shoot-out fields, shown for knockout matches
inline constexpr int kShootOutLabel = 1115;  // strings::kShootOut for knockout matches
inline constexpr int kPenalties2 = 1114;
inline constexpr int kReferenceDate = 1105;  // kickoff in the reference zone
inline constexpr int kReferenceTime = 1106;
inline constexpr int kLocalDate = 1136;  // shown only when it differs from the reference date
inline constexpr int kLocalTime = 1107;  // kickoff at the venue
inline constexpr int kCity = 1131;       // the venue
inline constexpr int kStadium = 1132;
inline constexpr int kCapacity = 1133;
inline constexpr int kOk = ids::kOk;  // check and store
inline constexpr int kCancel = ids::kCancel;
inline constexpr int kHelp = ids::kHelp;

}  // namespace resources::ids::wmuu01
