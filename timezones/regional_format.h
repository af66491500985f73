#pragma once
// The regional conventions every date and time text follows: read from the
// system once at start-up, passed to whoever formats.

#include <string>

namespace timezones {

struct RegionalFormat {
    std::string dateSeparator = ".";
    std::string timeSeparator = ":";
    bool monthBeforeDay = false;  // "M/d/yy" rather than "dd. MM. yyyy"
    bool clock24h = true;         // false: 12-hour clock with "am"/"pm"
    // The suffixes of the 12-hour clock, as the system states them.
    std::string amSuffix = "am";
    std::string pmSuffix = "pm";
};

}  // namespace timezones
