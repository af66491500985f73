/*
 * Checks a metafile loader and player against pictures built in memory. Most tests take one path:
 * a WmfWriter collects records, Metafile::FromBytes loads the bytes, PlayMetafile draws onto a
 * RecordingCanvas, and the recorded calls are compared in device pixels. A picture is played
 * either into a target rectangle, where it is fitted and centred, or without one, where it follows
 * the mapping the caller has set. Later tests use damaged, truncated and mutated bytes, which may
 * end a picture early but must not disturb the caller's mapping.
 */
#include "platform/metafile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/recording_canvas.h"
#include "tests/platform/wmf_writer.h"
#include "tests/temp_dir.h"

namespace platform {
namespace {

using testing_wmf::Join;
using testing_wmf::W;
using testing_wmf::WmfWriter;
using testing_wmf::Words;

// A failed load is reported here, and the test goes on with a picture that holds just the end
// record, because dereferencing an empty optional is undefined.
Metafile Load(const WmfWriter& writer) {
    auto picture = Metafile::FromBytes(writer.Bytes());
    EXPECT_TRUE(picture.has_value());
    return picture ? *picture : *Metafile::FromBytes(WmfWriter().Eof().Bytes());
}

// A 100 × 100 picture played into a 200 × 200 square: two pixels per unit.
WmfWriter Square() {
    WmfWriter w;
    w.MapMode(8).WindowOrg(0, 0).WindowExt(100, 100);
    return w;
}

std::vector<DrawCall> PlaySquare(const WmfWriter& w) {
    RecordingCanvas dc;
    PlayMetafile(dc, Load(w), Rect{0, 0, 200, 200});
    return dc.Calls();
}

// --- records ------------------------------------------------------------------------

struct RecordCase {
    const char* name;
    // Function number and parameter words, as they stand in the file. Many records store their
    // values last to first: a rectangle is bottom, right, top, left, and MoveTo's {2, 1} means x
    // 1, y 2.
    std::vector<std::pair<std::uint16_t, Words>> records;
    DrawKind kind;
    std::size_t polygons;  // for Polygons
    Point first;           // first point, or the box's top-left corner
    Point last;            // last point of the first polygon, or the box's bottom-right
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in RecordCase's namespace;
// otherwise a failing case is printed as raw bytes.
void PrintTo(const RecordCase& c, std::ostream* os) {
    *os << c.name;
}

class RecordTest : public testing::TestWithParam<RecordCase> {};

// The case's records go between the window records and Eof and must give one call in all, so
// MoveTo, which just sets the position, may not add its own.
TEST_P(RecordTest, DrawsOntoTheCanvas) {
    const RecordCase& c = GetParam();
    WmfWriter w = Square();
    for (const auto& [function, params] : c.records) w.Record(function, params);
    w.Eof();
    const auto calls = PlaySquare(w);
    ASSERT_EQ(calls.size(), 1u);
    const DrawCall& call = calls[0];
    ASSERT_EQ(call.kind, c.kind);
    switch (c.kind) {
        case DrawKind::Polyline:
            EXPECT_EQ(call.points.front(), c.first);
            EXPECT_EQ(call.points.back(), c.last);
            break;
        case DrawKind::Polygons:
            ASSERT_EQ(call.polygons.size(), c.polygons);
            EXPECT_EQ(call.polygons[0].front(), c.first);
            EXPECT_EQ(call.polygons[0].back(), c.last);
            break;
        case DrawKind::Ellipse:
            EXPECT_EQ(call.box, (Rect{c.first.x, c.first.y, c.last.x, c.last.y}));
            break;
        case DrawKind::Text:
            FAIL();
    }
}

// Expected points are the record's values doubled. Rectangle {40, 30, 20, 10} spans (10, 20) to
// (30, 40); its outline starts at the top left, (20, 40), and ends at the bottom left, (20, 80).
// RoundRect starts on the right edge half a corner below the top, 40 + 10 = 50, and ends at 80 -
// 10 = 70. Arc records give end point, start point, then box: start (100, 50) becomes (200, 100),
// end (50, 0) becomes (100, 0). A pie begins at its centre, a chord at the arc's start.
INSTANTIATE_TEST_SUITE_P(
    Drawing, RecordTest,
    testing::Values(
        RecordCase{"Polygon",
                   {{0x0324, {3, 0, 0, 10, 0, 10, 10}}},
                   DrawKind::Polygons,
                   1,
                   {0, 0},
                   {20, 20}},
        RecordCase{
            "Polyline", {{0x0325, {2, 5, 5, 50, 5}}}, DrawKind::Polyline, 0, {10, 10}, {100, 10}},
        RecordCase{"PolyPolygon",
                   {{0x0538, {2, 3, 3, 0, 0, 10, 0, 10, 10, 20, 20, 30, 20, 30, 30}}},
                   DrawKind::Polygons,
                   2,
                   {0, 0},
                   {20, 20}},
        RecordCase{
            "Rectangle", {{0x041B, {40, 30, 20, 10}}}, DrawKind::Polygons, 1, {20, 40}, {20, 80}},
        RecordCase{"RoundRect",
                   {{0x061C, {10, 10, 40, 30, 20, 10}}},
                   DrawKind::Polygons,
                   1,
                   {60, 50},
                   {60, 70}},
        RecordCase{
            "Ellipse", {{0x0418, {40, 30, 20, 10}}}, DrawKind::Ellipse, 0, {20, 40}, {60, 80}},
        RecordCase{"MoveToLineTo",
                   {{0x0214, {2, 1}}, {0x0213, {20, 10}}},
                   DrawKind::Polyline,
                   0,
                   {2, 4},
                   {20, 40}},
        // From three o'clock to twelve o'clock on the circle filling the picture.
        RecordCase{"Arc",
                   {{0x0817, {0, 50, 50, 100, 100, 100, 0, 0}}},
                   DrawKind::Polyline,
                   0,
                   {200, 100},
                   {100, 0}},
        RecordCase{"Pie",
                   {{0x081A, {0, 50, 50, 100, 100, 100, 0, 0}}},
                   DrawKind::Polygons,
                   1,
                   {100, 100},
                   {100, 0}},
        RecordCase{"Chord",
                   {{0x0830, {0, 50, 50, 100, 100, 100, 0, 0}}},
                   DrawKind::Polygons,
                   1,
                   {200, 100},
                   {100, 0}}),
    [](const auto& p) { return std::string(p.param.name); });

// Select records name slots, so a slip in the numbering would draw with the wrong object. Deleting
// slot 1 makes room for the hollow brush; with 0 to 2 taken again, the null pen goes to slot 3.
TEST(MetafileObjectsTest, SelectedObjectsDrawAndFreedSlotsAreReusedLowestFirst) {
    WmfWriter w = Square();
    w.Pen(1, 3, kWhite)    // slot 0
        .Brush(0, kGreen)  // slot 1
        .Brush(0, kCyan)   // slot 2
        .Select(0)         // the dashed white pen
        .Delete(1)         // frees slot 1
        .Brush(1, kBlack)  // hollow, into slot 1
        .Select(2)
        .Rectangle(0, 0, 10, 10)
        .Select(1)
        .Rectangle(0, 0, 10, 10)
        .Record(0x0106, {2})  // winding fill
        .Pen(5, 0, kBlack)    // a null pen, slot 3
        .Select(3)
        .Select(2)
        .Rectangle(0, 0, 10, 10)
        .Eof();
    const auto calls = PlaySquare(w);
    ASSERT_EQ(calls.size(), 3u);
    // The pen is three units wide, which the scale of two turns into 6 pixels.
    EXPECT_EQ(calls[0].pen, (Pen{PenStyle::Dash, 6, kWhite}));
    EXPECT_EQ(calls[0].brush, SolidBrush(kCyan));
    EXPECT_FALSE(calls[0].winding);
    EXPECT_TRUE(calls[1].brush.null);
    EXPECT_EQ(calls[2].pen.style, PenStyle::Null);
    EXPECT_EQ(calls[2].brush, SolidBrush(kCyan));
    EXPECT_TRUE(calls[2].winding);
}

// The canvas arrives with a white pen and a green brush, and the picture selects nothing. Its
// rectangle must still get the default pen and brush, so that a picture doesn't depend on what the
// caller drew with before.
TEST(MetafileObjectsTest, PicturesStartFromDefaultObjects) {
    WmfWriter w = Square();
    w.Rectangle(0, 0, 10, 10).Eof();
    RecordingCanvas dc;
    dc.SelectPen(WhitePen());
    dc.SelectBrush(SolidBrush(kGreen));
    PlayMetafile(dc, Load(w), Rect{0, 0, 200, 200});
    ASSERT_EQ(dc.Calls().size(), 1u);
    EXPECT_EQ(dc.Calls()[0].pen, (Pen{PenStyle::Solid, 1, kBlack}));
    EXPECT_EQ(dc.Calls()[0].brush, Brush{});
}

// --- text -----------------------------------------------------------------------------

TEST(MetafileTextTest, TextRecordsWithFontColoursAndAlignment) {
    WmfWriter w = Square();
    w.FontRecord(-20, 700, "Serif")
        .Select(0)
        .Record(0x0209, testing_wmf::ColorWords(kYellow))
        .Record(0x0102, {1})
        .TextOut(10, 10, "M\xFCller")  // top of the cell at y 10
        .Record(0x012E, {6 | 8})       // centred, by the bottom
        .TextOut(50, 60, "\x80")
        // ExtTextOut with an opaque rectangle before the text.
        .Record(0x0A32, Join({{W(90), W(5), 2, 2, 0, 0, 10, 10}, testing_wmf::TextWords("ab")}))
        .Eof();
    RecordingCanvas dc;
    PlayMetafile(dc, Load(w), Rect{0, 0, 200, 200});
    const auto runs = dc.TextRuns();
    ASSERT_EQ(runs.size(), 3u);
    // The record holds the single byte 0xFC for ü, while the run's text is UTF-8. Byte 0x80 in the
    // next text becomes €, its place in Windows-1252; in Latin-1 it would be a control character.
    EXPECT_EQ(runs[0].text, "Müller");
    EXPECT_EQ(runs[0].font.face, "Serif");
    EXPECT_EQ(runs[0].font.height, 40);
    EXPECT_TRUE(runs[0].font.characterHeight) << "a negative height is the characters' height";
    EXPECT_EQ(runs[0].font.weight, 700);
    // With top alignment the record's y 10 is pixel 20, and the origin is expected a full font
    // height of 40 below it. With bottom alignment, in the next run, y 60 is simply 120.
    EXPECT_EQ(runs[0].origin, (Point{20, 20 + 40}));
    EXPECT_EQ(runs[0].color, kYellow);
    EXPECT_EQ(runs[0].bkMode, BkMode::Transparent);
    EXPECT_EQ(runs[1].text, "€");
    // One character is 20 pixels wide here, and centring moves the origin left by half the text's
    // width: 100 - 10. The last text has two characters, 40 pixels, so from pixel 10 it starts at
    // 10 - 20.
    EXPECT_EQ(runs[1].origin, (Point{100 - 10, 120}));
    EXPECT_EQ(runs[2].text, "ab");
    EXPECT_EQ(runs[2].origin, (Point{10 - 20, 180}));
}

// --- save and restore ----------------------------------------------------------------

TEST(MetafileStateTest, SaveDcRestoreDcWithinThePictureOnly) {
    WmfWriter w = Square();
    // The two SaveDC records keep white, then green. Restoring to level 1 drops both at once, so
    // the later -3 finds nothing to restore and the pen stays white.
    w.Pen(0, 0, kWhite)
        .Pen(0, 0, kGreen)
        .Record(0x0127, {W(-1)})  // nothing saved yet: ignored
        .Select(0)
        .Record(0x001E, {})
        .Select(1)
        .Record(0x001E, {})
        .Rectangle(0, 0, 1, 1)   // green
        .Record(0x0127, {W(1)})  // back to the first level: white
        .Rectangle(0, 0, 1, 1)
        .Record(0x0127, {W(-3)})  // more than saved: ignored
        .Rectangle(0, 0, 1, 1)
        .Record(0x001E, {})  // left open at the end
        .Select(1)
        .Eof();
    RecordingCanvas dc;
    // The caller saves a level of its own first. If the picture's early restore of -1 reached it,
    // the dotted cyan pen would come back too soon and the final Restore would have nothing left
    // to return to.
    dc.SelectPen({PenStyle::Dot, 0, kCyan});
    dc.Save();
    dc.SelectPen({PenStyle::Dash, 0, kYellow});
    PlayMetafile(dc, Load(w), Rect{0, 0, 200, 200});
    ASSERT_EQ(dc.Calls().size(), 3u);
    EXPECT_EQ(dc.Calls()[0].pen.color, kGreen);
    EXPECT_EQ(dc.Calls()[1].pen.color, kWhite);
    EXPECT_EQ(dc.Calls()[2].pen.color, kWhite);
    // The caller's state and its own saved state are untouched.
    EXPECT_EQ(dc.CurrentPen(), (Pen{PenStyle::Dash, 0, kYellow}));
    EXPECT_EQ(dc.GetMapMode(), MapMode::Text);
    dc.Restore();
    EXPECT_EQ(dc.CurrentPen(), (Pen{PenStyle::Dot, 0, kCyan}));
}

// --- fitting ----------------------------------------------------------------------------

struct FitCase {
    const char* name;
    Rect target;
    Point topLeft;
    Point bottomRight;
};

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.name;
}

class FitTest : public testing::TestWithParam<FitCase> {};

// A 100 × 50 picture, drawn edge to edge.
TEST_P(FitTest, KeepsProportionsAndCentres) {
    const FitCase& c = GetParam();
    WmfWriter w;
    // The window doesn't start at zero, and the rectangle covers all of it, so its corners show
    // where the picture's edges land.
    w.MapMode(8).WindowOrg(-20, 10).WindowExt(100, 50).Rectangle(-20, 10, 80, 60).Eof();
    RecordingCanvas dc;
    PlayMetafile(dc, Load(w), c.target);
    ASSERT_EQ(dc.Calls().size(), 1u);
    const auto& outline = dc.Calls()[0].polygons.at(0);
    EXPECT_EQ(outline[0], c.topLeft);
    EXPECT_EQ(outline[2], c.bottomRight);
}

// The smaller scale wins and spare room is split evenly. Square: 400 / 100 = 4 and 400 / 50 = 8,
// so 4 gives 400 × 200 and leaves 100 above and below. Tall: scale 1 gives 100 × 50, so the top is
// (400 - 50) / 2 = 175. Wide: scale 2 gives 200 × 100, so the left is (1000 - 200) / 2 = 400.
INSTANTIATE_TEST_SUITE_P(Targets, FitTest,
                         testing::Values(FitCase{"Square", {0, 0, 400, 400}, {0, 100}, {400, 300}},
                                         FitCase{"Tall", {10, 0, 110, 400}, {10, 175}, {110, 225}},
                                         FitCase{"Wide", {0, 0, 1000, 100}, {400, 0}, {600, 100}},
                                         FitCase{
                                             "Offset", {50, 60, 250, 160}, {50, 60}, {250, 160}}),
                         [](const auto& p) { return std::string(p.param.name); });

// With origin 50 and extent -50, y 50 is the window's top and y 0 its bottom: (0 - 50) × 100 / -50
// = 100 pixels down.
TEST(FitTest, NegativeWindowExtentFlipsThePicture) {
    WmfWriter w;
    w.MapMode(8).WindowOrg(0, 50).WindowExt(100, -50);
    w.Record(0x0325, {2, 0, 50, 0, 0}).Eof();  // from the top edge to the bottom edge
    RecordingCanvas dc;
    PlayMetafile(dc, Load(w), Rect{0, 0, 200, 100});
    ASSERT_EQ(dc.Calls().size(), 1u);
    EXPECT_EQ(dc.Calls()[0].points, (std::vector<Point>{{0, 0}, {0, 100}}));
}

// Without window records the frame comes from the placeable header's box. The square picture takes
// 50 × 50 of the 100 × 50 target, centred at x 25 to 75, and the canvas's viewport origin then
// adds 5 to both coordinates.
TEST(FitTest, PlaceableBoxIsTheFrameAndTargetIsLogical) {
    WmfWriter w;
    w.Placeable(0, 0, 1000, 1000, 1440).Rectangle(0, 0, 1000, 1000).Eof();
    const Metafile picture = Load(w);
    EXPECT_TRUE(picture.IsPlaceable());
    EXPECT_EQ(picture.UnitsPerInch(), 1440);
    EXPECT_EQ(picture.Frame(), (MetafileFrame{{0, 0}, {1000, 1000}}));
    RecordingCanvas dc;
    dc.SetViewportOrg(5, 5);
    PlayMetafile(dc, picture, Rect{0, 0, 100, 50});
    ASSERT_EQ(dc.Calls().size(), 1u);
    EXPECT_EQ(dc.Calls()[0].polygons.at(0)[0], (Point{5 + 25, 5}));
    EXPECT_EQ(dc.Calls()[0].polygons.at(0)[2], (Point{5 + 75, 55}));
}

TEST(FitTest, WithoutFrameTheDrawnBoundsAreFitted) {
    WmfWriter w;
    w.Rectangle(10, 10, 30, 20).Eof();
    const Metafile picture = Load(w);
    // A frame is an origin and a size, not two corners: from (10, 10) to (30, 20) is 20 wide and
    // 10 high. Played into 40 × 20, it doubles.
    EXPECT_EQ(picture.Frame(), (MetafileFrame{{10, 10}, {20, 10}}));
    RecordingCanvas dc;
    PlayMetafile(dc, picture, Rect{0, 0, 40, 20});
    ASSERT_EQ(dc.Calls().size(), 1u);
    EXPECT_EQ(dc.Calls()[0].polygons.at(0)[2], (Point{40, 20}));
}

// The painting code sets the mapping itself: isotropic, a viewport origin, and
// window and viewport extents both the size of the square to fill.
TEST(CallerMappingTest, PictureWindowMapsIntoTheCallersViewport) {
    WmfWriter w;
    w.MapMode(8).WindowOrg(0, 0).WindowExt(200, 100).Rectangle(0, 0, 200, 100).Eof();
    RecordingCanvas dc;
    dc.SetMapMode(MapMode::Isotropic);
    dc.SetViewportOrg(10, 20);
    dc.SetWindowExt(60, 60);
    dc.SetViewportExt(60, 60);
    // Without a target rectangle nothing is centred: the 200 × 100 window shrinks to 60 × 30 and
    // starts at the viewport origin, so it ends at (70, 50).
    PlayMetafile(dc, Load(w));
    ASSERT_EQ(dc.Calls().size(), 1u);
    EXPECT_EQ(dc.Calls()[0].polygons.at(0)[0], (Point{10, 20}));
    EXPECT_EQ(dc.Calls()[0].polygons.at(0)[2], (Point{70, 50}));
    // The caller's window of 60 is in force again. Had the picture's window of 200 been left
    // behind, this point would map to (28, 38).
    EXPECT_EQ(dc.ToDevice({60, 60}), (Point{70, 80}));  // mapping as before
}

TEST(CallerMappingTest, PlaceableFrameMapsIntoTheCallersViewport) {
    WmfWriter w;
    w.Placeable(100, 100, 300, 200, 96).Rectangle(100, 100, 300, 200).Eof();
    RecordingCanvas dc;
    dc.SetMapMode(MapMode::Isotropic);
    dc.SetWindowExt(50, 50);
    dc.SetViewportExt(50, 50);
    PlayMetafile(dc, Load(w));
    ASSERT_EQ(dc.Calls().size(), 1u);
    EXPECT_EQ(dc.Calls()[0].polygons.at(0)[0], (Point{0, 0}));
    EXPECT_EQ(dc.Calls()[0].polygons.at(0)[2], (Point{50, 25}));
}

// --- damaged files ---------------------------------------------------------------------

TEST(MetafileHeaderTest, RejectsWhatIsNoMetafile) {
    // A picture without drawing, from which most of the bad ones are made: one byte changed in the
    // type or in the header size, which is 9 words, or a cut to 17 bytes, one short of the header.
    const auto good = WmfWriter().Eof().Bytes();
    auto wrongType = good;
    wrongType[0] = 3;
    auto wrongHeaderSize = good;
    wrongHeaderSize[2] = 8;
    auto placeableOnly = WmfWriter().Placeable(0, 0, 10, 10, 96).Bytes();
    // A placeable header is 22 bytes long, so this cuts away the standard header that has to
    // follow it.
    placeableOnly.resize(22);
    const std::vector<std::vector<std::uint8_t>> bad = {
        {},        {1, 0, 9, 0},    std::vector<std::uint8_t>(good.begin(), good.begin() + 17),
        wrongType, wrongHeaderSize, placeableOnly};
    for (const auto& bytes : bad) EXPECT_FALSE(Metafile::FromBytes(bytes)) << bytes.size();
    EXPECT_TRUE(Metafile::FromBytes(good));
}

struct DamageCase {
    const char* name;
    std::function<void(WmfWriter&)> damage;
};

void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

class DamagedRecordTest : public testing::TestWithParam<DamageCase> {};

// What comes before a malformed record is drawn, nothing after it.
TEST_P(DamagedRecordTest, StopsAtTheFirstBadRecord) {
    // The object table gets two slots, which the TableFull and SelectBeyondTable cases rely on.
    WmfWriter w(2);
    w.Rectangle(0, 0, 10, 10);
    GetParam().damage(w);
    w.Rectangle(0, 0, 20, 20).Eof();
    const auto picture = Metafile::FromBytes(w.Bytes());
    ASSERT_TRUE(picture);
    // Damage after the header doesn't fail the load; the picture is kept up to that record and
    // marked incomplete.
    EXPECT_FALSE(picture->IsComplete());
    RecordingCanvas dc;
    PlayMetafile(dc, *picture, Rect{0, 0, 100, 100});
    EXPECT_EQ(dc.Calls().size(), 1u);
}

// Record sizes count 16-bit words and include a header of three, so 2 is too small, and 0 would
// keep a reader on the same record for good. The two huge sizes test the step from words to bytes:
// doubled in 32 bits, 0xFFFFFFFF wraps round and 0x7FFFFFFF no longer fits a signed number.
INSTANTIATE_TEST_SUITE_P(
    Records, DamagedRecordTest,
    testing::Values(
        DamageCase{"SelectEmptySlot", [](WmfWriter& w) { w.Select(0); }},
        DamageCase{"SelectBeyondTable", [](WmfWriter& w) { w.Pen(0, 0, 0).Select(7); }},
        DamageCase{"DeleteTwice", [](WmfWriter& w) { w.Pen(0, 0, 0).Delete(0).Delete(0); }},
        DamageCase{"TableFull", [](WmfWriter& w) { w.Pen(0, 0, 0).Pen(0, 0, 0).Brush(0, 0); }},
        DamageCase{"PolygonCountTooLarge",
                   [](WmfWriter& w) {
                       // The count announces 65535 points and two follow. Read as signed it is -1,
                       // which a check against the upper limit alone would let through.
                       w.Record(0x0324, {W(0xFFFF), 0, 0, 1, 1});
                   }},
        DamageCase{"PolyPolygonCountsTooLarge",
                   [](WmfWriter& w) {
                       // Polygons of 2 and 9 points are announced, with words for three points.
                       // The first would fit by itself, yet nothing of the record may be drawn, so
                       // all counts must be checked before drawing.
                       w.Record(0x0538, {2, 2, 9, 0, 0, 1, 1, 2, 2});
                   }},
        DamageCase{"PolyPolygonManyPolygons",
                   [](WmfWriter& w) {
                       // Here the list of counts itself runs past the record, so the number of
                       // polygons has to be checked before the counts are read.
                       w.Record(0x0538, {W(0xFFFF), 1});
                   }},
        DamageCase{"TextLongerThanRecord",
                   [](WmfWriter& w) {
                       w.Record(0x0521, {200, 0x6162, 0, 0});
                   }},
        DamageCase{"ExtTextLongerThanRecord",
                   [](WmfWriter& w) {
                       w.Record(0x0A32, {0, 0, 9, 0, 0x6162});
                   }},
        DamageCase{"RectangleTooShort",
                   [](WmfWriter& w) {
                       w.Record(0x041B, {1, 2, 3});
                   }},
        DamageCase{"ArcTooShort",
                   [](WmfWriter& w) {
                       w.Record(0x0817, {1, 2, 3, 4, 5, 6, 7});
                   }},
        DamageCase{"PenTooShort",
                   [](WmfWriter& w) {
                       w.Record(0x02FA, {0, 1, 0, 0});
                   }},
        DamageCase{"SizeBelowHeader", [](WmfWriter& w) { w.RawRecord(2, 0x041B, {}); }},
        DamageCase{"SizeZero", [](WmfWriter& w) { w.RawRecord(0, 0x041B, {}); }},
        DamageCase{"SizeBeyondEnd", [](WmfWriter& w) { w.RawRecord(0x7FFFFFFF, 0x041B, {}); }},
        DamageCase{"SizeFarBeyondEnd", [](WmfWriter& w) { w.RawRecord(0xFFFFFFFF, 0x041B, {}); }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(DamagedRecordTest, UnknownRecordsAreSkippedBySize) {
    WmfWriter w;
    // Neither of the first two records draws. Stepping over each by its own size leads to the
    // rectangle, and skipping them doesn't make the picture incomplete.
    w.Record(0x0922, {1, 2, 3, 4, 5, 6, 7, 8}).Record(0x0999, {}).Rectangle(0, 0, 5, 5).Eof();
    const Metafile picture = Load(w);
    EXPECT_TRUE(picture.IsComplete());
    RecordingCanvas dc;
    PlayMetafile(dc, picture);
    EXPECT_EQ(dc.Calls().size(), 1u);
}

// A valid picture whose drawing is spread over many kinds of record.
WmfWriter RichPicture() {
    WmfWriter w(4);
    w.MapMode(8).WindowOrg(0, 0).WindowExt(300, 200);
    w.Pen(0, 2, kWhite).Brush(0, kGreen).FontRecord(12, 400, "Sans").Select(0).Select(1);
    w.Select(2).Rectangle(0, 0, 300, 200).Record(0x0324, {3, 0, 0, 100, 0, 50, 80});
    w.Record(0x0538, {2, 3, 4, 0, 0, 9, 0, 9, 9, 20, 20, 30, 20, 30, 30, 20, 30});
    w.Record(0x0214, {5, 5}).Record(0x0213, {150, 250}).Record(0x0325, {2, 1, 1, 299, 199});
    w.Record(0x0418, {90, 90, 10, 10}).Record(0x061C, {8, 8, 150, 200, 100, 120});
    w.Record(0x0817, {0, 50, 50, 100, 100, 100, 0, 0});
    w.Record(0x081A, {100, 150, 150, 200, 200, 200, 100, 100});
    w.Record(0x0830, {30, 250, 100, 280, 60, 290, 10, 210});
    w.Record(0x001E, {}).Record(0x0209, testing_wmf::ColorWords(kCyan)).TextOut(20, 170, "WM");
    // Deleting slot 0 frees it for the new pen, which still needs its own Select before the last
    // rectangle, the twelfth call.
    w.Record(0x0127, {W(-1)}).Delete(0).Pen(2, 0, kBlack).Select(0).Rectangle(5, 5, 50, 50);
    return w.Eof();
}

// Bytes that don't load give an empty list instead of a failure, as the prefixes shorter than a
// header need.
std::vector<DrawCall> PlayCaller(std::span<const std::uint8_t> bytes) {
    RecordingCanvas dc;
    dc.SetMapMode(MapMode::Isotropic);
    dc.SetWindowExt(150, 150);
    dc.SetViewportExt(150, 150);
    if (const auto picture = Metafile::FromBytes(bytes)) PlayMetafile(dc, *picture);
    return dc.Calls();
}

bool SameCall(const DrawCall& a, const DrawCall& b) {
    return a.kind == b.kind && a.points == b.points && a.polygons == b.polygons && a.box == b.box &&
           a.pen == b.pen && a.brush == b.brush && a.text.text == b.text.text &&
           a.text.origin == b.text.origin;
}

TEST(TruncatedFileTest, EveryPrefixDrawsAPrefixOfThePicture) {
    const auto bytes = RichPicture().Bytes();
    const auto full = PlayCaller(bytes);
    ASSERT_EQ(full.size(), 12u);
    std::size_t previous = 0;
    // Each length is tried, so cuts fall inside headers, sizes and parameters as well as between
    // records. One more byte may add calls but must not change or lose earlier ones, and a record
    // cut short must not draw a part of itself.
    for (std::size_t length = 0; length <= bytes.size(); ++length) {
        const auto calls = PlayCaller(std::span(bytes).first(length));
        ASSERT_LE(calls.size(), full.size());
        ASSERT_GE(calls.size(), previous) << length;
        for (std::size_t i = 0; i < calls.size(); ++i) {
            ASSERT_TRUE(SameCall(calls[i], full[i])) << "length " << length << " call " << i;
        }
        previous = calls.size();
    }
    EXPECT_EQ(previous, full.size());
}

// Mutated and truncated pictures must load and play without a fault (the
// sanitizer build turns any stray access into a failure) and within bounds.
TEST(MetafileFuzzTest, MutatedPicturesPlaySafely) {
    const std::vector<std::vector<std::uint8_t>> seeds = {
        RichPicture().Bytes(), Square().Rectangle(0, 0, 10, 10).Eof().Bytes(),
        WmfWriter().Placeable(0, 0, 50, 50, 96).Record(0x0817, {1, 2, 3, 4, 5, 6, 7, 8}).Bytes()};
    // The fixed seed repeats the same rounds, but only with the same standard library, since the
    // distribution's algorithm is left to the implementation.
    std::mt19937 random(1994);
    // The bound is included: pick(4) gives 0 to 4, so an index needs size() - 1.
    auto pick = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n)(random);
    };
    constexpr std::uint8_t kInteresting[] = {0x00, 0x01, 0x02, 0x03, 0x7F, 0x80, 0xFE, 0xFF};
    for (int round = 0; round < 30000; ++round) {
        auto bytes = seeds[pick(seeds.size() - 1)];
        const std::size_t mutations = 1 + pick(7);
        // A cut at 0 empties the bytes, and size() - 1 would then wrap to a huge number, hence the
        // check before each mutation.
        for (std::size_t m = 0; m < mutations && !bytes.empty(); ++m) {
            const std::size_t at = pick(bytes.size() - 1);
            switch (pick(4)) {
                case 0:
                    bytes[at] = static_cast<std::uint8_t>(pick(255));
                    break;
                case 1:
                    bytes[at] = kInteresting[pick(std::size(kInteresting) - 1)];
                    break;
                case 2:
                    bytes.resize(at);
                    break;
                case 3:
                    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                 static_cast<std::uint8_t>(pick(255)));
                    break;
                default:
                    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at));
                    break;
            }
        }
        const auto picture = Metafile::FromBytes(bytes);
        if (!picture) continue;
        // The smallest record is three words, six bytes, so a higher count would mean that the
        // loader had failed to move on.
        EXPECT_LE(picture->RecordCount(), bytes.size() / 6) << "round " << round;
        RecordingCanvas dc;
        PlayMetafile(dc, *picture, Rect{0, 0, 320, 200});
        dc.SetMapMode(MapMode::Isotropic);
        dc.SetWindowExt(100, 100);
        dc.SetViewportExt(100, 100);
        PlayMetafile(dc, *picture);
        for (const DrawCall& call : dc.Calls()) {
            std::size_t points = call.points.size();
            // Polygon points take four bytes each in the file, so its length is a generous limit
            // for them; a far larger sum would mean that a false count was believed.
            for (const auto& polygon : call.polygons) points += polygon.size();
            // An arc is at most a few thousand points; other figures bring their own.
            ASSERT_LE(points, 8200 + bytes.size()) << "round " << round;
        }
        EXPECT_EQ(dc.GetMapMode(), MapMode::Isotropic);
        EXPECT_EQ(dc.ToDevice({50, 50}), (Point{50, 50}));
    }
}

// --- files -----------------------------------------------------------------------------

TEST(MetafileFileTest, MissingFileGivesNothingAndAFileLoads) {
    EXPECT_FALSE(Metafile::FromFile("/nonexistent/folder/sball.wmf"));
    const testsupport::TempDir dir("tw-metafile");
    const std::string path = (dir / "picture.wmf").string();
    const auto bytes = Square().Rectangle(0, 0, 10, 10).Eof().Bytes();
    {
        // The inner block closes the stream before the file is read, since bytes still in its
        // buffer wouldn't be on disk. Binary mode keeps line-feed bytes as they are on platforms
        // that translate them.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    const auto picture = Metafile::FromFile(path);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->IsComplete());
    EXPECT_EQ(picture->Frame(), (MetafileFrame{{0, 0}, {100, 100}}));
}

}  // namespace
}  // namespace platform
