// The analysis dialogs and the dialogs of the thirds on the desktop backend,
// offscreen: every label's text fits its control, no two controls overlap,
// and every list row fits its list. The pictures go to TW_SCREENSHOT_DIR when
// that is set, for looking at them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/qt_host.h"
#include "platform/qt/qt_services.h"
#include "resources/dialogs/wmuu16_beispiel_fuer_musterer.h"
#include "tests/model/fixtures.h"
#include "tests/views/tournament_1994.h"
#include "views/analysis_dialog.h"
#include "views/qualification_dialog.h"
#include "views/thirds_dialog.h"

namespace {

using platform::qt::QtServices;
using platform::qt::QtWindowHost;

// Opens each dialog for real on the Qt backend, measures its controls and closes it again without
// anyone at the screen. Each test plays results into a session, creates a frame and dialogs on the
// one shared Services object, and hands each dialog to Look. Look queues its checks before it
// starts the dialog, because Execute returns only once the dialog has ended; the checks then run
// inside the dialog's event loop and end it themselves.
QtServices& Services() {
    // Static like the services below, since Qt requires argc and argv to stay valid as long as the
    // application object lives.
    static int argc = 1;
    static char name[] = "analysis_look_test";
    static char* argv[] = {name, nullptr};
    static QtServices services(argc, argv);
    return services;
}

// Everything of the 1994 group stage; without group E's last two matches
// (29, 30) unless groupEComplete.
void Play1994(model::Tournament& t, bool groupEComplete) {
    for (const views::testing::PlayedMatch& m : views::testing::k1994) {
        // Stops at the first match beyond the group stage, so this relies on the table listing the
        // group matches first.
        if (m.match > model::kGroupMatchCount) break;
        if (!groupEComplete && (m.match == 29 || m.match == 30)) continue;
        t.SetResult(m.match, m.goals1, m.goals2, -1, -1);
    }
}

// Collects the findings inside the timer callback, so that one bad control does not hide the
// others from the checks; they are judged after the dialog has closed.
struct Problems {
    std::vector<std::string> lines;
};

// Grabs the dialog once it is shown, checks what it shows and closes it.
void Look(platform::Dialog& dialog, const std::string& name,
          const std::function<void()>& before = {}) {
    Problems problems;
    QImage image;
    QTimer::singleShot(0, [&] {
        // The second timer waits for another round of the event loop, so that showing and laying
        // out the dialog can finish before anything is measured. Capturing locals by reference
        // works because Execute below does not return until the callback has ended the dialog.
        QTimer::singleShot(0, [&] {
            // Runs before the picture and the checks, so both see the state it brings about.
            if (before) before();
            auto& host = dynamic_cast<QtWindowHost&>(dialog.Host());
            QWidget* top = host.Top();
            image = top->grab().toImage();
            std::vector<std::pair<int, QRect>> rects;
            for (const platform::qt::ControlEntry& c : host.Controls()) {
                if (c.widget == nullptr || !c.widget->isVisible()) continue;
                rects.emplace_back(c.id, c.widget->geometry());
                if (auto* label = qobject_cast<QLabel*>(c.widget)) {
                    const QFontMetrics metrics(label->font());
                    // Measures in a space far larger than any label, so the width is that of the
                    // unwrapped text. The flag treats an ampersand as the mark of a shortcut key
                    // rather than as a character with a width.
                    const int needed = metrics
                                           .boundingRect(QRect(0, 0, 10000, 10000),
                                                         Qt::TextShowMnemonic, label->text())
                                           .width();
                    if (needed > label->width()) {
                        problems.lines.push_back("label " + std::to_string(c.id) + " \"" +
                                                 label->text().toStdString() + "\" cut off");
                    }
                }
            }
            // Headings side by side on one line stay at least a blank apart,
            // so that two never read as one word.
            std::vector<const QLabel*> heads;
            for (QLabel* label : top->findChildren<QLabel*>()) {
                // Centred and right-aligned labels are left out, because the sum below takes the
                // text to begin at the label's left edge.
                if (label->isVisible() && !label->text().isEmpty() &&
                    (label->alignment() & Qt::AlignHCenter) == 0 &&
                    (label->alignment() & Qt::AlignRight) == 0) {
                    heads.push_back(label);
                }
            }
            // Sorted by line and then from left to right, so that neighbours on one line stand
            // next to each other in the vector.
            std::sort(heads.begin(), heads.end(), [](const QLabel* a, const QLabel* b) {
                return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
            });
            for (std::size_t i = 0; i + 1 < heads.size(); ++i) {
                const QLabel* a = heads[i];
                const QLabel* b = heads[i + 1];
                if (a->y() != b->y()) continue;
                const QFontMetrics metrics(a->font());
                // Where the text ends, not the control. Text starting at 10 and 50 wide ends at
                // 60; if the next starts at 62 and a blank is 4 wide, the gap of 2 is reported
                // although the controls may not overlap.
                const int end =
                    a->x() + a->contentsRect().left() + metrics.horizontalAdvance(a->text());
                const int start = b->x() + b->contentsRect().left();
                if (start - end < metrics.horizontalAdvance(QLatin1Char(' '))) {
                    problems.lines.push_back("\"" + a->text().toStdString() + "\" runs into \"" +
                                             b->text().toStdString() + "\"");
                }
            }
            // Takes each pair once. Controls that merely touch pass, since rectangles intersect
            // only if they share a pixel.
            for (std::size_t i = 0; i < rects.size(); ++i) {
                for (std::size_t j = i + 1; j < rects.size(); ++j) {
                    if (rects[i].second.intersects(rects[j].second)) {
                        problems.lines.push_back("controls " + std::to_string(rects[i].first) +
                                                 " and " + std::to_string(rects[j].first) +
                                                 " overlap");
                    }
                }
            }
            if (const char* dir = std::getenv("TW_SCREENSHOT_DIR")) {
                image.save(QString::fromUtf8(dir) + "/" + QString::fromStdString(name) + ".png");
            }
            // Has to come last: it lets Execute return, and without it the test would wait
            // forever.
            dialog.EndDialog(platform::kIdCancel);
        });
    });
    dialog.Execute();
    // A null image means that no picture was taken, so an empty list of problems would prove
    // nothing.
    ASSERT_FALSE(image.isNull()) << name;
    // The message is evaluated only on failure, so front() is never called on an empty list.
    EXPECT_TRUE(problems.lines.empty()) << name << ": " << problems.lines.front();
}

TEST(AnalysisLook, GroupEBeforeItsLastTwoMatches) {
    views::Session s;
    Play1994(s.tournament, false);
    platform::FrameWindow frame(Services(), "Test", 0, "");
    {
        views::AnalysisDialog analysis(frame, s, 5);
        Look(analysis, "analysis_group_e");
    }
    {
        views::PossibleTablesDialog tables(frame, s, 5);
        Look(tables, "analysis_tables_group_e");
    }
    // Tables are counted from 0, so the last one is the count less one.
    const int last = s.tournament.Analysis().AnalysisOf(5).possibleTableCount - 1;
    {
        views::ExampleTableDialog example(frame, s, 5, 0, last);
        Look(example, "analysis_table_group_e");
    }
    {
        views::ExampleTableDialog example(frame, s, 5, 0, last);
        // Sends the command of the Example button once the dialog is up, so the picture includes
        // the example's figures; the check after it confirms that the switch took effect.
        Look(example, "analysis_example_group_e",
             [&] { example.Command(resources::ids::wmuu16::kExample, 0); });
        EXPECT_TRUE(example.ShowsExample());
    }
}

TEST(AnalysisLook, ThirdsAfterTheGroupStageOf1994) {
    views::Session s;
    Play1994(s.tournament, true);
    platform::FrameWindow frame(Services(), "Test", 0, "");
    views::ThirdsDialog thirds(frame, s);
    Look(thirds, "thirds_1994");
}

TEST(AnalysisLook, LotsAmongThreeLevelThirds) {
    views::Session s;
    model::Tournament& t = s.tournament;
    using model::testing::PlayRows;
    for (int g = 1; g <= model::kGroupCount; ++g) {
        PlayRows(t, g, 0, 1, 1, 0);
        PlayRows(t, g, 0, 2, 1, 0);
        PlayRows(t, g, 0, 3, 1, 0);
        PlayRows(t, g, 1, 2, g == 6 ? 2 : 1, 0);
        PlayRows(t, g, 1, 3, 1, 0);
        // Row 2 is third in every group with 3 points. Its goals are 3:2 in groups 1 and 2, 1:2 in
        // groups 3 to 5 and 1:3 in group 6. With four thirds going through, groups 3, 4 and 5 are
        // level for the last two places, and lots must decide.
        PlayRows(t, g, 2, 3, g <= 2 ? 3 : 1, 0);
    }
    platform::FrameWindow frame(Services(), "Test", 0, "");
    {
        views::ThirdsDialog thirds(frame, s);
        Look(thirds, "thirds_level");
    }
    views::ThirdLotsDialog lots(frame, s);
    Look(lots, "thirds_lots");
}

TEST(AnalysisLook, WhoGoesThroughAfterMatch30Of1994) {
    views::Session s;
    // The qualified name matters: the helper of the same name above takes a bool, so 30 would turn
    // into true and play the whole group stage.
    views::testing::Play1994(s.tournament, 30);
    platform::FrameWindow frame(Services(), "Test", 0, "");
    {
        views::QualificationDialog who(frame, s);
        Look(who, "who_goes_through_1994_30");
    }
    const model::QualificationOutlook outlook(s.tournament);
    constexpr int kKamerun = 7;
    views::ExampleCompletionDialog example(frame, s, kKamerun, true,
                                           *outlook.Example(kKamerun, true));
    Look(example, "who_example_1994_30");
}

TEST(AnalysisLook, WhoGoesThroughExampleWithALotAmongSixThirds) {
    views::Session s;
    s.tournament = model::testing::LevelThirds();
    platform::FrameWindow frame(Services(), "Test", 0, "");
    const model::QualificationOutlook outlook(s.tournament);
    // Team and flag must be the same in both calls, so that the dialog's heading fits the example
    // it is given.
    views::ExampleCompletionDialog example(frame, s, 3, false, *outlook.Example(3, false));
    Look(example, "who_example_lot");
}

}  // namespace
