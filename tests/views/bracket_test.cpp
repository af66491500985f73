// The bracket's drawing arithmetic on the recording canvas (8 pixels a
// character at the default 16-pixel font): where the printout writes its
// headings and match information and which fonts it uses, where the window
// starts its first column whatever the rectangle's left edge, the winners by
// goals plus shoot-out, and the hit test's edges. The dialog around it: its
// info line after an entry made by a double click.

#include "views/bracket.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/recording_canvas.h"
#include "tests/views/dialog_run.h"
#include "tests/views/tournament_1994.h"
#include "views/final_rounds_dialog.h"

namespace views {
namespace {

using platform::RecordingCanvas;
using platform::TextRun;

const TextRun* Find(const std::vector<TextRun>& runs, const std::string& text, int nth = 0) {
    for (const TextRun& r : runs) {
        if (r.text == text && nth-- == 0) return &r;
    }
    return nullptr;
}

TEST(Bracket, WindowStartsAtFifteenAndTakesTheColumnWidthFromTheRightEdge) {
    Session session;
    RecordingCanvas dc;
    BracketBoxes boxes{};
    // Left edge 100 is ignored in the window; the column width is 480 / 4.8 = 100.
    DrawBracket(dc, {100, 0, 480, 400}, false, session, &boxes);
    // g = 20, y = 20, d = (400 − 60) / 7 = 48; column steps of w + w / 9 = 111.
    EXPECT_EQ(boxes[0].match, 40);
    EXPECT_EQ(boxes[0].rect, (platform::Rect{15, 12, 15 + 13 * 8, 48}));  // "3. Gruppe CDE"
    EXPECT_EQ(boxes[7].rect.top, 20 + 7 * 48 - 8);
    EXPECT_EQ(boxes[8].rect.left, 126);
    EXPECT_EQ(boxes[8].rect.top, 30 - 8);          // y + g / 2
    EXPECT_EQ(boxes[8].rect.bottom, 30 + 48 + 8);  // the gap is the old distance
    EXPECT_EQ(boxes[14].rect.left, 15 + 3 * 111);
    // Third place: e = (400 − y − g) / 5 below the final, its lower line e above the bottom.
    const int yFinal = 20 + 10 + 24 + 48, gFinal = 192;
    const int e = (400 - yFinal - gFinal) / 5;
    EXPECT_EQ(boxes[15].rect.top, yFinal + gFinal + e - 8);
    EXPECT_EQ(boxes[15].rect.bottom, 400 - e + 8);
    const std::vector<TextRun> runs = dc.TextRuns();
    ASSERT_NE(Find(runs, "Weltmeister:"), nullptr);
    EXPECT_EQ(Find(runs, "Weltmeister:")->origin,
              (platform::Point{15 + 4 * 111, yFinal + gFinal / 2 - 16}));
    // No headings and no dates in the window.
    EXPECT_EQ(Find(runs, "Achtelfinale"), nullptr);
}

TEST(Bracket, PrintoutWritesHeadingsAndMatchInformationInItsFonts) {
    Session session;
    testing::Play1994(session.tournament, 40);  // the group stage and matches 37 to 40
    RecordingCanvas dc;
    BracketFonts fonts;
    fonts.normal.height = 10;
    fonts.bold = fonts.normal;
    fonts.bold.height = 12;
    fonts.bold.weight = 700;
    BracketBoxes boxes{};
    boxes[3].match = 99;  // untouched by a printout
    DrawBracket(dc, {50, 100, 960, 700}, true, session, &boxes, fonts);
    EXPECT_EQ(boxes[3].match, 99);
    const std::vector<TextRun> runs = dc.TextRuns();

    // Headings in bold with their bottom on the rectangle's top, from its left edge on.
    const TextRun* heading = Find(runs, "Achtelfinale");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->origin, (platform::Point{50, 100}));
    EXPECT_EQ(heading->font.weight, 700);
    const int w = 200;  // 960 / 4.8
    ASSERT_NE(Find(runs, "Finale"), nullptr);
    EXPECT_EQ(Find(runs, "Finale")->origin.x, 50 + 3 * (w + w / 9));

    // Match 40 (drawn first) has its result beside its connector, match 39 its
    // kickoff, in the normal font.
    const int g = 600 / 20, y = 100 + g;
    const TextRun* result = Find(runs, " 3 :  2");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->origin, (platform::Point{50, y + g / 2 + 5}));
    EXPECT_EQ(result->font.height, 10);
    const TextRun* kickoff = Find(runs, "04.07, 12:00");  // match 41, third in the column
    ASSERT_NE(kickoff, nullptr);
    EXPECT_EQ(kickoff->origin, (platform::Point{50, y + 2 * ((600 - 3 * g) / 7) + g / 2 + 5}));
    EXPECT_NE(Find(runs, "Rumänien"), nullptr);
    // The champions' labels bold; "Dritter:" follows the match for third
    // place, whose column step left the normal font selected.
    EXPECT_EQ(Find(runs, "Weltmeister:")->font.weight, 700);
    EXPECT_EQ(Find(runs, "Zweiter:")->font.weight, 700);
    EXPECT_EQ(Find(runs, "Dritter:")->font.weight, 400);
    // The final's column: y = 253, g = 288; e = (700 − 253 − 288) / 3 = 53. The
    // match for third place starts at y + g + e and one bold line (12) lower,
    // its gap 700 − 2e − g − y = 53; "Dritter:" stands a bold line above its
    // connector, beside it at the champions' x.
    const int y3 = 253 + 288 + 53 + 12, g3 = 53;
    EXPECT_EQ(Find(runs, "Dritter:")->origin,
              (platform::Point{50 + 4 * (w + w / 9), y3 + g3 / 2 - 12}));
    EXPECT_EQ(runs.back().text, "..................");  // nobody third yet
    EXPECT_EQ(runs.back().font.weight, 400);
}

TEST(Bracket, WinnerAndLoserByGoalsAndShootOut) {
    struct Case {
        int goals1, goals2, penalties1, penalties2;
        int winner, loser;  // 1 or 2, 0 for none
    } cases[] = {
        {-1, -1, -1, -1, 0, 0},  // no result
        {2, 1, -1, -1, 1, 2},   {0, 3, -1, -1, 2, 1},
        {1, 1, 4, 3, 1, 2},  // decided on penalties for team 1
        {1, 1, 3, 4, 2, 1},     {0, 0, 5, 4, 1, 2},
    };
    for (const Case& c : cases) {
        model::Match m;
        m.team1 = 5;
        m.team2 = 17;
        m.result = {c.goals1, c.goals2, c.penalties1, c.penalties2};
        const int team[] = {0, 5, 17};
        EXPECT_EQ(KnockoutWinner(m), team[c.winner]) << c.goals1 << ":" << c.goals2;
        EXPECT_EQ(KnockoutLoser(m), team[c.loser]) << c.goals1 << ":" << c.goals2;
    }
}

TEST(Bracket, HitTestTakesTheFirstBoxWithEdgesIncluded) {
    BracketBoxes boxes{};
    boxes[0] = {40, {10, 10, 50, 30}};
    boxes[1] = {39, {40, 20, 80, 60}};  // overlaps box 0
    EXPECT_EQ(BracketHitTest(boxes, {10, 10}), 0);
    EXPECT_EQ(BracketHitTest(boxes, {50, 30}), 0);
    EXPECT_EQ(BracketHitTest(boxes, {45, 25}), 0);
    EXPECT_EQ(BracketHitTest(boxes, {51, 25}), 1);
    EXPECT_EQ(BracketHitTest(boxes, {80, 60}), 1);
    EXPECT_EQ(BracketHitTest(boxes, {81, 60}), -1);
    EXPECT_EQ(BracketHitTest(boxes, {0, 0}), -1);
    EXPECT_EQ(BracketHitTest(BracketBoxes{}, {0, 0}), -1);  // before any painting
}

TEST(Bracket, StageNamesByBox) {
    const std::pair<int, std::string_view> cases[] = {
        {0, "Achtelfinale"}, {7, "Achtelfinale"}, {8, "Viertelfinale"}, {11, "Viertelfinale"},
        {12, "Halbfinale"},  {13, "Halbfinale"},  {14, "Finale"},       {15, "Spiel um Platz 3"},
    };
    for (const auto& [box, name] : cases) EXPECT_EQ(BracketStageName(box), name) << box;
}

// After the match information closes, the info line of the box under the
// pointer tells of the entry just made; a move within the box keeps it.
TEST(FinalRoundsDialog, InfoLineShowsTheEntryMadeByADoubleClick) {
    Session session;
    testing::Play1994(session.tournament, 36);
    const testing::DialogRun run = testing::RunHeadless(
        "mouse move 20 12\n"  // match 40
        "mouse dblclick 20 12\n"
        "type 1111 \"3\"\n"
        "type 1112 \"2\"\n"
        "command 1\n"
        "answer OK\n"
        "mouse move 21 13\n"
        "close\n",
        [&](platform::Window& frame) { FinalRoundsDialog(frame, session).Execute(); });
    const std::string& t = run.transcript;
    const std::string line = "info \"Spiel 40: Achtelfinale, Los Angeles, Rose Bowl, ";
    const std::size_t closed = t.find("closed WMUU01_SPIELE_ALLE_INFO 1\n");
    ASSERT_NE(closed, std::string::npos) << t;
    const std::string before = t.substr(0, closed);
    const std::string after = t.substr(closed);
    EXPECT_NE(before.find(line + "03.07  16:30\"\n"), std::string::npos) << t;
    EXPECT_NE(after.find("info closed\n" + line + " 3 :  2  \"\n"), std::string::npos) << t;
    // Only one new line: the move within the box opens nothing again.
    EXPECT_EQ(after.find("info \"", after.find("info \"") + 1), std::string::npos) << t;
}

}  // namespace
}  // namespace views
