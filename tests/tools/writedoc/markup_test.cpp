/*
 * Feeds short marked-up sources to ParseMarkup and checks the paragraphs, runs and error lines
 * that come back. The parser inserts empty paragraphs as vertical space, so documents are viewed
 * in two ways: Blocks drops those spacers to compare content, and GapsBeforeBlocks collects their
 * heights. Both recognise a spacer by the same condition, which has to change in both places
 * together.
 */
#include "tools/writedoc/markup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace writedoc {
namespace {

std::string TextOf(const Paragraph& para) {
    std::string text;
    for (const Run& run : para.runs) text += run.text;
    return text;
}

// The paragraphs with content, leaving out the empty lines between blocks
// (an empty line of a fixed block stays: it is in the fixed font).
std::vector<Paragraph> Blocks(const Document& doc) {
    std::vector<Paragraph> blocks;
    for (const Paragraph& p : doc.paragraphs) {
        // A spacer has no text but still carries a run in font 0, whose size sets its height.
        // Paragraphs without runs and empty lines in font 1 count as content.
        const bool spacer = TextOf(p).empty() && !p.runs.empty() && p.runs.back().props.font == 0;
        if (!spacer) blocks.push_back(p);
    }
    return blocks;
}

// A parse failure is recorded but doesn't stop the test; the caller goes on with an empty
// document, so it should assert sizes before indexing.
Document Parsed(std::string_view source) {
    MarkupError error;
    auto doc = ParseMarkup(source, error);
    EXPECT_TRUE(doc.has_value()) << "line " << error.line << ": " << error.message;
    return doc.value_or(Document{});
}

TEST(ParseMarkup, EachKindOfLineGetsItsLook) {
    const Document doc = Parsed(
        "%% Kommentar\n"
        "= Titel\n"
        "== Kapitel\n"
        "=== Abschnitt\n"
        ":: Mitte\n"
        "Erste Zeile\n"
        "  zweite Zeile\n"
        "\n"
        "- Punkt\n"
        "weiter\n"
        "12. Schritt\n"
        "```\n"
        "  A | 37\n"
        "\n"
        "```\n");
    // The comment and fence lines yield no block. The indented line and "weiter" join the text
    // before them with one space, while fixed lines stay separate and keep their leading blanks,
    // which leaves nine blocks.
    const std::vector<Paragraph> blocks = Blocks(doc);
    ASSERT_EQ(blocks.size(), 9u);
    struct Want {
        std::string text;
        bool bold;
        int halfPoints;
        int font;
        Justify justify;
        int leftIndent;
        int firstIndent;
    };
    // In list items the first line starts at 720 - 360 = 360 and later lines at 720. 0x95 is the
    // bullet in Windows-1252.
    const std::vector<Want> want = {
        {"Titel", true, 40, 0, Justify::Center, 0, 0},
        {"Kapitel", true, 28, 0, Justify::Left, 0, 0},
        {"Abschnitt", true, 24, 0, Justify::Left, 0, 0},
        {"Mitte", false, 22, 0, Justify::Center, 0, 0},
        {"Erste Zeile zweite Zeile", false, 22, 0, Justify::Both, 0, 0},
        {"\x95\tPunkt weiter", false, 22, 0, Justify::Left, 720, -360},
        {"12.\tSchritt", false, 22, 0, Justify::Left, 720, -360},
        {"  A | 37", false, 18, 1, Justify::Left, 360, 0},
        {"", false, 18, 1, Justify::Left, 360, 0},
    };
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        const Paragraph& p = blocks[i];
        EXPECT_EQ(TextOf(p), want[i].text);
        EXPECT_EQ(p.props.justify, want[i].justify);
        EXPECT_EQ(p.props.leftIndent, want[i].leftIndent);
        EXPECT_EQ(p.props.firstIndent, want[i].firstIndent);
        if (!p.runs.empty()) {
            EXPECT_EQ(p.runs.front().props.bold, want[i].bold);
            EXPECT_EQ(p.runs.front().props.halfPoints, want[i].halfPoints);
            EXPECT_EQ(p.runs.front().props.font, want[i].font);
        }
    }
    ASSERT_EQ(doc.fonts.size(), 2u);
}

// Height of the empty line before each block with content, 0 where none.
std::vector<int> GapsBeforeBlocks(const Document& doc) {
    std::vector<int> gaps;
    int gap = 0;
    for (const Paragraph& p : doc.paragraphs) {
        if (TextOf(p).empty() && !p.runs.empty() && p.runs.back().props.font == 0) {
            EXPECT_EQ(gap, 0) << "two empty lines in a row";
            gap = p.runs.back().props.halfPoints;
        } else {
            // The pending height is used up by this block, so the next one gets 0 unless another
            // spacer comes between.
            gaps.push_back(gap);
            gap = 0;
        }
    }
    EXPECT_EQ(gap, 0) << "empty line at the end";
    return gaps;
}

TEST(ParseMarkup, BlocksAreSetApartButListsAndFixedLinesStayTogether) {
    const Document doc = Parsed(
        "= Titel\n"
        ":: Untertitel\n"
        ":: Zweite Zeile\n"
        "== Kapitel\n"
        "Absatz eins\n"
        "\n"
        "Absatz zwei\n"
        "- a\n"
        "- b\n"
        "=== Abschnitt\n"
        "```\n"
        "x\n"
        "y\n"
        "```\n"
        "```\n"
        "z\n"
        "```\n");
    // The source has a single blank line, so the other gaps come from the block kinds alone: 24
    // before the chapter, 16 before the section, 10 before ordinary text. Closing and reopening
    // the fence starts a new block, so z gets 10 while y follows x directly.
    const std::vector<int> gaps = GapsBeforeBlocks(doc);
    // Titel, Untertitel, Zweite Zeile, Kapitel, eins, zwei, a, b, Abschnitt, x, y, z
    const std::vector<int> want = {0, 16, 0, 24, 10, 10, 10, 0, 16, 10, 0, 10};
    EXPECT_EQ(gaps, want);
}

TEST(ParseMarkup, DoubleStarsSwitchBoldInsideAParagraph) {
    const Document doc = Parsed("Menü **Datei** und **Gruppen**.\n\n== Kopf **fett**\n");
    const std::vector<Paragraph> blocks = Blocks(doc);
    ASSERT_EQ(blocks.size(), 2u);
    const auto& runs = blocks[0].runs;
    ASSERT_EQ(runs.size(), 5u);
    // The expected text repeats the source's own bytes for ü, so parsing has to pass them through
    // unchanged.
    const std::vector<std::pair<std::string, bool>> want = {
        {"Menü ", false}, {"Datei", true}, {" und ", false}, {"Gruppen", true}, {".", false}};
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(runs[i].text, want[i].first);
        EXPECT_EQ(runs[i].props.bold, want[i].second);
    }
    // In a heading everything stays bold.
    for (const writedoc::Run& run : blocks[1].runs) {
        EXPECT_TRUE(run.props.bold);
    }
    EXPECT_EQ(TextOf(blocks[1]), "Kopf fett");
}

TEST(ParseMarkup, CrLfSourcesGiveTheSameDocument) {
    const Document lf = Parsed("== Kopf\nText\nmehr\n\n- a\n");
    const Document crlf = Parsed("== Kopf\r\nText\r\nmehr\r\n\r\n- a\r\n");
    // Carriage returns must not reach the text, and a line holding only one must still count as
    // blank, or the two documents would differ.
    ASSERT_EQ(lf.paragraphs.size(), crlf.paragraphs.size());
    for (std::size_t i = 0; i < lf.paragraphs.size(); ++i) {
        EXPECT_EQ(TextOf(lf.paragraphs[i]), TextOf(crlf.paragraphs[i]));
    }
}

TEST(ParseMarkup, MistakesNameTheirLine) {
    struct Case {
        const char* source;
        int line;
    };
    const std::vector<Case> cases = {
        {"Text\n\nein **offenes Wort\nund mehr\n", 3},
        {"Text\n```\nA\n", 2},
        {"==Kopf\n", 1},
        {"==== Kopf\n", 1},
        {"```\na\tb\n```\n", 2},
    };
    for (const Case& c : cases) {
        MarkupError error;
        EXPECT_FALSE(ParseMarkup(c.source, error).has_value()) << c.source;
        EXPECT_EQ(error.line, c.line) << c.source;
        EXPECT_FALSE(error.message.empty());
    }
}

}  // namespace
}  // namespace writedoc
