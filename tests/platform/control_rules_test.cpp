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

}  // namespace
}  // namespace platform::rules
