#pragma once
// The named control ids of WMUU22_SPIELE_VIERTELFINALE, the list of the
// quarter-finals, shared by its template, its dialog class and their tests.

#include "resources/resources.h"

namespace resources::ids::wmuu22 {

inline constexpr char kName[] = "WMUU22_SPIELE_VIERTELFINALE";

inline constexpr int kZoneLine = 2221;  // names the reference time zone
inline constexpr int kMatches = 2201;
inline constexpr int kEdit = ids::kOk;
inline constexpr int kPrint = 1301;
inline constexpr int kHelp = ids::kHelp;
inline constexpr int kClose = ids::kCancel;

}  // namespace resources::ids::wmuu22
