#pragma once
// The named control ids of WMUU06_SPIELE_EINER_GRUPPE_EINES_LANDES, the list of
// one team's group matches, shared by its template, its dialog class and their
// tests.

#include "resources/resources.h"

namespace resources::ids::wmuu06 {

inline constexpr char kName[] = "WMUU06_SPIELE_EINER_GRUPPE_EINES_LANDES";

inline constexpr int kZoneLine = 1621;  // names the reference time zone
inline constexpr int kMatches = 1601;
inline constexpr int kEdit = ids::kOk;
inline constexpr int kHelp = 1611;
inline constexpr int kClose = ids::kCancel;

}  // namespace resources::ids::wmuu06
