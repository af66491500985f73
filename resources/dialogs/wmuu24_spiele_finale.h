#pragma once
// The named control ids of WMUU24_SPIELE_FINALE, the list of the final and the
// match for third place, shared by its template, its dialog class and their
// tests.

#include "resources/resources.h"

namespace resources::ids::wmuu24 {

inline constexpr char kName[] = "WMUU24_SPIELE_FINALE";

inline constexpr int kZoneLine = 2421;  // names the reference time zone
inline constexpr int kMatches = 2401;
inline constexpr int kEdit = ids::kOk;
inline constexpr int kPrint = 1301;
inline constexpr int kHelp = ids::kHelp;
inline constexpr int kClose = ids::kCancel;

}  // namespace resources::ids::wmuu24
