// The final-rounds bracket and the teams dialog on the desktop backend,
// offscreen, in the program's own fonts: at the template's size and at
// 1920 × 1080 every team text ends before the line that joins its match, the
// champions stay inside the window and nothing painted runs under a button;
// the mouse over a match opens the info line, the mouse on the line closes it.
// Each run leaves its pictures in the build folder to look at.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/qt_host.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/text_child.h"
#include "resources/dialogs/wmuu04_teilnehmer_laender.h"
#include "tests/views/flag_dir.h"
#include "tests/views/tournament_1994.h"
#include "views/final_rounds_dialog.h"
#include "views/teams_dialog.h"

namespace {

using platform::qt::QtServices;
using platform::qt::QtWindowHost;

QtServices& Services() {
    static int argc = 1;
    static char name[] = "bracket_render_test";
    static char* argv[] = {name, nullptr};
    // Lives to the end of the program: the application object must outlast
    // every test and the input devices the mouse events made.
    static QtServices* services = new QtServices(argc, argv);
    return *services;
}

QtWindowHost& HostOf(const platform::Window& w) {
    return dynamic_cast<QtWindowHost&>(w.Host());
}

void SaveAs(const QImage& image, const std::string& name) {
    image.save(QString::fromStdString(std::string(TW_BINARY_DIR) + "/" + name + ".png"));
}

// The info lines shown over a window (the widget class has no meta-object of its own).
std::vector<platform::qt::TextChildWidget*> InfoLines(QWidget* top) {
    std::vector<platform::qt::TextChildWidget*> lines;
    for (QWidget* w : top->findChildren<QWidget*>()) {
        auto* line = dynamic_cast<platform::qt::TextChildWidget*>(w);
        if (line != nullptr && !line->isHidden()) lines.push_back(line);
    }
    return lines;
}

void Move(QWidget* widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Runs the dialog, calls look once it is shown at the given client size
// (0 × 0: as the template makes it) and closes it.
void WhileShown(platform::Dialog& dialog, QSize size, const std::function<void(QWidget*)>& look) {
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            QWidget* top = HostOf(dialog).Top();
            if (!size.isEmpty()) top->resize(size);
            QApplication::processEvents();
            // Painted once at this size, as the window system would before the user looks.
            top->repaint();
            look(top);
            dialog.EndDialog(platform::kIdCancel);
        });
    });
    dialog.Execute();
}

struct BracketLook {
    QImage image;
    views::BracketBoxes boxes{};
    std::vector<QRect> buttons;
    QRect client;
    int champions = 0;  // the right end of the widest champion's text
};

BracketLook RenderBracket(views::Session& session, QSize size, const std::string& png) {
    BracketLook out;
    platform::FrameWindow frame(Services(), "Test", 0, "");
    views::FinalRoundsDialog dialog(frame, session);
    WhileShown(dialog, size, [&](QWidget* top) {
        out.image = top->grab().toImage().convertToFormat(QImage::Format_RGB32);
        out.boxes = dialog.Boxes();
        out.client = top->rect();
        for (QPushButton* b : top->findChildren<QPushButton*>())
            out.buttons.push_back(b->geometry());
        // Champion, runner-up and third stand one column right of the final.
        const views::BracketBox& final = out.boxes[14];
        const int w = static_cast<int>(std::lround(out.client.width() * 6 / 7 / 4.8));
        const int xc = final.rect.left + w + w / 9;
        const QFontMetrics metrics(top->font());
        for (const char* text : {"Weltmeister:", "Zweiter:", "Dritter:", "..................",
                                 "Brasilien", "Italien", "Schweden"}) {
            out.champions = std::max(out.champions, xc + metrics.horizontalAdvance(text));
        }
        SaveAs(out.image, png);
    });
    return out;
}

void CheckBracket(const BracketLook& look) {
    ASSERT_FALSE(look.image.isNull());
    const int right = look.client.width() * 6 / 7;
    const int w = static_cast<int>(std::lround(right / 4.8));
    for (int k = 0; k < views::kBracketBoxCount; ++k) {
        const views::BracketBox& box = look.boxes[static_cast<std::size_t>(k)];
        ASSERT_EQ(box.match, views::kBracketOrder[static_cast<std::size_t>(k)]);
        // Every text of the match ends before its joining line at x + w.
        EXPECT_LT(box.rect.right, box.rect.left + w) << "match " << box.match;
        EXPECT_GE(box.rect.top, 0) << "match " << box.match;
        EXPECT_LE(box.rect.bottom, look.client.height() - 25) << "match " << box.match;
        // The frame around it stays clear of the buttons.
        const QRect framed(box.rect.left - 5, box.rect.top - 5, box.rect.right - box.rect.left + 11,
                           box.rect.bottom - box.rect.top + 11);
        for (const QRect& b : look.buttons) {
            EXPECT_FALSE(framed.intersects(b)) << "match " << box.match;
        }
    }
    // The first-round boxes of one column do not touch each other.
    for (int k = 0; k + 1 < 8; ++k) {
        EXPECT_LT(look.boxes[static_cast<std::size_t>(k)].rect.bottom,
                  look.boxes[static_cast<std::size_t>(k) + 1].rect.top);
    }
    EXPECT_LT(look.champions, look.client.width());
}

TEST(BracketRender, EmptyAndPlayedAtTwoSizes) {
    views::Session empty;
    views::Session played;
    views::testing::Play1994(played.tournament);
    ASSERT_EQ(views::KnockoutWinner(played.tournament.Schedule().MatchAt(52)), 5);  // Brasilien
    for (const QSize size : {QSize(), QSize(1920, 1080)}) {
        const std::string suffix = size.isEmpty() ? "default" : "1920";
        SCOPED_TRACE(suffix);
        const BracketLook a = RenderBracket(empty, size, "bracket_empty_" + suffix);
        CheckBracket(a);
        const BracketLook b = RenderBracket(played, size, "bracket_1994_" + suffix);
        CheckBracket(b);
        if (!size.isEmpty()) {
            EXPECT_EQ(b.client.size(), size);
        }
    }
}

TEST(BracketRender, InfoLineOpensOverAMatchAndClosesOnItself) {
    views::Session session;
    platform::FrameWindow frame(Services(), "Test", 0, "");
    views::FinalRoundsDialog dialog(frame, session);
    WhileShown(dialog, QSize(), [&](QWidget* top) {
        const views::BracketBox box = dialog.Boxes()[0];
        Move(top, QPoint(box.rect.left + 2, box.rect.top + 2));
        const auto lines = InfoLines(top);
        ASSERT_EQ(lines.size(), 1u);
        platform::qt::TextChildWidget* line = lines.front();
        EXPECT_TRUE(line->isVisible());
        EXPECT_EQ(line->geometry(), QRect(5, top->height() - 30, top->width() - 10, 25));
        const QLabel* text = line->findChild<QLabel*>();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text().toStdString(), dialog.InfoLine()->Text());
        EXPECT_EQ(text->text().left(9), QStringLiteral("Spiel 40:"));
        top->repaint();
        const QImage image = top->grab().toImage().convertToFormat(QImage::Format_RGB32);
        SaveAs(image, "bracket_info_line");
        // The frame: three pixels of black around the line two inside the inflated box.
        const platform::Rect& h = dialog.Highlight();
        const int middle = (h.top + h.bottom) / 2;
        EXPECT_EQ(image.pixel(h.left + 1, middle), qRgb(0, 0, 0));
        EXPECT_EQ(image.pixel(h.left + 3, middle), qRgb(0, 0, 0));
        EXPECT_EQ(image.pixel(h.left + 5, middle), qRgb(0, 255, 0));
        // The line itself is green with the text on it.
        EXPECT_EQ(image.pixel(line->x() + line->width() - 2, line->y() + 2), qRgb(0, 255, 0));
        // The mouse on the line leaves the match.
        Move(line, QPoint(20, 10));
        EXPECT_EQ(dialog.InfoLine(), nullptr);
        EXPECT_TRUE(InfoLines(top).empty());
    });
}

TEST(TeamsRender, CyanWithTheFlagInItsArea) {
    const auto colour = [](int team) { return platform::Rgb(10 * team, 0, 200); };
    std::vector<int> teams;
    for (int t = 1; t <= model::kTeamCount; ++t) teams.push_back(t);
    views::testing::FlagDir flags(teams, colour);
    views::Session session;
    session.programDir = flags.Dir();
    session.currentTeam = 24;
    platform::FrameWindow frame(Services(), "Test", 0, "");
    views::TeamsDialog dialog(frame, session);
    WhileShown(dialog, QSize(), [&](QWidget* top) {
        const QImage image = top->grab().toImage().convertToFormat(QImage::Format_RGB32);
        SaveAs(image, "teams_dialog");
        const platform::Rect& f = dialog.FlagRect();
        EXPECT_EQ(image.pixel(2, top->height() - 2), qRgb(0, 255, 255));
        // The flag keeps its proportions, so it fills the width and is centred in height.
        EXPECT_EQ(image.pixel((f.left + f.right) / 2, (f.top + f.bottom) / 2),
                  QColor(240, 0, 200).rgb());
        EXPECT_EQ(image.pixel(f.left + 3, (f.top + f.bottom) / 2), QColor(240, 0, 200).rgb());
        // Texts fit their labels.
        for (QLabel* label : top->findChildren<QLabel*>()) {
            if (!label->isVisible()) continue;
            const QFontMetrics m(label->font());
            const QRect needed =
                m.boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, label->text());
            EXPECT_LE(needed.height(), label->height() + 2) << label->text().toStdString();
        }
    });
    EXPECT_EQ(session.currentTeam, 24);
}

// The list starts two rows above the current team, as far as the last page
// stays full: Deutschland (team 9) is the third row shown.
TEST(TeamsRender, ListStartsTwoRowsAboveTheCurrentTeam) {
    namespace id = resources::ids::wmuu04;
    struct Case {
        int team;
        int top;  // -1: the last page, full
    };
    for (const Case c : {Case{9, 6}, Case{1, 0}, Case{3, 0}, Case{24, -1}}) {
        SCOPED_TRACE("team " + std::to_string(c.team));
        views::Session session;
        session.currentTeam = c.team;
        platform::FrameWindow frame(Services(), "Test", 0, "");
        views::TeamsDialog dialog(frame, session);
        WhileShown(dialog, QSize(), [&](QWidget* top) {
            (void)top;
            const platform::qt::ControlEntry* entry = HostOf(dialog).Find(id::kTeams);
            ASSERT_NE(entry, nullptr);
            QListWidget* list = entry->list;
            const int shown =
                list->viewport()->height() / list->visualItemRect(list->item(0)).height();
            const int expected = c.top >= 0 ? c.top : model::kTeamCount - shown;
            EXPECT_EQ(list->itemAt(QPoint(2, 2)), list->item(expected));
            EXPECT_EQ(HostOf(dialog).TopIndex(id::kTeams), expected);
            EXPECT_EQ(HostOf(dialog).CurSel(id::kTeams), c.team - 1);
            EXPECT_TRUE(
                list->viewport()->rect().contains(list->visualItemRect(list->item(c.team - 1))));
        });
    }
}

// Every team's own flag from the program directory: something other than the
// cyan background is drawn in the flag area, and nothing outside it.
TEST(TeamsRender, EveryFlagIsDrawn) {
    views::Session session;
    session.programDir = std::string(TW_APP_DIR) + "/";
    for (int team = 1; team <= model::kTeamCount; ++team) {
        session.currentTeam = team;
        platform::FrameWindow frame(Services(), "Test", 0, "");
        views::TeamsDialog dialog(frame, session);
        WhileShown(dialog, QSize(), [&](QWidget* top) {
            const QImage image = top->grab().toImage().convertToFormat(QImage::Format_RGB32);
            if (team == 9) SaveAs(image, "teams_dialog_deutschland");
            const platform::Rect& f = dialog.FlagRect();
            int drawn = 0;
            for (int y = f.top; y < f.bottom; y += 4) {
                for (int x = f.left; x < f.right; x += 4) {
                    if (image.pixel(x, y) != qRgb(0, 255, 255)) ++drawn;
                }
            }
            EXPECT_GT(drawn, 100) << "team " << team;
            EXPECT_EQ(image.pixel(f.left - 2, f.bottom + 2), qRgb(0, 255, 255)) << "team " << team;
        });
    }
}

}  // namespace

// The application object lives to the end, and with it the font library's
// little memory; the leak checker of the sanitizer build is told so.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
