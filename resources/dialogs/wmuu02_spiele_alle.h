#pragma once
// The named control ids of WMUU02_SPIELE_ALLE, the list of all matches, shared
// by its template, its dialog class and their tests.

#include "resources/resources.h"

namespace resources::ids::wmuu02 {

inline constexpr char kName[] = "WMUU02_SPIELE_ALLE";

inline constexpr int kKickoffNote = 1221;  // refers the kickoffs of 37 and 38 to help
inline constexpr int kZoneLine = 1222;     // names the reference time zone
inline constexpr int kMatches = 1201;
inline constexpr int kEdit = ids::kOk;
inline constexpr int kPrint = 1301;
inline constexpr int kHelp = 1211;
inline constexpr int kClose = ids::kCancel;

}  // namespace resources::ids::wmuu02
