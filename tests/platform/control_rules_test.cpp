// The list rules both backends share: the order of a sorted list, where a new
// row goes, how the selection and the top row follow.

#include "platform/control_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::rules {
namespace {

int Sign(int v) {
    return (v > 0) - (v < 0);
}

TEST(ControlRules, CompareFoldsLatin1CaseOnly) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    const Case cases[] = {
        {"brasilien", "BRASILIEN", 0},
        {"Ägypten", "ägypten", 0},
        {"Þ", "þ", 0},
        {"×", "÷", -1},            // no letters: by code point
        {"Z", "ä", -1},            // z before the accented letters
        {"Ö", "Ø", -1},            // ö (F6) before ø (F8)
        {"Straße", "STRASSE", 1},  // ß does not fold to ss
        {"Ω", "ω", -1},            // outside Latin-1 case matters
        {"Arg", "Argentinien", -1},
        {"", "a", -1},
        {"", "", 0},
        {"1\tBrasilien", "1\tbrasilien", 0},
        {"\xE9", "\xC3\xA9", 0},  // a stray byte stands for the character it codes in Latin-1
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sign(CompareNoCase(c.a, c.b)), c.sign) << c.a << " / " << c.b;
        EXPECT_EQ(Sign(CompareNoCase(c.b, c.a)), -c.sign) << c.b << " / " << c.a;
    }
}

TEST(ControlRules, SortedPositionKeepsEqualRowsInTheirOrder) {
    std::vector<std::string> rows;
    std::vector<int> positions;
    for (const char* text : {"b", "C", "a", "B", "ä", "A"}) {
        const int at = SortedPosition(static_cast<int>(rows.size()), text,
                                      [&](int i) { return rows[static_cast<std::size_t>(i)]; });
        positions.push_back(at);
        rows.insert(rows.begin() + at, text);
    }
    EXPECT_EQ(positions, (std::vector<int>{0, 1, 0, 2, 4, 1}));
    EXPECT_EQ(rows, (std::vector<std::string>{"a", "A", "b", "B", "C", "ä"}));
}

TEST(ControlRules, SelectionAndTopRow) {
    EXPECT_EQ(SelectionAfterInsert(3, 3), 4);    // inserted at the selected row: it moves down
    EXPECT_EQ(SelectionAfterInsert(3, 4), 3);    // below it: it stays
    EXPECT_EQ(SelectionAfterInsert(-1, 0), -1);  // no selection stays none
    EXPECT_EQ(SelectionOf(4, 5), 4);
    EXPECT_EQ(SelectionOf(5, 5), -1);
    EXPECT_EQ(SelectionOf(-2, 5), -1);

    struct Top {
        int top, index, visible, expected;
    };
    for (const Top& t :
         {Top{0, 3, 5, 0}, Top{0, 5, 5, 1}, Top{10, 4, 5, 4}, Top{2, 6, 5, 2}, Top{0, 9, 1, 9}}) {
        EXPECT_EQ(TopShowing(t.top, t.index, t.visible), t.expected) << t.top << " " << t.index;
    }
    // The last page stays full; with fewer rows than fit the top is the first row.
    EXPECT_EQ(ClampTop(40, 13, 5), 8);
    EXPECT_EQ(ClampTop(-3, 13, 5), 0);
    EXPECT_EQ(ClampTop(6, 13, 5), 6);
    EXPECT_EQ(ClampTop(2, 3, 5), 0);
    EXPECT_EQ(ClampTop(7, 10, 0), 7);  // a list too small for one row still shows one
}

// Typing into a simple combo box: the first row in list order that begins
// with the text, letters without regard to case.
TEST(ControlRules, TypedTextFindsTheFirstRowBeginningWithIt) {
    const std::vector<std::string> rows = {"Argentinien",    "Österreich",     "USA (Hawaii)",
                                           "USA (New York)", "USA (New York)", "Usbekistan"};
    auto row = [&](int i) { return rows[static_cast<std::size_t>(i)]; };
    const int count = static_cast<int>(rows.size());
    struct Case {
        const char* typed;
        int row;
    };
    for (const Case& c :
         {Case{"U", 2}, Case{"usa (n", 3}, Case{"USA (New York)", 3}, Case{"usb", 5},
          Case{"öst", 1}, Case{"ÖSTERREICH", 1}, Case{"USA (New York) ", -1}, Case{"x", -1},
          Case{"", -1}, Case{"Argentinien und", -1}}) {
        EXPECT_EQ(FirstRowBeginningWith(count, c.typed, row), c.row) << c.typed;
    }
    EXPECT_EQ(FirstRowBeginningWith(0, "A", row), -1);
}

TEST(ControlRules, KeysMoveTheSelectionWithinTheRows) {
    using K = ListKey;
    struct Case {
        int selected, count, visible;
        K key;
        int expected;
    };
    const Case cases[] = {
        {5, 54, 8, K::Down, 6},    {53, 54, 8, K::Down, 53},    {5, 54, 8, K::Up, 4},
        {0, 54, 8, K::Up, 0},      {5, 54, 8, K::PageDown, 12}, {50, 54, 8, K::PageDown, 53},
        {10, 54, 8, K::PageUp, 3}, {3, 54, 8, K::PageUp, 0},    {5, 54, 1, K::PageDown, 6},
        {5, 54, 8, K::Home, 0},    {5, 54, 8, K::End, 53},      {-1, 54, 8, K::Down, 0},
        {-1, 54, 8, K::Up, 0},     {-1, 54, 8, K::End, 53},     {-1, 0, 8, K::Down, -1},
        {0, 0, 8, K::End, -1},     {70, 54, 8, K::Up, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SelectionAfterKey(c.selected, c.count, c.visible, c.key), c.expected)
            << c.selected << " of " << c.count << " key " << static_cast<int>(c.key);
    }
}

}  // namespace
}  // namespace platform::rules
