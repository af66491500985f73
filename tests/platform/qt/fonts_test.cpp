// The backend draws in the faces it names, whatever else the machine's font
// configuration would offer for the old face names.

#include "platform/qt/fonts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>

#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_host.h"
#include "test_support.h"

namespace platform::qt::testing {
namespace {

// Checks that each old face name maps to one of three kinds, and that the fonts built from it for
// dialogs and for the canvas really resolve to the family chosen for that kind. QFontInfo is asked
// because it reports the font that was matched, where QFont would only repeat the request.
struct FaceCase {
    const char* face;
    FaceKind kind;
};

// The empty name and the symbol face Wingdings expect the sans-serif kind too.
constexpr FaceCase kFaces[] = {
    {"System", FaceKind::Sans},
    {"", FaceKind::Sans},
    {"Helv", FaceKind::Sans},
    {"MS Sans Serif", FaceKind::Sans},
    {"Arial", FaceKind::Sans},
    {"Sans Serif", FaceKind::Sans},
    {"Swiss", FaceKind::Sans},
    {"Wingdings", FaceKind::Sans},
    {"Times New Roman", FaceKind::Serif},
    {"Tms Rmn", FaceKind::Serif},
    {"Roman", FaceKind::Serif},
    {"Courier", FaceKind::Fixed},
    {"Courier New", FaceKind::Fixed},
};

TEST(QtFonts, EveryOldFaceResolvesToItsFamilyExactly) {
    Sys();
    for (const FaceCase& c : kFaces) {
        SCOPED_TRACE(c.face);
        EXPECT_EQ(KindOfFace(c.face), c.kind);
        const QString family = FamilyOf(c.kind);
        EXPECT_EQ(QFontInfo(DialogFont(c.face, 10)).family(), family);
        Font font;
        font.face = c.face;
        EXPECT_EQ(QFontInfo(ToQFont(font, 16)).family(), family);
        // Bold and italic are matched again, and a family without such a cut could be replaced by
        // another.
        font.weight = 700;
        font.italic = true;
        EXPECT_EQ(QFontInfo(ToQFont(font, 16)).family(), family);
    }
}

TEST(QtFonts, TheApplicationDrawsInTheSansSerifFace) {
    Sys();
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), FamilyOf(FaceKind::Sans));
}

}  // namespace
}  // namespace platform::qt::testing
