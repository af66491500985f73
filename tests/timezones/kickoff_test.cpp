/*
 * Compares kickoff conversion, date texts, calendar shifts and clock texts with expected values
 * under two regional formats. One sweep takes the built-in places and matches from a default
 * Tournament and works out time and day a second way, through plain minute arithmetic. The other
 * tests use small tables or single calls for the corners: midnight, noon, month ends and long
 * separators.
 */
#include "timezones/kickoff.h"

#include <gtest/gtest.h>

#include "model/tournament.h"

namespace {

using timezones::RegionalFormat;

// The defaults of RegionalFormat are the German format, so a changed default shows up here as
// wrong texts.
RegionalFormat German() {
    return {};
}
RegionalFormat American() {
    RegionalFormat f;
    f.dateSeparator = "/";
    f.monthBeforeDay = true;
    f.clock24h = false;
    return f;
}

// Every built-in place over every kickoff of the schedule: the time text and
// the date of the day it falls on agree with a conversion through minutes
// since the start of the tournament.
TEST(FormatKickoff, EveryPlaceOverTheWholeSchedule) {
    const model::Tournament t;
    for (int p = 0; p <= t.Schedule().LastPlaceIndex(); ++p) {
        const auto& place = t.Schedule().PlaceAt(p);
        for (int m = 1; m <= model::kMatchCount; ++m) {
            const auto& match = t.Schedule().MatchAt(m);
            // Day 3, 19:30 with an offset of 6 hours gives 5850 minutes: day 4, 01:30. The sum
            // must not fall below zero, because integer division truncates towards zero and would
            // put -30 on day 0 instead of the day before.
            const int minutes = (match.day * 24 + match.hour) * 60 + match.minute +
                                place.offsetHours * 60 + place.offsetMinutes;
            const int day = minutes / (24 * 60);
            const int hour = minutes / 60 % 24;
            const int minute = minutes % 60;
            const auto kickoff = timezones::FormatKickoff(
                match.hour, match.minute, place.offsetHours, place.offsetMinutes, German());
            char expected[8];
            std::snprintf(expected, sizeof expected, "%02d:%02d", hour, minute);
            EXPECT_EQ(kickoff.text, expected) << place.name << " match " << m;
            EXPECT_EQ(match.day + kickoff.dayShift, day) << place.name << " match " << m;
        }
    }
}

TEST(FormatKickoff, ClockFormsAndSeparators) {
    struct Case {
        // The offset is added: 19:30 plus 6 is 25:30, so 01:30 with a shift of 1. On the
        // twelve-hour clock both noon and midnight are written as 12, hence 24:30 becomes 12:30am.
        int hour, minute, offset;
        RegionalFormat format;
        const char* text;
        int shift;
    } cases[] = {
        {15, 0, 0, German(), "15:00", 0},
        {19, 30, 6, German(), "01:30", 1},
        {15, 0, 0, American(), "03:00pm", 0},
        {12, 30, 0, American(), "12:30pm", 0},
        {18, 30, 6, American(), "12:30am", 1},
        {11, 30, -3, American(), "08:30am", 0},
        {16, 0, 0,
         [] {
             RegionalFormat f;
             // Only the first two of the three characters may reach the text.
             f.timeSeparator = ".:x";
             return f;
         }(),
         "16.:00", 0},
    };
    for (const auto& c : cases) {
        const auto k = timezones::FormatKickoff(c.hour, c.minute, c.offset, 0, c.format);
        EXPECT_EQ(k.text, c.text) << c.text;
        EXPECT_EQ(k.dayShift, c.shift) << c.text;
    }
}

TEST(FormatMatchDate, DayOrderAndSeparator) {
    EXPECT_EQ(timezones::FormatMatchDate(17, 6, German()), "17.06");
    EXPECT_EQ(timezones::FormatMatchDate(1, 7, German()), "01.07");
    EXPECT_EQ(timezones::FormatMatchDate(17, 6, American()), "06/17");
}

TEST(ShiftTime, CarriesAcrossMonthAndYearEnds) {
    // Here the difference is subtracted, unlike the offset of FormatKickoff: 23:00 on 31 December
    // with dh -2 becomes 01:00 on 1 January. CalendarTime carries no year, and February is
    // expected to have 28 days.
    struct Case {
        timezones::CalendarTime from;
        int dh, dm;
        timezones::CalendarTime to;
    } cases[] = {
        {{31, 12, 23, 0}, -2, 0, {1, 1, 1, 0}},    {{1, 1, 1, 0}, 3, 0, {31, 12, 22, 0}},
        {{1, 3, 1, 0}, 3, 0, {28, 2, 22, 0}},      {{30, 6, 22, 30}, -6, 0, {1, 7, 4, 30}},
        {{17, 6, 12, 0}, 0, 0, {17, 6, 12, 0}},    {{17, 6, 12, 10}, 0, 30, {17, 6, 11, 40}},
        {{17, 6, 23, 50}, 0, -30, {18, 6, 0, 20}}, {{28, 2, 23, 0}, -1, 0, {1, 3, 0, 0}},
    };
    for (const auto& c : cases) {
        // ShiftTime changes its argument in place, so it works on a copy.
        timezones::CalendarTime t = c.from;
        timezones::ShiftTime(t, c.dh, c.dm);
        EXPECT_EQ(t.day, c.to.day);
        EXPECT_EQ(t.month, c.to.month);
        EXPECT_EQ(t.hour, c.to.hour);
        EXPECT_EQ(t.minute, c.to.minute);
    }
}

TEST(ClockAndShortDate, TextsOfTheClock) {
    // The am or pm comes back apart from the digits, where FormatKickoff puts both into one text.
    EXPECT_EQ(timezones::FormatClockTime(9, 5, German()).text, "09:05");
    EXPECT_EQ(timezones::FormatClockTime(9, 5, German()).suffix, "");
    EXPECT_EQ(timezones::FormatClockTime(0, 15, American()).text, "12:15");
    EXPECT_EQ(timezones::FormatClockTime(0, 15, American()).suffix, "am");
    EXPECT_EQ(timezones::FormatClockTime(13, 0, American()).text, "01:00");
    EXPECT_EQ(timezones::FormatClockTime(13, 0, American()).suffix, "pm");
    // Day and month are padded with a blank, not a zero as in FormatMatchDate.
    EXPECT_EQ(timezones::FormatShortDate(18, 6, German()), "18. 6.");
    EXPECT_EQ(timezones::FormatShortDate(5, 7, German()), " 5. 7.");
    EXPECT_EQ(timezones::FormatShortDate(18, 6, American()), " 6/18");
    // The clock writes the separator after the minutes on its own.
    EXPECT_EQ(timezones::TimeSeparator(German()), ":");
    RegionalFormat longSeparator;
    // The cut counts characters: two bytes alone would keep just the dot and lose the h.
    longSeparator.timeSeparator = "\u00b7h:";  // two characters of three bytes
    EXPECT_EQ(timezones::TimeSeparator(longSeparator), "\u00b7h");
}

}  // namespace
