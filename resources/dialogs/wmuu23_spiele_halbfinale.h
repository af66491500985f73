#pragma once
// The named control ids of WMUU23_SPIELE_HALBFINALE, the list of the
// semi-finals, shared by its template, its dialog class and their tests.

#include "resources/resources.h"

namespace resources::ids::wmuu23 {

inline constexpr char kName[] = "WMUU23_SPIELE_HALBFINALE";

inline constexpr int kZoneLine = 2321;  // names the reference time zone
inline constexpr int kMatches = 2301;
inline constexpr int kEdit = ids::kOk;
inline constexpr int kPrint = 1301;
inline constexpr int kHelp = ids::kHelp;
inline constexpr int kClose = ids::kCancel;

}  // namespace resources::ids::wmuu23
