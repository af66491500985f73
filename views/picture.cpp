/*
 * Plays a metafile from disk into one rectangle of a canvas.
 */
#include "views/picture.h"

#include "platform/metafile.h"

namespace views {

void PlayPicture(platform::Canvas& dc, const platform::Rect& area, const std::string& path) {
    dc.Save();
    dc.SetMapMode(platform::MapMode::Isotropic);
    dc.SetViewportOrg(area.left, area.top);
    dc.SetWindowExt(area.Width(), area.Height());
    dc.SetViewportExt(area.Width(), area.Height());
    // Only the drawing depends on the file, so Save and Restore stay paired.
    if (const auto picture = platform::Metafile::FromFile(path))
        platform::PlayMetafile(dc, *picture);
    dc.Restore();
}

}  // namespace views
