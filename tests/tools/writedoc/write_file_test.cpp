/*
 * Builds Document values, turns them into bytes with WriteFile and checks these in two ways: at
 * fixed offsets in the header and property pages, and by a full read-back through ReadWriteFile
 * compared with the source document. Shapes supplies documents for both the read-back and the
 * page-count tests. Flatten brings the runs of both sides into one form, because run boundaries
 * between equal looks don't survive in the file. Documents that can't be stored must give no bytes
 * and a message.
 */
#include "tools/writedoc/write_file.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/tools/writedoc/write_layout.h"

namespace writedoc {
namespace {

using writedoc_test::ReadWriteFile;
using writedoc_test::WriteLayout;

// Runs refer to fonts by index into this table, so 0 is Arial, 1 is Courier New and 2 is already
// out of range.
Document WithFonts() {
    Document doc;
    doc.fonts = {{"Arial", FontFamily::Swiss}, {"Courier New", FontFamily::Modern}};
    return doc;
}

// On failure the message is recorded and an empty vector returned, so a size check or a successful
// ReadWriteFile should come before indexing.
std::vector<std::uint8_t> Written(const Document& doc) {
    std::string error;
    auto bytes = WriteFile(doc, error);
    EXPECT_TRUE(bytes.has_value()) << error;
    return bytes.value_or(std::vector<std::uint8_t>{});
}

// Adjacent runs with equal looks are one run for the reader; compare that way.
struct FlatRun {
    std::string text;
    bool bold;
    int font;
    int halfPoints;
    bool operator==(const FlatRun&) const = default;
};

// Merges a run into the one before it when bold, font and size agree: plain "ab" followed by plain
// "cd" becomes one "abcd".
std::vector<FlatRun> Flatten(const std::vector<writedoc_test::ReadRun>& runs) {
    std::vector<FlatRun> flat;
    for (const auto& r : runs) {
        if (!flat.empty() && flat.back().bold == r.bold && flat.back().font == r.font &&
            flat.back().halfPoints == r.halfPoints) {
            flat.back().text += r.text;
        } else {
            flat.push_back({r.text, r.bold, r.font, r.halfPoints});
        }
    }
    return flat;
}

std::vector<FlatRun> Flatten(const std::vector<Run>& runs) {
    std::vector<writedoc_test::ReadRun> read;
    for (const Run& r : runs) {
        // An empty run leaves no bytes in the file, so the reader can't report it and the expected
        // side must not hold it either.
        if (!r.text.empty())
            read.push_back({r.text, r.props.bold, false, r.props.font, r.props.halfPoints});
    }
    return Flatten(read);
}

TEST(WriteFile, HeaderOfASmallDocumentHasTheExpectedFields) {
    Document doc = WithFonts();
    doc.paragraphs.push_back({{{"Hallo", {}}}, {}});
    const auto file = Written(doc);

    // 7 text bytes after the header: one page of text, one CHP, one PAP page,
    // then the font table.
    ASSERT_EQ(file.size(), 5u * 128);
    EXPECT_EQ(file[0] | file[1] << 8, 0xBE31);
    EXPECT_EQ(file[4] | file[5] << 8, 0xAB00);
    EXPECT_EQ(file[14] | file[15] << 8 | file[16] << 16 | file[17] << 24, 128 + 7);
    EXPECT_EQ(file[18] | file[19] << 8, 3);  // pnPara
    // Words 10 to 14 hold the starting pages of the sections after the paragraph properties. Equal
    // numbers mean that the earlier sections are empty; the font table is what starts at page 4.
    for (int word = 10; word <= 14; ++word) {
        EXPECT_EQ(file[2 * word] | file[2 * word + 1] << 8, 4) << "word " << word;
    }
    EXPECT_EQ(file[96] | file[97] << 8, 5);  // pnMac
    EXPECT_EQ(std::string(file.begin() + 128, file.begin() + 135), "Hallo\r\n");
    EXPECT_EQ(file[135], 0);  // padding up to the first property page
}

// Documents of several shapes: each must read back as a consistent file with
// the same paragraphs, runs and paragraph properties.
struct Shape {
    const char* name;
    Document doc;
};

// The order matters: LongDocumentsSpreadOverSeveralPropertyPages picks entries 3 and 4 by index,
// so new shapes belong at the end.
std::vector<Shape> Shapes() {
    std::vector<Shape> shapes;

    shapes.push_back({"empty", WithFonts()});

    Document one = WithFonts();
    one.paragraphs.push_back({{{"Überschrift", {.bold = true, .halfPoints = 28}}},
                              {.justify = Justify::Center, .spaceAfter = 120}});
    shapes.push_back({"one heading", one});

    Document empties = WithFonts();
    // Paragraphs without runs stand first and last, so a bare paragraph mark is tried at both
    // edges of the text.
    empties.paragraphs.push_back({{}, {}});
    empties.paragraphs.push_back({{{"Text", {}}}, {.leftIndent = 720, .firstIndent = -360}});
    empties.paragraphs.push_back({{}, {}});
    shapes.push_back({"empty paragraphs", empties});

    // Alternating looks keep every run apart: far more FODs than one CHP page
    // holds, so runs continue over many pages.
    Document alternating = WithFonts();
    for (int p = 0; p < 40; ++p) {
        Paragraph para;
        for (int r = 0; r < 6; ++r) {
            // Bold flips with each run and font 1 comes at r = 2 and r = 5, so neighbours differ:
            // 40 paragraphs of 6 give 240 separate runs.
            para.runs.push_back({"Wort" + std::to_string(r) + " ",
                                 {.bold = r % 2 == 1, .font = r % 3 == 2 ? 1 : 0}});
        }
        para.props.spaceBefore = p % 2 == 0 ? 0 : 240;  // PAPs alternate too
        alternating.paragraphs.push_back(para);
    }
    shapes.push_back({"many runs", alternating});

    // Every paragraph its own PAP: more distinct FPROPs than one page holds.
    Document indents = WithFonts();
    for (int p = 0; p < 30; ++p) {
        indents.paragraphs.push_back(
            {{{"Absatz " + std::to_string(p), {}}}, {.leftIndent = 100 * p, .spaceAfter = p}});
    }
    shapes.push_back({"distinct paragraphs", indents});

    // Text far longer than one page, in one look.
    Document longText = WithFonts();
    longText.paragraphs.push_back({{{std::string(5000, 'x'), {}}}, {}});
    // The size changes only after more than 5000 bytes of text, so this run's position lies far
    // beyond the first text page.
    longText.paragraphs.push_back({{{"\xE4\xF6\xFC\xDF", {.halfPoints = 40}}}, {}});
    shapes.push_back({"long text", longText});
    return shapes;
}

TEST(WriteFile, EveryShapeReadsBackConsistently) {
    for (const Shape& shape : Shapes()) {
        SCOPED_TRACE(shape.name);
        const auto file = Written(shape.doc);
        WriteLayout layout;
        // ReadWriteFile reports an inconsistency as text, so the layout is compared only after it
        // has returned an empty string.
        ASSERT_EQ(ReadWriteFile(file, layout), "");
        ASSERT_EQ(layout.paragraphs.size(), shape.doc.paragraphs.size());
        for (std::size_t p = 0; p < layout.paragraphs.size(); ++p) {
            const auto& want = shape.doc.paragraphs[p];
            const auto& got = layout.paragraphs[p];
            EXPECT_EQ(Flatten(got.runs), Flatten(want.runs)) << "paragraph " << p;
            EXPECT_EQ(got.justify, static_cast<int>(want.props.justify));
            EXPECT_EQ(got.leftIndent, want.props.leftIndent);
            EXPECT_EQ(got.firstIndent, want.props.firstIndent);
            EXPECT_EQ(got.rightIndent, want.props.rightIndent);
            EXPECT_EQ(got.lineSpacing, want.props.lineSpacing);
            EXPECT_EQ(got.spaceBefore, want.props.spaceBefore);
            EXPECT_EQ(got.spaceAfter, want.props.spaceAfter);
        }
        ASSERT_EQ(layout.fonts.size(), 2u);
        EXPECT_EQ(layout.fonts[1].name, "Courier New");
        EXPECT_EQ(layout.fonts[1].family, 0x30);
    }
}

TEST(WriteFile, LongDocumentsSpreadOverSeveralPropertyPages) {
    const auto shapes = Shapes();
    WriteLayout runs;
    ASSERT_EQ(ReadWriteFile(Written(shapes[3].doc), runs), "");
    // A character page has room for (127 - 4) / 6 = 20 FODs, rounded down, so the 240 runs need at
    // least 12 pages.
    EXPECT_GT(runs.charPages, 5);
    WriteLayout paras;
    ASSERT_EQ(ReadWriteFile(Written(shapes[4].doc), paras), "");
    EXPECT_GT(paras.paraPages, 1);
}

TEST(WriteFile, RunsOfEqualLookShareOneFodAndPagesShareFprops) {
    Document doc = WithFonts();
    Paragraph para;
    // Runs 0 to 3 are plain and 4 to 7 bold, which makes 8 plain bytes, 8 bold ones and 2 for the
    // paragraph mark. The two FODs therefore end at 128 + 8 and 128 + 18.
    for (int r = 0; r < 8; ++r) para.runs.push_back({"ab", {.bold = r >= 4}});
    doc.paragraphs.push_back(para);
    const auto file = Written(doc);
    // Two FODs on the character page (plain, bold + paragraph mark).
    const std::size_t base = 2 * 128;  // the text fills page 1
    ASSERT_EQ(file[base + 127], 2);
    EXPECT_EQ(file[base + 4] | file[base + 5] << 8, 128 + 8);
    EXPECT_EQ(file[base + 10] | file[base + 11] << 8, 128 + 18);

    // Alternating looks on one page: many FODs but only two stored FPROPs.
    Document alternating = WithFonts();
    Paragraph many;
    for (int r = 0; r < 10; ++r) many.runs.push_back({"ab", {.bold = r % 2 == 1}});
    alternating.paragraphs.push_back(many);
    const auto file2 = Written(alternating);
    std::set<int> offsets;
    // FODs start 4 bytes into the page and take 6 bytes each, the last two holding the FPROP
    // offset. Byte 127 is the number of FODs.
    for (int i = 0; i < file2[base + 127]; ++i) {
        offsets.insert(file2[base + 4 + 6 * i + 4] | file2[base + 4 + 6 * i + 5] << 8);
    }
    // Ten runs give ten FODs, not eleven, because the paragraph mark shares the look of the last
    // run.
    EXPECT_EQ(file2[base + 127], 10);
    EXPECT_EQ(offsets.size(), 2u);
}

TEST(WriteFile, RefusesDocumentsItCannotStore) {
    struct Case {
        const char* name;
        Document doc;
    };
    std::vector<Case> cases;
    Document noFonts;
    // Whatever font index the run has, an empty table holds no entry for it.
    noFonts.paragraphs.push_back({{{"x", {}}}, {}});
    cases.push_back({"no font", noFonts});
    Document lineBreak = WithFonts();
    lineBreak.paragraphs.push_back({{{"a\nb", {}}}, {}});
    cases.push_back({"line break in a run", lineBreak});
    Document badFont = WithFonts();
    badFont.paragraphs.push_back({{{"x", {.font = 2}}}, {}});
    cases.push_back({"unknown font", badFont});
    Document badSize = WithFonts();
    badSize.paragraphs.push_back({{{"x", {.halfPoints = 300}}}, {}});
    cases.push_back({"size too large", badSize});
    Document badIndent = WithFonts();
    // 40000 is above 32767, the signed 16-bit limit.
    badIndent.paragraphs.push_back({{{"x", {}}}, {.leftIndent = 40000}});
    cases.push_back({"indent beyond 16 bits", badIndent});
    Document manyFonts = WithFonts();
    // Ten names of 23 characters take 230 bytes, more than a 128-byte page even before anything
    // else in the entries is counted.
    for (int i = 0; i < 10; ++i) manyFonts.fonts.push_back({"Eine sehr lange Schrift", {}});
    cases.push_back({"font table beyond one page", manyFonts});

    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(WriteFile(c.doc, error).has_value()) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

}  // namespace
}  // namespace writedoc
