#pragma once
// The named control ids of WMUU15_DRITTPLAZIERTE, the third-placed teams,
// shared by its template, its dialog class and their tests.

#include "resources/resources.h"

namespace resources::ids::wmuu15 {

inline constexpr char kName[] = "WMUU15_DRITTPLAZIERTE";

inline constexpr int kHeading = 2531;
inline constexpr int kThirds = 2501;       // one row per group, not selectable
inline constexpr int kStatusLine1 = 2532;  // what is still undecided
inline constexpr int kStatusLine2 = 2533;
inline constexpr int kStatusLine3 = 2534;
inline constexpr int kLots = 2513;  // lots among the thirds
inline constexpr int kHelp = 2511;
inline constexpr int kClose = ids::kCancel;

}  // namespace resources::ids::wmuu15
