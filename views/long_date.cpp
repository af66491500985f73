/*
 * Puts a day and a month number into the text pattern that the string table holds for that month,
 * in the region's order.
 */
#include "views/long_date.h"

#include "resources/format.h"
#include "resources/resources.h"
#include "resources/string_ids.h"

namespace views {

namespace {
namespace strings = resources::strings;
}  // namespace

std::string FormatLongDate(int day, int month, const timezones::RegionalFormat& format) {
    // Each base sits one below its January entry because month counts from 1: month 6 loads
    // January's id plus 5.
    const int base =
        format.monthBeforeDay ? strings::kMonthFirstJanuary - 1 : strings::kDayFirstJanuary - 1;
    return resources::Format(resources::LoadString(base + month), {day});
}

}  // namespace views
