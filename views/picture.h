#pragma once
// Pictures of the program directory, played into the mapping the caller has
// set up. A missing or unreadable file draws nothing and says nothing.

#include <string>

#include "platform/canvas.h"

namespace views {

void PlayPicture(platform::Canvas& dc, const std::string& path);

}  // namespace views
