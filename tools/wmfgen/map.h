#pragma once
// The projection of the USA map: where a point of longitude and latitude
// lies on the map, so that each venue falls on the dot beside its label in
// the clock dialog. Shared with the tests, which check the venues.

#include <array>

#include "tools/wmfgen/painter.h"

namespace wmfgen::usamap {

// The map covers (0, 0)–(kWidth, kHeight) in the clock dialog's units (the
// dialog plays it one to one, offset by the map's origin in the dialog).
inline constexpr int kWidth = 250;
inline constexpr int kHeight = 200;
inline constexpr P kOriginInDialog{2, 30};

struct VenuePlace {
    double lat;
    double lon;
    P labelInDialog;  // the city label's top-left corner in the dialog
    P dot;            // where the venue's dot is drawn on the map
};

// Venues 1..9 as the tournament numbers them; index 0 unused.
const std::array<VenuePlace, 10>& Venues();

// A point of the map, in map units; exact at the venues.
P Project(double lat, double lon);

}  // namespace wmfgen::usamap
