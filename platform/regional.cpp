/*
 * Translates strftime formats into the old notation. RegionalSetting switches LC_TIME to the
 * user's locale, copies its date and time formats and restores the previous locale;
 * RegionalSettingFrom does the derivation without touching any locale. The helpers first pass
 * their format through Expand, so they need to know single fields only.
 */
#include "platform/regional.h"

#include <langinfo.h>

#include <clocale>
#include <string>

namespace platform {
namespace {

// Expands the composite conversions so that only single fields remain.
std::string Expand(std::string_view format) {
    // "%T" becomes "%H:%M:%S", and "%-d" becomes "%d" because the flag is dropped. Other
    // conversions pass through unchanged, "%%" included, so the result can still be parsed as a
    // format.
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // A lone '%' at the very end starts no field and is copied as a literal.
        if (format[i] != '%' || i + 1 >= format.size()) {
            out += format[i];
            continue;
        }
        char c = format[++i];
        // Flags and field widths (glibc's %-d, %Ex, %Oy) do not change the field.
        while ((c == '-' || c == '_' || c == '0' || c == '^' || c == '#' || c == 'E' || c == 'O') &&
               i + 1 < format.size()) {
            c = format[++i];
        }
        switch (c) {
            case 'D':
                out += "%m/%d/%y";
                break;
            case 'F':
                out += "%Y-%m-%d";
                break;
            case 'T':
                out += "%H:%M:%S";
                break;
            case 'R':
                out += "%H:%M";
                break;
            case 'r':
                out += "%I:%M:%S %p";
                break;
            default:
                out += '%';
                out += c;
        }
    }
    return out;
}

// The first literal between two fields, e.g. "." in "%d.%m.%Y".
std::optional<std::string> Separator(std::string_view format) {
    // Literals before the first field and spaces anywhere are passed over: "%d. %m. %Y" gives ".",
    // while "%d %m %Y" gives nothing.
    std::string expanded = Expand(format);
    bool afterField = false;
    for (std::size_t i = 0; i < expanded.size(); ++i) {
        if (expanded[i] == '%' && i + 1 < expanded.size()) {
            afterField = true;
            // Steps over the conversion letter so that it is not taken for a literal.
            ++i;
            continue;
        }
        if (afterField && expanded[i] != ' ') {
            // The whole character, also where it takes several bytes ("年").
            std::size_t end = i + 1;
            while (end < expanded.size() &&
                   (static_cast<unsigned char>(expanded[end]) & 0xC0) == 0x80) {
                ++end;
            }
            return expanded.substr(i, end - i);
        }
    }
    return std::nullopt;
}

// D_FMT in the old picture notation: dd, MM, yyyy and their shorter forms.
std::optional<std::string> ShortDate(std::string_view format) {
    // "%d.%m.%Y" gives "dd.MM.yyyy" and "%m/%d/%y" gives "MM/dd/yy"; literals are carried over as
    // they stand.
    std::string expanded = Expand(format);
    std::string out;
    bool anyField = false;
    for (std::size_t i = 0; i < expanded.size(); ++i) {
        if (expanded[i] != '%' || i + 1 >= expanded.size()) {
            out += expanded[i];
            continue;
        }
        anyField = true;
        switch (expanded[++i]) {
            case 'd':
                out += "dd";
                break;
            case 'e':
                out += "d";
                break;
            case 'm':
                out += "MM";
                break;
            case 'b':
            case 'h':
                out += "MMM";
                break;
            case 'B':
                out += "MMMM";
                break;
            case 'Y':
                out += "yyyy";
                break;
            case 'y':
                out += "yy";
                break;
            case 'a':
                out += "ddd";
                break;
            case 'A':
                out += "dddd";
                break;
            case '%':
                out += '%';
                break;
            default:
                break;  // fields the old notation has no picture for
        }
    }
    // Without a single conversion, as in an empty format, there is no date picture to report.
    if (!anyField) return std::nullopt;
    return out;
}

// An hour on the 12-hour clock or an AM/PM mark decides it. Only letters after '%' count, so a
// literal "p" in the format has no effect. "%r" is recognised too, since Expand turns it into
// "%I:%M:%S %p".
bool TwelveHour(std::string_view timeFormat) {
    std::string expanded = Expand(timeFormat);
    for (std::size_t i = 0; i + 1 < expanded.size(); ++i) {
        if (expanded[i] != '%') continue;
        char c = expanded[++i];
        if (c == 'I' || c == 'l' || c == 'p' || c == 'P') return true;
    }
    return false;
}

bool IsPlainLocale(const char* name) {
    // A null name is what setlocale returns when it cannot set the locale; it is treated like a
    // locale that states nothing.
    if (name == nullptr) return true;
    std::string_view n(name);
    return n == "C" || n == "POSIX" || n.starts_with("C.");
}

}  // namespace

std::optional<std::string> RegionalSettingFrom(std::string_view key, std::string_view dateFormat,
                                               std::string_view timeFormat) {
    if (key == "sDate") return Separator(dateFormat);
    if (key == "sTime") return Separator(timeFormat);
    if (key == "sShortDate") return ShortDate(dateFormat);
    if (key == "iTime") {
        // An empty format must be ruled out first, or it would be reported as "1", the 24-hour
        // clock.
        if (timeFormat.empty()) return std::nullopt;
        return std::string(TwelveHour(timeFormat) ? "0" : "1");
    }
    if (key == "sLongDate") {
        auto shortDate = ShortDate(dateFormat);
        if (!shortDate) return std::nullopt;
        // The long form names weekday and month: "dd.MM.yyyy" → "dddd, dd. MMMM yyyy".
        std::string out = "dddd, ";
        const std::string& s = *shortDate;
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (s.compare(i, 2, "MM") == 0 && s.compare(i, 3, "MMM") != 0) {
                // Only the numeric month is widened to the full name; the increment skips its
                // second M, which would otherwise be copied as well.
                out += "MMMM";
                ++i;
            } else {
                out += s[i];
            }
        }
        return out;
    }
    return std::nullopt;
}

std::optional<std::string> RegionalSetting(std::string_view key) {
    // A null locale argument only queries the current setting. The name is copied into a string
    // because the next setlocale call may overwrite the buffer it points to.
    const char* previous = std::setlocale(LC_TIME, nullptr);
    std::string saved = previous != nullptr ? previous : "C";
    const char* active = std::setlocale(LC_TIME, "");
    std::optional<std::string> result;
    if (!IsPlainLocale(active)) {
        // nl_langinfo reads the locale active now and its result may not survive another
        // setlocale, so both formats are copied before the old locale returns.
        std::string dateFormat = nl_langinfo(D_FMT);
        std::string timeFormat = nl_langinfo(T_FMT);
        result = RegionalSettingFrom(key, dateFormat, timeFormat);
    }
    // Other code formats with the locale the program started with.
    std::setlocale(LC_TIME, saved.c_str());
    return result;
}

}  // namespace platform
