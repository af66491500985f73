#pragma once
// The named control ids of WMUU091_WINDOW_ZEIT_UMRECHNUNG, the converter
// between two places, shared by its template, its dialog class and their tests.

#include "resources/resources.h"

namespace resources::ids::wmuu091 {

inline constexpr char kName[] = "WMUU091_WINDOW_ZEIT_UMRECHNUNG";

inline constexpr int kFromPlaces = 1961;  // the from-place, "von"
inline constexpr int kFromHour = 1950;    // the from-time, shown only
inline constexpr int kFromMinute = 1951;
inline constexpr int kFromSuffix = 1965;  // strings::kAm or kPm on a 12-hour clock
inline constexpr int kHourScroll = 1955;  // set the from-time
inline constexpr int kMinuteScroll = 1956;
inline constexpr int kToPlaces = 1960;      // the to-place, "nach"
inline constexpr int kResultTime = 1971;    // the converted time
inline constexpr int kResultSuffix = 1966;  // strings::kAm or kPm on a 12-hour clock
inline constexpr int kDayChange = 1972;     // strings::kNextDay, strings::kPreviousDay or empty
inline constexpr int kHelp = ids::kHelp;
inline constexpr int kClose = ids::kCancel;

// The painted areas: the ground left in the dialog's colour round the
// from-place and round the to-place with the result (cyan bands fill the rest),
// the two flags, and the result's area, repainted after each conversion.
inline constexpr Area kFromGround{0};
inline constexpr Area kToGround{1};
inline constexpr Area kFromFlag{2};
inline constexpr Area kToFlag{3};
inline constexpr Area kResult{4};

}  // namespace resources::ids::wmuu091
