/*
 * Checks drawing through a RecordingCanvas, which keeps visible figures and text runs as data in
 * device coordinates, so results are compared as numbers instead of pixels. A test sets mapping,
 * pen, brush, font or alignment, draws in logical coordinates and then reads Calls() or
 * TextRuns(). The mapping and save/restore tests come first because the expected numbers for
 * figures, arcs and text rest on the same scaling rules. No canvas is shared between tests, but
 * inside a test settings last from call to call, so the order of the calls matters.
 */
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/recording_canvas.h"

namespace platform {
namespace {

struct MappingCase {
    // Also becomes the suffix of the generated test's name, so it must be unique within the list
    // and hold only letters, digits or underscores.
    const char* name;
    Point windowOrg;
    Size windowExt;
    Point viewportOrg;
    Size viewportExt;
    Point logical;
    Point device;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MappingCase; without it a failure would print the parameter as raw bytes.
void PrintTo(const MappingCase& c, std::ostream* os) {
    *os << c.name;
}

// Only the TEST_P cases use this fixture, and they are registered as Isotropic/MappingTest. The
// plain TESTs named MappingTest derive from testing::Test and form a separate suite.
class MappingTest : public testing::TestWithParam<MappingCase> {};

TEST_P(MappingTest, MapsLogicalToDevice) {
    const MappingCase& c = GetParam();
    RecordingCanvas dc;
    // A new canvas is in Text mode, where extents have no effect, so the mode is switched before
    // the extents are set.
    dc.SetMapMode(MapMode::Isotropic);
    dc.SetWindowOrg(c.windowOrg.x, c.windowOrg.y);
    dc.SetWindowExt(c.windowExt.cx, c.windowExt.cy);
    dc.SetViewportOrg(c.viewportOrg.x, c.viewportOrg.y);
    dc.SetViewportExt(c.viewportExt.cx, c.viewportExt.cy);
    EXPECT_EQ(dc.ToDevice(c.logical), c.device);
}

// The expected points follow device = (logical - window origin) * scale + viewport origin, with
// the smaller of the two axis ratios as the common scale and the sign kept per axis. Origins: the
// scale is 200/100 = 2, so x = (60 - 10) * 2 + 5 = 105 and y = (70 - 20) * 2 + 7 = 107.
// FlippedViewportY: the ratios are 4 and 2, so 2 is used and y = 300 - 50 * 2 = 200.
INSTANTIATE_TEST_SUITE_P(
    Isotropic, MappingTest,
    testing::Values(
        // A wide viewport: the height decides, x gets the same scale.
        MappingCase{"Wide", {0, 0}, {100, 100}, {0, 0}, {400, 200}, {100, 100}, {200, 200}},
        // A tall viewport: the width decides.
        MappingCase{"Tall", {0, 0}, {100, 100}, {0, 0}, {200, 400}, {100, 100}, {200, 200}},
        // A wide picture in a square: x decides, y follows.
        MappingCase{"WidePicture", {0, 0}, {200, 100}, {0, 0}, {100, 100}, {200, 100}, {100, 50}},
        MappingCase{"Origins", {10, 20}, {100, 100}, {5, 7}, {200, 200}, {60, 70}, {105, 107}},
        // A negative viewport extent flips its axis, the scale stays the smaller one.
        MappingCase{
            "FlippedViewportY", {0, 0}, {100, 100}, {0, 300}, {400, -200}, {50, 50}, {100, 200}},
        MappingCase{
            "FlippedWindowX", {0, 0}, {-100, 100}, {300, 0}, {300, 300}, {50, 50}, {150, 150}},
        MappingCase{"BothFlipped", {0, 0}, {-100, -100}, {0, 0}, {100, 100}, {10, 20}, {-10, -20}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(MappingTest, TextModeIsOnePixelPerUnitWithOrigins) {
    RecordingCanvas dc;
    dc.SetWindowExt(10, 10);  // no meaning at one pixel per unit
    dc.SetViewportExt(100, 100);
    dc.SetWindowOrg(3, 4);
    dc.SetViewportOrg(10, 20);
    // Only the origins count: 5 - 3 + 10 = 12 and 5 - 4 + 20 = 21. ToDeviceX converts a length, so
    // the origins leave its 7 unchanged.
    EXPECT_EQ(dc.ToDevice({5, 5}), (Point{12, 21}));
    EXPECT_EQ(dc.ToDeviceX(7), 7);
}

TEST(MappingTest, ZeroExtentIsIgnoredAndLengthsAreSigned) {
    RecordingCanvas dc;
    dc.SetMapMode(MapMode::Isotropic);
    dc.SetWindowExt(10, 10);
    dc.SetViewportExt(30, -30);
    // One zero is enough to reject the whole call, including its other value. Had the 7 of the
    // next call been taken over, the scale would drop to 0.7 and a length of 4 would no longer
    // give 12.
    dc.SetWindowExt(0, 5);
    dc.SetViewportExt(7, 0);
    EXPECT_EQ(dc.ToDeviceX(4), 12);
    EXPECT_EQ(dc.ToDeviceY(4), -12);
}

TEST(MappingTest, SwitchingToTextResetsTheScale) {
    RecordingCanvas dc;
    dc.SetMapMode(MapMode::Isotropic);
    dc.SetWindowExt(10, 10);
    dc.SetViewportExt(30, 30);
    // Passing through Text mode discards the extents. Back in Isotropic mode the scale is 1 until
    // new extents are set, so a length of 4 stays 4 instead of becoming 12.
    dc.SetMapMode(MapMode::Text);
    dc.SetMapMode(MapMode::Isotropic);
    EXPECT_EQ(dc.ToDeviceX(4), 4);
}

TEST(SaveRestoreTest, RestoresObjectsModesAndMapping) {
    RecordingCanvas dc;
    dc.SelectPen(WhitePen());
    dc.SetTextAlign(TextAlign::Right);
    // Everything set before this point belongs to the outer saved state, including the white pen,
    // which must come back later in place of the null pen.
    dc.Save();
    dc.SetMapMode(MapMode::Isotropic);
    dc.SetWindowExt(1, 1);
    dc.SetViewportExt(5, 5);
    dc.SetViewportOrg(100, 100);
    dc.SelectPen(NullPen());
    dc.SelectBrush(NullBrush());
    dc.SelectFont(Font{"Serif", 30, 700, true, false, 0});
    dc.SetTextAlign(TextAlign::Center);
    // The inner level holds the scale of 5 and the viewport origin (100, 100); only the origin
    // changes before it is restored.
    dc.Save();
    dc.SetViewportOrg(0, 0);
    dc.Restore();
    // States come back last in, first out, so this is the inner one: 1 * 5 + 100 = 105 on both
    // axes.
    EXPECT_EQ(dc.ToDevice({1, 1}), (Point{105, 105}));
    dc.Restore();
    EXPECT_EQ(dc.GetMapMode(), MapMode::Text);
    EXPECT_EQ(dc.ToDevice({1, 1}), (Point{1, 1}));
    EXPECT_EQ(dc.CurrentPen(), WhitePen());
    EXPECT_EQ(dc.CurrentBrush(), Brush{});
    EXPECT_EQ(dc.CurrentFont(), Font{});
    // One Restore too many leaves the state alone.
    dc.Restore();
    EXPECT_EQ(dc.CurrentPen(), WhitePen());
}

TEST(FigureTest, PenWidthIsScaledAndZeroIsOnePixel) {
    RecordingCanvas dc;
    dc.SetMapMode(MapMode::Isotropic);
    dc.SetWindowExt(10, 10);
    dc.SetViewportExt(30, 30);
    // The scale is 3. Width 0 is not multiplied but drawn as one device pixel, while the width of
    // 2 further down becomes 2 * 3 = 6.
    dc.SelectPen({PenStyle::Solid, 0, kWhite});
    dc.MoveTo(0, 0);
    dc.LineTo(10, 0);
    dc.SelectPen({PenStyle::Dash, 2, kWhite});
    dc.Rectangle(0, 0, 10, 10);
    ASSERT_EQ(dc.Calls().size(), 2u);
    EXPECT_EQ(dc.Calls()[0].pen, (Pen{PenStyle::Solid, 1, kWhite}));
    EXPECT_EQ(dc.Calls()[0].points, (std::vector<Point>{{0, 0}, {30, 0}}));
    EXPECT_EQ(dc.Calls()[1].pen, (Pen{PenStyle::Dash, 6, kWhite}));
    // A rectangle is recorded as a polygon of its four mapped corners, clockwise from the first
    // one. The right and bottom edges are kept at 30, not pulled in by a pixel.
    EXPECT_EQ(dc.Calls()[1].polygons,
              (std::vector<std::vector<Point>>{{{0, 0}, {30, 0}, {30, 30}, {0, 30}}}));
}

TEST(FigureTest, NullPenAndNullBrush) {
    RecordingCanvas dc;
    dc.SelectPen(NullPen());
    dc.SelectBrush(SolidBrush(kGreen));
    dc.Rectangle(0, 0, 5, 5);  // fill only
    dc.MoveTo(0, 0);
    dc.LineTo(5, 5);                    // nothing
    dc.Arc(0, 0, 10, 10, 10, 5, 5, 0);  // nothing
    dc.SelectBrush(NullBrush());
    dc.Ellipse(0, 0, 5, 5);  // neither outline nor fill: nothing
    dc.Polygon(std::vector<Point>{{0, 0}, {1, 0}, {1, 1}});
    dc.SelectPen(BlackPen());
    dc.Ellipse(0, 0, 5, 5);  // outline only
    // Of the six figures only the first rectangle and the last ellipse leave a call. Lines and
    // arcs need a pen, whatever brush is selected; closed figures need at least one of the two.
    ASSERT_EQ(dc.Calls().size(), 2u);
    EXPECT_EQ(dc.Calls()[0].kind, DrawKind::Polygons);
    EXPECT_EQ(dc.Calls()[0].pen.style, PenStyle::Null);
    EXPECT_EQ(dc.Calls()[0].brush, SolidBrush(kGreen));
    EXPECT_EQ(dc.Calls()[1].kind, DrawKind::Ellipse);
    EXPECT_TRUE(dc.Calls()[1].brush.null);
}

TEST(FigureTest, LineToMovesThePositionPolylineDoesNot) {
    RecordingCanvas dc;
    dc.MoveTo(1, 1);
    dc.LineTo(2, 2);
    dc.Polyline(std::vector<Point>{{50, 50}, {60, 60}});
    dc.LineTo(3, 3);
    ASSERT_EQ(dc.Calls().size(), 3u);
    // The last line starts at (2, 2), where the first LineTo ended, and not at (60, 60), the end
    // of the polyline.
    EXPECT_EQ(dc.Calls()[2].points, (std::vector<Point>{{2, 2}, {3, 3}}));
}

TEST(FigureTest, FillRectUsesItsOwnBrushAndNoPen) {
    RecordingCanvas dc;
    dc.SelectBrush(SolidBrush(kYellow));
    dc.FillRect({1, 2, 11, 22}, SolidBrush(kCyan));
    // A null brush leaves nothing to draw, so no call is recorded; the selected yellow brush does
    // not step in.
    dc.FillRect({1, 2, 11, 22}, NullBrush());
    ASSERT_EQ(dc.Calls().size(), 1u);
    EXPECT_EQ(dc.Calls()[0].brush, SolidBrush(kCyan));
    EXPECT_EQ(dc.Calls()[0].pen.style, PenStyle::Null);
    EXPECT_EQ(dc.Calls()[0].polygons,
              (std::vector<std::vector<Point>>{{{1, 2}, {11, 2}, {11, 22}, {1, 22}}}));
}

TEST(FigureTest, EllipseBoxIsNormalisedInDeviceSpace) {
    RecordingCanvas dc;
    dc.SetMapMode(MapMode::Isotropic);
    dc.SetWindowExt(1, 1);
    dc.SetViewportExt(2, -2);
    dc.SetViewportOrg(0, 100);
    dc.Ellipse(0, 0, 10, 10);
    ASSERT_EQ(dc.Calls().size(), 1u);
    // With scale 2, a flipped y axis and origin 100, logical y 0 maps to 100 and y 10 to 80. The
    // edges are then swapped so that top is less than bottom.
    EXPECT_EQ(dc.Calls()[0].box, (Rect{0, 80, 20, 100}));
}

TEST(FigureTest, RoundRectStaysInItsBoxAndRoundsTheCorners) {
    RecordingCanvas dc;
    dc.RoundRect(0, 0, 100, 50, 20, 20);
    ASSERT_EQ(dc.Calls().size(), 1u);
    const auto& outline = dc.Calls()[0].polygons.at(0);
    // Starts inside out and beyond the expected range, so the first point replaces all four edges.
    Rect bounds{1000, 1000, -1000, -1000};
    for (Point p : outline) {
        bounds = {std::min(bounds.left, p.x), std::min(bounds.top, p.y),
                  std::max(bounds.right, p.x), std::max(bounds.bottom, p.y)};
        for (Point corner : {Point{0, 0}, Point{100, 0}, Point{100, 50}, Point{0, 50}}) {
            // A sharp corner would give a distance of 0. A corner arc of radius 10 comes no nearer
            // than 10 * (√2 - 1), about 4.1, so the limit of 3 leaves room for rounding to whole
            // pixels.
            EXPECT_GT(std::hypot(p.x - corner.x, p.y - corner.y), 3.0);
        }
    }
    EXPECT_EQ(bounds, (Rect{0, 0, 100, 50}));
}

// --- arcs -------------------------------------------------------------------------

std::vector<Point> ArcOn(RecordingCanvas& dc, int l, int t, int r, int b, int xs, int ys, int xe,
                         int ye) {
    // Drops earlier calls so that the count below covers this arc alone. The mapping stays in
    // force, which the flipped-axis test needs because it sets its mapping before calling here.
    dc.Clear();
    dc.Arc(l, t, r, b, xs, ys, xe, ye);
    // An empty result stands for no arc or an unexpected number of calls. Callers that read
    // front() or back() assert the size first, since both are undefined on an empty vector.
    if (dc.Calls().size() != 1) return {};
    return dc.Calls()[0].points;
}

TEST(ArcTest, RunsCounterClockwiseOnTheScreen) {
    RecordingCanvas dc;
    // From three o'clock to twelve o'clock: the upper right quarter.
    const auto points = ArcOn(dc, 0, 0, 100, 100, 100, 50, 50, 0);
    ASSERT_GT(points.size(), 4u);
    EXPECT_EQ(points.front(), (Point{100, 50}));
    EXPECT_EQ(points.back(), (Point{50, 0}));
    for (Point p : points) {
        EXPECT_GE(p.x, 50);
        EXPECT_LE(p.y, 50);
    }
    // The reverse order takes the other three quarters, through nine o'clock.
    const auto rest = ArcOn(dc, 0, 0, 100, 100, 50, 0, 100, 50);
    // The long way round must touch the leftmost and the lowest point of the circle; neither lies
    // on the short quarter, so finding them proves the direction.
    EXPECT_NE(std::find(rest.begin(), rest.end(), Point{0, 50}), rest.end());
    EXPECT_NE(std::find(rest.begin(), rest.end(), Point{50, 100}), rest.end());
}

TEST(ArcTest, FlippedAxisMirrorsTheDirectionOnTheDevice) {
    RecordingCanvas dc;
    dc.SetMapMode(MapMode::Isotropic);
    dc.SetWindowExt(1, 1);
    dc.SetViewportExt(1, -1);
    dc.SetViewportOrg(0, 100);
    // The same logical arc now lies in the lower right quarter of the device
    // and so runs clockwise there.
    const auto points = ArcOn(dc, 0, 0, 100, 100, 100, 50, 50, 0);
    ASSERT_GT(points.size(), 4u);
    EXPECT_EQ(points.front(), (Point{100, 50}));
    // Logical y 0 maps to 100 - 0 = 100, so the arc's end (50, 0) lands at the bottom of the
    // circle.
    EXPECT_EQ(points.back(), (Point{50, 100}));
    for (Point p : points) {
        EXPECT_GE(p.x, 50);
        EXPECT_GE(p.y, 50);
    }
}

TEST(ArcTest, RaysMeetTheEllipseAndABoxMayBeGivenReversed) {
    RecordingCanvas dc;
    // Start and end far outside the box: the arc still starts on the ellipse.
    const auto points = ArcOn(dc, 0, 0, 200, 100, 1000, 50, 100, -400);
    ASSERT_FALSE(points.empty());
    // Start and end points only give directions from the centre (100, 50). The ray to (1000, 50)
    // crosses the ellipse at (200, 50) and the one to (100, -400) at (100, 0).
    EXPECT_EQ(points.front(), (Point{200, 50}));
    EXPECT_EQ(points.back(), (Point{100, 0}));
    EXPECT_EQ(ArcOn(dc, 200, 100, 0, 0, 1000, 50, 100, -400), points);
}

TEST(ArcTest, EqualRaysDrawTheWholeEllipseSmoothly) {
    RecordingCanvas dc;
    // The large radius makes a coarse outline visible. A chord spanning angle a lies about r * a²
    // / 8 inside the circle, so staying within one pixel at 2000 takes roughly a hundred segments;
    // a small fixed number would fail.
    const int r = 2000;
    const auto points = ArcOn(dc, -r, -r, r, r, r, 0, r, 0);
    ASSERT_GT(points.size(), 8u);
    EXPECT_EQ(points.front(), points.back());
    for (std::size_t i = 1; i < points.size(); ++i) {
        // Every chord's midpoint stays within a pixel of the circle.
        const double mx = (points[i - 1].x + points[i].x) / 2.0;
        const double my = (points[i - 1].y + points[i].y) / 2.0;
        EXPECT_NEAR(std::hypot(mx, my), r, 1.0);
    }
}

TEST(ArcTest, PieStartsAtTheCentreChordClosesTheArc) {
    RecordingCanvas dc;
    dc.Pie(0, 0, 100, 100, 100, 50, 50, 0);
    dc.Chord(0, 0, 100, 100, 100, 50, 50, 0);
    ASSERT_EQ(dc.Calls().size(), 2u);
    const auto& pie = dc.Calls()[0].polygons.at(0);
    const auto& chord = dc.Calls()[1].polygons.at(0);
    EXPECT_EQ(pie.front(), (Point{50, 50}));
    EXPECT_EQ(pie[1], (Point{100, 50}));
    EXPECT_EQ(pie.back(), (Point{50, 0}));
    // Apart from the leading centre point both outlines are the same. The closing edge is not
    // stored as a repeated first point in either.
    EXPECT_EQ(std::vector<Point>(pie.begin() + 1, pie.end()), chord);
}

// --- text -------------------------------------------------------------------------

TEST(TextTest, OriginIsTheBottomOfTheCellAndAlignmentShifts) {
    struct Case {
        TextAlign align;
        int x;
    };
    // The width is 4 * 8 = 32 pixels, so centring moves the origin left by 16 to 84 and right
    // alignment by 32 to 68. The ü takes two bytes in UTF-8; counting bytes would give 40 pixels
    // and wrong positions. Alignment leaves y at 50.
    for (const Case& c :
         {Case{TextAlign::Left, 100}, Case{TextAlign::Center, 84}, Case{TextAlign::Right, 68}}) {
        RecordingCanvas dc;
        dc.SetTextAlign(c.align);
        dc.SetTextColor(kYellow);
        dc.SetBkMode(BkMode::Transparent);
        dc.TextOut(100, 50, "Müll");  // four code points, 32 pixels
        const auto runs = dc.TextRuns();
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].origin, (Point{c.x, 50})) << static_cast<int>(c.align);
        EXPECT_EQ(runs[0].color, kYellow);
        EXPECT_EQ(runs[0].bkMode, BkMode::Transparent);
        EXPECT_EQ(runs[0].font.height, 16);
    }
}

TEST(TextTest, FontHeightsAreLogicalExceptTheDefault) {
    RecordingCanvas dc;
    dc.SetMapMode(MapMode::Isotropic);
    dc.SetWindowExt(1, 1);
    dc.SetViewportExt(2, -2);
    dc.TextOut(0, 0, "a");
    dc.SelectFont(Font{"Serif", 10, 700});
    dc.TextOut(0, 0, "a");
    const auto runs = dc.TextRuns();
    ASSERT_EQ(runs.size(), 2u);
    // The default font keeps its 16 device pixels under a scale of 2, while the selected height 10
    // becomes 20. The flipped y axis does not make either height negative.
    EXPECT_EQ(runs[0].font.height, 16);
    EXPECT_EQ(runs[1].font.height, 20);
    EXPECT_EQ(runs[1].font.weight, 700);
    // "abcd" is 4 × 10 device pixels wide and 20 high, in logical units half that.
    EXPECT_EQ(dc.TextExtent("abcd"), (Size{20, 10}));
}

// One line of tabbed text with its stops and the expected layout. The stops may be unsorted or
// missing.
struct TabCase {
    const char* name;
    const char* text;
    std::vector<int> stops;
    int x;
    int tabOrigin;
    std::vector<int> runX;  // device x of each run
    int width;              // TabbedTextExtent from a zero origin
};

void PrintTo(const TabCase& c, std::ostream* os) {
    *os << c.name;
}

class TabbedTextTest : public testing::TestWithParam<TabCase> {};

TEST_P(TabbedTextTest, PlacesRunsAtTheStops) {
    const TabCase& c = GetParam();
    RecordingCanvas dc;
    dc.TabbedTextOut(c.x, 40, c.text, c.stops, c.tabOrigin);
    std::vector<int> xs;
    for (const TextRun& run : dc.TextRuns()) {
        xs.push_back(run.origin.x);
        EXPECT_EQ(run.origin.y, 40);
    }
    EXPECT_EQ(xs, c.runX);
    // A negative width skips this check. The TabOrigin case needs that, because the extent is
    // measured from a zero origin and takes no other.
    if (c.width >= 0) {
        EXPECT_EQ(dc.TabbedTextExtent(c.text, c.stops), (Size{c.width, 16}));
    }
}

// A tab goes to the first stop strictly beyond the end of the run before it, at 8 pixels per
// character. Columns: "ab" ends at 16 and goes to 40, "c" ends at 48 and goes to 100, and "d" ends
// at 108. TabOrigin: "a" ends at 38, which is 28 from the origin 10, so the stop at 40 applies and
// gives 10 + 40 = 50.
INSTANTIATE_TEST_SUITE_P(
    Stops, TabbedTextTest,
    testing::Values(TabCase{"Columns", "ab\tc\td", {0, 40, 100}, 0, 0, {0, 40, 100}, 108},
                    // A run longer than its column goes on to the next stop beyond it.
                    TabCase{"LongRun", "abcdefghij\tx", {0, 40, 100}, 0, 0, {0, 100}, 108},
                    // Past the last stop the tabs go on every eight average
                    // characters (64 pixels), as a list box steps on.
                    TabCase{"PastLastStop", "a\tb\tc\td", {0, 20}, 0, 0, {0, 20, 64, 128}, 136},
                    // Without stops every eight average characters (64 pixels).
                    TabCase{"DefaultStops", "a\tb\t\tc", {}, 0, 0, {0, 64, 192}, 200},
                    // Stops count from the tab origin, not from the text's start.
                    TabCase{"TabOrigin", "a\tb", {0, 40}, 30, 10, {30, 50}, -1},
                    TabCase{"UnsortedStops", "a\tb\tc", {100, 0, 40}, 0, 0, {0, 40, 100}, 108},
                    TabCase{"EmptyRunsDrawNothing", "\t\tx", {0, 16, 32}, 0, 0, {32}, 40},
                    // A single stop is a distance that repeats.
                    TabCase{"OneStopRepeats", "a\tb\tc", {40}, 0, 0, {0, 40, 80}, 88}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(TabbedTextTest, StopsAreScaledAndTheWholeLineIsAligned) {
    RecordingCanvas dc;
    dc.SetMapMode(MapMode::Isotropic);
    dc.SetWindowExt(1, 1);
    dc.SetViewportExt(2, 2);
    dc.SelectFont(Font{"Sans Serif", 8});  // 16 pixels high, 8 per character
    const std::vector<int> stops{0, 30};
    dc.TabbedTextOut(0, 0, "a\tbc", stops, 0);
    dc.SetTextAlign(TextAlign::Right);
    // The tab origin equals x here, so the columns keep the distances of the first line: the stop
    // at 30 units is 60 pixels from the line's start. The finished line then moves left as a
    // whole, instead of each run being aligned on its own.
    dc.TabbedTextOut(100, 0, "a\tbc", stops, 100);
    const auto runs = dc.TextRuns();
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].origin.x, 0);
    EXPECT_EQ(runs[1].origin.x, 60);
    // The line is 60 + 16 pixels wide and ends at device x 200.
    EXPECT_EQ(runs[2].origin.x, 200 - 76);
    EXPECT_EQ(runs[3].origin.x, 200 - 16);
    // The extent goes back to logical units: 76 / 2 = 38 wide and 16 / 2 = 8 high.
    EXPECT_EQ(dc.TabbedTextExtent("a\tbc", stops), (Size{38, 8}));
}

TEST(RecordingCanvasTest, WidthCountsCodePoints) {
    EXPECT_EQ(RecordingCanvas::TextWidth("", 16), 0);
    EXPECT_EQ(RecordingCanvas::TextWidth("Südkorea", 16), 64);
    // Each code point is half the font height wide: 7 * 10 = 70. The ß counts once despite its two
    // bytes in UTF-8, as does the three-byte € below.
    EXPECT_EQ(RecordingCanvas::TextWidth("Rußland", 20), 70);
    EXPECT_EQ(RecordingCanvas::TextWidth("€", 16), 8);
}

}  // namespace
}  // namespace platform
