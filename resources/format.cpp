/*
 * Expands a printf-style text in one pass: plain characters are copied, while a conversion is
 * parsed into flags, width and letter, takes the next argument and is padded to its width. A
 * missing or mismatched argument counts as 0 or as empty text, so a wrong table text still gives a
 * result.
 */
#include "resources/format.h"

#include <cstdio>

namespace resources {
namespace {

// Widths count characters, not bytes: UTF-8 continuation bytes take no room.
int Length(const std::string& text) {
    int n = 0;
    for (unsigned char ch : text) n += (ch & 0xC0) != 0x80;
    return n;
}

// A body that already fills the width comes back whole, never cut. Left-justifying wins over
// zeros, and zeros are for numbers only: "-5" at width 4 becomes "-005" with zero set, but "-5  "
// with left set as well.
std::string Pad(std::string body, int width, bool left, bool zero, bool numeric) {
    if (Length(body) >= width) return body;
    std::size_t fill = static_cast<std::size_t>(width - Length(body));
    if (left) return body + std::string(fill, ' ');
    if (zero && numeric) {
        // Zeros go after the sign.
        std::size_t at = (!body.empty() && body[0] == '-') ? 1 : 0;
        body.insert(at, fill, '0');
        return body;
    }
    return std::string(fill, ' ') + body;
}

}  // namespace

std::string Format(std::string_view format, std::span<const FormatArg> list) {
    std::size_t next = 0;
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        const std::size_t start = i;
        if (c != '%') {
            out += c;
            continue;
        }
        std::size_t j = i + 1;
        bool left = false, zero = false;
        for (; j < format.size() && (format[j] == '-' || format[j] == '0'); ++j) {
            if (format[j] == '-') left = true;
            if (format[j] == '0') zero = true;
        }
        int width = 0;
        for (; j < format.size() && format[j] >= '0' && format[j] <= '9'; ++j) {
            width = width * 10 + (format[j] - '0');
            // Capping inside the loop keeps the int from overflowing however many digits the text
            // holds.
            if (width > 255) width = 255;
        }
        if (j < format.size() && format[j] == 'l') ++j;
        // The text ended inside a conversion, so everything from its % on is copied unchanged.
        if (j >= format.size()) {
            out.append(format.substr(i));
            break;
        }
        char conv = format[j];
        // Moves to the conversion letter; the loop's own ++i then steps past it.
        i = j;
        if (conv == '%') {
            out += '%';
            continue;
        }
        // %% has already been handled and uses up no argument; an unknown letter does use one.
        const FormatArg* arg = next < list.size() ? &list[next++] : nullptr;
        long long number = 0;
        std::string_view text;
        if (arg != nullptr) {
            if (const auto* n = std::get_if<long long>(arg)) number = *n;
            if (const auto* s = std::get_if<std::string_view>(arg)) text = *s;
        }
        // The longest number, -9223372036854775808, takes 20 characters and the terminator.
        char buffer[32];
        switch (conv) {
            case 'd':
            case 'i':
                std::snprintf(buffer, sizeof buffer, "%lld", number);
                out += Pad(buffer, width, left, zero, true);
                break;
            case 'u':
                std::snprintf(buffer, sizeof buffer, "%llu",
                              static_cast<unsigned long long>(number));
                out += Pad(buffer, width, left, zero, true);
                break;
            case 'x':
            case 'X':
                std::snprintf(buffer, sizeof buffer, conv == 'x' ? "%llx" : "%llX",
                              static_cast<unsigned long long>(number));
                out += Pad(buffer, width, left, zero, true);
                break;
            case 'c':
                out += Pad(std::string(1, static_cast<char>(number)), width, left, false, false);
                break;
            case 's':
                out += Pad(std::string(text), width, left, false, false);
                break;
            default:  // not a conversion: keep it as written
                out.append(format.substr(start, j - start + 1));
                break;
        }
    }
    return out;
}

}  // namespace resources
