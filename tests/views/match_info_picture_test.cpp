// The pitch behind the match information dialog, recorded: where its lines
// fall in a wide and in a tall window, which way the arcs turn, and which flags
// are drawn where.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../model/fixtures.h"
#include "../platform/wmf_writer.h"
#include "platform/headless/headless_services.h"
#include "platform/headless/window_host.h"
#include "platform/recording_canvas.h"
#include "resources/dialogs/wmuu01_spiele_alle_info.h"
#include "resources/resources.h"
#include "tests/views/flag_dir.h"
#include "views/match_info_dialog.h"

namespace {

using platform::DrawCall;
using platform::DrawKind;
using platform::Point;
using platform::Rect;
using platform::headless::HeadlessServices;
using platform::headless::HeadlessWindowHost;
using platform::headless::Script;
using views::testing::FlagDir;

// The dialog's host with a client area of any size.
class SizedHost : public HeadlessWindowHost {
  public:
    SizedHost(int width, int height)
        : HeadlessWindowHost(*resources::FindDialog(resources::ids::wmuu01::kName)),
          client_{0, 0, width, height} {}
    Rect ClientRect() const override { return client_; }

  private:
    Rect client_;
};

struct Painted {
    std::vector<DrawCall> calls;
};

Painted Paint(views::Session& session, int match, int width, int height) {
    Script script("");
    std::ostringstream out;
    HeadlessServices services(script, out, "/prog/");
    platform::FrameWindow frame(services, "Test", 0, "");
    views::MatchInfoDialog dialog(frame, session, match);
    SizedHost host(width, height);
    dialog.Attach(&host);
    dialog.SetupWindow();
    platform::RecordingCanvas dc;
    dialog.Paint(dc);
    dialog.Attach(nullptr);
    return {dc.Calls()};
}

constexpr std::size_t kPitchCalls = 19;

struct Bounds {
    int minX = 1 << 30, minY = 1 << 30, maxX = -(1 << 30), maxY = -(1 << 30);
};
Bounds BoundsOf(const std::vector<Point>& points) {
    Bounds b;
    for (Point p : points) {
        b.minX = std::min(b.minX, p.x), b.maxX = std::max(b.maxX, p.x);
        b.minY = std::min(b.minY, p.y), b.maxY = std::max(b.maxY, p.y);
    }
    return b;
}

TEST(MatchInfoPicture, PitchFillsNinetyPercentOfTheLimitingDimensionAndIsCentred) {
    struct Case {
        const char* name;
        int width, height;
        std::vector<Point> boundary;
        int halfwayX;
        Rect centreSpot;
        int leftGoalX, rightGoalX, goalTop, goalBottom;
    };
    const Case cases[] = {
        // 4.5 px per metre from the height (315 of 350), 164 px free on either side.
        {"wide",
         800,
         350,
         {{164, 18}, {636, 18}, {636, 333}, {164, 333}, {164, 18}},
         398,
         {396, 173, 400, 177},
         163,
         637,
         157,
         193},
        // 3 px per metre from the width (315 of 350), 245 px free above and below.
        {"tall",
         350,
         700,
         {{18, 245}, {333, 245}, {333, 455}, {18, 455}, {18, 245}},
         174,
         {172, 348, 176, 352},
         17,
         334,
         338,
         362},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        views::Session s;
        const Painted p = Paint(s, 1, c.width, c.height);
        ASSERT_GE(p.calls.size(), kPitchCalls);
        for (std::size_t i = 0; i < kPitchCalls; ++i) {
            EXPECT_EQ(p.calls[i].pen.color, platform::kWhite) << i;
            EXPECT_EQ(p.calls[i].pen.style, platform::PenStyle::Solid) << i;
            EXPECT_EQ(p.calls[i].pen.width, 1) << i;  // one device pixel
        }
        EXPECT_EQ(p.calls[0].kind, DrawKind::Polyline);
        EXPECT_EQ(p.calls[0].points, c.boundary);
        EXPECT_EQ(p.calls[1].points, (std::vector<Point>{{c.halfwayX, c.boundary[0].y},
                                                         {c.halfwayX, c.boundary[2].y}}));
        ASSERT_EQ(p.calls[4].kind, DrawKind::Ellipse);
        EXPECT_EQ(p.calls[4].box, c.centreSpot);
        EXPECT_EQ(p.calls[4].brush, platform::SolidBrush(platform::kWhite));
        EXPECT_EQ(p.calls[17].points,
                  (std::vector<Point>{{c.leftGoalX, c.goalTop}, {c.leftGoalX, c.goalBottom}}));
        EXPECT_EQ(p.calls[18].points,
                  (std::vector<Point>{{c.rightGoalX, c.goalTop}, {c.rightGoalX, c.goalBottom}}));
        // The three spots are the only filled figures.
        for (std::size_t i : {7u, 11u}) {
            EXPECT_EQ(p.calls[i].kind, DrawKind::Ellipse) << i;
            EXPECT_EQ(p.calls[i].box.Width(), 4) << i;
        }
    }
}

TEST(MatchInfoPicture, ArcsBulgeTheRightWay) {
    views::Session s;
    // 4.5 px per metre, origin at (163.75, 17.5).
    const Painted p = Paint(s, 1, 800, 350);
    ASSERT_GE(p.calls.size(), kPitchCalls);
    auto bounds = [&](std::size_t i) { return BoundsOf(p.calls[i].points); };

    // Centre circle: from the top through the left half, then back through the right.
    EXPECT_EQ(p.calls[2].points.front(), (Point{398, 135}));
    EXPECT_NEAR(bounds(2).minX, 357, 1);
    EXPECT_LE(bounds(2).maxX, 398);
    EXPECT_NEAR(bounds(3).maxX, 438, 1);
    EXPECT_GE(bounds(3).minX, 398);

    // Penalty arcs outside their areas (16 m at x 236, 89 m at x 564).
    EXPECT_NEAR(p.calls[8].points.front().x, 237, 1);
    EXPECT_NEAR(p.calls[8].points.front().y, 208, 1);
    EXPECT_GE(bounds(8).minX, 234);
    EXPECT_NEAR(bounds(8).maxX, 254, 1);
    EXPECT_LE(bounds(12).maxX, 566);
    EXPECT_NEAR(bounds(12).minX, 546, 1);

    // Corner arcs: five-pixel quarter circles inside the pitch (164..636, 18..333).
    const Point corners[] = {{164, 18}, {636, 18}, {636, 333}, {164, 333}};
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const Bounds b = bounds(13 + k);
        EXPECT_GE(b.minX, 164);
        EXPECT_LE(b.maxX, 636);
        EXPECT_GE(b.minY, 18);
        EXPECT_LE(b.maxY, 333);
        EXPECT_EQ(std::max(std::abs(b.maxX - corners[k].x), std::abs(b.minX - corners[k].x)), 5);
        EXPECT_EQ(std::max(std::abs(b.maxY - corners[k].y), std::abs(b.minY - corners[k].y)), 5);
    }
}

TEST(MatchInfoPicture, FlagsOfKnownTeamsInTheirPlaces) {
    struct Flag {
        int team;
        Rect box;  // where its rectangle lands
    };
    struct Case {
        const char* name;
        int match;
        int width, height;  // of the client area at set-up
        std::vector<Flag> flags;
    };
    // Twice the template: 2 px per dialog unit; the flag places are 61,23 and
    // 175,23, 74 × 48 units.
    const Case cases[] = {
        {"both teams", 37, 628, 454, {{9, {122, 46, 270, 142}}, {23, {350, 46, 498, 142}}}},
        {"three times the template",
         37,
         942,
         681,
         {{9, {183, 69, 405, 213}}, {23, {525, 69, 747, 213}}}},
        {"the flag of the second team is missing", 1, 628, 454, {{9, {122, 46, 270, 142}}}},
        {"teams not yet known", 52, 628, 454, {}},
    };
    // Deutschland, Niederlande, USA, Schweiz; not Bolivien. Each its own colour.
    FlagDir dir({9, 23, 1, 2}, [](int team) { return platform::Rgb(200, 0, team); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        views::Session s;
        s.programDir = dir.Dir();
        if (c.match != 52) s.tournament = model::testing::DecidedGroupStage();
        ASSERT_EQ(s.tournament.Schedule().MatchAt(c.match).team1, c.flags.empty() ? 0 : 9);
        const Painted p = Paint(s, c.match, c.width, c.height);
        // After the flags, green behind ":" and, in a knockout match, behind
        // "Elfmeterschießen".
        ASSERT_EQ(p.calls.size(), kPitchCalls + c.flags.size() + (c.match > 36 ? 2 : 1));
        for (std::size_t i = 0; i < c.flags.size(); ++i) {
            const DrawCall& flag = p.calls[kPitchCalls + i];
            ASSERT_EQ(flag.kind, DrawKind::Polygons);
            EXPECT_EQ(flag.brush.color, platform::Rgb(200, 0, c.flags[i].team));
            const Bounds b = BoundsOf(flag.polygons.at(0));
            EXPECT_EQ((Rect{b.minX, b.minY, b.maxX, b.maxY}), c.flags[i].box);
        }
    }
}

// The lines stop short of the two labels in the middle of the pitch: a green
// box covers each text with a blank either side (8 px each on the recording
// canvas) over the label's height, and only a knockout match has a shoot-out
// label to clear.
TEST(MatchInfoPicture, LinesStopShortOfTheMiddleLabels) {
    struct Case {
        int match;
        std::vector<Rect> boxes;
    };
    // 2 px per dialog unit. ":" is centred in 137..175 × 94..104, over the
    // halfway line at 311; "Elfmeterschießen" (16 characters) in 125..185 × 129..137.
    const Case cases[] = {
        {1, {{300, 188, 324, 208}, {310, 258, 310, 274}}},
        {37, {{300, 188, 324, 208}, {238, 258, 382, 274}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.match);
        views::Session s;
        const Painted p = Paint(s, c.match, 628, 454);
        std::vector<Rect> boxes;
        for (const DrawCall& call : p.calls) {
            if (call.kind != DrawKind::Polygons || call.pen.style != platform::PenStyle::Null ||
                call.brush != platform::SolidBrush(platform::kGreen)) {
                continue;
            }
            const Bounds b = BoundsOf(call.polygons.at(0));
            boxes.push_back({b.minX, b.minY, b.maxX, b.maxY});
        }
        // A group match's empty label clears nothing.
        std::vector<Rect> expected = c.boxes;
        if (c.match <= 36) expected.pop_back();
        EXPECT_EQ(boxes, expected);
    }
}

}  // namespace
