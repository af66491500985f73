/*
 * Decides text order, prefix matches, selection and scroll position from the arguments alone,
 * keeping no state. The text functions walk both strings through DecodeAt and Fold, advancing each
 * by its own character length. The row functions turn indices and counts into a new index.
 */
#include "platform/control_rules.h"

#include <algorithm>

namespace platform::rules {
namespace {

char32_t Fold(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;  // À..Þ without ×
    return c;
}

}  // namespace

Utf8Char DecodeAt(std::string_view s, std::size_t i) {
    auto b = static_cast<unsigned char>(s[i]);
    std::size_t extra = b >= 0xF8 ? 0 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    // Stray continuation bytes, bytes from 0xF8 up and sequences cut off by the end of the text
    // take one byte, so callers still advance.
    if (extra == 0 || i + extra >= s.size()) return {b, 1};
    // Keeps the lead byte's payload bits: for C3 89 the mask is 0x1F, giving 3, then (3 << 6) | 9
    // = 0xC9.
    char32_t cp = b & (0x3Fu >> extra);
    for (std::size_t k = 1; k <= extra; ++k) {
        auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return {b, 1};
        cp = (cp << 6) | (c & 0x3Fu);
    }
    return {cp, extra + 1};
}

int CompareNoCase(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const Utf8Char x = DecodeAt(a, i);
        const Utf8Char y = DecodeAt(b, j);
        const char32_t p = Fold(x.cp);
        const char32_t q = Fold(y.cp);
        if (p != q) return p < q ? -1 : 1;
        i += x.length;
        j += y.length;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

bool BeginsWithNoCase(std::string_view row, std::string_view prefix) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (j < prefix.size()) {
        if (i >= row.size()) return false;
        const Utf8Char x = DecodeAt(row, i);
        const Utf8Char y = DecodeAt(prefix, j);
        if (Fold(x.cp) != Fold(y.cp)) return false;
        i += x.length;
        j += y.length;
    }
    return true;
}

int SelectionAfterKey(int selected, int count, int visibleRows, ListKey key) {
    if (count <= 0) return -1;
    // Tested before the selection check, because End works without a selected row.
    if (key == ListKey::End) return count - 1;
    if (selected < 0 || selected >= count) return 0;
    // With 5 visible rows a page moves 4, so one row stays in view.
    const int page = std::max(1, visibleRows - 1);
    switch (key) {
        case ListKey::Up:
            return std::max(0, selected - 1);
        case ListKey::Down:
            return std::min(count - 1, selected + 1);
        case ListKey::PageUp:
            return std::max(0, selected - page);
        case ListKey::PageDown:
            return std::min(count - 1, selected + page);
        case ListKey::Home:
        case ListKey::End:
            break;
    }
    return 0;
}

int SelectionAfterInsert(int selected, int inserted) {
    return selected >= inserted && selected >= 0 ? selected + 1 : selected;
}

int SelectionOf(int index, int count) {
    return index >= 0 && index < count ? index : -1;
}

int TopShowing(int top, int index, int visibleRows) {
    if (index < top) return index;
    // With top 2 and 5 visible rows, index 9 gives top 5, showing rows 5 to 9.
    if (index >= top + visibleRows) return index - visibleRows + 1;
    return top;
}

int ClampTop(int index, int count, int visibleRows) {
    // Ten rows with 4 visible allow a top of at most 6; the outer max keeps the upper bound from
    // falling below 0, which std::clamp requires.
    return std::clamp(index, 0, std::max(0, count - std::max(1, visibleRows)));
}

}  // namespace platform::rules
