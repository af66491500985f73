/*
 * Builds the long date from one string per month, which already holds the month name and year, so
 * that just the day is filled in.
 */
#include "views/long_date.h"

#include "resources/format.h"
#include "resources/resources.h"

namespace views {

namespace {
constexpr int kDayFirstMonths = 99;     // + month: "%2d. Juni 1994"
constexpr int kMonthFirstMonths = 199;  // + month: "Juni, %d 1994"
}  // namespace

std::string FormatLongDate(int day, int month, const timezones::RegionalFormat& format) {
    // Month 6 loads string 105 with the day first and 205 with the month first.
    const int base = format.monthBeforeDay ? kMonthFirstMonths : kDayFirstMonths;
    return resources::Format(resources::LoadString(base + month), {day});
}

}  // namespace views
