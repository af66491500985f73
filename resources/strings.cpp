// The string table, made of the list in strings.def.

#include <algorithm>
#include <array>

#include "resources/resources.h"

namespace resources {
namespace {

constexpr std::array kStrings = std::to_array<StringEntry>({
#define TW_STRING(name, number, text) {number, text},
#include "resources/strings.def"
});

constexpr bool StrictlyAscending() {
    for (std::size_t i = 1; i < kStrings.size(); ++i) {
        if (kStrings[i - 1].id >= kStrings[i].id) return false;
    }
    return true;
}
// LoadString searches by halves; an unsorted or doubled id would hide texts.
static_assert(StrictlyAscending(), "string ids must be unique and ascending");

const StringEntry* Find(int id) {
    auto pos = std::lower_bound(kStrings.begin(), kStrings.end(), id,
                                [](const StringEntry& e, int value) { return e.id < value; });
    if (pos == kStrings.end() || pos->id != id) return nullptr;
    return &*pos;
}

}  // namespace

std::string_view LoadString(int id) {
    const StringEntry* entry = Find(id);
    return entry ? entry->text : std::string_view{};
}

bool HasString(int id) {
    return Find(id) != nullptr;
}

std::span<const StringEntry> AllStrings() {
    return kStrings;
}

}  // namespace resources
