/*
 * Joins the four picture groups into one list, copying their entries in the header's order.
 */
#include "tools/wmfgen/pictures.h"

namespace wmfgen {

std::vector<Picture> AllPictures() {
    std::vector<Picture> all;
    for (auto group : {FlagPictures(), SymbolPictures(), MapPictures(), LogoPictures()})
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

}  // namespace wmfgen
