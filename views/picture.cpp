/*
 * Loads a metafile from disk and plays it onto a canvas if loading succeeds.
 */
#include "views/picture.h"

#include "platform/metafile.h"

namespace views {

void PlayPicture(platform::Canvas& dc, const std::string& path) {
    if (const auto picture = platform::Metafile::FromFile(path))
        platform::PlayMetafile(dc, *picture);
}

}  // namespace views
