#pragma once
// The named control ids of WMUU08_SPIELE_GRUPPEN, the list of the group
// matches, shared by its template, its dialog class and their tests.

#include "resources/resources.h"

namespace resources::ids::wmuu08 {

inline constexpr char kName[] = "WMUU08_SPIELE_GRUPPEN";

inline constexpr int kZoneLine = 1821;  // names the reference time zone
inline constexpr int kMatches = 1801;
inline constexpr int kEdit = ids::kOk;
inline constexpr int kPrint = 1301;
inline constexpr int kHelp = 1811;
inline constexpr int kClose = ids::kCancel;

}  // namespace resources::ids::wmuu08
