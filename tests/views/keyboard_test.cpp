// The dialogs on the desktop backend used by keyboard alone, keys sent
// offscreen as the user types them: the time-zone choice by typing a place and
// Return, the converter's two lists by the arrow keys and a letter, and the
// result entry, whose refusals for a missing field put the focus on it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <string>
#include <utility>

#include "platform/qt/qt_host.h"
#include "platform/qt/qt_services.h"
#include "resources/dialogs/message_box.h"
#include "resources/dialogs/wmuu01_spiele_alle_info.h"
#include "resources/dialogs/wmuu091_window_zeit_umrechnung.h"
#include "resources/dialogs/wmuu092_window_zeitzone_setzen.h"
#include "tests/views/tournament_1994.h"
#include "views/match_info_dialog.h"
#include "views/time_converter_dialog.h"
#include "views/time_zone_dialog.h"

namespace {

using platform::qt::QtServices;
using platform::qt::QtWindowHost;

QtServices& Services() {
    static int argc = 1;
    static char name[] = "keyboard_test";
    static char* argv[] = {name, nullptr};
    // Lives to the end of the program; the application object must outlast every test.
    static QtServices* services = new QtServices(argc, argv);
    return *services;
}

QtWindowHost& HostOf(const platform::Window& window) {
    return dynamic_cast<QtWindowHost&>(window.Host());
}

QWidget* FocusOf(const platform::Window& window, int id) {
    return platform::qt::FocusTarget(*HostOf(window).Find(id));
}

// Runs keys once the dialog is on screen; a failed check ends it by Escape.
void WhenShown(platform::Dialog& dialog, std::function<void()> keys) {
    QTimer::singleShot(0, [&dialog, keys = std::move(keys)] {
        QTimer::singleShot(0, [&dialog, keys] {
            keys();
            if (::testing::Test::HasFailure() && dialog.IsRealised() && !HostOf(dialog).ended) {
                dialog.EndDialog(-99);
            }
        });
    });
}

void Key(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
}

void Type(const char* text) {
    QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(text));
}

// A message box that is about to open: its caption and text, answered by
// Return (its default button) once it is on screen.
struct Box {
    std::string caption;
    std::string text;
};
void AnswerBoxOnScreen(Box& seen) {
    namespace id = resources::ids::message_box;
    QWidget* modal = QApplication::activeModalWidget();
    auto* text = modal != nullptr
                     ? modal->findChild<QLabel*>(QStringLiteral("control_%1").arg(id::kText))
                     : nullptr;
    if (text == nullptr) {
        QTimer::singleShot(5, [&seen] { AnswerBoxOnScreen(seen); });
        return;
    }
    seen = {modal->windowTitle().toStdString(), text->text().toStdString()};
    QTest::keyClick(modal, Qt::Key_Return);
}
void AnswerNextBoxByReturn(Box& seen) {
    QTimer::singleShot(0, [&seen] { AnswerBoxOnScreen(seen); });
}

// The user types a place into the combo box and presses Return: the list has
// followed every key, and "&OK" asks about the place typed. The arrow keys in
// the field went through the list and back before.
TEST(Keyboard, ZoneChosenByTypingThePlaceAndReturn) {
    namespace id = resources::ids::wmuu092;
    views::Session session;
    session.referencePlace = 10;  // Deutschland
    platform::FrameWindow frame(Services(), "Test", 0, "");
    views::TimeZoneDialog dialog(frame, session);
    Box box;
    WhenShown(dialog, [&] {
        platform::WindowHost& h = dialog.Host();
        ASSERT_EQ(QApplication::focusWidget(), FocusOf(dialog, id::kPlaces));
        Type("USA (New York)");  // over the selected "Deutschland"
        EXPECT_EQ(h.Text(id::kPlaces), "USA (New York)");
        const int newYork = h.CurSel(id::kPlaces);
        EXPECT_EQ(h.RowText(id::kPlaces, newYork), "USA (New York)");
        Key(Qt::Key_Down);
        EXPECT_EQ(h.CurSel(id::kPlaces), newYork + 1);
        EXPECT_EQ(h.Text(id::kPlaces), h.RowText(id::kPlaces, newYork + 1));
        Key(Qt::Key_Up);
        EXPECT_EQ(h.Text(id::kPlaces), "USA (New York)");
        AnswerNextBoxByReturn(box);
        Key(Qt::Key_Return);
    });
    EXPECT_EQ(dialog.Execute(), platform::kIdOk);
    EXPECT_EQ(box.caption, "Wechsel der Bezugszeitzone");
    EXPECT_NE(box.text.find("USA (New York)"), std::string::npos) << box.text;
    EXPECT_EQ(std::string(session.tournament.Schedule().PlaceAt(session.referencePlace).name),
              "USA (New York)");
    EXPECT_EQ(session.referenceOffsetHours, 0);
}

// The converter's lists: the arrow keys and a first letter move the from-place
// and the result follows; Tab reaches the scroll bars, whose arrows set the
// time, then the to-place; End takes the last place,
// and Escape closes with it kept.
TEST(Keyboard, ConverterListsByArrowsLettersAndEnd) {
    namespace id = resources::ids::wmuu091;
    views::Session session;
    session.referencePlace = 10;  // Deutschland, +6
    session.converterPlace = 49;  // USA (New York)
    platform::FrameWindow frame(Services(), "Test", 0, "");
    views::TimeConverterDialog dialog(frame, session);
    int lastPlace = -1;
    WhenShown(dialog, [&] {
        platform::WindowHost& h = dialog.Host();
        ASSERT_EQ(QApplication::focusWidget(), FocusOf(dialog, id::kFromPlaces));
        const std::string before = h.Text(id::kResultTime);
        Key(Qt::Key_Up);
        EXPECT_EQ(h.RowText(id::kFromPlaces, h.CurSel(id::kFromPlaces)), "Bulgarien");  // +7
        EXPECT_NE(h.Text(id::kResultTime), before);
        Type("J");
        EXPECT_EQ(h.RowText(id::kFromPlaces, h.CurSel(id::kFromPlaces)), "Japan");
        // The hour's scroll bar comes next, and its arrow keys set the hour.
        Key(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), FocusOf(dialog, id::kHourScroll));
        const std::string hour = h.Text(id::kFromHour);
        Key(Qt::Key_Up);
        EXPECT_EQ(std::stoi(h.Text(id::kFromHour)), (std::stoi(hour) + 1) % 24);
        Key(Qt::Key_Tab);
        Key(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), FocusOf(dialog, id::kToPlaces));
        Key(Qt::Key_End);
        lastPlace = h.Count(id::kToPlaces) - 1;
        EXPECT_EQ(h.CurSel(id::kToPlaces), lastPlace);
        Key(Qt::Key_Escape);
    });
    dialog.Execute();
    EXPECT_GT(lastPlace, 49);
    EXPECT_EQ(session.converterPlace, lastPlace);
}

// Each refusal for a missing field leaves the focus on that field, so that the
// user types the missing number at once.
TEST(Keyboard, MissingEntryPutsTheFocusOnTheMissingField) {
    namespace id = resources::ids::wmuu01;
    struct Case {
        const char* name;
        int match;
        std::pair<int, const char*> filled[3];
        int focus;
    };
    const Case cases[] = {
        {"second goals missing", 1, {{id::kGoals1, "2"}}, id::kGoals2},
        {"first goals missing", 1, {{id::kGoals2, "1"}}, id::kGoals1},
        {"shoot-out without score", 37, {{id::kPenalties2, "3"}}, id::kGoals1},
        {"second shoot-out missing",
         37,
         {{id::kGoals1, "1"}, {id::kGoals2, "1"}, {id::kPenalties1, "4"}},
         id::kPenalties2},
        {"no shoot-out after a draw",
         37,
         {{id::kGoals1, "1"}, {id::kGoals2, "1"}},
         id::kPenalties1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        views::Session session;
        // The group stage played for the round of 16, match 1 left open.
        if (c.match > 36) views::testing::Play1994(session.tournament, 36);
        platform::FrameWindow frame(Services(), "Test", 0, "");
        views::MatchInfoDialog dialog(frame, session, c.match);
        Box box;
        bool onTheField = false;
        WhenShown(dialog, [&] {
            for (const auto& [field, text] : c.filled) {
                if (text == nullptr) continue;
                FocusOf(dialog, field)->setFocus();
                static_cast<QLineEdit*>(FocusOf(dialog, field))->selectAll();
                Type(text);
            }
            FocusOf(dialog, id::kGoals1)->setFocus();
            AnswerNextBoxByReturn(box);
            Key(Qt::Key_Return);
            QApplication::processEvents();
            onTheField = QApplication::focusWidget() == FocusOf(dialog, c.focus);
            Key(Qt::Key_Escape);
        });
        dialog.Execute();
        EXPECT_NE(box.caption.find("Fehlende"), std::string::npos) << box.caption;
        EXPECT_TRUE(onTheField);
    }
}

}  // namespace

// The application object lives to the end, and with it the font library's
// little memory; the leak checker of the sanitizer build is told so.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
