/*
 * Helpers that turn the schedule's place table into list entries and template units into pixels.
 * ShownPlaceCount sets the limit for AddPlaceNames, and ScaledArea looks up an area and leaves the
 * conversion to ScaledRect.
 */
#include "views/zone_dialogs.h"

#include <cmath>

namespace views {

int ShownPlaceCount(const model::Tournament& t) {
    int count = 0;
    // LastPlaceIndex is itself a valid index, and it is checked before PlaceAt reads the entry. A
    // nameless entry at index 2 gives a count of 2, whatever follows it.
    while (count <= t.Schedule().LastPlaceIndex() && !t.Schedule().PlaceAt(count).name.empty())
        ++count;
    return count;
}

void AddPlaceNames(platform::WindowHost& host, int id, const model::Tournament& t) {
    const int count = ShownPlaceCount(t);
    for (int place = 0; place < count; ++place)
        host.AddString(id, t.Schedule().PlaceAt(place).name);
}

platform::Rect ScaledRect(const platform::Rect& units, double scale) {
    // Edges are rounded, not sizes, so rectangles sharing an edge still share it after scaling; 3
    // units at 1.5 become 5 pixels.
    auto scaled = [scale](int value) { return static_cast<int>(std::lround(value * scale)); };
    return {scaled(units.left), scaled(units.top), scaled(units.right), scaled(units.bottom)};
}

platform::Rect ScaledArea(const resources::DialogTemplate& dialog, resources::ids::Area area,
                          double scale) {
    const resources::AreaTemplate* a = resources::FindArea(dialog, area);
    if (a == nullptr) return {};
    return ScaledRect({a->x, a->y, a->x + a->cx, a->y + a->cy}, scale);
}

void InvalidatePicture(platform::WindowHost& host, const platform::Rect& area) {
    const platform::Rect grown{area.left, area.top, area.right + 1, area.bottom + 1};
    host.Invalidate(&grown, true);
}

}  // namespace views
