/*
 * Maps old face names to one of three kinds, and each kind to a family and a ready QFont.
 * KindOfFace and FontOf are separate steps, so a caller that already knows the kind can skip the
 * name.
 */
#include "platform/qt/fonts.h"

#include <array>

namespace platform::qt {

FaceKind KindOfFace(std::string_view face) {
    constexpr std::array<std::string_view, 4> kSerif = {"Times New Roman", "Tms Rmn", "Roman",
                                                        "Times"};
    constexpr std::array<std::string_view, 3> kFixed = {"Courier", "Courier New", "Fixedsys"};
    // The comparison is exact, including case: "Courier" is fixed, but "courier" falls through to
    // sans-serif.
    for (std::string_view f : kSerif) {
        if (face == f) return FaceKind::Serif;
    }
    for (std::string_view f : kFixed) {
        if (face == f) return FaceKind::Fixed;
    }
    return FaceKind::Sans;
}

QString FamilyOf(FaceKind kind) {
    switch (kind) {
        case FaceKind::Serif:
            return QStringLiteral("DejaVu Serif");
        case FaceKind::Fixed:
            return QStringLiteral("DejaVu Sans Mono");
        case FaceKind::Sans:
            // Leaves the switch for the return below, which also gives any value outside the
            // enumeration a family.
            break;
    }
    return QStringLiteral("DejaVu Sans");
}

QFont FontOf(FaceKind kind) {
    QFont font(FamilyOf(kind));
    // Only for a machine without the family: the nearest of the right kind.
    switch (kind) {
        case FaceKind::Serif:
            font.setStyleHint(QFont::Serif);
            break;
        case FaceKind::Fixed:
            font.setStyleHint(QFont::Monospace);
            break;
        case FaceKind::Sans:
            font.setStyleHint(QFont::SansSerif);
            break;
    }
    return font;
}

}  // namespace platform::qt
