/*
 * Converts UTF-8 text to Windows-1252 one character at a time and gives up at the first one it
 * cannot convert. Decode reads a code point and moves the position on, ToByte looks up its byte,
 * and the main loop keeps line and column, counted from 1 in characters, not bytes. There is no
 * partial result: the caller gets the whole text or an error with its place.
 */
#include "tools/writedoc/cp1252.h"

#include <array>
#include <cstdint>

namespace writedoc {
namespace {

// Code points of the bytes 0x80..0x9F; 0 marks the five unassigned bytes.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

std::optional<unsigned char> ToByte(char32_t cp) {
    // U+0080..U+009F fall through to the table, match nothing there and are refused.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] != 0 && kHighControls[i] == cp) {
            // The index is the offset from 0x80: U+2013 stands at 22 and becomes 0x96.
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

// Decodes one UTF-8 sequence at text[pos]; advances pos. Returns nothing for a
// malformed sequence (overlong forms and surrogates included).
std::optional<char32_t> Decode(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    int extra = 0;
    char32_t cp = 0;
    // The smallest code point that needs this many bytes; C0 80 would decode to 0, below 0x80, and
    // is refused as overlong.
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
        minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    // Tests the index of the last byte needed, so a text ending in a lone C3 is refused before
    // anything past its end is read.
    if (pos + static_cast<std::size_t>(extra) >= text.size()) return std::nullopt;
    for (int i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    // The position moves only on success, after all checks.
    pos += static_cast<std::size_t>(extra) + 1;
    return cp;
}

}  // namespace

std::optional<std::string> Utf8ToCp1252(std::string_view utf8, ConversionError& error) {
    std::string out;
    // Enough for any input, since each character takes at least one byte in UTF-8 and exactly one
    // here.
    out.reserve(utf8.size());
    int line = 1;
    int column = 1;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const auto cp = Decode(utf8, pos);
        if (!cp) {
            error = {line, column, "malformed UTF-8 sequence"};
            return std::nullopt;
        }
        const auto byte = ToByte(*cp);
        if (!byte) {
            error = {line, column, "character has no Windows-1252 code"};
            return std::nullopt;
        }
        out.push_back(static_cast<char>(*byte));
        if (*cp == U'\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return out;
}

}  // namespace writedoc
