#pragma once
// The named control ids of WMUU09_WINDOW_ZEIT_ALLES, the clock, shared by its
// template, its dialog class and their tests.

#include "resources/resources.h"

namespace resources::ids::wmuu09 {

inline constexpr char kName[] = "WMUU09_WINDOW_ZEIT_ALLES";

// The top line: the time at the reference place.
inline constexpr int kPlaceLine = 1908;  // strings::kClockPlaceLine with the place's name
inline constexpr int kDate = 1909;
inline constexpr int kHourMinute = 1910;  // with the time separator after it
inline constexpr int kSecond = 1911;
inline constexpr int kSuffix = 1912;  // strings::kAm, kPm or empty
// The city of venue v (1..9) and its local time below it, on the map.
constexpr int VenueCity(int venue) {
    return 1920 + venue;
}
constexpr int VenueTime(int venue) {
    return 1930 + venue;
}
inline constexpr int kClose = ids::kCancel;
inline constexpr int kHelp = 1991;

// The venues' map under the labels, as large as it is drawn.
inline constexpr Area kMap{0};

}  // namespace resources::ids::wmuu09
