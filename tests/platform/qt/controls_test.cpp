// Controls by id: list boxes (sorting, selection, scrolling, notifications),
// the simple combo box, edit fields with their filters, scroll bars.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QtTest/QTest>
#include <algorithm>

#include "platform/control_rules.h"
#include "platform/qt/conversions.h"
#include "resources/dialog_registry.h"
#include "test_support.h"

namespace platform::qt::testing {
namespace {

using resources::Control;
using resources::ControlTemplate;
using resources::DialogTemplate;
namespace st = resources::style;

constexpr int kSorted = 301;
constexpr int kPlain = 302;
constexpr int kQuiet = 303;  // without the notify style
constexpr int kCombo = 304;
constexpr int kEdit = 305;
constexpr int kHours = 306;
constexpr int kMinutes = 307;

// The style word decides the behaviour the tests look for: kSorted orders its rows, kPlain keeps
// them as added, kQuiet lacks kNotify and so reports nothing, and a scroll bar is vertical unless
// it has kHScroll.
constexpr ControlTemplate kControls[] = {
    {Control::ListBox, kSorted, "", 4, 4, 80, 40, st::kSort | st::kNotify | st::kTabStop},
    {Control::ListBox, kPlain, "", 90, 4, 80, 40,
     st::kNotify | st::kUseTabStops | st::kVScroll | st::kTabStop},
    {Control::ListBox, kQuiet, "", 176, 4, 60, 40, st::kTabStop},
    {Control::ComboBox, kCombo, "", 4, 50, 80, 60, st::kTabStop},
    {Control::Edit, kEdit, "", 90, 50, 40, 12, st::kTabStop},
    {Control::ScrollBar, kHours, "", 140, 50, 8, 20, st::kNone},
    {Control::ScrollBar, kMinutes, "", 150, 50, 30, 8, st::kHScroll},
    {Control::PushButton, 2, "&Schließen", 190, 90, 44, 14, st::kTabStop},
};
constexpr DialogTemplate kDialog{"TEST_CONTROLS", "Steuerelemente", 0, 0, 240, 110, "System", 10,
                                 kControls};
// Constructed before main, so that the tests can open the template by its name. kDialog is
// constexpr and therefore ready before such constructors run.
const resources::Registration registerControls(kDialog);

std::vector<std::string> Rows(WindowHost& host, int id) {
    std::vector<std::string> rows;
    for (int i = 0; i < host.Count(id); ++i) rows.push_back(host.RowText(id, i));
    return rows;
}

// Opens the dialog, lets the script act on it and comes back when Execute does. The notifications
// are copied after that, so a test compares its vector after this call and not inside the script.
void RunControls(const ScriptedDialog::Script& script,
                 std::vector<std::pair<int, int>>* commands = nullptr) {
    ScriptedDialog dialog(Sys(), "TEST_CONTROLS", script);
    dialog.Execute();
    if (commands != nullptr) *commands = dialog.commands;
}

TEST(QtListBoxTest, SortedListInsertsCaseInsensitivelyAndPlainListAppends) {
    RunControls([](ScriptedDialog& d) {
        WindowHost& h = d.Host();
        struct Add {
            const char* text;
            int sortedIndex;
            int plainIndex;
        };
        // Sorted: C goes behind b, a goes in front of both, and B counts as equal to b and is
        // placed after it, at 2, which gives a, b, B, C. The ä then goes last, at 4, and not next
        // to a. The plain index just counts up.
        const Add adds[] = {{"b", 0, 0}, {"C", 1, 1}, {"a", 0, 2}, {"B", 2, 3}, {"ä", 4, 4}};
        for (const Add& a : adds) {
            SCOPED_TRACE(a.text);
            EXPECT_EQ(h.AddString(kSorted, a.text), a.sortedIndex);
            EXPECT_EQ(h.AddString(kPlain, a.text), a.plainIndex);
        }
        EXPECT_EQ(Rows(h, kSorted), (std::vector<std::string>{"a", "b", "B", "C", "ä"}));
        EXPECT_EQ(Rows(h, kPlain), (std::vector<std::string>{"b", "C", "a", "B", "ä"}));
        // Rows that begin with a place number keep the places in order.
        h.ResetContent(kSorted);
        // Rows with the same place are ordered by what follows the tab, so Argentinien comes
        // before Brasilien although it is added last.
        for (const char* row : {"3\tItalien", "1\tBrasilien", "2\tSchweden", "1\tArgentinien"}) {
            h.AddString(kSorted, row);
        }
        EXPECT_EQ(Rows(h, kSorted), (std::vector<std::string>{"1\tArgentinien", "1\tBrasilien",
                                                              "2\tSchweden", "3\tItalien"}));
        // With four rows, 4 is just past the end. A bad row number gives an empty string, and an
        // id that no control has gives -1.
        EXPECT_EQ(h.RowText(kSorted, 4), "");
        EXPECT_EQ(h.RowText(kSorted, -1), "");
        EXPECT_EQ(h.AddString(999, "nirgends"), -1);
    });
}

// The shared order of sorted lists is the one Qt's case-insensitive compare
// gives, for every pair of printable Latin-1 characters (the micro sign, which
// Qt folds to the Greek mu, aside) and for rows as the program fills them.
TEST(QtListBoxTest, SortOrderAgreesWithQtsCaseInsensitiveCompare) {
    auto sign = [](int v) { return (v > 0) - (v < 0); };
    std::vector<std::string> texts;
    for (char32_t c = 0x20; c <= 0xFF; ++c) {
        if (c >= 0x7F && c < 0xA0) continue;
        if (c == 0xB5) continue;
        texts.push_back(QString::fromUcs4(&c, 1).toStdString());
    }
    for (const char* row : {"1\tArgentinien", "1\tÄgypten", "12\tÖsterreich", "1\tägypten",
                            "Straße", "STRASSE", "Brasilien", "brasil"}) {
        texts.emplace_back(row);
    }
    for (const std::string& a : texts) {
        for (const std::string& b : texts) {
            ASSERT_EQ(sign(rules::CompareNoCase(a, b)),
                      sign(QString::compare(FromUtf8(a), FromUtf8(b), Qt::CaseInsensitive)))
                << a << " / " << b;
        }
    }
}

TEST(QtListBoxTest, SelectionTopRowAndResetAsTheProgramSetsThem) {
    std::vector<std::pair<int, int>> commands;
    RunControls(
        [](ScriptedDialog& d) {
            WindowHost& h = d.Host();
            EXPECT_EQ(h.CurSel(kPlain), -1);
            // Rows are numbered 0 to 29, and there must be enough of them below row 18 for it to
            // be scrolled right to the top.
            for (int i = 1; i <= 30; ++i) h.AddString(kPlain, std::to_string(i) + "\tSpiel");
            h.SetCurSel(kPlain, 20);
            EXPECT_EQ(h.CurSel(kPlain), 20);
            h.SetTopIndex(kPlain, 18);
            EXPECT_EQ(h.TopIndex(kPlain), 18);
            auto* list = ControlOf<QListWidget>(d, kPlain);
            EXPECT_EQ(list->itemAt(QPoint(2, 2)), list->item(18));  // really at the top
            h.SetCurSel(kPlain, -1);
            EXPECT_EQ(h.CurSel(kPlain), -1);
            h.SetCurSel(kPlain, 30);  // beyond the end: no selection
            EXPECT_EQ(h.CurSel(kPlain), -1);
            // A row has to be selected again here, or the -1 after the reset would prove nothing.
            h.SetCurSel(kPlain, 0);
            h.ResetContent(kPlain);
            EXPECT_EQ(h.Count(kPlain), 0);
            EXPECT_EQ(h.CurSel(kPlain), -1);
            EXPECT_EQ(h.TopIndex(kPlain), 0);
        },
        &commands);
    // None of it was the user's doing, so nothing was notified.
    EXPECT_TRUE(commands.empty());
}

TEST(QtListBoxTest, TopRowSetBeforeTheDialogIsShownHolds) {
    // This script runs once the dialog is shown, while onSetup, assigned below, fills the list
    // before that. The top row is thus set on a list not yet on screen and has to survive the
    // layout that showing brings. The itemAt check looks at the widget itself, in case the host
    // merely remembers the number.
    ScriptedDialog dialog(Sys(), "TEST_CONTROLS", [](ScriptedDialog& d) {
        auto* list = ControlOf<QListWidget>(d, kPlain);
        EXPECT_EQ(d.Host().TopIndex(kPlain), 12);
        EXPECT_EQ(list->itemAt(QPoint(2, 2)), list->item(12));
        EXPECT_EQ(d.Host().CurSel(kPlain), 14);
    });
    dialog.onSetup = [](ScriptedDialog& d) {
        for (int i = 1; i <= 40; ++i) d.Host().AddString(kPlain, std::to_string(i));
        d.Host().SetCurSel(kPlain, 14);
        d.Host().SetTopIndex(kPlain, 12);
    };
    dialog.Execute();
}

// Rows the list shows at once, as the user sees them.
int ShownRows(QListWidget* list) {
    return list->viewport()->height() / list->visualItemRect(list->item(0)).height();
}

// As a list box: selecting a row that is visible from the top row keeps that
// top row; a row outside the page moves it just as far as shows the row. A
// top row set before the dialog is shown counts the same.
TEST(QtListBoxTest, SelectionKeepsTheTopRowWhileTheRowIsVisible) {
    ScriptedDialog dialog(Sys(), "TEST_CONTROLS", [](ScriptedDialog& d) {
        WindowHost& h = d.Host();
        auto* list = ControlOf<QListWidget>(d, kPlain);
        EXPECT_EQ(h.TopIndex(kPlain), 6);
        EXPECT_EQ(list->itemAt(QPoint(2, 2)), list->item(6));
        EXPECT_EQ(h.CurSel(kPlain), 8);

        const int v = ShownRows(list);
        ASSERT_GE(v, 3);
        struct Case {
            int top;
            int select;
            int expectedTop;
        };
        const Case cases[] = {
            {10, 11, 10},          // inside the page
            {10, 10 + v - 1, 10},  // its last row
            {10, 10, 10},          // its first row
            {10, 10 + v, 11},      // one below: one row on
            {10, 9, 9},            // one above: one row back
            {10, 39, 40 - v},      // far below: the row at the bottom
            {20, 2, 2},            // far above: the row at the top
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.top) + " / " + std::to_string(c.select));
            h.SetTopIndex(kPlain, c.top);
            h.SetCurSel(kPlain, c.select);
            EXPECT_EQ(h.TopIndex(kPlain), c.expectedTop);
            EXPECT_EQ(list->itemAt(QPoint(2, 2)), list->item(c.expectedTop));
            EXPECT_EQ(h.CurSel(kPlain), c.select);
        }
    });
    dialog.onSetup = [](ScriptedDialog& d) {
        for (int i = 1; i <= 40; ++i) d.Host().AddString(kPlain, std::to_string(i));
        d.Host().SetTopIndex(kPlain, 6);
        d.Host().SetCurSel(kPlain, 8);
    };
    dialog.Execute();
}

// The point is in the viewport's coordinates, so clicks that use it go to list->viewport() and not
// to the list. The row must be scrolled into view, or the point lies outside the visible part.
QPoint RowCentre(QListWidget* list, int row) {
    return list->visualItemRect(list->item(row)).center();
}

TEST(QtListBoxTest, UserSelectionAndDoubleClickNotifyOnlyWithTheNotifyStyle) {
    std::vector<std::pair<int, int>> commands;
    RunControls(
        [](ScriptedDialog& d) {
            WindowHost& h = d.Host();
            for (const char* row : {"eins", "zwei", "drei"}) {
                h.AddString(kPlain, row);
                h.AddString(kQuiet, row);
            }
            auto* plain = ControlOf<QListWidget>(d, kPlain);
            Click(plain->viewport(), RowCentre(plain, 1));
            EXPECT_EQ(h.CurSel(kPlain), 1);
            DoubleClick(plain->viewport(), RowCentre(plain, 2));
            EXPECT_EQ(h.CurSel(kPlain), 2);
            QTest::keyClick(plain, Qt::Key_Up);
            EXPECT_EQ(h.CurSel(kPlain), 1);

            auto* quiet = ControlOf<QListWidget>(d, kQuiet);
            Click(quiet->viewport(), RowCentre(quiet, 0));
            DoubleClick(quiet->viewport(), RowCentre(quiet, 1));
            EXPECT_EQ(h.CurSel(kQuiet), 1);
        },
        &commands);
    // The first click takes the focus from the first list (the dialog gave it,
    // so it was not told) onto this one, then selects; double click: selection
    // (the press) then the double click; the arrow key: selection. The quiet
    // list says nothing, also not when the click takes the focus away.
    const std::vector<std::pair<int, int>> expected = {
        {kSorted, kListKillFocus}, {kPlain, kListSetFocus}, {kPlain, kListSelChange},
        {kPlain, kListSelChange},  {kPlain, kListDblClick}, {kPlain, kListSelChange},
        {kPlain, kListKillFocus}};
    EXPECT_EQ(commands, expected);
}

// A notifying list tells when the user moves the focus onto it or away: Tab
// and Shift+Tab, a click. What the dialog or the program does with the focus,
// and the focus leaving and coming back with a window over the dialog, is not
// told; the quiet list never tells.
TEST(QtListBoxTest, UserFocusMovesAreToldByNotifyingLists) {
    std::vector<std::pair<int, int>> commands;
    RunControls(
        [](ScriptedDialog& d) {
            WindowHost& h = d.Host();
            for (const char* row : {"eins", "zwei"}) h.AddString(kPlain, row);
            auto* sorted = ControlOf<QListWidget>(d, kSorted);
            auto* plain = ControlOf<QListWidget>(d, kPlain);
            auto* quiet = ControlOf<QListWidget>(d, kQuiet);
            ASSERT_TRUE(sorted->hasFocus());  // the dialog's first tab stop
            QTest::keyClick(sorted, Qt::Key_Tab);
            ASSERT_TRUE(plain->hasFocus());
            QTest::keyClick(plain, Qt::Key_Tab);
            ASSERT_TRUE(quiet->hasFocus());
            QTest::keyClick(quiet, Qt::Key_Backtab, Qt::ShiftModifier);
            ASSERT_TRUE(plain->hasFocus());
            WhenShown([] {
                const ShownBox shown = ShownMessageBox();
                ASSERT_FALSE(shown.buttons.empty());
                shown.buttons.front()->click();
            });
            Sys().MessageBox(&d, "Ein Hinweis.", "Hinweis", kMbOk);
            QApplication::processEvents();
            EXPECT_TRUE(plain->hasFocus());
            h.SetFocus(kSorted);
            ASSERT_TRUE(sorted->hasFocus());
            Click(plain->viewport(), RowCentre(plain, 1));
            EXPECT_TRUE(plain->hasFocus());
        },
        &commands);
    const std::vector<std::pair<int, int>> expected = {
        {kSorted, kListKillFocus}, {kPlain, kListSetFocus},  // Tab
        {kPlain, kListKillFocus},                            // Tab to the quiet list
        {kPlain, kListSetFocus},                             // Shift+Tab back
        {kSorted, kListKillFocus}, {kPlain, kListSetFocus},  // the click
        {kPlain, kListSelChange}};
    EXPECT_EQ(commands, expected);
}

// As a list box: the selected row stays selected, whatever is clicked.
TEST(QtListBoxTest, ClicksNeverTakeTheSelectionAway) {
    RunControls([](ScriptedDialog& d) {
        WindowHost& h = d.Host();
        for (const char* row : {"eins", "zwei"}) h.AddString(kPlain, row);
        auto* plain = ControlOf<QListWidget>(d, kPlain);
        Click(plain->viewport(), RowCentre(plain, 1));
        ASSERT_EQ(h.CurSel(kPlain), 1);
        // In Qt's single-selection mode a Ctrl+click on the selected row clears the selection,
        // which a list box must not do.
        QTest::mouseClick(plain->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          RowCentre(plain, 1));
        EXPECT_EQ(h.CurSel(kPlain), 1) << "Ctrl+click";
        // Two pixels above the viewport's lower edge, where two rows don't reach, so the click
        // hits no row.
        QTest::mouseClick(plain->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(4, plain->viewport()->height() - 2));
        EXPECT_EQ(h.CurSel(kPlain), 1) << "click below the last row";
        QTest::mouseClick(plain->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          RowCentre(plain, 0));
        EXPECT_EQ(h.CurSel(kPlain), 0) << "Ctrl+click on another row chooses it";
    });
}

// Pixels of one row of a list as it shows now: each x at the row's left edge
// and across its middle, background where there is no text.
struct RowPixels {
    QRgb edge;    // the row's first pixel column, halfway down
    QRgb middle;  // right of every text, halfway down
};
RowPixels PixelsOfRow(QListWidget* list, int row) {
    const QImage image = list->viewport()->grab().toImage();
    const QRect r = list->visualItemRect(list->item(row));
    const int y = r.center().y();
    return {image.pixel(r.left(), y), image.pixel(r.right() - 3, y)};
}

// Focus shows as a frame on the focused list's current row (on the first
// row's place while none is current); a row that is current but not selected
// gets no fill, with or without the focus, and a list without the focus
// shows no frame.
TEST(QtListBoxTest, FocusFrameOnTheCurrentRowAndNoFillWithoutASelection) {
    RunControls([](ScriptedDialog& d) {
        WindowHost& h = d.Host();
        for (const char* row : {"eins", "zwei", "drei"}) h.AddString(kPlain, row);
        auto* list = ControlOf<QListWidget>(d, kPlain);
        auto* edit = ControlOf<QLineEdit>(d, kEdit);
        const QRgb base = list->palette().color(QPalette::Base).rgb();
        edit->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }, 1000));
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(PixelsOfRow(list, row).edge, base) << "no focus, row " << row;
            EXPECT_EQ(PixelsOfRow(list, row).middle, base) << "no focus, row " << row;
        }
        list->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->hasFocus(); }, 1000));
        EXPECT_EQ(h.CurSel(kPlain), -1);  // the focus selects nothing
        const int current = std::max(0, list->currentRow());
        // Dots: along the frame's left edge some pixels are dark, some are not.
        const QImage image = list->viewport()->grab().toImage();
        const QRect r = list->visualItemRect(list->item(current));
        int dark = 0;
        for (int y = r.top(); y <= r.bottom(); ++y) dark += qGray(image.pixel(r.left(), y)) < 128;
        EXPECT_GT(dark, 1);
        EXPECT_LT(dark, r.height());
        EXPECT_EQ(PixelsOfRow(list, current).middle, base) << "a current row is not filled";
        for (int row = 0; row < 3; ++row) {
            if (row != current) {
                EXPECT_EQ(PixelsOfRow(list, row).edge, base) << row;
            }
        }
        // The frame follows the keys and stays visible on the selected row.
        QTest::keyClick(list, Qt::Key_Down);
        const int selected = h.CurSel(kPlain);
        ASSERT_GE(selected, 0);
        const QRect s = list->visualItemRect(list->item(selected));
        const QImage after = list->viewport()->grab().toImage();
        const QRgb highlight = list->palette().color(QPalette::Highlight).rgb();
        EXPECT_EQ(after.pixel(s.right() - 3, s.center().y()), highlight);
        int marked = 0;
        for (int y = s.top(); y <= s.bottom(); ++y) marked += after.pixel(s.left(), y) != highlight;
        EXPECT_GT(marked, 1);
        EXPECT_LT(marked, s.height());
        if (selected != current) {
            EXPECT_EQ(PixelsOfRow(list, current).edge, base);
        }
    });
}

// A scroll bar with the focus is marked, and its arrow keys are its arrows.
TEST(QtScrollBarTest, FocusedBarIsMarkedAndTakesTheArrowKeys) {
    std::vector<std::pair<int, int>> commands;
    RunControls(
        [](ScriptedDialog& d) {
            auto* hours = ControlOf<QScrollBar>(d, kHours);
            auto* edit = ControlOf<QLineEdit>(d, kEdit);
            hours->setFocusPolicy(Qt::StrongFocus);
            edit->setFocus();
            ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }, 1000));
            const QImage unfocused = hours->grab().toImage();
            hours->setFocus();
            ASSERT_TRUE(QTest::qWaitFor([&] { return hours->hasFocus(); }, 1000));
            const QImage focused = hours->grab().toImage();
            // The mark lies along the bar's sides, in the arrows as in the groove.
            int changed = 0;
            for (int y = 0; y < focused.height(); ++y) {
                changed += focused.pixel(1, y) != unfocused.pixel(1, y);
            }
            EXPECT_GT(changed, focused.height() / 4);
            QTest::keyClick(hours, Qt::Key_Up);
            QTest::keyClick(hours, Qt::Key_Down);
            QTest::keyClick(hours, Qt::Key_Down);
        },
        &commands);
    const std::vector<std::pair<int, int>> expected = {
        {kHours, kScrollLineUp}, {kHours, kScrollLineDown}, {kHours, kScrollLineDown}};
    EXPECT_EQ(commands, expected);
}

TEST(QtComboBoxTest, ListChoiceShowsInTheFieldAndNotifies) {
    std::vector<std::pair<int, int>> commands;
    RunControls(
        [](ScriptedDialog& d) {
            WindowHost& h = d.Host();
            for (const char* place : {"Deutschland", "Brasilien", "Schweden"}) {
                h.AddString(kCombo, place);
            }
            h.SetCurSel(kCombo, 2);
            EXPECT_EQ(h.CurSel(kCombo), 2);
            EXPECT_EQ(h.Text(kCombo), "Schweden");
            const ControlEntry* combo = HostOf(d).Find(kCombo);
            ASSERT_NE(combo->list, nullptr);
            EXPECT_TRUE(combo->list->isVisible());  // always open
            Click(combo->list->viewport(), RowCentre(combo->list, 1));
            EXPECT_EQ(h.Text(kCombo), "Brasilien");
            DoubleClick(combo->list->viewport(), RowCentre(combo->list, 0));
            EXPECT_EQ(h.CurSel(kCombo), 0);
        },
        &commands);
    // The click takes the focus from the first list, which tells it.
    const std::vector<std::pair<int, int>> expected = {{kSorted, kListKillFocus},
                                                       {kCombo, kListSelChange},
                                                       {kCombo, kListSelChange},
                                                       {kCombo, kListDblClick}};
    EXPECT_EQ(commands, expected);
}

// The combo box's edit by keyboard: typing selects the first row that begins
// with the text (the text stays as typed), the arrow and page keys, Home and
// End move the list's selection and put its row into the edit. Every move of
// the selection is told once; a key that leaves it puts the row back.
TEST(QtComboBoxTest, TypingAndTheListKeysInTheFieldMoveTheList) {
    std::vector<std::pair<int, int>> commands;
    RunControls(
        [](ScriptedDialog& d) {
            WindowHost& h = d.Host();
            const char* places[] = {
                "Argentinien",  "Belgien",        "Deutschland",       "Österreich", "Schweden",
                "USA (Hawaii)", "USA (New York)", "USA (Los Angeles)", "Usbekistan", "Zaire"};
            for (const char* place : places) h.AddString(kCombo, place);
            h.SetCurSel(kCombo, 0);
            const ControlEntry* combo = HostOf(d).Find(kCombo);
            QLineEdit* edit = combo->edit;
            QListWidget* list = combo->list;
            edit->setFocus();
            edit->selectAll();
            struct Step {
                const char* typed;
                int row;
                const char* text;
            };
            for (const Step& step :
                 {Step{"usa (", 5, "usa ("}, Step{"n", 6, "usa (n"},
                  Step{"ew York)", 6, "usa (new York)"}, Step{"x", 6, "usa (new York)x"}}) {
                QTest::keyClicks(edit, step.typed);
                EXPECT_EQ(h.CurSel(kCombo), step.row) << step.typed;
                EXPECT_EQ(h.Text(kCombo), step.text);
                EXPECT_TRUE(list->visualItemRect(list->item(step.row))
                                .intersects(list->viewport()->rect()));
            }
            QTest::keyClick(edit, Qt::Key_Down);
            EXPECT_EQ(h.CurSel(kCombo), 7);
            EXPECT_EQ(h.Text(kCombo), "USA (Los Angeles)");
            QTest::keyClick(edit, Qt::Key_Up);
            EXPECT_EQ(h.Text(kCombo), "USA (New York)");
            QTest::keyClick(edit, Qt::Key_End);
            EXPECT_EQ(h.Text(kCombo), "Zaire");
            QTest::keyClick(edit, Qt::Key_Down);  // the last row stays
            EXPECT_EQ(h.CurSel(kCombo), 9);
            QTest::keyClick(edit, Qt::Key_Home);
            EXPECT_EQ(h.Text(kCombo), "Argentinien");
            QTest::keyClicks(edit, "Sch");
            QTest::keyClick(edit, Qt::Key_Home);  // typed over: the row comes back
            EXPECT_EQ(h.CurSel(kCombo), 0);
            EXPECT_EQ(h.Text(kCombo), "Argentinien");
            // A page down from the top selects the last row the list shows whole.
            QTest::keyClick(edit, Qt::Key_PageDown);
            const int bottom = h.CurSel(kCombo);
            ASSERT_GT(bottom, 0);
            const QRect shown = list->viewport()->rect();
            EXPECT_TRUE(shown.contains(list->visualItemRect(list->item(bottom))));
            EXPECT_FALSE(shown.contains(list->visualItemRect(list->item(bottom + 1))));
            QTest::keyClick(edit, Qt::Key_PageUp);
            EXPECT_EQ(h.CurSel(kCombo), 0);
            // Clicking the list keeps the focus in the field.
            Click(list->viewport(), RowCentre(list, 1));
            EXPECT_EQ(QApplication::focusWidget(), edit);
            EXPECT_EQ(h.Text(kCombo), "Belgien");
        },
        &commands);
    using C = std::pair<int, int>;
    const C edit{kCombo, kEditChange};
    const C sel{kCombo, kListSelChange};
    std::vector<C> expected;
    auto typed = [&](int keys, std::vector<int> movesAfter) {
        for (int k = 0; k < keys; ++k) {
            expected.push_back(edit);
            if (std::find(movesAfter.begin(), movesAfter.end(), k) != movesAfter.end())
                expected.push_back(sel);
        }
    };
    typed(5, {0});  // "u" finds USA (Hawaii), the first row that begins so
    typed(1, {0});  // "n": New York
    typed(8, {});
    typed(1, {});
    for (int i = 0; i < 4; ++i) expected.push_back(sel);  // Down, Up, End, Home
    typed(3, {0});                                        // "S" finds Schweden
    expected.push_back(sel);                              // Home: back to the first row
    expected.push_back(sel);                              // PageDown
    expected.push_back(sel);                              // PageUp
    expected.push_back(sel);                              // the click
    EXPECT_EQ(commands, expected);
}

TEST(QtEditTest, DigitsOnlyLengthLimitAndDisabledField) {
    std::vector<std::pair<int, int>> commands;
    RunControls(
        [](ScriptedDialog& d) {
            WindowHost& h = d.Host();
            auto* edit = ControlOf<QLineEdit>(d, kEdit);
            h.SetDigitsOnly(kEdit, true);
            h.LimitText(kEdit, 2);
            edit->setFocus();
            // The filter refuses the letter, the minus sign and the space, and the limit of two
            // refuses the 3. That leaves 12 and two notifications.
            QTest::keyClicks(edit, "1a-2 3");
            EXPECT_EQ(h.Text(kEdit), "12");
            h.SetText(kEdit, "");
            h.SetDigitsOnly(kEdit, false);
            // A limit of 0 lifts the limit: the four characters typed next all go in.
            h.LimitText(kEdit, 0);
            QTest::keyClicks(edit, "ab12");
            EXPECT_EQ(h.Text(kEdit), "ab12");
            h.Enable(kEdit, false);
            EXPECT_FALSE(h.IsEnabled(kEdit));
            QTest::keyClicks(edit, "9");
            EXPECT_EQ(h.Text(kEdit), "ab12");
        },
        &commands);
    // One notification per accepted key press; the program's SetText none.
    std::vector<std::pair<int, int>> expected(6, {kEdit, kEditChange});
    // Six are the two digits accepted first and the four characters of ab12. Refused keys and the
    // key sent to the disabled field add none.
    EXPECT_EQ(commands, expected);
}

TEST(QtScrollBarTest, ArrowsNotifyLineUpAndDownAndTheBarStaysPut) {
    std::vector<std::pair<int, int>> commands;
    RunControls(
        [](ScriptedDialog& d) {
            auto* hours = ControlOf<QScrollBar>(d, kHours);
            auto* minutes = ControlOf<QScrollBar>(d, kMinutes);
            EXPECT_EQ(hours->orientation(), Qt::Vertical);
            EXPECT_EQ(minutes->orientation(), Qt::Horizontal);
            const int before = hours->value();
            for (int i = 0; i < 3; ++i) hours->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            hours->triggerAction(QAbstractSlider::SliderSingleStepSub);
            hours->triggerAction(QAbstractSlider::SliderPageStepAdd);  // not told
            minutes->triggerAction(QAbstractSlider::SliderSingleStepSub);
            EXPECT_EQ(hours->value(), before);
            // The arrow itself, clicked by the user, at the top end of the vertical bar.
            QTest::mouseClick(hours, Qt::LeftButton, {}, QPoint(hours->width() / 2, 2));
        },
        &commands);
    // The click on the arrow takes the focus from the first list, which tells it.
    const std::vector<std::pair<int, int>> expected = {
        {kHours, kScrollLineDown}, {kHours, kScrollLineDown}, {kHours, kScrollLineDown},
        {kHours, kScrollLineUp},   {kMinutes, kScrollLineUp}, {kSorted, kListKillFocus},
        {kHours, kScrollLineUp}};
    EXPECT_EQ(commands, expected);
}

}  // namespace
}  // namespace platform::qt::testing
