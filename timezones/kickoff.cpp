/*
 * Turns clock times and dates into display text and moves them between time zones. A kick-off is
 * first shifted by an offset and wrapped into one day, with the days crossed kept as a separate
 * shift, and then written in the regional format. A running calendar time is instead changed in
 * place, carrying into day and month. The text functions share one separator rule, and no state is
 * kept between calls.
 */
#include "timezones/kickoff.h"

#include <array>
#include <cstdio>

namespace timezones {
namespace {

// Index 0 is a filler so that months 1 to 12 index directly. February has 28 days because no year
// is consulted.
constexpr std::array<int, 13> kDaysInMonth = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Only the first two characters of a separator count.
std::string Separator(const std::string& separator) {
    std::size_t end = 0;
    for (int chars = 0; end < separator.size() && chars < 2; ++chars) {
        // Steps over a lead byte, then its UTF-8 continuation bytes (10xxxxxx), so a multi-byte
        // character counts once and is not cut in half. An empty separator stays empty.
        ++end;
        while (end < separator.size() &&
               (static_cast<unsigned char>(separator[end]) & 0xC0) == 0x80) {
            ++end;
        }
    }
    return separator.substr(0, end);
}

std::string TwoDigits(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

std::string Padded(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%2d", value);
    return buffer;
}

// Floor division and modulo, so that negative sums wrap like clock times.
int FloorDiv(int a, int b) {
    // C++ division truncates towards zero, so an inexact quotient with differing signs is lowered
    // by one: -30 / 60 gives -1, and FloorMod then gives 30.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
int FloorMod(int a, int b) {
    return a - b * FloorDiv(a, b);
}

// The 12-hour form of an hour: 0 → 12 am, 13 → 1 pm.
int TwelveHour(int hour, bool& pm) {
    pm = hour >= 12;
    if (pm) hour -= 12;
    return hour == 0 ? 12 : hour;
}

}  // namespace

std::string FormatMatchDate(int day, int month, const RegionalFormat& format) {
    const std::string separator = Separator(format.dateSeparator);
    return format.monthBeforeDay ? TwoDigits(month) + separator + TwoDigits(day)
                                 : TwoDigits(day) + separator + TwoDigits(month);
}

ConvertedTime ToReferenceTime(int hour, int minute, int offsetHours, int offsetMinutes) {
    const int m = minute + offsetMinutes;
    // The minute carry must enter before the hours wrap: 23:45 plus 5:30 gives m = 75 and h = 29,
    // hence 05:15 with day shift 1.
    const int h = hour + offsetHours + FloorDiv(m, 60);
    return {FloorMod(h, 24), FloorMod(m, 60), FloorDiv(h, 24)};
}

KickoffText FormatKickoff(int hour, int minute, int offsetHours, int offsetMinutes,
                          const RegionalFormat& format) {
    const ConvertedTime time = ToReferenceTime(hour, minute, offsetHours, offsetMinutes);
    const std::string separator = Separator(format.timeSeparator);
    if (format.clock24h) {
        return {TwoDigits(time.hour) + separator + TwoDigits(time.minute), time.dayShift};
    }
    bool pm = false;
    const int shown = TwelveHour(time.hour, pm);
    return {TwoDigits(shown) + separator + TwoDigits(time.minute) +
                (pm ? format.pmSuffix : format.amSuffix),
            time.dayShift};
}

// Subtracts the difference, whereas ToReferenceTime adds its offset. Each unit carries at most
// once, so differences must stay below 60 minutes and 24 hours.
void ShiftTime(CalendarTime& time, int hourDifference, int minuteDifference) {
    time.month = FloorMod(time.month - 1, 12) + 1;  // the tables below need 1..12
    time.minute -= minuteDifference;
    const int minuteCarry = time.minute < 0 ? -1 : (time.minute >= 60 ? 1 : 0);
    time.minute -= 60 * minuteCarry;

    time.hour = time.hour - hourDifference + minuteCarry;
    const int dayCarry = time.hour < 0 ? -1 : (time.hour > 23 ? 1 : 0);
    time.hour -= 24 * dayCarry;

    if (dayCarry != 0) {
        time.day += dayCarry;
        if (time.day > 0 && time.day > kDaysInMonth[static_cast<std::size_t>(time.month)]) {
            time.day -= kDaysInMonth[static_cast<std::size_t>(time.month)];
            time.month += 1;
        }
        if (time.day <= 0) {
            // Day 0 becomes the last day of the previous month, so the month must change before
            // its length is looked up: 1 January goes back to 31 December.
            time.month -= 1;
            if (time.month == 0) time.month = 12;
            time.day += kDaysInMonth[static_cast<std::size_t>(time.month)];
        }
    }
    if (time.month == 0) time.month = 12;
    // Reached when 31 December moves forward and the month was raised to 13.
    if (time.month == 13) time.month = 1;
}

ClockText FormatClockTime(int hour, int minute, const RegionalFormat& format) {
    ClockText clock;
    int shown = hour;
    if (!format.clock24h) {
        bool pm = false;
        shown = TwelveHour(hour, pm);
        // The suffix is returned apart from the digits, unlike in FormatKickoff, and is left at
        // its default for a 24-hour clock.
        clock.suffix = pm ? format.pmSuffix : format.amSuffix;
    }
    clock.text = TwoDigits(shown) + Separator(format.timeSeparator) + TwoDigits(minute);
    return clock;
}

std::string TimeSeparator(const RegionalFormat& format) {
    return Separator(format.timeSeparator);
}

std::string FormatShortDate(int day, int month, const RegionalFormat& format) {
    const std::string separator = Separator(format.dateSeparator);
    // Day-first dates also end in the separator: with "." 5 July gives " 5. 7.", while month-first
    // with "/" gives " 7/ 5".
    return format.monthBeforeDay ? Padded(month) + separator + Padded(day)
                                 : Padded(day) + separator + Padded(month) + separator;
}

}  // namespace timezones
