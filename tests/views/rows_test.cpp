/*
 * Checks the tab-separated texts and tab stops of the list rows, and the labels that stand in for
 * teams not yet known. A test brings a tournament into a known state, then asks for a builder tied
 * to that tournament, a regional format and an hour offset, and compares the row with literal
 * text. Results are entered before the builder is made. Where the outcome depends on the group
 * analysis, the expected fields are read from the model instead of being written out.
 */
#include "views/rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/model/fixtures.h"

namespace {

using views::Row;
using views::RowBuilder;

// Begin and end come from two separate calls, so both must refer to the same storage inside the
// row. A temporary row passed as the argument lives long enough for the copy.
std::vector<int> Stops(const Row& row) {
    return {row.Stops().begin(), row.Stops().end()};
}

struct Fixture {
    model::Tournament t;
    timezones::RegionalFormat regional;
    RowBuilder At(int offsetHours) const { return RowBuilder(t, regional, offsetHours, 0); }
};

TEST(MatchRow, GroupMatchInNewYorkTime) {
    Fixture f;
    const Row row = f.At(0).MatchRow(1);
    EXPECT_EQ(row.text, " 1\tDeutschland\tBolivien\t17.06\t15:00\t\t:\t");
    // Stops are running sums of the column widths starting at 0, so eight columns give nine stops
    // and the last one is the right edge.
    EXPECT_EQ(Stops(row), (std::vector<int>{0, 16, 71, 126, 153, 183, 193, 199, 222}));
}

TEST(MatchRow, KickoffAfterMidnightShowsTheNextDay) {
    Fixture f;
    // Without an offset match 2 starts at 19:30 on 17.06; six hours more give 01:30 on the 18th.
    // Match 3 starts at 11:30 on 18.06, and twelve hours less give 23:30 on the 17th.
    EXPECT_EQ(f.At(6).MatchRow(2).text, " 2\tSpanien\tSüdkorea\t18.06\t01:30\t\t:\t");
    // Twelve hours behind moves the date back.
    EXPECT_EQ(f.At(-12).MatchRow(3).text, " 3\tUSA\tSchweiz\t17.06\t23:30\t\t:\t");
}

TEST(MatchRow, UnknownTeamsShowTheirLabels) {
    Fixture f;
    EXPECT_EQ(f.At(0).MatchRow(37).text, "37\t1. Gruppe C\t3. Gruppe ABF\t02.07\t13:00\t\t:\t");
    EXPECT_EQ(f.At(0).MatchRow(52).text, "52\tSieger aus 50\tSieger aus 49\t17.07\t15:30\t\t:\t");
}

// Every group decided and the first-named team winning 37..50: both the final
// and the match for third place know their teams.
Fixture WithFinalists() {
    Fixture f;
    f.t = model::testing::DecidedGroupStage();
    // Ascending order enters a match before the one that takes its winner, such as 43 before 45.
    // Matches 51 and 52 then draw on 49 and 50.
    for (int m = 37; m <= 50; ++m) f.t.SetResult(m, 1, 0, -1, -1);
    return f;
}

// "52\tBrasilien\tDeutschland" for the teams of a match.
std::string Teams(const model::Tournament& t, int match) {
    // The number is not padded, while rows right-align it to two characters, so this fits matches
    // from 10 upwards only.
    return std::to_string(match) + "\t" +
           std::string(t.Schedule().TeamAt(t.Schedule().MatchAt(match).team1).name) + "\t" +
           std::string(t.Schedule().TeamAt(t.Schedule().MatchAt(match).team2).name);
}

TEST(MatchRow, ResultsWithAndWithoutShootOut) {
    Fixture f = WithFinalists();
    f.t.SetResult(1, 1, 0, -1, -1);
    EXPECT_EQ(f.At(0).MatchRow(1).text, " 1\tDeutschland\tBolivien\t17.06\t15:00\t 1\t:\t 0");
    // 1:1 and 3:2 on penalties shows the sums, the second followed by the marker.
    f.t.SetResult(52, 1, 1, 3, 2);
    // The names are read from the tournament after match 1 was overwritten, so the check holds
    // whoever reaches the final.
    EXPECT_EQ(f.At(0).MatchRow(52).text, Teams(f.t, 52) + "\t17.07\t15:30\t 4\t:\t 3  n.Elfm.");
}

TEST(MatchRow, ScoreAboveNinetyNineUsesOneColumn) {
    Fixture f = WithFinalists();
    f.t.SetResult(52, 99, 99, 5, 4);
    const Row wide = f.At(0).MatchRow(52);
    // 99 + 5 and 99 + 4 give 104 and 103, too wide for the two-character goal columns, so the
    // score becomes one field without tabs.
    EXPECT_EQ(wide.text, Teams(f.t, 52) + "\t17.07\t15:30\t104 : 103  n.Elfm.");
    EXPECT_EQ(wide.tabStopCount, 9);
    // Only that row: another keeps its columns.
    f.t.SetResult(51, 99, 0, -1, -1);
    // 99 still fits two characters and keeps its tabs; only a sum above it changes the layout.
    EXPECT_EQ(f.At(0).MatchRow(51).text, Teams(f.t, 51) + "\t16.07\t15:30\t99\t:\t 0");
}

// Every kind of source reads as before, from the data the model keeps.
TEST(SlotLabel, EveryKindOfSource) {
    const model::Tournament t;
    struct Case {
        int match, side;
        const char* label;
    };
    // The number after the group letter is the team's position in the group, so Rumänien, team 4,
    // is A 4. Matches 51 and 52 both draw on 49 and 50, one taking the losers and the other the
    // winners.
    for (const Case c :
         {Case{1, 1, "Phase 1 (Gruppe C 1)"}, Case{1, 2, "Phase 1 (Gruppe C 2)"},
          Case{14, 1, "Phase 1 (Gruppe A 4)"}, Case{37, 1, "1. Gruppe C"},
          Case{38, 2, "2. Gruppe A"}, Case{39, 1, "2. Gruppe F"}, Case{37, 2, "3. Gruppe ABF"},
          Case{40, 2, "3. Gruppe CDE"}, Case{42, 2, "3. Gruppe ACD"}, Case{43, 2, "3. Gruppe BEF"},
          Case{45, 1, "Sieger aus 43"}, Case{51, 1, "Verlierer aus 50"},
          Case{51, 2, "Verlierer aus 49"}, Case{52, 2, "Sieger aus 49"}}) {
        EXPECT_EQ(views::SlotLabel(t, c.match, c.side), c.label) << c.match << " " << c.side;
    }
}

TEST(SlotLabel, ThirdSlotsFollowTheRemainingCandidates) {
    // Groups A, C to F end level and are ordered by lot; B's third ends behind them all.
    model::Tournament t;
    for (int m = 1; m <= model::kGroupMatchCount; ++m)
        if (t.Schedule().GroupOfMatch(m) != 2) model::testing::Play(t, m, 0, 0);
    for (int g : {1, 3, 4, 5, 6}) {
        // Four teams per group are numbered in sequence: group 3 and p = 0 give team 9,
        // Deutschland, which draws place 1. The fourth team needs no lot once three places are
        // taken.
        for (int p = 0; p < 3; ++p) t.DrawLotPlace(4 * (g - 1) + p + 1, p + 1);
        t.RefreshAfterGroupChange(g);
    }
    using model::testing::PlayRows;
    // Rows 0 and 1 finish with 9 and 6 points. Rows 2 and 3 have 1 point each with goals 1:4 and
    // 1:3, so row 3 is third, behind the other thirds with 3 points, and B drops out of every
    // candidate list.
    PlayRows(t, 2, 0, 1, 1, 0);
    PlayRows(t, 2, 0, 2, 2, 0);
    PlayRows(t, 2, 0, 3, 1, 0);
    PlayRows(t, 2, 1, 2, 1, 0);
    PlayRows(t, 2, 1, 3, 1, 0);
    PlayRows(t, 2, 2, 3, 1, 1);
    EXPECT_EQ(views::TeamOrSlotLabel(t, 37, 2), "3. Gruppe AF");
    EXPECT_EQ(views::TeamOrSlotLabel(t, 43, 2), "3. Gruppe EF");
    EXPECT_EQ(views::TeamOrSlotLabel(t, 37, 1), "Deutschland");
}

TEST(SourceMismatchLine, NumbersRightAlignedAfterTheText) {
    // Each number takes four characters, and the order passed in is kept, not sorted.
    EXPECT_EQ(views::SourceMismatchLine({45, 99, 5, 43, 38}),
              "Fehler beim UpdateTeamInSpiele, Spiel-Nr.:  45  99   5  43  38");
}

// Halves round up: 55 becomes 82.5 and then 83, so the fourth stop is 24 + 83 + 83 = 190. Scaling
// the finished sum 126 would give 189.
TEST(MatchRow, ScaledStopsAreSumsOfRoundedWidths) {
    Fixture f;
    // 16, 55, 55, 27, 30, 10, 6, 23 times 1.5, each rounded before adding.
    EXPECT_EQ(Stops(f.At(0).MatchRow(1, 1.5)),
              (std::vector<int>{0, 24, 107, 190, 231, 276, 291, 300, 335}));
}

TEST(MatchRow, TwelveHourClockAndMonthFirst) {
    Fixture f;
    f.regional.clock24h = false;
    f.regional.monthBeforeDay = true;
    f.regional.dateSeparator = "/";
    EXPECT_EQ(f.At(0).MatchRow(1).text, " 1\tDeutschland\tBolivien\t06/17\t03:00pm\t\t:\t");
}

TEST(TableRows, ShortTableTableAndTeam) {
    Fixture f;
    f.t.SetResult(1, 2, 0, -1, -1);  // Deutschland 2:0 Bolivien, group C rows 0 and 1
    const RowBuilder rows = f.At(0);
    EXPECT_EQ(rows.ShortTableRow(0, 3).text, " 1\tDeutschland\t 1\t 2\t:\t 0\t 3");
    EXPECT_EQ(Stops(rows.ShortTableRow(0, 3)),
              (std::vector<int>{0, 20, 75, 100, 112, 119, 144, 169}));
    // The row index is the team's fixed position in the group, not its rank: Bolivien is row 1 but
    // stands fourth, as its 0:2 leaves it behind two teams that have not played.
    EXPECT_EQ(rows.TableRow(1, 3).text, " 4\tBolivien\t 1\t 0\t 0\t 1\t 0\t:\t 2\t 0");
    EXPECT_EQ(Stops(rows.TableRow(1, 3)),
              (std::vector<int>{0, 20, 75, 98, 108, 118, 148, 158, 162, 192}));
    EXPECT_EQ(rows.TeamRow(9).text, " 9\tDeutschland\tGER");
    EXPECT_EQ(rows.TeamRow(24).text, "24\tSaudi-Arabien\tKSA");
    EXPECT_EQ(Stops(rows.TeamRow(9)), (std::vector<int>{0, 20, 80}));
}

TEST(AnalysisRows, PossibleTableAndExamples) {
    Fixture f;
    f.t.SetResult(1, 2, 0, -1, -1);
    const RowBuilder rows = f.At(0);
    const Row possible = RowBuilder::PossibleTableRow(1, 2, 3, 4);
    EXPECT_EQ(possible.text, "\t 1\t 2\t 3\t 4");
    EXPECT_EQ(Stops(possible), (std::vector<int>{0, 18, 68, 118, 168}));
    // The first number is the place in the example, the one in brackets the current place in the
    // table.
    EXPECT_EQ(rows.ExampleRow(3, 0, 2).text, " 2\t(1)\tDeutschland");
    EXPECT_EQ(Stops(rows.ExampleRow(3, 0, 2)), (std::vector<int>{0, 15, 33}));
    // Without an open match in the example: the current record.
    EXPECT_EQ(rows.ExampleResultRow(2, 3, 0, -1, 0).text,
              " 2\t(1)\tDeutschland\t 3\t 2\t:\t 0\t 3");
    // With one: the example's goals and points added.
    EXPECT_EQ(rows.ExampleResultRow(1, 3, 0, 1, 1).text, " 1\t(1)\tDeutschland\t 3\t 3\t:\t 1\t 4");
    // Bolivien's 0:2 plus the example's 0:3 gives 0:5 and still no points. Deutschland above goes
    // from 2:0 to 3:1, and the draw lifts it from 3 to 4 points.
    EXPECT_EQ(rows.ExampleResultRow(4, 3, 1, 0, 3).text, " 4\t(4)\tBolivien\t 3\t 0\t:\t 5\t 0");
    EXPECT_EQ(Stops(rows.ExampleResultRow(4, 3, 1, 0, 3)),
              (std::vector<int>{0, 15, 33, 88, 106, 116, 121, 141}));
}

TEST(AnalysisRows, AnalysisRowShowsPlacesAndStatus) {
    Fixture f;
    // Group A complete: USA wins all, Schweiz second, Kolumbien third, Rumänien last.
    for (int m : f.t.Schedule().ListGroupMatches(1, false)) {
        const auto& match = f.t.Schedule().MatchAt(m);
        // The lower team number wins 1:0 whichever side it is named on. In match 14, Rumänien
        // against Schweiz, team 4 meets team 2 and the result is 0:1.
        f.t.SetResult(m, match.team1 < match.team2 ? 1 : 0, match.team1 < match.team2 ? 0 : 1, -1,
                      -1);
    }
    const RowBuilder rows = f.At(0);
    EXPECT_EQ(rows.AnalysisRow(0, 1).text, " 1\tUSA\t 3\t 3\t:\t 0\t 9\t 1\t 1\t 1\tqualifiziert");
    EXPECT_EQ(rows.AnalysisRow(3, 1).text,
              " 4\tRumänien\t 3\t 0\t:\t 3\t 0\t 4\t 4\t 4\tausgeschieden");
    EXPECT_EQ(Stops(rows.AnalysisRow(0, 1)),
              (std::vector<int>{0, 20, 75, 100, 110, 114, 137, 167, 187, 207, 232}));
    // A complete group needing no lots: its third with goals and points.
    const Row third = rows.ThirdRow(1);
    // The comparison stops at the last tab, leaving the final column unchecked. The two empty
    // fields before it are the point bounds, which a complete group does not show.
    EXPECT_EQ(third.text.substr(0, third.text.rfind('\t')), "A\tKolumbien\t 1\t:\t 2\t 3\t\t");
    EXPECT_EQ(Stops(third), (std::vector<int>{0, 12, 67, 77, 83, 103, 139, 167, 189}));
}

std::vector<std::string> Fields(const std::string& text) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        // On the last field tab is npos, and the huge length makes substr take the rest. Empty
        // fields are kept, so eight tabs always give nine fields.
        const std::size_t tab = text.find('\t', start);
        fields.push_back(text.substr(start, tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

TEST(ThirdRow, OpenGroupShowsThePointBounds) {
    Fixture f;
    const auto& a = f.t.Analysis().AnalysisOf(2);
    f.t.SetResult(8, 1, 0, -1, -1);
    // The bounds must differ here, or the row would show fixed points instead of the two bounds
    // checked below.
    ASSERT_NE(f.t.Analysis().AnalysisOf(2).thirdPointsMax,
              f.t.Analysis().AnalysisOf(2).thirdPointsMin);
    const auto fields = Fields(f.At(0).ThirdRow(2).text);
    ASSERT_EQ(fields.size(), 9u);
    EXPECT_EQ(fields[0], "B");
    EXPECT_EQ(fields[1], "........");
    for (int i : {2, 3, 4, 5}) EXPECT_EQ(fields[i], "") << i;
    // stoi skips the padding blank and throws on an empty field, so a missing bound fails the test
    // too.
    EXPECT_EQ(std::stoi(fields[6]), a.thirdPointsMax);
    EXPECT_EQ(std::stoi(fields[7]), a.thirdPointsMin);
}

TEST(ThirdRow, CompleteGroupNeedingLots) {
    Fixture f;
    // Group A all 0:0: four teams share place 1, the third sits at place 1.
    for (int m : f.t.Schedule().ListGroupMatches(1, false)) f.t.SetResult(m, 0, 0, -1, -1);
    ASSERT_TRUE(f.t.Standings().GroupNeedsLots(1));
    const auto fields = Fields(f.At(0).ThirdRow(1).text);
    // The name stays hidden until lots are drawn, but goals and points can be shown because all
    // four teams share the same record.
    EXPECT_EQ(fields[1], "........");
    EXPECT_EQ(fields[2], " 0");
    EXPECT_EQ(fields[3], ":");
    EXPECT_EQ(fields[4], " 0");
    EXPECT_EQ(fields[5], " 3");
    EXPECT_EQ(fields[6], "");
    EXPECT_EQ(fields[7], "");
}

// Groups with one open match where the third's points are already fixed:
// with differing goals only its points show (D); with agreeing records the
// goals too (E).
TEST(ThirdRow, FixedPointsWithAndWithoutKnownGoals) {
    bool sawD = false, sawE = false;
    const int scores[][2] = {{0, 0}, {1, 0}, {0, 1}, {2, 0}, {0, 3}};
    model::Tournament base;
    const auto matches = base.Schedule().ListGroupMatches(4, false);
    // Each code is five base-5 digits, one score per match, and the sixth match stays open. Code 7
    // is 2 + 1 * 5, so the first match ends 0:1, the second 1:0 and the rest 0:0. The search stops
    // once both kinds have been seen.
    for (int code = 0; code < 5 * 5 * 5 * 5 * 5 && !(sawD && sawE); ++code) {
        Fixture f;
        int c = code;
        for (int i = 0; i < 5; ++i, c /= 5)
            f.t.SetResult(matches[i], scores[c % 5][0], scores[c % 5][1], -1, -1);
        const auto& a = f.t.Analysis().AnalysisOf(4);
        // Differing bounds belong to the open-group case tested above.
        if (a.thirdPointsMax != a.thirdPointsMin) continue;
        const auto fields = Fields(f.At(0).ThirdRow(4).text);
        EXPECT_EQ(fields[0], "D");
        EXPECT_EQ(std::stoi(fields[5]), a.thirdPointsMax);
        EXPECT_EQ(fields[6], "");
        EXPECT_EQ(fields[7], "");
        const bool agree = a.bestThird.goalsFor == a.worstThird.goalsFor &&
                           a.bestThird.goalsAgainst == a.worstThird.goalsAgainst;
        if (!agree) {
            sawD = true;
            EXPECT_EQ(fields[1], "........");
            EXPECT_EQ(fields[2] + fields[3] + fields[4], "");
        } else {
            sawE = true;
            EXPECT_EQ(std::stoi(fields[2]), a.bestThird.goalsFor);
            EXPECT_EQ(fields[3], ":");
            EXPECT_EQ(std::stoi(fields[4]), a.bestThird.goalsAgainst);
            // A zero means the third is not certain yet, so even with known goals the name may
            // still be dots.
            const int third = f.t.Thirds().CertainPlaces().third[4];
            EXPECT_EQ(fields[1],
                      third ? std::string(f.t.Schedule().TeamAt(third).name) : "........");
        }
    }
    // Without these two checks the test would pass even if the search never reached one of the
    // branches.
    EXPECT_TRUE(sawD);
    EXPECT_TRUE(sawE);
}

TEST(Helpers, GroupLetterAndListPosition) {
    EXPECT_EQ(model::GroupLetter(1), 'A');
    EXPECT_EQ(model::GroupLetter(6), 'F');
    const std::vector<int> list = {3, 5, 14, 15};
    // The position is zero-based, and -1 marks a match that is not in the list.
    EXPECT_EQ(views::MatchListPosition(list, 14), 2);
    EXPECT_EQ(views::MatchListPosition(list, 1), -1);
}

}  // namespace
