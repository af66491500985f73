/*
 * Builds small metafiles through Metafile, serialises them with Bytes() and takes them apart with
 * the independent Read(), so the expectations concern file contents rather than writer internals.
 * ParamsOf fetches one record's parameter words for the tests that compare layouts. Writer
 * failures are looked up afterwards through ok() and error(). The last test calls the code page
 * conversion directly.
 */
#include "tools/wmfgen/wmf_writer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/tools/wmfgen/wmf_reading.h"

namespace wmfgen {
namespace {

using wmftest::Read;

// Returns the first matching record only, so a test should write the function it looks up once. No
// match and a match without parameters both give an empty vector. Record here is the writer's
// enumeration, not wmftest::Record, because only Read is imported by name.
std::vector<std::uint16_t> ParamsOf(const wmftest::File& f, Record function) {
    for (const auto& r : f.records)
        if (r.function == static_cast<std::uint16_t>(function)) return r.params;
    return {};
}

TEST(WmfWriter, HeadersDescribeTheRecords) {
    Metafile m(300, 200, 1440);
    int pen = m.CreatePenIndirect(PenStyle::Solid, 3, {1, 2, 3});
    m.SelectObject(pen);
    std::vector<Point16> many(40, Point16{5, 6});
    m.Polygon(many);
    m.Rectangle(0, 0, 10, 10);
    const auto bytes = m.Bytes();
    const auto f = Read(bytes);
    ASSERT_EQ(f.error, "");

    EXPECT_EQ(f.key, kPlaceableKey);
    EXPECT_EQ(f.left, 0);
    EXPECT_EQ(f.top, 0);
    EXPECT_EQ(f.right, 300);
    EXPECT_EQ(f.bottom, 200);
    EXPECT_EQ(f.unitsPerInch, 1440);
    EXPECT_EQ(f.checksum, f.checksumComputed);

    EXPECT_EQ(f.type, 1);
    EXPECT_EQ(f.headerWords, 9);
    EXPECT_EQ(f.version, 0x0300);
    // The size field counts 16-bit words from the standard header on; the placeable header in
    // front is left out.
    EXPECT_EQ(f.sizeWords * 2, bytes.size() - kPlaceableHeaderBytes);
    EXPECT_EQ(f.objects, 1);
    EXPECT_EQ(f.members, 0);
    // The polygon is the largest record: 3 + 1 + 2 * 40 words.
    std::uint32_t largest = 0;
    for (const auto& r : f.records) largest = std::max(largest, r.sizeWords);
    EXPECT_EQ(largest, 84u);
    EXPECT_EQ(f.maxRecordWords, largest);

    // Window origin and extent come first, the EOF record last.
    ASSERT_GE(f.records.size(), 3u);
    EXPECT_EQ(f.records[0].function, static_cast<std::uint16_t>(Record::SetWindowOrg));
    EXPECT_EQ(f.records[1].function, static_cast<std::uint16_t>(Record::SetWindowExt));
    // Height precedes width, since these parameters are stored last argument first.
    EXPECT_EQ(f.records[1].params, (std::vector<std::uint16_t>{200, 300}));
    EXPECT_EQ(f.records.back().sizeWords, 3u);
}

TEST(WmfWriter, ChecksumCoversTheBoundingBox) {
    // Sizes chosen so that the words differ in many bits.
    for (auto [w, h, inch] : {std::tuple{1, 1, 1}, {0x7FFF, 0x1234, 96}, {1900, 1000, 1440}}) {
        // 0x7FFF is the largest value the signed box fields can hold. The reader recomputes the
        // checksum as the XOR of the first ten words, which include the box and the units per
        // inch.
        const auto f = Read(Metafile(w, h, inch).Bytes());
        ASSERT_EQ(f.error, "");
        EXPECT_EQ(f.checksum, f.checksumComputed) << w << "x" << h;
        EXPECT_EQ(f.right, w);
        EXPECT_EQ(f.bottom, h);
    }
}

TEST(WmfWriter, ObjectTableReusesFreedSlots) {
    Metafile m(10, 10, 96);
    int pen = m.CreatePenIndirect(PenStyle::Solid, 0, {});
    int brush = m.CreateBrushIndirect(BrushStyle::Solid, {});
    EXPECT_EQ(pen, 0);
    EXPECT_EQ(brush, 1);
    m.SelectObject(brush);
    m.DeleteObject(pen);
    // Slot 0 is free again while the brush still holds slot 1, so the font gets 0 and the next pen
    // 2.
    int font = m.CreateFontIndirect({"Arial", 12, 700, false});
    EXPECT_EQ(font, 0);  // the lowest free slot, as a player fills its table
    int third = m.CreatePenIndirect(PenStyle::Null, 0, {});
    EXPECT_EQ(third, 2);
    ASSERT_TRUE(m.ok()) << m.error();
    // Four objects were created, but no more than three slots were in use at once, and the header
    // counts slots.
    EXPECT_EQ(Read(m.Bytes()).objects, 3);
}

TEST(WmfWriter, RecordsCarryTheirParametersInFileOrder) {
    Metafile m(100, 100, 96);
    m.Rectangle(1, 2, 3, 4);
    m.Ellipse(-5, -6, 7, 8);
    m.RoundRect(1, 2, 3, 4, 5, 6);
    m.Arc(1, 2, 3, 4, 5, 6, 7, 8);
    m.MoveTo(9, 10);
    m.CreatePenIndirect(PenStyle::Dash, 4, {0x11, 0x22, 0x33});
    m.CreateBrushIndirect(BrushStyle::Hatched, {0x44, 0x55, 0x66}, 3);
    m.SetTextColor({0x77, 0x88, 0x99});
    const std::vector<std::vector<Point16>> polys = {{{1, 2}, {3, 4}, {5, 6}},
                                                     {{7, 8}, {9, 10}, {11, 12}, {13, 14}}};
    m.PolyPolygon(polys);
    const auto f = Read(m.Bytes());
    ASSERT_EQ(f.error, "");
    // Gives the 16-bit pattern of a negative coordinate: -6 becomes 0xFFFA.
    auto s = [](int v) { return static_cast<std::uint16_t>(static_cast<std::int16_t>(v)); };
    EXPECT_EQ(ParamsOf(f, Record::Rectangle), (std::vector<std::uint16_t>{4, 3, 2, 1}));
    EXPECT_EQ(ParamsOf(f, Record::Ellipse), (std::vector<std::uint16_t>{8, 7, s(-6), s(-5)}));
    EXPECT_EQ(ParamsOf(f, Record::RoundRect), (std::vector<std::uint16_t>{6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(ParamsOf(f, Record::Arc), (std::vector<std::uint16_t>{8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(ParamsOf(f, Record::MoveTo), (std::vector<std::uint16_t>{10, 9}));
    // Style, then the width as an x and y pair with y zero, then the colour with its first byte
    // lowest: 0x11 and 0x22 pack to 0x2211, and 0x33 stands alone.
    EXPECT_EQ(ParamsOf(f, Record::CreatePenIndirect),
              (std::vector<std::uint16_t>{1, 4, 0, 0x2211, 0x33}));
    EXPECT_EQ(ParamsOf(f, Record::CreateBrushIndirect),
              (std::vector<std::uint16_t>{2, 0x5544, 0x66, 3}));
    EXPECT_EQ(ParamsOf(f, Record::SetTextColor), (std::vector<std::uint16_t>{0x8877, 0x99}));
    // Two polygons, their point counts 3 and 4, then the points in call order with x before y,
    // unlike the reversed scalar arguments above.
    EXPECT_EQ(ParamsOf(f, Record::PolyPolygon),
              (std::vector<std::uint16_t>{2, 3, 4, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
}

TEST(WmfWriter, TextIsWrittenInTheWindowsCodePage) {
    struct Case {
        const char* utf8;
        std::vector<std::uint16_t> params;  // count, packed bytes, y, x
    };
    // The count is of converted bytes, so "Fuß" counts 3 although it takes four bytes in UTF-8.
    // The earlier character goes into the low byte: Z (0x5A) and ü (0xFC) give 0xFC5A.
    const Case cases[] = {
        {"ab", {2, 0x6261, 20, 10}},
        {"abc", {3, 0x6261, 0x0063, 20, 10}},  // padded to a whole word
        {"Fuß", {3, 0x7546, 0x00DF, 20, 10}},  // ß is one byte, 0xDF
        {"Zürich", {6, 0xFC5A, 0x6972, 0x6863, 20, 10}},
    };
    for (const auto& c : cases) {
        Metafile m(100, 100, 96);
        m.TextOut(10, 20, c.utf8);
        ASSERT_TRUE(m.ok()) << c.utf8 << ": " << m.error();
        EXPECT_EQ(ParamsOf(Read(m.Bytes()), Record::TextOut), c.params) << c.utf8;
    }
}

TEST(WmfWriter, FontRecordHoldsHeightWeightAndFace) {
    Metafile m(100, 100, 96);
    m.CreateFontIndirect({"Arial", 64, 700, true});
    const auto p = ParamsOf(Read(m.Bytes()), Record::CreateFontIndirect);
    ASSERT_EQ(p.size(), 9u + 3u);  // nine words of metrics, "Arial" and its zero in three words
    EXPECT_EQ(static_cast<std::int16_t>(p[0]), -64);  // character height, not cell height
    EXPECT_EQ(p[4], 700);
    EXPECT_EQ(p[5] & 0xFF, 1);  // italic
    EXPECT_EQ(p[9], 'A' | ('r' << 8));
    EXPECT_EQ(p[10], 'i' | ('a' << 8));
    EXPECT_EQ(p[11], 'l');
}

TEST(WmfWriter, RefusesWhatAFileCannotHold) {
    struct Case {
        const char* what;
        void (*act)(Metafile&);
    };
    // Signed 16-bit coordinates end at 32767 and -32768, so 40000 and -40000 both fall outside. In
    // the broken UTF-8 case 0xC3 announces a second byte that never comes.
    const Case cases[] = {
        {"coordinate beyond 16 bits", [](Metafile& m) { m.LineTo(40000, 0); }},
        {"negative beyond 16 bits", [](Metafile& m) { m.Rectangle(-40000, 0, 1, 1); }},
        {"select of a slot never created", [](Metafile& m) { m.SelectObject(0); }},
        {"delete twice",
         [](Metafile& m) {
             int pen = m.CreatePenIndirect(PenStyle::Solid, 0, {});
             m.DeleteObject(pen);
             m.DeleteObject(pen);
         }},
        {"text outside the code page", [](Metafile& m) { m.TextOut(0, 0, "Ωmega"); }},
        {"broken UTF-8", [](Metafile& m) { m.TextOut(0, 0, "a\xC3"); }},
        {"polygon of two points",
         [](Metafile& m) {
             std::vector<Point16> two = {{0, 0}, {1, 1}};
             m.Polygon(two);
         }},
        {"font name too long",
         [](Metafile& m) {
             m.CreateFontIndirect({std::string(40, 'x'), 10, 400, false});
         }},
    };
    for (const auto& c : cases) {
        // A fresh Metafile for each case keeps one case's error from satisfying the next.
        Metafile m(100, 100, 96);
        c.act(m);
        EXPECT_FALSE(m.ok()) << c.what;
        EXPECT_NE(m.error(), "") << c.what;
    }
    EXPECT_FALSE(Metafile(0, 10, 96).ok());
}

TEST(WmfWriter, ConvertsLatinTextOnly) {
    std::string out;
    EXPECT_TRUE(ToWindows1252("Fußball-WM 1994 USA", out));
    // The literal is split because the b and a of "ball" are hex digits and would be read into the
    // \xDF escape.
    EXPECT_EQ(out,
              "Fu\xDF"
              "ball-WM 1994 USA");
    EXPECT_TRUE(ToWindows1252("Österreich", out));
    EXPECT_EQ(static_cast<unsigned char>(out[0]), 0xD6);
    // The other converter, Utf8ToCp1252, is expected to map the euro sign to 0x80; this one has to
    // refuse it.
    EXPECT_FALSE(ToWindows1252("\xE2\x82\xAC", out));  // the euro sign is no Latin-1 character
    EXPECT_FALSE(ToWindows1252("\xC2\x80", out));      // a C1 control code
}

}  // namespace
}  // namespace wmfgen
