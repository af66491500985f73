#pragma once
// The system's regional date and time conventions, told in the old [intl]
// notation the program reads ("sDate", "sTime", "sShortDate", "iTime",
// "sLongDate"). Derived from the C library's locale data (LC_TIME); the C and
// POSIX locales state nothing, so callers keep their own defaults there.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The setting of the user's locale (setlocale(LC_TIME, "")), or nothing.
std::optional<std::string> RegionalSetting(std::string_view key);

// The same derivation from explicit strftime formats: dateFormat as D_FMT,
// timeFormat as T_FMT. Unknown keys and formats that give no answer: nothing.
std::optional<std::string> RegionalSettingFrom(std::string_view key, std::string_view dateFormat,
                                               std::string_view timeFormat);

}  // namespace platform
