#pragma once
// What the clock and the two time-zone dialogs share: the places their lists
// show (in table order, up to the first place without a name), a rectangle
// given in a dialog's scale units (or by its template) and the repainting of
// a flag in one.

#include "model/tournament.h"
#include "platform/canvas.h"
#include "platform/window.h"
#include "resources/resources.h"

namespace views {

// How many places the lists show.
int ShownPlaceCount(const model::Tournament& t);

// Adds the shown places' names to a list box or combo box, in table order.
void AddPlaceNames(platform::WindowHost& host, int id, const model::Tournament& t);

// A rectangle (left, top)–(right, bottom) in scale units, in pixels.
platform::Rect ScaledRect(const platform::Rect& units, double scale);
// An area of a template, in scale units, in pixels; empty when there is none.
platform::Rect ScaledArea(const resources::DialogTemplate& dialog, resources::ids::Area area,
                          double scale);

// Repaints a picture's area, erased first. A picture's outline may touch the
// area's right and bottom edges, so one pixel more is repainted there.
void InvalidatePicture(platform::WindowHost& host, const platform::Rect& area);

}  // namespace views
