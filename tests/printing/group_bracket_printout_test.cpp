// The group and the bracket printouts on the recording canvas: where their
// parts stand, in which fonts, the table as the dialog lists it, the status
// lines, and the logo in the room left below.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/recording_canvas.h"
#include "printing/bracket_printout.h"
#include "printing/group_printout.h"
#include "tests/temp_dir.h"
#include "tests/views/tournament_1994.h"
#include "views/rows.h"
#include "views/session.h"

namespace {

namespace fs = std::filesystem;
using platform::Rect;
using platform::TextRun;

constexpr Rect kA4{0, 0, 2480, 3508};
constexpr Rect kA4Landscape{0, 0, 3508, 2480};

const TextRun* Find(const std::vector<TextRun>& runs, const std::string& text) {
    for (const TextRun& r : runs) {
        if (r.text == text) return &r;
    }
    return nullptr;
}

// The highest and lowest device y of the drawing calls that are not text.
struct Extent {
    int top = 1 << 30, bottom = -1, left = 1 << 30, right = -1, count = 0;
};
Extent FiguresBelow(const platform::RecordingCanvas& dc, int y) {
    Extent e;
    auto add = [&](platform::Point p) {
        e.top = std::min(e.top, p.y);
        e.bottom = std::max(e.bottom, p.y);
        e.left = std::min(e.left, p.x);
        e.right = std::max(e.right, p.x);
    };
    for (const platform::DrawCall& call : dc.Calls()) {
        std::vector<platform::Point> points = call.points;
        for (const auto& polygon : call.polygons)
            points.insert(points.end(), polygon.begin(), polygon.end());
        if (call.kind == platform::DrawKind::Ellipse) {
            points.push_back({call.box.left, call.box.top});
            points.push_back({call.box.right, call.box.bottom});
        }
        if (call.kind == platform::DrawKind::Text || points.empty()) continue;
        if (std::all_of(points.begin(), points.end(), [&](platform::Point p) { return p.y < y; }))
            continue;
        ++e.count;
        for (platform::Point p : points) add(p);
    }
    return e;
}

class Printouts : public ::testing::Test {
  protected:
    void SetUp() override {
        previous_ = fs::current_path();
        fs::current_path(dir_.Path());
        fs::copy_file(fs::path(TW_APP_DIR) / "sball123.wmf", dir_.Path() / "sball123.wmf");
    }
    void TearDown() override { fs::current_path(previous_); }

    // The group printed as the dialog would: its matches and its table rows
    // (given, or as the sorted list would show them).
    platform::RecordingCanvas PrintGroup(int group, const Rect& page = kA4,
                                         std::vector<std::string> table = {}) {
        const model::MatchList list = session_.tournament.Schedule().ListGroupMatches(group, false);
        const std::vector<int> matches(list.begin(), list.end());
        if (table.empty()) {
            const views::RowBuilder rows(session_);
            for (int r = 0; r < 4; ++r) table.push_back(rows.TableRow(r, group).text);
            std::sort(table.begin(), table.end());
        }
        printing::GroupPrintout printout("Gruppenausdruck", group, session_, matches, table);
        platform::RecordingCanvas dc;
        printout.SetPrintParams(dc, {page.Width(), page.Height()});
        printout.PrintPage(dc, 1, page);
        EXPECT_FALSE(printout.HasNextPage(1));
        return dc;
    }

    platform::RecordingCanvas PrintBracket(const Rect& page = kA4) {
        printing::BracketPrintout printout("Finalrunden drucken", session_);
        EXPECT_TRUE(printout.HasNextPage(0));
        platform::RecordingCanvas dc;
        printout.SetPrintParams(dc, {page.Width(), page.Height()});
        printout.PrintPage(dc, 1, page);
        EXPECT_FALSE(printout.HasNextPage(1));
        return dc;
    }

    views::Session session_;
    testsupport::TempDir dir_{"tw-print-gb"};
    fs::path previous_;
};

// The table's heading has one column for the three of the goals: whether
// "Tore" ends before the colon's stop, between it and the goals against, or
// past them, "Punkte" stands over the points and each other heading over its
// column.
TEST(GroupTableHeading, EveryHeadingOverItsColumnHoweverWideToreIs) {
    views::Session session;
    const views::Row row = views::RowBuilder(session).TableRow(0, 1);
    const std::vector<int> stops = printing::GroupTableHeadingStops(row);
    // Pl Mannschaft Sp g u v, the goals for, the points: 0 20 75 98 108 118 148 192.
    ASSERT_EQ(stops.size(), 8u);
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(stops[i], row.tabStops[i]) << i;
    EXPECT_EQ(stops[7], row.tabStops[9]);
    const char* heading = "Pl\tMannschaft\tSp\tg\tu\tv\tTore\tPunkte";
    // "Tore" is two font heights wide on the recording canvas: 8, 12 and 20
    // pixels from 148, against the stops 158 and 162.
    for (int height : {4, 6, 10}) {
        SCOPED_TRACE(height);
        platform::RecordingCanvas dc;
        dc.SelectFont({.height = height});
        dc.TabbedTextOut(0, 0, heading, stops, 0);
        const std::vector<TextRun> runs = dc.TextRuns();
        ASSERT_NE(Find(runs, "Tore"), nullptr);
        ASSERT_NE(Find(runs, "Punkte"), nullptr);
        EXPECT_EQ(Find(runs, "Tore")->origin.x, row.tabStops[6]);
        EXPECT_EQ(Find(runs, "Punkte")->origin.x, row.tabStops[9]);
    }
}

TEST_F(Printouts, GroupLaysOutMatchesTableAndStatusFromTheTop) {
    views::testing::Play1994(session_.tournament, 36);
    const platform::RecordingCanvas dc = PrintGroup(2);
    const std::vector<TextRun> runs = dc.TextRuns();
    // A4 at 300 dpi: u = 7.75, x0 = 233; large 116, bold and normal 78 high.
    const TextRun* title = Find(runs, "Spiele der Gruppe B");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->origin, (platform::Point{233, 2 * 116}));
    EXPECT_EQ(title->font.height, 116);
    EXPECT_EQ(Find(runs, "Nr.")->origin.y, 3 * 116 + 78);
    EXPECT_EQ(Find(runs, "Nr.")->font.weight, 700);
    // Six match rows under the heading, one normal line apart.
    const model::MatchList matches = session_.tournament.Schedule().ListGroupMatches(2, false);
    const auto number = [](int m) { return (m < 10 ? " " : "") + std::to_string(m); };
    const TextRun* first = Find(runs, number(*matches.begin()));
    const TextRun* last = Find(runs, number(*(matches.end() - 1)));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(first->origin.y, 3 * 116 + 78 + 39 + 39 + 78);
    EXPECT_EQ(last->origin.y, first->origin.y + 5 * 78);
    EXPECT_EQ(first->font.weight, 400);
    // One line, then the table's title a large line further down.
    const TextRun* table = Find(runs, "Tabelle der Gruppe B");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->origin.y, last->origin.y + 78 + 2 * 116);
    EXPECT_EQ(Find(runs, "Punkte")->origin.y, table->origin.y + 2 * 78);
    // The rule under each heading row, from the page's left edge.
    int rules = 0;
    for (const platform::DrawCall& call : dc.Calls()) {
        if (call.kind == platform::DrawKind::Polyline && call.points.size() == 2 &&
            call.points[0].x == 0 && call.points[0].y == call.points[1].y)
            ++rules;
    }
    EXPECT_EQ(rules, 2);
    // Group B's third, Rußland, is out once all groups are played; with no
    // lots line its line moves up.
    const TextRun* status = Find(runs, "Die drittplazierte Mannschaft ist ausgeschieden");
    ASSERT_NE(status, nullptr);
    const auto placeFour = std::find_if(runs.begin(), runs.end(), [&](const TextRun& r) {
        return r.text == " 4" && r.origin.x == Find(runs, "Pl")->origin.x;
    });
    ASSERT_NE(placeFour, runs.end());
    EXPECT_EQ(status->origin.y, placeFour->origin.y + 2 * 78);
}

TEST_F(Printouts, GroupTableRowsComeAsTheDialogListsThemUnderTheBuildersStops) {
    // The rows are the dialog's texts, whatever order the model keeps.
    const std::vector<std::string> table = {"Z\tzweite", "A\terste", "Q\tdritte", "B\tvierte"};
    const platform::RecordingCanvas dc = PrintGroup(3, kA4, table);
    const std::vector<TextRun> runs = dc.TextRuns();
    std::vector<int> ys;
    for (const char* text : {"zweite", "erste", "dritte", "vierte"}) {
        const TextRun* run = Find(runs, text);
        ASSERT_NE(run, nullptr) << text;
        ys.push_back(run->origin.y);
        // The name column starts where the table row's stop 1 puts it.
        EXPECT_EQ(run->origin.x, Find(runs, "Mannschaft")->origin.x) << text;
    }
    EXPECT_TRUE(std::is_sorted(ys.begin(), ys.end()));
    EXPECT_EQ(ys[3] - ys[0], 3 * 78);
}

TEST_F(Printouts, GroupStatusLines) {
    struct Case {
        const char* what;
        int group;
        bool allDraws;  // the group's six matches 0 : 0, else 1994 as played
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"four teams level", 1, true, {"In dieser Gruppe muß gelost werden"}},
        {"third through", 5, false, {"Die drittplazierte Mannschaft ist qualifiziert"}},
        {"group open", 6, false, {}},
    };
    for (const Case& c : cases) {
        session_.tournament = model::Tournament{};
        if (c.allDraws) {
            for (int m : session_.tournament.Schedule().ListGroupMatches(c.group, false))
                session_.tournament.SetResult(m, 0, 0, -1, -1);
        } else if (c.group != 6) {
            views::testing::Play1994(session_.tournament, 36);
        }
        const std::vector<TextRun> runs = PrintGroup(c.group).TextRuns();
        // The status lines are the last texts before the logo.
        std::vector<std::string> tail;
        for (auto it = runs.rbegin(); it != runs.rend() && it->text.size() > 12; ++it)
            tail.insert(tail.begin(), it->text);
        EXPECT_EQ(tail, c.lines) << c.what;
    }
}

TEST_F(Printouts, GroupLogoInTheRoomBelowTheTextOnlyWhenChosen) {
    const platform::RecordingCanvas with = PrintGroup(1);
    const int lastText = with.TextRuns().back().origin.y;
    const Extent logo = FiguresBelow(with, lastText);
    EXPECT_GT(logo.count, 2);
    EXPECT_LE(logo.bottom, kA4.bottom);
    EXPECT_LE(logo.right, kA4.right);
    // Higher than wide: the logo area is the full width of the page.
    EXPECT_GE(logo.top, lastText);

    session_.printWithLogo = false;
    EXPECT_EQ(FiguresBelow(PrintGroup(1), lastText).count, 0);
    session_.printWithLogo = true;
    fs::remove(dir_.Path() / "sball123.wmf");
    EXPECT_EQ(FiguresBelow(PrintGroup(1), lastText).count, 0);
}

TEST_F(Printouts, GroupLandscapeAtTheRatioOfTheSides) {
    const std::vector<TextRun> upright = PrintGroup(1).TextRuns();
    const std::vector<TextRun> landscape = PrintGroup(1, kA4Landscape).TextRuns();
    // u = 7.75 · 2480 / 3508 = 5.48: large 82, normal 55.
    EXPECT_EQ(Find(upright, " 1")->font.height, 78);
    EXPECT_EQ(Find(landscape, " 1")->font.height, 55);
    EXPECT_EQ(Find(landscape, "Spiele der Gruppe A")->origin, (platform::Point{164, 2 * 82}));
}

TEST_F(Printouts, BracketTitleRectangleAndFonts) {
    views::testing::Play1994(session_.tournament);
    const platform::RecordingCanvas dc = PrintBracket();
    const std::vector<TextRun> runs = dc.TextRuns();
    // u = 7.75: x0 = 116, large 116, bold 78, normal 62.
    const TextRun* title = Find(runs, "Spiele der Finalrunden");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->origin, (platform::Point{116, 2 * 116}));
    EXPECT_EQ(title->font.height, 116);
    // The round headings stand on the bracket's top, 3 large lines down. The
    // bracket spans the page: the widest text beside the final, the unknown
    // team's 18 full stops (558 wide), ends by the right margin of 116, so
    // the columns are (2480 − 2 · 116 − 558) · 9 / 40 = 380 wide, 42 apart.
    const char* headings[] = {"Achtelfinale", "Viertelfinale", "Halbfinale", "Finale"};
    for (int c = 0; c < 4; ++c) {
        const TextRun* heading = Find(runs, headings[c]);
        ASSERT_NE(heading, nullptr) << headings[c];
        EXPECT_EQ(heading->origin, (platform::Point{116 + c * 422, 3 * 116})) << headings[c];
        EXPECT_EQ(heading->font.height, 78);
    }
    EXPECT_EQ(Find(runs, "Rumänien")->font.height, 62);
    const TextRun* champion = Find(runs, "Weltmeister:");
    ASSERT_NE(champion, nullptr);
    EXPECT_EQ(champion->origin.x, 116 + 4 * 422);
    EXPECT_EQ(champion->font.weight, 700);
    EXPECT_EQ(champion->origin.x + platform::RecordingCanvas::TextWidth(std::string(18, '.'), 62),
              kA4.right - 116 - 2);
    // Everything inside the right margin.
    for (const TextRun& run : runs) {
        EXPECT_LE(run.origin.x + platform::RecordingCanvas::TextWidth(run.text, run.font.height),
                  kA4.right - 116)
            << run.text;
    }
}

TEST_F(Printouts, BracketLogoBelowTheBracketNoWiderThanIt) {
    // The bracket's right edge: floor(380 · 4.8), for columns 380 wide.
    const int bracketBottom = kA4.bottom * 5 / 6, bracketRight = 1824;
    const Extent logo = FiguresBelow(PrintBracket(), bracketBottom + 1);
    EXPECT_GT(logo.count, 2);
    EXPECT_GE(logo.top, bracketBottom);
    EXPECT_LE(logo.bottom, kA4.bottom);
    // Wider than high: the area's left edge moves to (width − height) / 2.
    const int width = bracketRight - 116, height = kA4.bottom - bracketBottom;
    EXPECT_GE(logo.left, (width - height) / 2);
    EXPECT_LE(logo.right, bracketRight);

    session_.printWithLogo = false;
    EXPECT_EQ(FiguresBelow(PrintBracket(), bracketBottom + 1).count, 0);
}

TEST_F(Printouts, BracketLandscapeAtTheRatioOfTheSides) {
    const std::vector<TextRun> runs = PrintBracket(kA4Landscape).TextRuns();
    // u = 5.48: x0 = 82, large 82, bold 55, normal 44.
    EXPECT_EQ(Find(runs, "Spiele der Finalrunden")->origin, (platform::Point{82, 2 * 82}));
    EXPECT_EQ(Find(runs, "Achtelfinale")->font.height, 55);
    EXPECT_EQ(Find(runs, "1. Gruppe A")->font.height, 44);
}

}  // namespace
