// The groups overview, the group dialog and the lots dialog on the desktop
// backend, rendered offscreen: every text fits its control, the columns of
// the tables stand under their headings, and no column of a row runs into
// the next, long team names included. Each dialog leaves a picture in the
// build folder (and in TW_SCREENSHOT_DIR when that is set) to look at.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/list_rows.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_services.h"
#include "resources/dialogs/wmuu03_gruppen_alle.h"
#include "resources/dialogs/wmuu05_spiele_einer_gruppe.h"
#include "resources/dialogs/wmuu10_losen_in_gruppe.h"
#include "tests/views/tournament_1994.h"
#include "views/group_dialog.h"
#include "views/group_lots_dialog.h"
#include "views/groups_overview_dialog.h"

namespace {

using platform::qt::ControlEntry;
using platform::qt::QtServices;
using platform::qt::QtWindowHost;

// The desktop backend for one test: it goes before the program's statics do,
// which the input devices of the key events need.
struct Desktop {
    int argc = 1;
    char name[18] = "group_render_test";
    char* argv[2] = {name, nullptr};
    QtServices services{argc, argv};
};

void Keep(const QImage& image, std::string name) {
    // The run under other fonts keeps its own pictures.
    if (std::getenv("FONTCONFIG_FILE") != nullptr) name += "_other_fonts";
    image.save(QString::fromStdString(std::string(TW_BINARY_DIR "/") + name + ".png"));
    if (const char* dir = std::getenv("TW_SCREENSHOT_DIR")) {
        image.save(QString::fromUtf8(dir) + "/" + QString::fromStdString(name) + ".png");
    }
}

// Runs the dialog until it is shown, lets the check look at it, keeps its
// picture and ends it.
void Render(platform::Dialog& dialog, const std::string& name,
            const std::function<void(QtWindowHost&)>& check) {
    bool rendered = false;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            auto& host = dynamic_cast<QtWindowHost&>(dialog.Host());
            Keep(host.Top()->grab().toImage(), name);
            check(host);
            rendered = true;
            dialog.EndDialog(platform::kIdCancel);
        });
    });
    dialog.Execute();
    EXPECT_TRUE(rendered);
}

// Labels and buttons show their whole text.
void TextsFit(QtWindowHost& host) {
    for (const ControlEntry& c : host.Controls()) {
        if (c.widget == nullptr || !c.widget->isVisible()) continue;
        QString text;
        int room = c.widget->width();
        if (auto* label = qobject_cast<QLabel*>(c.widget)) {
            text = label->text();
        } else if (auto* button = qobject_cast<QPushButton*>(c.widget)) {
            text = button->text();
            room -= 4;  // the button's frame
        } else {
            continue;
        }
        const QFontMetrics metrics(c.widget->font());
        const int needed =
            metrics.boundingRect(QRect(0, 0, 10000, 10000), Qt::TextShowMnemonic, text).width();
        EXPECT_LE(needed, room) << c.id << " \"" << text.toStdString() << "\"";
    }
}

// Every piece of every row ends before the next one starts, and the last one
// within the visible width of the list.
void RowsFit(const ControlEntry& c) {
    ASSERT_NE(c.list, nullptr);
    ASSERT_NE(c.rowDelegate, nullptr);
    const QFontMetrics metrics(c.list->font());
    const int width = c.list->viewport()->width();
    for (int i = 0; i < c.list->count(); ++i) {
        const QString row = c.list->item(i)->text();
        const QStringList pieces = row.split(QLatin1Char('\t'));
        const std::vector<int> starts = c.rowDelegate->PieceOffsets(row, metrics);
        for (qsizetype p = 0; p < pieces.size(); ++p) {
            const int end =
                starts[static_cast<std::size_t>(p)] + metrics.horizontalAdvance(pieces[p]);
            const int limit =
                p + 1 < pieces.size() ? starts[static_cast<std::size_t>(p) + 1] - 2 : width;
            EXPECT_LE(end, limit) << c.id << " row " << i << " piece " << p << " \""
                                  << pieces[p].toStdString() << "\"";
        }
    }
}

// The left edge of a row's piece in the dialog's coordinates.
int PieceLeft(const ControlEntry& c, int row, int piece) {
    const QFontMetrics metrics(c.list->font());
    const QString text = c.list->item(row)->text();
    const int offset = c.rowDelegate->PieceOffsets(text, metrics)[static_cast<std::size_t>(piece)];
    return c.list->viewport()->mapTo(c.list->window(), QPoint(offset, 0)).x();
}

// The left edge of a piece's text: a number is right-aligned in two places,
// so a one-digit number begins after its blank.
int TextLeft(const ControlEntry& c, int row, int piece) {
    const QFontMetrics metrics(c.list->font());
    const QString text = c.list->item(row)->text().section(QLatin1Char('\t'), piece, piece);
    int lead = 0;
    for (QChar ch : text) {
        if (ch != QLatin1Char(' ')) break;
        lead += metrics.horizontalAdvance(ch);
    }
    return PieceLeft(c, row, piece) + lead;
}

QRect LabelText(const QLabel* label) {
    const QRect r = label->contentsRect();
    const QPoint origin = label->mapTo(label->window(), r.topLeft());
    return {origin, r.size()};
}

TEST(GroupRender, Overview) {
    views::Session session;
    Desktop desktop;
    platform::FrameWindow frame(desktop.services, "Test", 0, "");
    views::GroupsOverviewDialog dialog(frame, session);
    Render(dialog, "groups_overview", [](QtWindowHost& host) {
        TextsFit(host);
        for (int g = 1; g <= model::kGroupCount; ++g) {
            const ControlEntry* list = host.Find(resources::ids::wmuu03::GroupList(g));
            ASSERT_NE(list, nullptr);
            RowsFit(*list);
            // All six rows at once: no scrolling in so short a list.
            const QRect last = list->list->visualItemRect(list->list->item(5));
            EXPECT_LE(last.bottom(), list->list->viewport()->height()) << g;
        }
    });
}

// The overview with the groups it opens recorded instead of shown.
class RecordingOverview : public views::GroupsOverviewDialog {
  public:
    using GroupsOverviewDialog::GroupsOverviewDialog;
    std::vector<int> groups;
    std::vector<int> teams;

  protected:
    int OpenGroup(int group) override {
        groups.push_back(group);
        return group;
    }
    void OpenTeam(int team) override { teams.push_back(team); }
};

// The keys as the user presses them: from button A five times Tab, over list
// A, button B, list B and button C, to list C, which tells that it has the
// focus and so is the list last touched. The arrow keys then pass over the
// separator as the user travels: down from "Alle" to the first team at once,
// up from it to "Alle"; the answer to each key stays selected. Enter opens
// the matches of the team selected, on "Alle" group C.
TEST(GroupRender, OverviewArrowKeys) {
    namespace id = resources::ids::wmuu03;
    views::Session session;
    Desktop desktop;
    platform::FrameWindow frame(desktop.services, "Test", 0, "");
    RecordingOverview dialog(frame, session);
    Render(dialog, "groups_overview_keys", [&](QtWindowHost& host) {
        auto press = [&](Qt::Key key) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(focus, &down);
            QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
            QApplication::sendEvent(focus, &up);
            QCoreApplication::processEvents();
        };
        QListWidget* list = host.Find(id::GroupList(3))->list;
        ASSERT_EQ(QApplication::focusWidget(), host.Find(id::GroupButton(1))->widget);
        for (int i = 0; i < 5; ++i) press(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), list);
        struct Step {
            Qt::Key key;
            int row;
            const char* button;
        };
        const Step steps[] = {
            {Qt::Key_Down, 2, "Deutschland"}, {Qt::Key_Up, 0, "Alle"},
            {Qt::Key_Down, 2, "Deutschland"}, {Qt::Key_Down, 3, "Bolivien"},
            {Qt::Key_Up, 2, "Deutschland"},
        };
        for (const Step& step : steps) {
            press(step.key);
            EXPECT_EQ(host.CurSel(id::GroupList(3)), step.row) << step.button;
            EXPECT_EQ(list->currentRow(), step.row) << step.button;
            EXPECT_EQ(host.Text(id::GroupButton(3)), step.button);
        }
        press(Qt::Key_Return);
        press(Qt::Key_Up);
        EXPECT_EQ(host.Text(id::GroupButton(3)), "Alle");
        press(Qt::Key_Return);
    });
    EXPECT_EQ(dialog.teams, std::vector<int>{model::TeamAtPosition(3, 0)});
    EXPECT_EQ(dialog.groups, std::vector<int>{3});
}

// Group E after the real group stage: all four on 4 points.
TEST(GroupRender, GroupAfterTheRealGroupStage) {
    namespace id = resources::ids::wmuu05;
    for (int group = 1; group <= model::kGroupCount; ++group) {
        SCOPED_TRACE(group);
        views::Session session;
        views::testing::PlayGroupStage1994(session.tournament);
        Desktop desktop;
        platform::FrameWindow frame(desktop.services, "Test", 0, "");
        views::GroupDialog dialog(frame, session, group);
        const std::string name = std::string("group_") + char('a' + group - 1);
        Render(dialog, name, [](QtWindowHost& host) {
            TextsFit(host);
            const ControlEntry* table = host.Find(id::kTable);
            const ControlEntry* matches = host.Find(id::kMatches);
            RowsFit(*table);
            RowsFit(*matches);
            // The headings, left to right, stand over the columns they name:
            // each heading's text begins where its column's text begins, the
            // numbers' blank not counted.
            std::vector<const QLabel*> heads;
            for (QLabel* label : host.Top()->findChildren<QLabel*>()) {
                const QString t = label->text();
                for (const char* h : {"Pl", "Mannschaft", "Sp", "g", "u", "v", "Tore", "Punkte"}) {
                    if (t == QString::fromUtf8(h)) heads.push_back(label);
                }
            }
            std::sort(heads.begin(), heads.end(),
                      [](const QLabel* a, const QLabel* b) { return a->x() < b->x(); });
            ASSERT_EQ(heads.size(), 8u);
            // Columns of the table row under the heads: place, team, played,
            // won, drawn, lost, goals for, points.
            constexpr int kColumns[] = {0, 1, 2, 3, 4, 5, 6, 9};
            const int unit = host.Base().X(1) > 0 ? host.Base().X(1) : 1;
            for (std::size_t h = 0; h < heads.size(); ++h) {
                const int headLeft = LabelText(heads[h]).left();
                const int column = TextLeft(*table, 0, kColumns[h]);
                EXPECT_NEAR(headLeft, column, 2 * unit) << heads[h]->text().toStdString();
            }
            // And no heading sticks out past the table's right edge.
            const QRect tableRect = table->list->geometry();
            for (const QLabel* head : heads) {
                const QFontMetrics metrics(head->font());
                const int textRight =
                    LabelText(head).left() + metrics.horizontalAdvance(head->text());
                EXPECT_LE(textRight, tableRect.right()) << head->text().toStdString();
            }
        });
    }
}

// Group B halfway through a draw: Kamerun has place 2, Rußland and Schweden
// are left for place 3.
TEST(GroupRender, LotsHalfwayThroughADraw) {
    views::Session session;
    model::Tournament& t = session.tournament;
    for (int m : {9, 19, 32}) t.SetResult(m, 1, 0, -1, -1);  // Brasilien wins
    for (int m : {8, 20, 31}) t.SetResult(m, 1, 1, -1, -1);  // the others draw
    t.DrawLotPlace(7, 2);                                    // Kamerun
    Desktop desktop;
    platform::FrameWindow frame(desktop.services, "Test", 0, "");
    views::GroupLotsDialog dialog(frame, session, 2);
    Render(dialog, "group_lots", [&](QtWindowHost& host) {
        namespace id = resources::ids::wmuu10;
        TextsFit(host);
        RowsFit(*host.Find(id::kTable));
        RowsFit(*host.Find(id::kCandidates));
        EXPECT_EQ(host.Text(id::kContestLine), " In der Gruppe B gibt es 2 Bewerber um Platz 3");
        EXPECT_EQ(host.Count(id::kCandidates), 2);
    });
}

}  // namespace
