/*
 * Turns controls and list rows into the text a screen reader speaks. AccessibleName asks
 * NamingControl which control supplies the name and strips the mnemonic mark from its text. That
 * search goes backwards first, then forwards, and stops at buttons and check boxes. SpokenRow
 * works separately on tab-separated rows. Nothing is kept between calls.
 */
#include "platform/accessibility.h"

#include <vector>

namespace platform {
namespace {

using resources::Control;

bool IsLabel(const NamedControl& c) {
    if (c.kind == Control::GroupBox) return !c.text.empty();
    // Sunken lines and the hidden places of pictures say nothing.
    return c.kind == Control::Static && (c.style & resources::style::kSunken) == 0 &&
           (c.style & resources::style::kHidden) == 0 && !c.text.empty();
}

bool NamesItself(Control kind) {
    return kind == Control::Static || kind == Control::GroupBox || kind == Control::PushButton ||
           kind == Control::DefPushButton || kind == Control::CheckBox;
}

std::string_view Trimmed(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string WithoutMnemonicMark(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The mark is skipped and the character after it copied unseen, so "&&" yields one "&"; a
        // lone "&" at the end stays.
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

std::string SpokenRow(std::string_view row) {
    std::string out;
    std::size_t start = 0;
    // The bound includes row.size() so that the end counts as a column start; `end + 1` then
    // passes it and ends the loop.
    while (start <= row.size()) {
        std::size_t end = row.find('\t', start);
        if (end == std::string_view::npos) end = row.size();
        const std::string_view piece = Trimmed(row.substr(start, end - start));
        if (!piece.empty()) {
            if (!out.empty()) out += ", ";
            out += piece;
        }
        start = end + 1;
    }
    return out;
}

int NamingControl(std::span<const NamedControl> controls, std::size_t index) {
    if (index >= controls.size()) return -1;
    if (NamesItself(controls[index].kind)) return static_cast<int>(index);
    const auto endsSearch = [](const NamedControl& c) {
        return c.kind == Control::PushButton || c.kind == Control::DefPushButton ||
               c.kind == Control::CheckBox;
    };
    // The test decrements i before the body runs, so the unsigned index stops at 0 without
    // wrapping.
    for (std::size_t i = index; i-- > 0;) {
        if (IsLabel(controls[i])) return static_cast<int>(i);
        if (endsSearch(controls[i])) break;
    }
    // A field that leads its template is named by the text that follows it.
    for (std::size_t i = index + 1; i < controls.size(); ++i) {
        if (IsLabel(controls[i])) return static_cast<int>(i);
        if (endsSearch(controls[i])) break;
    }
    return -1;
}

std::string AccessibleName(std::span<const NamedControl> controls, std::size_t index) {
    const int naming = NamingControl(controls, index);
    // Covers both an index out of range and a field with no label in reach.
    if (naming < 0) return {};
    return WithoutMnemonicMark(controls[static_cast<std::size_t>(naming)].text);
}

}  // namespace platform
