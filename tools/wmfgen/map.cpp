#include "tools/wmfgen/pictures.h"
namespace wmfgen {
std::span<const Picture> MapPictures() {
    return {};
}
}  // namespace wmfgen
