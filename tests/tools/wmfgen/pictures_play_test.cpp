// The program's own metafile player on every generated picture, played the
// way the dialogs play them.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "platform/metafile.h"
#include "platform/recording_canvas.h"
#include "tests/tools/wmfgen/wmf_reading.h"
#include "tools/wmfgen/map.h"
#include "tools/wmfgen/pictures.h"

namespace wmfgen {
namespace {

namespace fs = std::filesystem;

std::string InAppDir(std::string_view name) {
    return (fs::path(TW_APP_DIR) / name).string();
}

// The picture comes from the file on disk, the expected units and bounds from a fresh drawing read
// by the separate reader in wmftest. A file that no longer matches its drawing can therefore fail
// here too.
TEST(PicturesPlay, EveryFileLoadsCompleteAndDraws) {
    for (const auto& p : AllPictures()) {
        SCOPED_TRACE(std::string(p.fileName));
        auto picture = platform::Metafile::FromFile(InAppDir(p.fileName));
        ASSERT_TRUE(picture.has_value());
        EXPECT_TRUE(picture->IsComplete());
        EXPECT_TRUE(picture->IsPlaceable());
        const auto read = wmftest::Read(p.draw().Bytes());
        EXPECT_EQ(picture->UnitsPerInch(), read.unitsPerInch);
        ASSERT_TRUE(picture->Frame().has_value());
        EXPECT_EQ(picture->Frame()->origin, (platform::Point{0, 0}));
        EXPECT_EQ(picture->Frame()->extent, (platform::Size{read.right, read.bottom}));

        platform::RecordingCanvas dc;
        platform::PlayMetafile(dc, *picture, {0, 0, 400, 300});
        // Without a call the loop below would check nothing and pass.
        ASSERT_FALSE(dc.Calls().empty());
        // Played into a rectangle, nothing lands outside it.
        for (const auto& call : dc.Calls()) {
            for (const auto& poly : call.polygons)
                for (const auto& pt : poly) {
                    // One unit of slack on each side allows for rounding when the picture is
                    // scaled to 400 by 300. Only polygon points are checked, not boxes or text.
                    EXPECT_TRUE(pt.x >= -1 && pt.x <= 401 && pt.y >= -1 && pt.y <= 301)
                        << pt.x << "," << pt.y;
                }
        }
    }
}

// As the clock dialog paints: isotropic, viewport origin (2, 30) and both
// extents (250, 200) in dialog units times the scale unit.
TEST(PicturesPlay, MapDotsLandBesideTheClockLabels) {
    auto map = platform::Metafile::FromFile(InAppDir("usa_t3.wmf"));
    ASSERT_TRUE(map.has_value());
    for (int scale : {1, 2, 3}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        platform::RecordingCanvas dc;
        dc.SetMapMode(platform::MapMode::Isotropic);
        dc.SetViewportOrg(2 * scale, 30 * scale);
        // In isotropic mode the window extent has to be set before the viewport extent, because
        // the viewport is fitted to the window's proportions.
        dc.SetWindowExt(250 * scale, 200 * scale);
        dc.SetViewportExt(250 * scale, 200 * scale);
        platform::PlayMetafile(dc, *map);

        std::vector<platform::Point> dots;
        // The dots are recognised by their red filling, and the middle of the bounding box is
        // taken as the centre. The integer division can lose half a pixel.
        for (const auto& call : dc.Calls())
            if (call.kind == platform::DrawKind::Ellipse && !call.brush.null &&
                call.brush.color == platform::Rgb(220, 0, 0))
                dots.push_back(
                    {(call.box.left + call.box.right) / 2, (call.box.top + call.box.bottom) / 2});
        // Fatal, because the loop below indexes nine dots. It also relies on the map drawing them
        // in venue order: venues count from 1, dots from 0.
        ASSERT_EQ(dots.size(), 9u);
        const auto& venues = usamap::Venues();
        for (int v = 1; v <= 9; ++v) {
            // Adding the map's origin turns map units into dialog units, and the scale turns those
            // into pixels. The tolerance grows with it: 2 pixels at scale 1, 4 at scale 3.
            const P want = (venues[v].dot + usamap::kOriginInDialog) * scale;
            EXPECT_NEAR(dots[v - 1].x, want.x, 1.0 + scale) << "venue " << v;
            EXPECT_NEAR(dots[v - 1].y, want.y, 1.0 + scale) << "venue " << v;
        }
    }
}

TEST(PicturesPlay, LogoShowsNameAndTournamentAboveTheButtons) {
    auto logo = platform::Metafile::FromFile(InAppDir("turnwart.wmf"));
    ASSERT_TRUE(logo.has_value());
    // The logo dialog: isotropic, origin (0, 0), both extents the client size.
    const int client = 420;
    platform::RecordingCanvas dc;
    dc.SetMapMode(platform::MapMode::Isotropic);
    dc.SetWindowExt(client, client);
    dc.SetViewportExt(client, client);
    platform::PlayMetafile(dc, *logo);

    std::vector<std::string> texts;
    for (const auto& run : dc.TextRuns()) {
        texts.push_back(run.text);
        EXPECT_EQ(run.font.face, "Arial");
        // With a client size of 420 the limit is 2940 / 8, cut to 367.
        EXPECT_LT(run.origin.y, client * 7 / 8) << run.text;  // clear of the buttons
    }
    // The texts are compared in drawing order, so a further run or a swapped pair fails as well.
    EXPECT_EQ(texts, (std::vector<std::string>{"Turnierwart", "Fußball-WM 1994 USA"}));
    for (const auto& call : dc.Calls())
        for (const auto& poly : call.polygons)
            for (const auto& pt : poly) EXPECT_LE(pt.y, client * 7 / 8);
}

}  // namespace
}  // namespace wmfgen
