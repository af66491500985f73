#pragma once
// Pictures of the program directory, each played isotropically into an area
// of the canvas. A missing or unreadable file draws nothing and says nothing.

#include <string>

#include "platform/canvas.h"
#include "platform/geometry.h"

namespace views {

// Plays a picture into an area in the canvas's pixels: isotropic, the
// origin at the area's top-left corner, window and viewport extents both its
// size, so the picture keeps its proportions from that corner. The canvas's
// state is left as it was.
void PlayPicture(platform::Canvas& dc, const platform::Rect& area, const std::string& path);

}  // namespace views
