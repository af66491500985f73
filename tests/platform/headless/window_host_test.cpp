/*
 * Tests the headless window host on its own, without window classes or a message loop: each test
 * builds a host from the shared dialog template or from a bare caption, changes it through direct
 * calls and reads the state back. Controls are addressed by their ids in the template. Its
 * geometry and styles feed the expected numbers, such as pixel sizes, rows per page and insert
 * positions, so a change to the template reaches into the tests.
 */
#include "platform/headless/window_host.h"

#include <gtest/gtest.h>

#include <sstream>

namespace platform::headless {
namespace {

using resources::Control;
using resources::ControlTemplate;
using resources::DialogTemplate;
namespace st = resources::style;

// A list row takes 8 dialog units of height: 40 / 8 gives five rows in list 11, and 16 / 8 gives
// two in list 12. The scrolling cases depend on that two.
constexpr ControlTemplate kControls[] = {
    {Control::Static, -1, "Land:\tGruppe", 4, 4, 40, 8},
    {Control::Edit, 10, "alt", 50, 4, 30, 12, st::kTabStop},
    {Control::ListBox, 11, "ignored", 4, 20, 100, 40, st::kSort | st::kNotify},  // 5 rows
    {Control::ListBox, 12, "", 110, 20, 100, 16},                                // 2 rows
    {Control::ComboBox, 13, "", 4, 70, 100, 36},                                 // 3 rows
    {Control::CheckBox, 14, "Mit &Logo", 4, 110, 60, 10, st::kDisabled},
    {Control::ScrollBar, 15, "", 70, 110, 40, 10, st::kHScroll},
    {Control::GroupBox, 16, "Gruppe", 0, 0, 220, 130, st::kHidden},
    {Control::PushButton, 2, "&Abbrechen", 120, 110, 40, 14},
    {Control::DefPushButton, 30, "&Los", 170, 110, 40, 14},
};
constexpr DialogTemplate kDialog{"TEST_HOST", "Prüfung", 10, 10, 220, 130, "System", 10, kControls};

TEST(WindowHost, DialogIsBuiltFromItsTemplate) {
    HeadlessWindowHost host(kDialog);
    EXPECT_TRUE(host.IsDialog());
    EXPECT_EQ(host.ClientRect(), (Rect{0, 0, 440, 260}));
    // The box of list 11 by its edges: 4 + 100 = 104 and 20 + 40 = 60. Each dialog unit becomes
    // two pixels in both directions.
    EXPECT_EQ(host.DialogUnitsToPixels({4, 20, 104, 60}), (Rect{8, 40, 208, 120}));
    EXPECT_EQ(host.Caption(), "Prüfung");
    EXPECT_EQ(host.Text(10), "alt");
    EXPECT_EQ(host.Text(11), "");  // a list box's template text is no row
    EXPECT_FALSE(host.IsEnabled(14));
    EXPECT_FALSE(host.IsVisible(16));
    EXPECT_TRUE(host.IsVisible(15));
    EXPECT_FALSE(host.HasControl(-1));  // unaddressed labels
    EXPECT_FALSE(host.HasControl(99));
    // Taken from the DefPushButton entry, not from the usual id 1.
    EXPECT_EQ(host.DefaultButtonId(), 30);

    HeadlessWindowHost main(" WM 1994");
    EXPECT_FALSE(main.IsDialog());
    EXPECT_EQ(main.ClientRect(), (Rect{0, 0, 640, 480}));
    main.EndModal(5);  // no effect on a frame window
    EXPECT_FALSE(main.Ended());
}

TEST(WindowHost, SortedListInsertsCaseInsensitively) {
    struct Case {
        std::vector<const char*> added;
        // What AddString returned at the moment of each insertion, not the final position: "b"
        // gets 0, "A" goes before it at 0, "c" lands at 2.
        std::vector<int> indices;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {{"b", "A", "c"}, {0, 0, 2}, {"A", "b", "c"}},
        {{"Zaire", "brasilien", "Bolivien", "argentinien"},
         {0, 0, 0, 0},
         {"argentinien", "Bolivien", "brasilien", "Zaire"}},
        // Equal rows keep the order they came in.
        {{"abc", "ABC", "Abc"}, {0, 1, 2}, {"abc", "ABC", "Abc"}},
        // Latin-1 letters fold as well: Ägypten and ägypten compare equal.
        {{"ägypten", "Ägypten", "Österreich", "ÖSTERREICH"},
         {0, 1, 2, 3},
         {"ägypten", "Ägypten", "Österreich", "ÖSTERREICH"}},
        // A prefix sorts first.
        {{"Kamerunxx", "Kamerun"}, {0, 0}, {"Kamerun", "Kamerunxx"}},
    };
    for (const Case& c : cases) {
        HeadlessWindowHost host(kDialog);
        std::vector<int> indices;
        for (const char* row : c.added) indices.push_back(host.AddString(11, row));
        EXPECT_EQ(indices, c.indices) << c.added[0];
        EXPECT_EQ(host.Find(11)->rows, c.rows) << c.added[0];
    }
    // The unsorted list appends.
    HeadlessWindowHost host(kDialog);
    EXPECT_EQ(host.AddString(12, "b"), 0);
    EXPECT_EQ(host.AddString(12, "a"), 1);
}

TEST(WindowHost, SelectionFollowsItsRowAndScrollsIntoView) {
    HeadlessWindowHost host(kDialog);
    for (const char* row : {"d", "f", "h"}) host.AddString(11, row);
    host.SetCurSel(11, 1);  // "f"
    // Sorts before "d", so the rows become a, d, f, h and the selected "f" moves from 1 to 2. The
    // later "z" goes behind it and moves nothing.
    host.AddString(11, "a");
    EXPECT_EQ(host.CurSel(11), 2);
    EXPECT_EQ(host.RowText(11, host.CurSel(11)), "f");
    host.AddString(11, "z");
    EXPECT_EQ(host.CurSel(11), 2);

    // Out of range clears the selection.
    host.SetCurSel(11, 5);
    // Five rows are present by now, so 5 is the first index past the end.
    EXPECT_EQ(host.CurSel(11), -1);
    host.SetCurSel(11, -1);
    EXPECT_EQ(host.CurSel(11), -1);

    // List 12 shows two rows: selecting below them scrolls, above them too.
    for (int i = 0; i < 10; ++i) host.AddString(12, std::to_string(i));
    struct Case {
        int top, select, expectedTop;
    };
    // The list scrolls no further than needed. From top 0, row 2 becomes the lower of two visible
    // rows, so the top is 2 - 1 = 1; from top 5, row 3 becomes the top itself, while row 6 is
    // visible already.
    const Case cases[] = {{0, 1, 0}, {0, 2, 1}, {0, 9, 8}, {5, 3, 3}, {5, 6, 5}};
    for (const Case& c : cases) {
        host.SetTopIndex(12, c.top);
        host.SetCurSel(12, c.select);
        EXPECT_EQ(host.TopIndex(12), c.expectedTop) << c.top << " " << c.select;
    }
    // The top row stays inside the list, with its last page full.
    host.SetTopIndex(12, 40);
    // Ten rows less a page of two.
    EXPECT_EQ(host.TopIndex(12), 8);
    host.SetTopIndex(12, -3);
    EXPECT_EQ(host.TopIndex(12), 0);

    // A combo box's edit part shows the selected row.
    host.AddString(13, "Boston");
    host.AddString(13, "Dallas");
    host.SetCurSel(13, 1);
    EXPECT_EQ(host.Text(13), "Dallas");

    // Row 6 is still selected from the last case, so the -1 below shows that the reset drops the
    // selection as well.
    host.ResetContent(12);
    EXPECT_EQ(host.Count(12), 0);
    EXPECT_EQ(host.CurSel(12), -1);
    EXPECT_EQ(host.TopIndex(12), 0);
}

TEST(WindowHost, TypingAppliesFilterAndLimit) {
    struct Case {
        const char* old;
        bool digitsOnly;
        int limit;
        const char* typed;
        const char* result;
        int changes;
    };
    // The first character accepted replaces the old text, later ones append, and each reports a
    // change. For "1a2" with digits only, "1" replaces "alt", "a" is dropped and "2" gives "12":
    // two changes. A limit of 0 means no limit.
    const Case cases[] = {
        {"alt", false, 0, "neu", "neu", 3},
        {"alt", true, 0, "1a2", "12", 2},
        {"alt", true, 2, "123", "12", 2},
        {"", false, 3, "Ötztal", "Ötz", 3},  // the limit counts characters, not bytes
        {"7", true, 2, "", "", 1},           // empty text deletes the old one
        {"7", true, 2, "ab", "", 1},         // nothing gets through: deleted
        {"", true, 2, "ab", "", 0},          // nothing to delete: no change
        {"99", false, 1, "5", "5", 1},       // the first character replaces the old text
    };
    for (const Case& c : cases) {
        HeadlessWindowHost host(kDialog);
        // Set before the filter and the limit, so that old text such as "alt" or "99" can stand
        // against them.
        host.SetText(10, c.old);
        host.SetDigitsOnly(10, c.digitsOnly);
        host.LimitText(10, c.limit);
        int changes = 0;
        std::vector<std::string> seen;
        host.Type(*host.Find(10), c.typed, [&] {
            ++changes;
            // Reading the text inside the callback shows that the host stores it before it reports
            // the change.
            seen.push_back(host.Text(10));
        });
        EXPECT_EQ(host.Text(10), c.result) << c.typed;
        EXPECT_EQ(changes, c.changes) << c.typed;
        if (!seen.empty()) {
            EXPECT_EQ(seen.back(), c.result);
        }
    }
}

TEST(WindowHost, DumpShowsEveryControlInTemplateOrder) {
    HeadlessWindowHost host(kDialog);
    host.SetText(10, "2\t1");
    host.AddString(11, "Bern");
    host.AddString(11, "Aarau");
    host.SetCurSel(11, 1);
    host.AddString(12, "Zeile\tmit Tab");
    host.SetCheck(14, true);
    host.Show(16, true);
    host.Enable(2, false);
    host.Show(2, false);
    std::ostringstream out;
    host.Dump(out, "TEST_HOST");
    // A tab is written as backslash and t, which keeps each entry on one line. The words hidden
    // and disabled appear only when they apply, hidden first, although button 2 was disabled
    // before it was hidden.
    EXPECT_EQ(out.str(),
              "window TEST_HOST \"Prüfung\"\n"
              "  -1 static \"Land:\\tGruppe\"\n"
              "  10 edit \"2\\t1\"\n"
              "  11 list \"\" sel=1 top=0 count=2\n"
              "    0 \"Aarau\"\n"
              "    1 \"Bern\"\n"
              "  12 list \"\" sel=-1 top=0 count=1\n"
              "    0 \"Zeile\\tmit Tab\"\n"
              "  13 combo \"\" sel=-1 top=0 count=0\n"
              "  14 check \"Mit &Logo\" on disabled\n"
              "  15 scroll \"\"\n"
              "  16 group \"Gruppe\"\n"
              "  2 button \"&Abbrechen\" hidden disabled\n"
              "  30 button \"&Los\"\n");

    std::ostringstream main;
    HeadlessWindowHost frame("Turnierwart");
    frame.Dump(main, "MAIN");
    EXPECT_EQ(main.str(), "window MAIN \"Turnierwart\"\n");
}

TEST(WindowHost, CaptionChangesAreReportedOnce) {
    HeadlessWindowHost host(" WM 1994");
    std::vector<std::string> seen;
    host.OnCaptionChange([&](std::string_view c) { seen.emplace_back(c); });
    // Compared with the constructor's caption, so even the first call stays silent when nothing
    // changes.
    host.SetCaption(" WM 1994");
    host.SetCaption("Turnierwart");
    host.SetCaption("Turnierwart");
    host.SetCaption("x");
    EXPECT_EQ(seen, (std::vector<std::string>{"Turnierwart", "x"}));
}

TEST(WindowHost, UnknownControlsAnswerWithDefaults) {
    HeadlessWindowHost host(kDialog);
    host.SetText(99, "x");
    host.SetCurSel(99, 0);
    EXPECT_EQ(host.AddString(99, "x"), -1);
    EXPECT_EQ(host.AddString(10, "x"), -1);  // an edit field has no rows
    EXPECT_EQ(host.Text(99), "");
    EXPECT_EQ(host.CurSel(99), -1);
    EXPECT_EQ(host.Count(99), 0);
    // List 11 exists but is empty, so here the row is unknown, not the control.
    EXPECT_EQ(host.RowText(11, 0), "");
    EXPECT_FALSE(host.IsChecked(99));
}

}  // namespace
}  // namespace platform::headless
