// Rows with tab stops: where each piece starts, and that the columns of a
// real list box line up on screen.

#include "platform/qt/list_rows.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QListWidget>
#include <QScrollBar>
#include <QtTest/QTest>

#include "platform/qt/fonts.h"
#include "resources/dialog_registry.h"
#include "test_support.h"

namespace platform::qt::testing {
namespace {

using resources::Control;
using resources::ControlTemplate;
using resources::DialogTemplate;
namespace st = resources::style;

// A font in which every character is as wide as every other keeps the cases
// exact: the program's fixed face, whose advance at this size is a whole pixel.
QFontMetrics Fixed() {
    Sys();  // fonts need the application object
    QFont font = FontOf(FaceKind::Fixed);
    font.setPixelSize(12);
    EXPECT_EQ(QFontInfo(font).family(), FamilyOf(FaceKind::Fixed));
    return QFontMetrics(font);
}

struct StopCase {
    const char* name;
    const char* row;
    std::vector<int> stops;   // in character widths
    std::vector<int> starts;  // in character widths
};

class ColumnStartsTest : public ::testing::TestWithParam<StopCase> {};

TEST_P(ColumnStartsTest, PiecesStartAtTheNextStop) {
    const StopCase& c = GetParam();
    QFontMetrics metrics = Fixed();
    // n characters wide, measured as a run (advances need not be whole pixels).
    auto chars = [&](int n) { return metrics.horizontalAdvance(QString(n, QLatin1Char('x'))); };
    ASSERT_EQ(metrics.horizontalAdvance(QStringLiteral("WWii")), chars(4));
    std::vector<int> stops;
    for (int s : c.stops) stops.push_back(chars(s));
    std::vector<int> expected;
    for (int s : c.starts) expected.push_back(chars(s));
    EXPECT_EQ(ColumnStarts(QString::fromUtf8(c.row), stops, metrics, chars(8)), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ColumnStartsTest,
    ::testing::Values(
        // Stops from 0 as the row builders give them: the first tab leaves 0.
        StopCase{"StopsStartingAtZero", "1\tab\tc", {0, 4, 10}, {0, 4, 10}},
        StopCase{"TextPastAStopTakesTheNextOne", "abcdef\tx\ty", {0, 4, 10}, {0, 10, 16}},
        StopCase{"TextEndingOnAStopMovesOn", "abcd\tx", {4, 10}, {0, 10}},
        StopCase{"EmptyPiecesStillJump", "\t\tz", {3, 5}, {0, 3, 5}},
        StopCase{"OneStopRepeats", "a\tb\tc", {5}, {0, 5, 10}},
        StopCase{"NoStopsEveryEightCharacters", "a\tb", {}, {0, 8}},
        StopCase{"PastTheLastStopEveryEight", "a\tb\tc", {0, 3}, {0, 3, 8}},
        StopCase{"NoTabOnePiece", "Deutschland", {0, 4}, {0}}),
    [](const auto& param) { return std::string(param.param.name); });

constexpr ControlTemplate kControls[] = {
    {Control::ListBox, 401, "", 4, 4, 200, 40, st::kUseTabStops | st::kTabStop},
};
constexpr DialogTemplate kDialog{"TEST_TABS", "Spalten", 0, 0, 210, 50, "System", 10, kControls};
const resources::Registration registerTabs(kDialog);

// The leftmost dark pixel in a band of rows, at or right of x0; -1 if none.
int FirstInk(const QImage& image, int top, int bottom, int x0) {
    for (int x = x0; x < image.width(); ++x) {
        for (int y = top; y < bottom; ++y) {
            if (qGray(image.pixel(x, y)) < 128) return x;
        }
    }
    return -1;
}

TEST(QtListBoxTabsTest, ColumnsOfDifferentRowsLineUpAtTheStops) {
    ScriptedDialog dialog(Sys(), "TEST_TABS", [](ScriptedDialog& d) {
        WindowHost& h = d.Host();
        const int stops[] = {0, 16, 71, 126};
        h.SetTabStops(401, stops);
        h.AddString(401, " 1\tUSA\tZ\tZ");
        h.AddString(401, "22\tWWWWWW\tZ\tZ");
        auto* list = ControlOf<QListWidget>(d, 401);
        const ControlEntry* entry = HostOf(d).Find(401);
        QFontMetrics metrics(list->font());
        const DialogBase& base = HostOf(d).Base();
        const int margin = TabbedRowDelegate::kTextMargin;
        for (int row = 0; row < 2; ++row) {
            SCOPED_TRACE(row);
            std::vector<int> offsets =
                entry->rowDelegate->PieceOffsets(list->item(row)->text(), metrics);
            ASSERT_EQ(offsets.size(), 4u);
            EXPECT_EQ(offsets[1], base.X(16) + margin);
            EXPECT_EQ(offsets[2], base.X(71) + margin);
            EXPECT_EQ(offsets[3], base.X(126) + margin);
        }
        // On screen: the "Z" of the third column starts at the same x in both rows
        // (without the focus frame, whose dots are no column).
        list->clearFocus();
        const QImage image = list->grab().toImage();
        image.save(QCoreApplication::applicationDirPath() + QStringLiteral("/qt_tabs.png"));
        const QPoint viewport = list->viewport()->mapTo(list, QPoint(0, 0));
        const QRect r0 = list->visualItemRect(list->item(0)).translated(viewport);
        const QRect r1 = list->visualItemRect(list->item(1)).translated(viewport);
        const int column = viewport.x() + base.X(71);
        const int z0 = FirstInk(image, r0.top(), r0.bottom(), column);
        const int z1 = FirstInk(image, r1.top(), r1.bottom(), column);
        EXPECT_GE(z0, column + margin);
        EXPECT_LE(z0, column + margin + 3);
        EXPECT_EQ(z0, z1);
        d.EndDialog(1);
    });
    EXPECT_EQ(dialog.Execute(), 1);
}

// The rightmost dark pixel in a band of rows, left of x1; -1 if none.
int LastInk(const QImage& image, int top, int bottom, int x1) {
    for (int x = x1 - 1; x >= 0; --x) {
        for (int y = top; y < bottom; ++y) {
            if (qGray(image.pixel(x, y)) < 128) return x;
        }
    }
    return -1;
}

// In a proportional face a blank is narrower than a digit: the blank that
// pads " 2" is drawn a digit wide, so that its "2" stands under the "2" of
// "12", in the first column and in the last.
TEST(QtListBoxTabsTest, NumbersPaddedWithABlankLineUpWithTwoDigitOnes) {
    ScriptedDialog dialog(Sys(), "TEST_TABS", [](ScriptedDialog& d) {
        WindowHost& h = d.Host();
        const int stops[] = {0, 16, 71};
        h.SetTabStops(401, stops);
        h.AddString(401, " 2\tUSA\t 2 n.Elfm.");
        h.AddString(401, "12\tUSA\t12 n.Elfm.");
        h.AddString(401, "Kein\tUSA\t 2x");
        auto* list = ControlOf<QListWidget>(d, 401);
        QFontMetrics metrics(list->font());
        ASSERT_LT(metrics.horizontalAdvance(QLatin1Char(' ')),
                  metrics.horizontalAdvance(QLatin1Char('0')));
        EXPECT_EQ(PieceWidth(QStringLiteral(" 2"), metrics),
                  PieceWidth(QStringLiteral("12"), metrics));
        ASSERT_GE(metrics.horizontalAdvance(QLatin1Char('0')) -
                      metrics.horizontalAdvance(QLatin1Char(' ')),
                  3);
        // Blanks before anything but a digit keep their own width.
        EXPECT_EQ(PaddingBlanks(QStringLiteral(" x")), 0);
        EXPECT_EQ(PaddingBlanks(QStringLiteral("  ")), 0);
        EXPECT_EQ(PaddingBlanks(QStringLiteral("  7")), 2);
        list->clearFocus();  // the focus frame's dots would count as ink
        const QImage image = list->grab().toImage();
        image.save(QCoreApplication::applicationDirPath() + QStringLiteral("/qt_numbers.png"));
        const DialogBase& base = HostOf(d).Base();
        const QPoint viewport = list->viewport()->mapTo(list, QPoint(0, 0));
        auto band = [&](int row) {
            return list->visualItemRect(list->item(row)).translated(viewport);
        };
        const QRect r0 = band(0), r1 = band(1), r2 = band(2);
        const int firstEnd = viewport.x() + base.X(16);
        // Within a pixel: a digit's advance need not be whole, a blank is
        // three pixels and more narrower at this size.
        EXPECT_NEAR(LastInk(image, r0.top(), r0.bottom(), firstEnd),
                    LastInk(image, r1.top(), r1.bottom(), firstEnd), 1);
        // The "2" of the last column, found left of the " n.Elfm." after it.
        const int lastColumn = viewport.x() + base.X(71);
        const int twoWidth = metrics.horizontalAdvance(QStringLiteral("12"));
        EXPECT_NEAR(LastInk(image, r0.top(), r0.bottom(), lastColumn + twoWidth + 2),
                    LastInk(image, r1.top(), r1.bottom(), lastColumn + twoWidth + 2), 1);
        // And " 2x" also starts its "2" one digit in.
        EXPECT_EQ(FirstInk(image, r2.top(), r2.bottom(), lastColumn),
                  FirstInk(image, r0.top(), r0.bottom(), lastColumn));
        d.EndDialog(1);
    });
    EXPECT_EQ(dialog.Execute(), 1);
}

// The last column of a row that would run under the scroll bar moves left
// until it ends inside the rows, as the team codes beside their names do.
TEST(QtListBoxTabsTest, ALastColumnAtTheEdgeStaysClearOfTheScrollBar) {
    ScriptedDialog dialog(Sys(), "TEST_TABS", [](ScriptedDialog& d) {
        WindowHost& h = d.Host();
        auto* list = ControlOf<QListWidget>(d, 401);
        const DialogBase& base = HostOf(d).Base();
        // A code column 14 units before the edge of a 200-unit list, which has
        // a scroll bar: too little for "SWE" once the bar is there.
        const int stops[] = {0, 20, 186};
        h.SetTabStops(401, stops);
        for (int i = 0; i < 12; ++i) h.AddString(401, std::to_string(i + 1) + "\tSchweden\tSWE");
        ASSERT_TRUE(QTest::qWaitFor([&] { return list->verticalScrollBar()->isVisible(); }, 2000));
        list->clearFocus();  // the focus frame reaches the edge; the text must not
        const QImage image = list->viewport()->grab().toImage();
        const QRect row = list->visualItemRect(list->item(0));
        int rightmost = -1;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = row.top(); y <= row.bottom(); ++y) {
                if (qGray(image.pixel(x, y)) < 128) rightmost = x;
            }
        }
        EXPECT_GE(rightmost, base.X(150));  // drawn, near the edge
        EXPECT_LT(rightmost, list->viewport()->width() - TabbedRowDelegate::kTextMargin + 1);
        d.EndDialog(1);
    });
    EXPECT_EQ(dialog.Execute(), 1);
}

}  // namespace
}  // namespace platform::qt::testing
