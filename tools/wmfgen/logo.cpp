#include "tools/wmfgen/pictures.h"
namespace wmfgen {
std::span<const Picture> LogoPictures() {
    return {};
}
}  // namespace wmfgen
