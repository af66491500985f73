#pragma once
// The named control ids of WMUU07_SPIELE_ACHTELFINALE, the list of the round of
// 16, shared by its template, its dialog class and their tests.

#include "resources/resources.h"

namespace resources::ids::wmuu07 {

inline constexpr char kName[] = "WMUU07_SPIELE_ACHTELFINALE";

inline constexpr int kKickoffNote = 1721;  // refers the kickoffs of 37 and 38 to help
inline constexpr int kZoneLine = 1722;     // names the reference time zone
inline constexpr int kMatches = 1701;
inline constexpr int kEdit = ids::kOk;
inline constexpr int kPrint = 1731;
inline constexpr int kHelp = 1711;
inline constexpr int kClose = ids::kCancel;

}  // namespace resources::ids::wmuu07
