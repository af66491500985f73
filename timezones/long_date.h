#pragma once
// The long date of the clock, "17. Juni 1994" or "Juni, 17 1994" with the month
// first, from the month names of the string table.

#include <string>

#include "timezones/regional_format.h"

namespace timezones {

std::string FormatLongDate(int day, int month, const RegionalFormat& format);

}  // namespace timezones
