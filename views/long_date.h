#pragma once
// The long date of the clock, "17. Juni 1994" or "Juni, 17 1994" with the month
// first, from the month names of the string table (so here, not in the pure
// conversions of timezones/).

#include <string>

#include "timezones/regional_format.h"

namespace views {

std::string FormatLongDate(int day, int month, const timezones::RegionalFormat& format);

}  // namespace views
