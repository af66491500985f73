// Dialogs built from templates: layout in dialog units, the keys and the
// close box, colours and painting, timers, nesting.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest/QTest>

#include "resources/dialog_registry.h"
#include "test_support.h"

namespace platform::qt::testing {
namespace {

using resources::Control;
using resources::ControlTemplate;
using resources::DialogTemplate;
namespace st = resources::style;

// The four numbers after the text are x, y, width and height in dialog units. Other tests lean on
// details of this table: 102 is the first tab stop and so gets the initial focus, label 101 stands
// directly before the edit it leads to, and no button is a DefPushButton, so Return has to fall
// back to command 1.
constexpr ControlTemplate kLayoutControls[] = {
    {Control::Static, 101, "&Name:", 8, 6, 40, 8, st::kNone},
    {Control::Edit, 102, "", 50, 4, 60, 12, st::kTabStop | st::kBorder},
    {Control::ListBox, 103, "", 8, 22, 102, 50, st::kTabStop | st::kNotify},
    {Control::Static, 104, "rechts", 8, 76, 102, 8, st::kRight},
    {Control::Static, -1, "", 8, 86, 102, 1, st::kSunken},
    {Control::PushButton, 1, "&OK", 8, 92, 40, 14, st::kTabStop},
    {Control::PushButton, 2, "&Abbrechen", 70, 92, 40, 14, st::kTabStop},
    {Control::Static, 105, "versteckt", 120, 4, 30, 8, st::kHidden},
    {Control::CheckBox, 106, "&Logo", 120, 20, 40, 10, st::kTabStop},
};
constexpr DialogTemplate kLayout{"TEST_LAYOUT",  "Aufbau", 10, 10, 170, 112, "System", 10,
                                 kLayoutControls};
// Execute finds a template by its name, so this object has to exist before a test runs. At
// namespace scope it is constructed before main starts the tests.
const resources::Registration registerLayout(kLayout);

// There is a default button here, 203, but no control with id 1 or 2. A command 2 from this dialog
// therefore comes from Escape itself and not from a cancel button.
constexpr ControlTemplate kDefaultControls[] = {
    {Control::Edit, 201, "", 4, 4, 60, 12, st::kTabStop},
    {Control::PushButton, 202, "&Andere", 4, 20, 40, 14, st::kTabStop},
    {Control::DefPushButton, 203, "&Weiter", 50, 20, 40, 14, st::kTabStop},
};
constexpr DialogTemplate kDefault{"TEST_DEFAULT",  "Vorgabe", 0, 0, 100, 40, "System", 10,
                                  kDefaultControls};
const resources::Registration registerDefault(kDefault);

DialogBase SystemBase() {
    Sys();  // fonts need the application object
    return DialogBase::Of(DialogFont("System", 10));
}

// Position and size are converted separately, as the dialog is expected to do it. With a
// fractional unit the right edge need not equal X(x + cx): at 1.5 pixels per unit, 1 + 1 units
// rounded one by one cannot give the 3 pixels of 2 units.
QRect Converted(const ControlTemplate& c) {
    DialogBase b = SystemBase();
    return {b.X(c.x), b.Y(c.y), b.X(c.cx), b.Y(c.cy)};
}

// Whatever the font, a dialog unit is as high as it is wide, and a text line
// of the font fits the eight units of a row and its average letter four.
TEST(QtDialogTest, DialogUnitsAreSquareAndHoldTheFont) {
    Sys();
    for (int pixels = 8; pixels <= 40; ++pixels) {
        SCOPED_TRACE(pixels);
        QFont font = DialogFont("System", 10);
        // A pixel size replaces the point size that DialogFont set, so the loop covers 33 font
        // heights independently of the screen's resolution.
        font.setPixelSize(pixels);
        const DialogBase base = DialogBase::Of(font);
        const QFontMetrics metrics(font);
        // Odd and large counts are included because a rounding difference between the two
        // directions shows there first; multiples of four or eight could hide it.
        for (int units : {1, 3, 8, 15, 227, 314}) EXPECT_EQ(base.X(units), base.Y(units));
        EXPECT_GE(base.Y(8), metrics.height());
        const int letters = metrics.horizontalAdvance(
            QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
        // X(4) is the width of one average letter and the string has 52 of them, so up to one
        // pixel per letter may be lost to rounding. If the alphabet is 400 pixels wide, 7 passes
        // (364 >= 348) and 6 fails (312).
        EXPECT_GE(base.X(4) * 52, letters - 52);  // the average, rounded as before
    }
    // The sizes the templates are checked at: 1.5, 2 and 3 pixels per unit.
    for (const auto& [width, pixelsPer100] : {std::pair{6, 150}, {8, 200}, {12, 300}}) {
        // The argument is the width of four units in pixels: 6 / 4 = 1.5 pixels per unit, which
        // makes 150 pixels of 100 units.
        const DialogBase base = DialogBase::OfUnit(width);
        EXPECT_EQ(base.X(100), pixelsPer100);
        EXPECT_EQ(base.Y(100), pixelsPer100);
    }
}

TEST(QtDialogTest, MissingTemplateReturnsMinusOneWithoutSetup) {
    ScriptedDialog dialog(Sys(), "NO_SUCH_DIALOG", [](ScriptedDialog&) {});
    // The -1 stands apart from the results that EndDialog hands over, and the setup count of 0
    // shows that the lookup fails before the dialog is set up.
    EXPECT_EQ(dialog.Execute(), -1);
    EXPECT_EQ(dialog.setups, 0);
}

TEST(QtDialogTest, BuildsEveryControlAtItsConvertedRectangle) {
    const DialogBase base = SystemBase();
    // A plain sans-serif face at 10 points: a few pixels per average character.
    EXPECT_GE(base.charWidth, 5);
    EXPECT_LE(base.charWidth, 10);
    EXPECT_GE(base.charHeight, 12);
    EXPECT_LE(base.charHeight, 22);

    // The template is registered as TEST_LAYOUT, so the lower-case name also checks that the
    // lookup ignores case. The script runs inside Execute, while the dialog is up, which is why it
    // can use the locals of the test by reference.
    ScriptedDialog dialog(Sys(), "test_layout", [&](ScriptedDialog& d) {
        QWidget* top = HostOf(d).Top();
        EXPECT_EQ(top->windowTitle(), QString::fromUtf8("Aufbau"));
        // QWidget::size leaves out the window frame, so the template's width and height describe
        // the inside of the dialog and not its outer edge.
        EXPECT_EQ(top->size(), QSize(base.X(170), base.Y(112)));
        EXPECT_EQ(d.ClientRect(), (Rect{0, 0, base.X(170), base.Y(112)}));
        for (const ControlTemplate& c : kLayoutControls) {
            // The separator line has the id -1, which does not identify a control, so it cannot be
            // looked up like the others.
            if (c.id == -1 || (c.style & st::kSunken) != 0) continue;
            SCOPED_TRACE(c.id);
            const QRect placed = ControlOf(d, c.id)->geometry();
            const QRect converted = Converted(c);
            if (c.kind != Control::ListBox) {
                EXPECT_EQ(placed, converted);
                continue;
            }
            // A list box gives up what would show half a row at its bottom.
            auto* list = ControlOf<QListWidget>(d, c.id);
            // Example with a row of 13, a frame of 1 and a converted height of 100: 98 pixels are
            // left inside, 7 whole rows take 91, and the list becomes 93 high. That is more than
            // 100 - 13 = 87, and 93 - 2 divides evenly by 13.
            const int row = QFontMetrics(list->font()).height();
            EXPECT_EQ(placed.topLeft(), converted.topLeft());
            EXPECT_EQ(placed.width(), converted.width());
            EXPECT_LE(placed.height(), converted.height());
            EXPECT_GT(placed.height(), converted.height() - row);
            EXPECT_EQ((placed.height() - 2 * list->frameWidth()) % row, 0);
        }
        // The values are edges, not sizes: left and right go through X, top and bottom through Y.
        EXPECT_EQ(d.Host().DialogUnitsToPixels({4, 8, 40, 16}),
                  (Rect{base.X(4), base.Y(8), base.X(40), base.Y(16)}));

        auto* label = ControlOf<QLabel>(d, 101);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->buddy(), ControlOf(d, 102));  // the mnemonic leads to the edit
        // The text comes back with its ampersand, so a program reads the same string that the
        // template holds.
        EXPECT_EQ(d.Host().Text(101), "&Name:");
        // The alignment also carries vertical flags, so the test masks out the one it wants
        // instead of comparing for equality.
        EXPECT_TRUE(ControlOf<QLabel>(d, 104)->alignment() & Qt::AlignRight);
        EXPECT_FALSE(d.Host().IsVisible(105));
        EXPECT_TRUE(d.Host().IsVisible(104));
        EXPECT_EQ(ControlOf<QPushButton>(d, 2)->text(), QString::fromUtf8("&Abbrechen"));
        // Focus starts on the first control one can tab to.
        EXPECT_EQ(QApplication::focusWidget(), ControlOf(d, 102));

        d.Host().SetCheck(106, true);
        EXPECT_TRUE(d.Host().IsChecked(106));
        EXPECT_TRUE(d.commands.empty());  // nothing set by the program notifies
        d.EndDialog(42);
    });
    EXPECT_EQ(dialog.Execute(), 42);
    EXPECT_EQ(dialog.setups, 1);
    EXPECT_EQ(dialog.destroys, 1);
    // Execute has taken the window down again by the time it returns; what remains readable is the
    // dialog object with its counters and recorded commands.
    EXPECT_FALSE(dialog.IsRealised());
}

TEST(QtDialogTest, DialogLooksRightWhenGrabbed) {
    // Saved for looking at by eye; the checks are that every text fits its control.
    ScriptedDialog dialog(Sys(), "TEST_LAYOUT", [](ScriptedDialog& d) {
        d.Host().AddString(103, "37\tUSA\tKolumbien");
        QWidget* top = HostOf(d).Top();
        top->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/qt_layout.png"));
        for (int id : {101, 104}) {
            auto* label = ControlOf<QLabel>(d, id);
            QFontMetrics metrics(label->font());
            // The ampersand marks the mnemonic and is not drawn as a character, so it must not
            // count towards the width. text() returns a copy, which leaves the label itself
            // unchanged.
            EXPECT_LE(metrics.horizontalAdvance(label->text().remove(QLatin1Char('&'))),
                      label->width());
            EXPECT_LE(metrics.height(), label->height());
        }
        for (int id : {1, 2}) {
            auto* button = ControlOf<QPushButton>(d, id);
            // The style's preferred height may exceed the template's by up to 6 pixels, since it
            // includes padding that a button can lose without cutting its text.
            EXPECT_LE(button->sizeHint().height(), button->height() + 6);
            QFontMetrics metrics(button->font());
            EXPECT_LT(metrics.horizontalAdvance(button->text().remove(QLatin1Char('&'))),
                      button->width());
        }
        d.EndDialog(1);
    });
    EXPECT_EQ(dialog.Execute(), 1);
}

// The key is kept as a plain int and cast back to Qt::Key where it is sent. expectedCommand is the
// control id that Command should receive, together with the code 0.
struct KeyCase {
    const char* name;
    const char* templ;
    int key;
    int expectedCommand;
};

class QtDialogKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(QtDialogKeyTest, ReturnAndEscapeBecomeCommands) {
    const KeyCase& k = GetParam();
    ScriptedDialog dialog(Sys(), k.templ, [&](ScriptedDialog& d) {
        // The key goes to the edit field that has the focus, as a user's would.
        QWidget* edit = QApplication::focusWidget();
        // A failed ASSERT leaves just this lambda, not the test. The dialog still ends, because by
        // default it is closed once its script has returned.
        ASSERT_NE(qobject_cast<QLineEdit*>(edit), nullptr);
        d.canClose = false;  // Escape reaches the window, which refuses to close
        QTest::keyClick(edit, static_cast<Qt::Key>(k.key));
        ASSERT_FALSE(d.commands.empty());
        EXPECT_EQ(d.commands.back(), std::make_pair(k.expectedCommand, 0));
        // Commands 1 and 2 would normally end the dialog through the default handler; with
        // canClose false they are recorded but it stays open. EndDialog below does not ask
        // canClose, so the 5 still gets through.
        EXPECT_FALSE(HostOf(d).ended);
        d.EndDialog(5);
    });
    EXPECT_EQ(dialog.Execute(), 5);
}

// Key_Return is the main key and Key_Enter the one on the number pad, and both must press the
// default button. The names become part of the test names, where GoogleTest does not accept spaces
// or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Keys, QtDialogKeyTest,
    ::testing::Values(KeyCase{"ReturnWithoutDefaultButtonIsOk", "TEST_LAYOUT", Qt::Key_Return, 1},
                      KeyCase{"EnterPressesTheDefaultButton", "TEST_DEFAULT", Qt::Key_Enter, 203},
                      KeyCase{"ReturnPressesTheDefaultButton", "TEST_DEFAULT", Qt::Key_Return, 203},
                      KeyCase{"EscapeIsCancel", "TEST_LAYOUT", Qt::Key_Escape, 2}),
    [](const auto& param) { return std::string(param.param.name); });

// A template without a default button turns Return into command 1. A default button that is merely
// disabled must not lead to that fallback, so here no command at all may arrive.
TEST(QtDialogTest, DisabledDefaultButtonSwallowsReturn) {
    ScriptedDialog dialog(Sys(), "TEST_DEFAULT", [](ScriptedDialog& d) {
        d.Host().Enable(203, false);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(d.commands.empty());
        d.EndDialog(4);
    });
    EXPECT_EQ(dialog.Execute(), 4);
}

// The focused button 202 takes precedence over the default button 203, and exactly one command
// comes of the key press, not one for each button.
TEST(QtDialogTest, ReturnOnAFocusedButtonPressesThatButton) {
    ScriptedDialog dialog(Sys(), "TEST_DEFAULT", [](ScriptedDialog& d) {
        QWidget* other = ControlOf(d, 202);
        other->setFocus();
        QTest::keyClick(other, Qt::Key_Return);
        ASSERT_EQ(d.commands.size(), 1u);
        EXPECT_EQ(d.commands[0], std::make_pair(202, 0));
        d.EndDialog(3);
    });
    EXPECT_EQ(dialog.Execute(), 3);
}

// An edit field, a list box and a push button are here so that F1 can be tried from three kinds of
// control that handle keys differently.
constexpr ControlTemplate kHelpControls[] = {
    {Control::Edit, 501, "", 4, 4, 60, 12, st::kTabStop},
    {Control::ListBox, 502, "", 4, 20, 60, 30, st::kTabStop | st::kNotify},
    {Control::PushButton, 1, "&OK", 70, 4, 40, 14, st::kTabStop},
    {Control::PushButton, 503, "&Hilfe", 70, 36, 40, 14, st::kTabStop},
};
constexpr DialogTemplate kHelpDialog{"TEST_HELP", "Hilfe",      0, 0, 120, 56, "System",
                                     10,          kHelpControls};
const resources::Registration registerHelp(kHelpDialog);

// A dialog whose help button counts its presses instead of opening help.
class HelpButtonDialog : public ScriptedDialog {
  public:
    explicit HelpButtonDialog(Script script)
        : ScriptedDialog(testing::Sys(), "TEST_HELP", std::move(script)) {
        // This has to be in the constructor's body: helpFile_ is a member of this class and is
        // initialised after the base class, so it has no value yet while ScriptedDialog is being
        // constructed.
        OnHelpButton(503, helpFile_, 810);
    }
    // Presses of 503 stop here and do not reach ScriptedDialog, which would record them. That is
    // why the test can demand that commands stays empty while helpPresses counts up.
    void Command(int id, int code) override {
        if (id == 503) {
            ++helpPresses;
            return;
        }
        ScriptedDialog::Command(id, code);
    }
    int helpPresses = 0;

  private:
    std::string helpFile_ = "wm.hlp";
};

// F1 presses the help button from whatever control has the focus, as long as
// the button could be pressed; a dialog without one ignores the key.
TEST(QtDialogTest, F1PressesTheHelpButton) {
    HelpButtonDialog dialog([](ScriptedDialog& d) {
        // The script is handed the base type; the cast is valid because this script belongs to a
        // HelpButtonDialog.
        auto& self = static_cast<HelpButtonDialog&>(d);
        d.Host().AddString(502, "eins");
        for (int id : {501, 502, 1}) {
            QWidget* focus = FocusTarget(*HostOf(d).Find(id));
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_F1);
        }
        EXPECT_EQ(self.helpPresses, 3);
        d.Host().Enable(503, false);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        // The button is enabled again before it is hidden, so that the second F1 is ignored on
        // account of the hiding alone. Otherwise the disabled state would still explain it.
        d.Host().Enable(503, true);
        d.Host().Show(503, false);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        EXPECT_EQ(self.helpPresses, 3);
        EXPECT_TRUE(d.commands.empty());
    });
    dialog.Execute();
    // No help button has been named through OnHelpButton for this dialog, so F1 has nothing to
    // press and must not turn into some other command.
    ScriptedDialog plain(Sys(), "TEST_DEFAULT", [](ScriptedDialog& d) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        EXPECT_TRUE(d.commands.empty());
    });
    plain.Execute();
}

TEST(QtDialogTest, CloseBoxAsksCanCloseAndEndsWithCancel) {
    ScriptedDialog dialog(Sys(), "TEST_LAYOUT", [](ScriptedDialog& d) {
        QWidget* top = HostOf(d).Top();
        d.canClose = false;
        top->close();
        EXPECT_TRUE(top->isVisible());  // refused: still open
        d.canClose = true;
        top->close();
        EXPECT_TRUE(HostOf(d).ended);
    });
    EXPECT_EQ(dialog.Execute(), 2);
    // Both attempts arrive as command 2, the refused one as well. The refusal happens after the
    // command has been delivered, not before.
    EXPECT_EQ(dialog.commands, (std::vector<std::pair<int, int>>{{2, 0}, {2, 0}}));
}

TEST(QtDialogTest, ButtonClickNotifiesOnceAndOkEndsThroughTheDefaultHandler) {
    ScriptedDialog dialog(Sys(), "TEST_LAYOUT", [](ScriptedDialog& d) {
        QTest::mouseClick(ControlOf(d, 106), Qt::LeftButton);  // the check box
        EXPECT_TRUE(d.Host().IsChecked(106));
        QTest::mouseClick(ControlOf(d, 1), Qt::LeftButton);
    });
    EXPECT_EQ(dialog.Execute(), 1);
    // One entry per click, in the order of the clicks. The check box reports itself without ending
    // the dialog, while command 1 is recorded and then ends it with its own id as the result.
    EXPECT_EQ(dialog.commands, (std::vector<std::pair<int, int>>{{106, 0}, {1, 0}}));
}

TEST(QtDialogTest, EndingDuringSetupNeverShowsTheDialog) {
    ScriptedDialog dialog(Sys(), "TEST_LAYOUT", [](ScriptedDialog&) {});
    // Set-up runs before the dialog is shown and before the script. Execute has to notice the
    // result that was set here, return it, and still go through OnDestroy once.
    dialog.onSetup = [](ScriptedDialog& d) { d.EndDialog(9); };
    EXPECT_EQ(dialog.Execute(), 9);
    EXPECT_EQ(dialog.destroys, 1);
}

// grab() renders the window together with its children, so the pixel shows the static lying over
// the painted picture. Each call paints afresh and runs onPaint again.
QColor PixelAt(QWidget* top, QPoint p) {
    return top->grab().toImage().pixelColor(p);
}

TEST(QtDialogTest, PaintsBackgroundAndPictureBehindTransparentStatics) {
    ScriptedDialog dialog(Sys(), "TEST_LAYOUT", [](ScriptedDialog& d) {
        QWidget* top = HostOf(d).Top();
        QLabel* label = ControlOf<QLabel>(d, 104);  // right-aligned "rechts"
        const QRect r = label->geometry();
        // Left part of that label holds no text: the red picture shows through.
        EXPECT_EQ(PixelAt(top, r.topLeft() + QPoint(2, 2)), QColor(255, 0, 0));
        // Outside the picture the green brush of the dialog.
        EXPECT_EQ(PixelAt(top, QPoint(top->width() - 3, top->height() - 3)), QColor(0, 255, 0));
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        EXPECT_FALSE(label->autoFillBackground());
        // The opaque static with a yellow brush fills its rectangle.
        QLabel* name = ControlOf<QLabel>(d, 101);
        // QRect::bottomRight is the last pixel inside the rectangle, so one step back from it
        // still lies in the label, well away from the left-aligned text.
        EXPECT_EQ(PixelAt(top, name->geometry().bottomRight() - QPoint(1, 1)), QColor(255, 255, 0));
        d.EndDialog(1);
    });
    // The test for 101 has to come before the general one for statics, or the label would turn
    // transparent like the rest. Leaving handled false gives a control its usual colours, whatever
    // else is in the structure.
    dialog.colors = [](ControlKind kind, int id) {
        ControlColors c;
        c.handled = true;
        if (kind == ControlKind::Dialog) {
            c.brush = SolidBrush(kGreen);
        } else if (kind == ControlKind::Static && id == 101) {
            c.textColor = kBlack;
            c.brush = SolidBrush(kYellow);
        } else if (kind == ControlKind::Static) {
            c.textColor = Rgb(0, 0, 128);
            c.bkMode = BkMode::Transparent;
        } else {
            c.handled = false;
        }
        return c;
    };
    dialog.onPaint = [](Canvas& dc) {
        // A red band under the right-aligned label 104 (x 8.., y 76..84 in units).
        dc.SelectPen(NullPen());
        dc.SelectBrush(SolidBrush(Rgb(255, 0, 0)));
        DialogBase b = SystemBase();
        dc.Rectangle(0, b.Y(70), b.X(60), b.Y(90));
    };
    EXPECT_EQ(dialog.Execute(), 1);
}

TEST(QtDialogTest, TimersArriveUntilKilled) {
    int ticks = 0;
    ScriptedDialog dialog(Sys(), "TEST_LAYOUT",
                          [](ScriptedDialog& d) { EXPECT_TRUE(d.Host().SetTimer(7, 5)); });
    dialog.onTimer = [&](int id) {
        EXPECT_EQ(id, 7);
        // The comparison is with exactly 3, so the timer is killed and the end arranged once. A
        // fourth tick would still raise the counter, and since ticks is read when the delayed call
        // runs, Execute would then return 4.
        if (++ticks == 3) {
            dialog.Host().KillTimer(7);
            // A later tick would count past 3; give it the chance before ending.
            QTimer::singleShot(40, [&] { dialog.EndDialog(ticks); });
        }
    };
    // The script does no more than start the timer. If its return ended the dialog as usual, no
    // tick would have had time to arrive.
    dialog.endAfterScript = false;
    EXPECT_EQ(dialog.Execute(), 3);
}

TEST(QtDialogTest, ModalDialogsNest) {
    ScriptedDialog outer(Sys(), "TEST_LAYOUT", [](ScriptedDialog& d) {
        // The inner dialog runs its own loop within the outer one's script, so the outer Execute
        // stays suspended further down the stack until the inner one has returned.
        ScriptedDialog inner(d, "TEST_DEFAULT", [](ScriptedDialog& i) {
            QWidget* innerTop = HostOf(i).Top();
            EXPECT_EQ(innerTop->parentWidget(), HostOf(*i.Parent()).Top());
            EXPECT_EQ(QApplication::activeModalWidget(), innerTop);
            // TEST_DEFAULT has no cancel button, yet Escape ends the inner dialog with 2, and must
            // end that one alone.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        EXPECT_EQ(inner.Execute(), 2);
        // The outer dialog is still running and usable.
        EXPECT_FALSE(HostOf(d).ended);
        d.Host().SetText(102, "weiter");
        EXPECT_EQ(d.Host().Text(102), "weiter");
        d.EndDialog(11);
    });
    EXPECT_EQ(outer.Execute(), 11);
}

}  // namespace
}  // namespace platform::qt::testing
