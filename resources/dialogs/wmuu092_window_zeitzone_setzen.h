#pragma once
// The named control ids of WMUU092_WINDOW_ZEITZONE_SETZEN, the choice of the
// reference place, shared by its template, its dialog class and their tests.

#include "resources/resources.h"

namespace resources::ids::wmuu092 {

inline constexpr char kName[] = "WMUU092_WINDOW_ZEITZONE_SETZEN";

inline constexpr Placeholder kFlag{1};  // where the selected place's flag is painted
inline constexpr int kPlaces = 1990;    // all place names
inline constexpr int kOk = ids::kOk;
inline constexpr int kCancel = ids::kCancel;
inline constexpr int kHelp = ids::kHelp;

}  // namespace resources::ids::wmuu092
