#pragma once
// What the clock and the two time-zone dialogs share: the places their lists
// show (in table order, up to the first place without a name), a rectangle
// given in a dialog's scale units, a flag played into such a rectangle, and
// their colours.

#include <string>

#include "model/tournament.h"
#include "platform/canvas.h"
#include "platform/window.h"

namespace views {

// How many places the lists show.
int ShownPlaceCount(const model::Tournament& t);

// Adds the shown places' names to a list box or combo box, in table order.
void AddPlaceNames(platform::WindowHost& host, int id, const model::Tournament& t);

// A rectangle (left, top)–(right, bottom) in scale units, in pixels.
platform::Rect ScaledRect(const platform::Rect& units, double scale);

// Plays a picture into an area of pixels: isotropic, the origin at the area's
// top-left corner, window and viewport extents both its size. A missing file
// leaves the area empty.
void PaintPictureIn(platform::Canvas& dc, const platform::Rect& area, const std::string& path);

// Repaints a picture's area, erased first. A picture's outline may touch the
// area's right and bottom edges, so one pixel more is repainted there.
void InvalidatePicture(platform::WindowHost& host, const platform::Rect& area);

}  // namespace views
