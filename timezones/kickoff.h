#pragma once
// Kickoff times are stored in New York time; every time and date the user sees
// is converted into the time of a place by its offsets from New York and
// written in the regional formats. Pure code, without any text of its own.

#include <string>

#include "timezones/regional_format.h"

namespace timezones {

// "17.06", or "06.17" with the month first.
std::string FormatMatchDate(int day, int month, const RegionalFormat& format);

struct ConvertedTime {
    int hour;
    int minute;
    int dayShift;  // days added by crossing midnight
};

// New York time to the time of a place with the given offsets from New York.
ConvertedTime ToReferenceTime(int hour, int minute, int offsetHours, int offsetMinutes);

struct KickoffText {
    std::string text;  // "21:30", or "09:30pm" on a 12-hour clock
    int dayShift;
};

KickoffText FormatKickoff(int hour, int minute, int offsetHours, int offsetMinutes,
                          const RegionalFormat& format);

struct CalendarTime {
    int day;
    int month;
    int hour;
    int minute;
};

// Shifts a calendar time by the negated differences, carrying into hour, day
// and month (February always has 28 days; the year is not tracked). Converting
// from place A to place B uses dh = A.offsetHours - B.offsetHours and
// dm = A.offsetMinutes - B.offsetMinutes.
void ShiftTime(CalendarTime& time, int hourDifference, int minuteDifference);

struct ClockText {
    std::string text;    // "09:05"
    std::string suffix;  // "am"/"pm" on a 12-hour clock, else empty
};

ClockText FormatClockTime(int hour, int minute, const RegionalFormat& format);

// The time separator as every time text writes it (its first two characters).
std::string TimeSeparator(const RegionalFormat& format);

// "18. 6." (numbers padded with a blank), or " 6.18" with the month first.
std::string FormatShortDate(int day, int month, const RegionalFormat& format);

}  // namespace timezones
