#pragma once
// Every picture the program shows, by the file name it looks for (one of
// data/pictures/picture_files.h). Each picture is one function that draws it
// into a new metafile.

#include <span>
#include <string_view>

#include "data/pictures/picture_files.h"
#include "tools/wmfgen/wmf_writer.h"

namespace wmfgen {

struct Picture {
    std::string_view fileName;
    Metafile (*draw)();
};

// Flags (flags.cpp), the ball and the globe (symbols.cpp), the map (map.cpp)
// and the logo (logo.cpp).
std::span<const Picture> FlagPictures();
std::span<const Picture> SymbolPictures();
std::span<const Picture> MapPictures();
std::span<const Picture> LogoPictures();

// All of them, in the order above.
std::vector<Picture> AllPictures();

}  // namespace wmfgen
