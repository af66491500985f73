// Windows over windows: the keyboard goes back where it was when a dialog,
// message box or file dialog ends; dialogs open over their owner and on the
// screen; the help viewer opens beside its owner and keeps its place.

#include "platform/qt/modal_windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include "platform/qt/document_viewer.h"
#include "platform/qt/help_viewer.h"
#include "test_support.h"

namespace platform::qt::testing {
namespace {

// Opens windows over other windows and checks who has the keyboard afterwards and where each
// window lands. A ScriptedDialog runs its script while it is open, so a script can open a second
// dialog inside the first and compare the two through HostOf(...).Top(). Since such a child blocks
// its caller, whatever is to close it must be arranged before it opens. The rectangle arithmetic
// is tested apart from any window, with tables for KeptInside and FittedInside. The last tests
// show the help and document viewers over a plain widget as owner.
enum class Child { Dialog, MessageBox, FileDialog };

struct FocusCase {
    const char* name;
    Child child;
};

class QtFocusReturnTest : public ::testing::TestWithParam<FocusCase> {};

// Escape on whatever modal window is on top, once it is there.
void EscapeTheChild(QWidget* below) {
    // Call this before opening the child, which does not return until it is closed.
    WhenShown([below] {
        QWidget* top = QApplication::activeModalWidget();
        ASSERT_NE(top, nullptr);
        // Were the child not there yet, the Escape would go to the outer dialog and end that
        // instead.
        ASSERT_NE(top, below);
        // Rejected directly, so that the result does not depend on which of its inner widgets
        // would receive the key.
        if (auto* dialog = qobject_cast<QFileDialog*>(top)) {
            dialog->reject();
            return;
        }
        // The key goes to the focused widget, as typing would, or to the window itself when
        // nothing in it has the focus.
        QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : top,
                        Qt::Key_Escape);
    });
}

TEST_P(QtFocusReturnTest, TheControlThatHadTheFocusHasItAgain) {
    const FocusCase& c = GetParam();
    ScriptedDialog outer(Sys(), "TEST_LAYOUT", [&](ScriptedDialog& d) {
        QWidget* top = HostOf(d).Top();
        QWidget* check = ControlOf(d, 106);
        ASSERT_NE(check, nullptr);
        d.Host().SetFocus(106);  // not the first tab stop, so that nothing gives it by chance
        ASSERT_EQ(QApplication::focusWidget(), check);
        EscapeTheChild(top);
        switch (c.child) {
            case Child::Dialog: {
                ScriptedDialog inner(d, "TEST_DEFAULT", [](ScriptedDialog&) {});
                // The inner script is empty, and without this the dialog would end after it; it
                // has to stay open until Escape arrives.
                inner.endAfterScript = false;
                // 2 is the result expected from a dialog that Escape ended.
                EXPECT_EQ(inner.Execute(), 2);
                break;
            }
            case Child::MessageBox:
                // The answer does not matter here, only where the focus goes afterwards.
                Sys().MessageBox(&d, "Lesefehler", "Fehler", kMbOk);
                break;
            case Child::FileDialog:
                // A cancelled file dialog yields no path.
                EXPECT_EQ(Sys().FileDialog(&d, FileDialogKind::Open, "Öffnen", "/tmp/*.dat"),
                          std::nullopt);
                break;
        }
        // The window system hands activation back through the event loop, so the focus may return
        // a little after the child has closed.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == check; }, 2000));
        EXPECT_EQ(QApplication::activeWindow(), top);
        // And the keys work there: Space toggles the box with the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        // One Space leaves the box checked only if it started unchecked and received the key
        // exactly once.
        EXPECT_TRUE(d.Host().IsChecked(106));
    });
    outer.Execute();
}

INSTANTIATE_TEST_SUITE_P(Children, QtFocusReturnTest,
                         ::testing::Values(FocusCase{"AfterADialog", Child::Dialog},
                                           FocusCase{"AfterAMessageBox", Child::MessageBox},
                                           FocusCase{"AfterAFileDialog", Child::FileDialog}),
                         [](const auto& param) { return std::string(param.param.name); });

struct KeepCase {
    const char* name;
    QRect frame;
    QRect expected;
};

class QtKeptInsideTest : public ::testing::TestWithParam<KeepCase> {};

TEST_P(QtKeptInsideTest, MovesAndOnlyIfItMustShrinks) {
    const QRect area(0, 0, 800, 600);
    EXPECT_EQ(KeptInside(GetParam().frame, area), GetParam().expected);
}

// RightAndBelow would end at 900 and 650, so it moves left by 100 and up by 50 with its size kept.
// TooBig cannot fit by moving and is cut to the area's 800 × 600.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, QtKeptInsideTest,
    ::testing::Values(KeepCase{"InsideStays", {100, 100, 200, 100}, {100, 100, 200, 100}},
                      KeepCase{"LeftAndAbove", {-50, -20, 200, 100}, {0, 0, 200, 100}},
                      KeepCase{"RightAndBelow", {700, 550, 200, 100}, {600, 500, 200, 100}},
                      KeepCase{"TooBig", {-10, 10, 900, 700}, {0, 0, 800, 600}}),
    [](const auto& param) { return std::string(param.param.name); });

struct FitCase {
    const char* name;
    QRect frame;
    QRect expected;
    // Cases that leave it out get the 800 × 600 area; only the last one sets its own.
    QRect area = QRect(0, 0, 800, 600);
};

class QtFittedInsideTest : public ::testing::TestWithParam<FitCase> {};

// A frame with a title bar of 20 and edges of 2 round a client of at least
// 100 × 80.
TEST_P(QtFittedInsideTest, ShrinksTheClientSoThatTheWholeFrameFits) {
    // The margins are left, top, right and bottom, so a frame is 4 wider and 22 higher than its
    // client.
    EXPECT_EQ(
        FittedInside(GetParam().frame, QMargins(2, 20, 2, 2), QSize(100, 80), GetParam().area),
        GetParam().expected);
}

// At 622 high the second frame moves to the top and is cut to 600, which leaves its client 578. In
// the last case the smallest client of 100 × 80 makes a frame of 104 × 102; that is larger than
// the 90 × 70 area, so it overhangs from the area's top left corner.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, QtFittedInsideTest,
    ::testing::Values(FitCase{"FitsAndStays", {10, 10, 524, 622 - 40}, {10, 10, 524, 582}},
                      FitCase{"TooHighMovesUpAndShrinks", {200, 200, 524, 622}, {200, 0, 524, 600}},
                      FitCase{"BelowTheBottomMovesUp", {200, 500, 524, 300}, {200, 300, 524, 300}},
                      FitCase{"TooWideAndTooHigh", {-5, -5, 1000, 900}, {0, 0, 800, 600}},
                      FitCase{"NeverBelowTheMinimum",
                              {40, 30, 300, 300},
                              {10, 10, 104, 102},
                              QRect(10, 10, 90, 70)}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(QtPlacementTest, ADialogOpensCentredOnItsOwnerOrWhereItsTemplateSays) {
    ScriptedDialog outer(Sys(), "TEST_DEFAULT", [](ScriptedDialog& d) {
        QWidget* owner = HostOf(d).Top();
        // Without a place of its own (TEST_DEFAULT has 0, 0): centred on the owner.
        ScriptedDialog centred(d, "TEST_DEFAULT", [owner](ScriptedDialog& i) {
            const QPoint offset =
                HostOf(i).Top()->frameGeometry().center() - owner->frameGeometry().center();
            // Two pixels of slack, because centring odd and even sizes rounds.
            EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
        });
        centred.Execute();
        // TEST_LAYOUT says 10, 10: that far from the owner's client origin.
        ScriptedDialog placed(d, "TEST_LAYOUT", [owner](ScriptedDialog& i) {
            // The template's 10, 10 is in dialog units, which the dialog's own base converts to
            // pixels. pos() is the corner of the frame, while mapToGlobal gives the owner's corner
            // without its frame.
            const DialogBase& base = HostOf(i).Base();
            EXPECT_EQ(HostOf(i).Top()->pos(),
                      owner->mapToGlobal(QPoint(0, 0)) + QPoint(base.X(10), base.Y(10)));
        });
        placed.Execute();
    });
    outer.Execute();
}

TEST(QtPlacementTest, ADialogOverAnOwnerAtTheScreensEdgeStaysOnTheScreen) {
    ScriptedDialog outer(Sys(), "TEST_DEFAULT", [](ScriptedDialog& d) {
        QWidget* owner = HostOf(d).Top();
        const QRect screen = owner->screen()->availableGeometry();
        // About half of the owner now hangs over the right and bottom edges, so a place reckoned
        // from it alone may lie off the screen.
        owner->move(screen.right() - owner->width() / 2, screen.bottom() - owner->height() / 2);
        ScriptedDialog inner(d, "TEST_LAYOUT", [screen](ScriptedDialog& i) {
            EXPECT_TRUE(screen.contains(HostOf(i).Top()->frameGeometry()))
                << HostOf(i).Top()->frameGeometry().x() << ","
                << HostOf(i).Top()->frameGeometry().y();
        });
        inner.Execute();
    });
    outer.Execute();
}

// Whatever the screen, the viewers open wholly on it, shrunk if they must
// be (the suite runs this once more at scale 2, where the screen is smaller
// than the help window's own size).
TEST(QtPlacementTest, HelpAndDocumentsOpenWhollyOnTheScreen) {
    // Creates the application object, which must exist before any QWidget is constructed.
    Sys();
    QWidget owner;
    owner.resize(150, 100);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The owner of 150 × 100 sits in the bottom right corner, with about ten pixels left on either
    // side, so there is no room to the right of it or below.
    owner.move(screen.right() - 160, screen.bottom() - 110);
    owner.show();
    HelpViewer help;
    help.Show("/nicht/da.hlp", HelpCommand::Index, 0, &owner);
    // The frame's final size and place may arrive only with later events, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen.contains(help.frameGeometry()); }, 1000))
        << help.frameGeometry().width() << "x" << help.frameGeometry().height() << " at "
        << help.frameGeometry().x() << "," << help.frameGeometry().y();
    help.Show("/nicht/da.hlp", HelpCommand::Quit, 0);
    DocumentViewer document;
    // Removes the directory and the file when it goes out of scope, so it has to live until the
    // viewer is done.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("LIESMICH.TXT"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Zeile\r\n");
    // Writes the buffered text out before the viewer opens the file.
    file.close();
    ASSERT_TRUE(document.Open(path, &owner));
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen.contains(document.frameGeometry()); }, 1000))
        << document.frameGeometry().width() << "x" << document.frameGeometry().height();
    document.close();
}

TEST(QtPlacementTest, HelpOpensBesideItsOwnerAndKeepsItsPlace) {
    Sys();
    QWidget owner;
    owner.resize(200, 150);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Near the top left corner, which leaves most of the screen free beside the owner.
    owner.move(screen.left() + 20, screen.top() + 20);
    owner.show();
    HelpViewer help;
    help.Show("/nicht/da.hlp", HelpCommand::Index, 0, &owner);
    EXPECT_FALSE(help.frameGeometry().intersects(owner.frameGeometry()));
    EXPECT_TRUE(screen.contains(help.frameGeometry()));
    help.move(help.pos() + QPoint(7, 5));  // where the user put it
    // Read back after the move, so the later comparison uses the position the window really took.
    const QPoint kept = help.pos();
    help.Show("/nicht/da.hlp", HelpCommand::Quit, 0);
    // A viewer that worked out its place from the owner again would now land somewhere else.
    owner.move(owner.pos() + QPoint(40, 40));
    help.Show("/nicht/da.hlp", HelpCommand::Index, 0, &owner);
    EXPECT_EQ(help.pos(), kept);
    // Escape closes it, and the window it was opened from has the keyboard again.
    owner.activateWindow();
    // The viewer is already open here; showing it again has to bring it in front of the owner that
    // was just activated.
    help.Show("/nicht/da.hlp", HelpCommand::Index, 0, &owner);
    // Activation is asynchronous. Unless the viewer really held it, the last check could pass
    // without the keyboard ever having gone back to the owner.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &help; }, 2000));
    QTest::keyClick(&help, Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &owner; }, 2000));
}

}  // namespace
}  // namespace platform::qt::testing
