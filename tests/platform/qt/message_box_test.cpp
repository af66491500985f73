// Message boxes: German buttons, the answers they give, Escape.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QtTest/QTest>
#include <cstdlib>
#include <set>

#include "test_support.h"

namespace platform::qt::testing {
namespace {

// Each test opens a real message box through Sys().MessageBox, which returns only once the box has
// been answered. The callback that reads and answers the box is therefore handed to WhenShown
// beforehand and runs while the box is open. What it sees is either checked on the spot or stored
// in locals that are compared after the call returns. Three groups of cases cover the answer for a
// button or Escape, the answer for keys sent to the focused widget, and the box's layout.
struct BoxCase {
    const char* name;
    // A button set, optionally combined with kMbIconExclamation; that flag also decides whether an
    // icon is expected.
    unsigned style;
    const char* press;  // button text, or nullptr for the Escape key
    int answer;
    // Compared as sorted lists, so a missing, extra or doubled button fails the case, but the
    // order on screen does not matter.
    std::vector<std::string> buttons;
};

class QtMessageBoxTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(QtMessageBoxTest, AnswersByTheButtonPressed) {
    const BoxCase& c = GetParam();
    std::vector<std::string> seen;
    QString caption;
    QString text;
    bool warning = false;
    // Has to come before MessageBox, which blocks. The lambda writes to the locals above by
    // reference, and they outlive it because the box is answered before this function ends.
    WhenShown([&] {
        const ShownBox shown = ShownMessageBox();
        QWidget* box = shown.box;
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        text = shown.text->text();
        // A label without a picture counts as no icon.
        warning = shown.icon != nullptr && !shown.icon->pixmap().isNull();
        // Stays null for an Escape case and also when no button carries the wanted text.
        QAbstractButton* target = nullptr;
        for (QAbstractButton* button : shown.buttons) {
            seen.push_back(button->text().toStdString());
            if (c.press != nullptr && button->text() == QString::fromUtf8(c.press)) target = button;
        }
        // A missing button is reported but Escape is still sent, so that the box closes and
        // MessageBox can return. The message is streamed only on failure, so a null press is never
        // printed.
        if (c.press == nullptr || target == nullptr) {
            EXPECT_TRUE(c.press == nullptr) << "no button " << c.press;
            QTest::keyClick(box, Qt::Key_Escape);
        } else {
            target->click();
        }
    });
    const int answer = Sys().MessageBox(nullptr, "Die Ergebnisse wurden noch nicht gesichert.",
                                        "Zuerst sichern?", c.style);
    EXPECT_EQ(answer, c.answer);
    std::sort(seen.begin(), seen.end());
    std::vector<std::string> expected = c.buttons;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(caption, QString::fromUtf8("Zuerst sichern?"));
    EXPECT_EQ(text, QString::fromUtf8("Die Ergebnisse wurden noch nicht gesichert."));
    // Checked both ways: an icon that was not asked for fails as much as a missing one.
    EXPECT_EQ(warning, (c.style & kMbIconExclamation) != 0);
}

// The ampersand belongs to the text a button returns and marks its mnemonic, so the press strings
// in the cases must carry it too.
const std::vector<std::string> kOk = {"&OK"};
const std::vector<std::string> kOkCancel = {"&OK", "&Abbrechen"};
const std::vector<std::string> kYesNo = {"&Ja", "&Nein"};
const std::vector<std::string> kYesNoCancel = {"&Ja", "&Nein", "&Abbrechen"};

// Escape gives Cancel where there is such a button, No in a box with only Yes and No, and OK in a
// box with only OK.
INSTANTIATE_TEST_SUITE_P(
    Answers, QtMessageBoxTest,
    ::testing::Values(
        BoxCase{"OkIsOne", kMbOk, "&OK", kIdOk, kOk},
        BoxCase{"EscapeOnOkIsOk", kMbOk | kMbIconExclamation, nullptr, kIdOk, kOk},
        BoxCase{"OkOfOkCancel", kMbOkCancel, "&OK", kIdOk, kOkCancel},
        BoxCase{"CancelOfOkCancel", kMbOkCancel, "&Abbrechen", kIdCancel, kOkCancel},
        BoxCase{"EscapeOnOkCancelIsCancel", kMbOkCancel, nullptr, kIdCancel, kOkCancel},
        BoxCase{"YesIsSix", kMbYesNo, "&Ja", kIdYes, kYesNo},
        BoxCase{"NoIsSeven", kMbYesNo, "&Nein", kIdNo, kYesNo},
        BoxCase{"EscapeOnYesNoIsNo", kMbYesNo, nullptr, kIdNo, kYesNo},
        BoxCase{"YesOfThree", kMbYesNoCancel, "&Ja", kIdYes, kYesNoCancel},
        BoxCase{"NoOfThree", kMbYesNoCancel, "&Nein", kIdNo, kYesNoCancel},
        BoxCase{"CancelOfThree", kMbYesNoCancel, "&Abbrechen", kIdCancel, kYesNoCancel},
        BoxCase{"EscapeOnThreeIsCancel", kMbYesNoCancel | kMbIconExclamation, nullptr, kIdCancel,
                kYesNoCancel}),
    [](const auto& param) { return std::string(param.param.name); });

// A button's mnemonic answers with it, with Alt and without.
TEST(QtMessageBoxKeysTest, MnemonicsAnswer) {
    struct Press {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        unsigned style;
        int answer;
    };
    // The keys are the marked letters of the German texts: J for "&Ja", N for "&Nein", A for
    // "&Abbrechen", O for "&OK". N is sent without Alt, the others with it.
    for (const Press& p : {Press{Qt::Key_J, Qt::AltModifier, kMbYesNo, kIdYes},
                           Press{Qt::Key_N, Qt::NoModifier, kMbYesNo, kIdNo},
                           Press{Qt::Key_A, Qt::AltModifier, kMbYesNoCancel, kIdCancel},
                           Press{Qt::Key_O, Qt::AltModifier, kMbOkCancel, kIdOk}}) {
        SCOPED_TRACE(p.answer);
        WhenShown([&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            QTest::keyClick(QApplication::focusWidget(), p.key, p.modifiers);
            // animateClick answers a moment later; a box still open fails the case.
            QTimer::singleShot(500, box, [box] {
                if (box->isVisible()) QTest::keyClick(box, Qt::Key_Escape);
            });
        });
        EXPECT_EQ(Sys().MessageBox(nullptr, "Text", "Titel", p.style), p.answer);
    }
}

// Return answers with the button that has the focus: the first one at the
// start, the next after Tab.
TEST(QtMessageBoxKeysTest, ReturnPressesTheFocusedButton) {
    struct Press {
        int tabs;
        unsigned style;
        int answer;
    };
    // With one Tab the focus goes from "&Ja" to "&Nein", so Return answers kIdNo; with none it
    // answers kIdYes.
    for (const Press& p : {Press{0, kMbYesNoCancel, kIdYes}, Press{1, kMbYesNoCancel, kIdNo},
                           Press{0, kMbOkCancel, kIdOk}, Press{1, kMbOkCancel, kIdCancel}}) {
        SCOPED_TRACE(p.answer);
        WhenShown([&] {
            // The focused widget is looked up anew for each key, because a Tab moves the focus.
            for (int i = 0; i < p.tabs; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        EXPECT_EQ(Sys().MessageBox(nullptr, "Text", "Titel", p.style), p.answer);
    }
}

// The box's look: as wide as its caption, the text at the margin unless an icon
// stands before it, and every button reachable by its own mnemonic.
struct LookCase {
    const char* name;
    unsigned style;
    const char* caption;
    const char* text;
};

class QtMessageBoxLookTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(QtMessageBoxLookTest, FitsItsCaptionIndentsOnlyForAnIconAndMarksEveryButton) {
    const LookCase& c = GetParam();
    const bool icon = (c.style & kMbIconExclamation) != 0;
    WhenShown([&] {
        const ShownBox shown = ShownMessageBox();
        QWidget* box = shown.box;
        ASSERT_NE(box, nullptr);
        // With the variable set, every case leaves a picture named after it, such as
        // box_WithIcon.png; nothing is checked against it.
        if (const char* dir = std::getenv("TW_SCREENSHOT_DIR")) {
            box->grab().save(QString::fromUtf8(dir) + QStringLiteral("/box_%1.png").arg(c.name));
        }
        // The caption is measured in the bold form of the box's font, which sets the least width
        // even when the text is as short as "Weiter?".
        QFont bold = box->font();
        bold.setBold(true);
        EXPECT_GE(box->width(), QFontMetrics(bold).horizontalAdvance(box->windowTitle()));
        QLabel* label = shown.text;
        ASSERT_NE(label, nullptr);
        // Where the letters begin, not the label: its indent and left margin are added to its
        // position.
        const int textLeft =
            label->geometry().left() + label->indent() + label->contentsMargins().left();
        // With an icon the text has to start further right than the picture is wide; without one
        // it has to start within two line heights of the left edge.
        if (icon) {
            ASSERT_NE(shown.icon, nullptr);
            EXPECT_GT(textLeft, shown.icon->pixmap().width());
        } else {
            EXPECT_LT(textLeft, 2 * box->fontMetrics().height()) << textLeft;
        }
        // Letters already taken in this box. They are stored in lower case, so "&A" and "&a" would
        // clash, and insert reports a repeat through second.
        std::set<QChar> keys;
        for (QAbstractButton* button : shown.buttons) {
            const QString text = button->text();
            const qsizetype amp = text.indexOf(QLatin1Char('&'));
            // Has to hold before text[amp + 1] is read, since indexOf gives -1 when there is no
            // ampersand.
            ASSERT_GE(amp, 0) << text.toStdString();
            EXPECT_TRUE(keys.insert(text[amp + 1].toLower()).second) << text.toStdString();
        }
        QTest::keyClick(box, Qt::Key_Escape);
    });
    // The answer is ignored; Escape only serves to end the box.
    Sys().MessageBox(nullptr, c.text, c.caption, c.style);
}

// Only WithIcon sets the icon flag, so it alone takes the icon branch; the others check that the
// text stays at the margin.
INSTANTIATE_TEST_SUITE_P(
    Looks, QtMessageBoxLookTest,
    ::testing::Values(
        LookCase{"LongCaptionShortText", kMbOkCancel, "Warnung vor Ergebnisveränderung", "Weiter?"},
        LookCase{"CaptionOfResultEntry", kMbYesNo, "Ergebniseingabe", "2 : 1 ?"},
        LookCase{"ThreeButtons", kMbYesNoCancel, "Zuerst sichern?",
                 "Die Ergebnisse wurden noch nicht gesichert."},
        LookCase{"LinesEndInCrLf", kMbOk, "Gruppe B",
                 "In dieser Gruppe wurden die Ränge von Ihnen\r\ngesetzt. Es wird keine "
                 "Neuberechnung durchgeführt."},
        LookCase{"WithIcon", kMbOk | kMbIconExclamation,
                 "/ein/langer/Pfad/zum/Programm/HANDBUCH.WRI",
                 "Fehler beim Ausführen von WRITE.EXE (DOS-Fehler 2).\nSie können die Datei "
                 "aber auch mit WORD für WINDOWS\nausdrucken."}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace platform::qt::testing
