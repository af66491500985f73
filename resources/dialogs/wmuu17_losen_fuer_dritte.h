#pragma once
// The named control ids of WMUU17_LOSEN_FUER_DRITTE, the lots among the
// third-placed teams, shared by its template, its dialog class and their tests.

#include "resources/resources.h"

namespace resources::ids::wmuu17 {

inline constexpr char kName[] = "WMUU17_LOSEN_FUER_DRITTE";

inline constexpr int kQualifiedLine = 2731;   // how many thirds have qualified
inline constexpr int kEliminatedLine = 2732;  // how many are out
inline constexpr int kChoiceLine = 2733;      // how many are open, or kThirdLotsFinished
inline constexpr int kCandidates = 2702;      // the open thirds
inline constexpr int kDraw = ids::kOk;        // the selected team qualifies
inline constexpr int kAnnul = 2713;
inline constexpr int kFinish = 2712;
inline constexpr int kCancel = ids::kCancel;
inline constexpr int kHelp = 2711;

}  // namespace resources::ids::wmuu17
