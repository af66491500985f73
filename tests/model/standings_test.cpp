// Group tables: incremental updates in any order against tables computed
// from scratch, and the ranking rules.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "model/tournament.h"
#include "tests/model/fixtures.h"
#include "tests/model/test_access.h"

namespace model {
namespace {

using testing::ComputeTable;
using testing::MatchOfRows;
using testing::Play;
using testing::PlayRows;

using testing::kPairRows;

// The six pair results of group g as the match table holds them.
std::array<std::array<int, 2>, 6> PairsFromMatches(const Tournament& t, int g) {
    // One {goals, goals} entry per row pair, in the order of kPairRows; a pair without a result is
    // {-1, -1}, so it can't be taken for a 0:0.
    std::array<std::array<int, 2>, 6> pairs{};
    for (int k = 0; k < 6; ++k) {
        const Match& m = t.Schedule().MatchAt(MatchOfRows(t, g, kPairRows[k][0], kPairRows[k][1]));
        // Team numbers start at 1 and run four to a group, so (team - 1) % 4 is the row: team 7
        // gives 6 % 4 = 2. If the schedule names the pair's second row first, the goals are
        // swapped: for rows 0 and 2, a match 7 against 5 ending 1:3 becomes {3, 1}.
        const bool lowerFirst = (m.team1 - 1) % 4 == kPairRows[k][0];
        pairs[k] = m.HasResult()
                       ? (lowerFirst ? std::array<int, 2>{m.result.goals1, m.result.goals2}
                                     : std::array<int, 2>{m.result.goals2, m.result.goals1})
                       : std::array<int, 2>{-1, -1};
    }
    return pairs;
}

// The expected table is built from the match results alone, so a total that the incremental
// updates carried along wrongly shows up as a difference.
void ExpectTableFromScratch(const Tournament& t, int g) {
    const auto pairs = PairsFromMatches(t, g);
    const auto expected = ComputeTable(pairs);
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(::testing::Message() << "group " << g << " row " << r);
        const StandingRow& row = t.Standings().GroupAt(g).rows[r];
        // Rows stay in team order whatever the ranking, which is held in place: row 2 of group 2
        // is always team 4 * 1 + 2 + 1 = 7.
        EXPECT_EQ(row.team, 4 * (g - 1) + r + 1);
        EXPECT_EQ(row.points, expected.points[r]);
        EXPECT_EQ(row.played, expected.played[r]);
        EXPECT_EQ(row.won, expected.won[r]);
        EXPECT_EQ(row.lost, expected.lost[r]);
        EXPECT_EQ(row.goalsFor, expected.goalsFor[r]);
        EXPECT_EQ(row.goalsAgainst, expected.goalsAgainst[r]);
        EXPECT_EQ(row.place, expected.place[r]);
    }
    // The stored pair results must follow too, including the return to -1 on both sides when a
    // result is deleted.
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(t.Standings().GroupAt(g).pairResults[k].goalsLow, pairs[k][0]) << k;
        EXPECT_EQ(t.Standings().GroupAt(g).pairResults[k].goalsHigh, pairs[k][1]) << k;
    }
}

TEST(Standings, AnyOrderOfAddingChangingAndDeletingMatchesScratch) {
    // The fixed seed makes a failing sequence repeatable with the same standard library; the
    // distributions may draw other values with another one.
    std::mt19937 random(1994);
    for (int round = 0; round < 20; ++round) {
        Tournament t;
        for (int step = 0; step < 60; ++step) {
            const int m = std::uniform_int_distribution<int>(1, kGroupMatchCount)(random);
            // Small scores make ties, and the tie-breaks, frequent; a third of the steps delete.
            const int g1 = std::uniform_int_distribution<int>(-1, 2)(random);
            const int g2 = std::uniform_int_distribution<int>(0, 2)(random);
            if (g1 < 0)
                t.SetResult(m, -1, -1, -1, -1);
            else
                Play(t, m, g1, g2);
            // Checking after each step points at the update that broke the table. Only the group
            // just changed is compared here; the loop over all groups below catches a change that
            // spilled into another group.
            ExpectTableFromScratch(t, t.Schedule().GroupOfMatch(m));
        }
        for (int g = 1; g <= kGroupCount; ++g) ExpectTableFromScratch(t, g);

        // The same final results entered fresh give the same group records and tables.
        Tournament fresh;
        // Here each result is entered once and in match order, while t reached the same results
        // through changes and deletions in random order. Whatever still differs is left over from
        // that history.
        for (int m = 1; m <= kGroupMatchCount; ++m)
            if (t.Schedule().MatchAt(m).HasResult())
                Play(fresh, m, t.Schedule().MatchAt(m).result.goals1,
                     t.Schedule().MatchAt(m).result.goals2);
        for (int g = 1; g <= kGroupCount; ++g) {
            for (int r = 0; r < 4; ++r)
                EXPECT_EQ(fresh.Standings().GroupAt(g).rows[r].place,
                          t.Standings().GroupAt(g).rows[r].place);
            // This has to stop the test, because the count bounds the loop that indexes the
            // possible tables of both tournaments.
            ASSERT_EQ(fresh.Analysis().AnalysisOf(g).possibleTableCount,
                      t.Analysis().AnalysisOf(g).possibleTableCount);
            for (int k = 0; k < t.Analysis().AnalysisOf(g).possibleTableCount; ++k)
                EXPECT_EQ(fresh.Analysis().AnalysisOf(g).possibleTables[k].places,
                          t.Analysis().AnalysisOf(g).possibleTables[k].places);
        }
    }
}

TEST(Standings, ChangingAndDeletingAResult) {
    Tournament t;
    Play(t, 3, 2, 1);  // USA 2:1 Schweiz
    // The second entry replaces the first instead of adding to it: row 0 still has one match
    // played, its win is gone, and the draw leaves it 1 point.
    Play(t, 3, 1, 1);
    EXPECT_EQ(t.Standings().GroupAt(1).rows[0].played, 1);
    EXPECT_EQ(t.Standings().GroupAt(1).rows[0].points, 1);
    EXPECT_EQ(t.Standings().GroupAt(1).rows[0].won, 0);
    EXPECT_EQ(t.Standings().GroupAt(1).rows[1].points, 1);
    EXPECT_EQ(t.Standings().GroupAt(1).rows[1].lost, 0);
    // Four times -1 removes the result. The group must then equal one that never had a result,
    // with all four teams level on place 1.
    t.SetResult(3, -1, -1, -1, -1);
    const Tournament untouched;
    for (int r = 0; r < 4; ++r) {
        const StandingRow& a = t.Standings().GroupAt(1).rows[r];
        const StandingRow& b = untouched.Standings().GroupAt(1).rows[r];
        EXPECT_EQ(a.played, b.played);
        EXPECT_EQ(a.points, b.points);
        EXPECT_EQ(a.goalsFor, b.goalsFor);
        EXPECT_EQ(a.goalsAgainst, b.goalsAgainst);
        EXPECT_EQ(a.place, 1);
    }
}

// Indexed by row, not by rank: {2, 1, 4, 3} means that row 1 leads and row 0 is second.
std::array<int, 4> Places(const Tournament& t, int g) {
    std::array<int, 4> places{};
    for (int r = 0; r < 4; ++r) places[r] = t.Standings().GroupAt(g).rows[r].place;
    return places;
}

TEST(Standings, RankingRules) {
    struct Result {
        int rowA, rowB, goalsA, goalsB;
    };
    struct Case {
        const char* name;
        std::vector<Result> results;
        // Level teams share a place and the places they use up are skipped: {1, 1, 4, 3} has no
        // second.
        std::array<int, 4> places;
    };
    // In the last two cases the losers are ranked by the same rule as the winners. After 3:1 and
    // 4:2 both winners stand at +2 and row 1 leads with 4 goals to 3; both losers stand at -2 and
    // row 3, with 2 goals to 1, comes before row 2.
    const std::vector<Case> cases{
        {"no result: all level", {}, {1, 1, 1, 1}},
        {"first match: the two without a match share second", {{0, 1, 2, 0}}, {1, 4, 2, 2}},
        // Rows 0 and 1 level on everything; row 1 won their direct match. Row 3
        // has as many points from fewer matches and ranks first.
        {"two level teams: the direct match decides",
         {{0, 1, 0, 1}, {0, 2, 2, 1}, {1, 3, 1, 2}},
         {3, 2, 4, 1}},
        {"two level teams with a drawn direct match share the place",
         {{0, 1, 1, 1}, {0, 2, 1, 0}, {1, 2, 1, 0}},
         {1, 1, 4, 3}},
        {"two level teams that have not met share the place",
         {{0, 2, 1, 0}, {1, 3, 1, 0}},
         {1, 1, 3, 3}},
        // Rows 0, 1 and 2 beat each other in a circle 1:0; the direct matches are not looked at.
        {"three level teams share one place",
         {{0, 1, 1, 0}, {1, 2, 1, 0}, {2, 0, 1, 0}, {0, 3, 1, 0}, {1, 3, 1, 0}, {2, 3, 1, 0}},
         {1, 1, 1, 4}},
        // Row 2 has 3 points from two matches and more goals at the same difference
        // than rows 0 and 1 with 3 points from one match.
        {"fewer matches played rank first",
         {{0, 3, 1, 0}, {2, 3, 2, 0}, {1, 2, 1, 0}},
         {1, 1, 3, 4}},
        {"goal difference before goals scored", {{0, 2, 3, 2}, {1, 3, 2, 0}}, {2, 1, 3, 4}},
        {"goals scored after goal difference", {{0, 2, 3, 1}, {1, 3, 4, 2}}, {2, 1, 4, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new tournament for each case, since all of them play in group 1.
        Tournament t;
        for (const Result& r : c.results) PlayRows(t, 1, r.rowA, r.rowB, r.goalsA, r.goalsB);
        EXPECT_EQ(Places(t, 1), c.places);
    }
}

TEST(Standings, DrawnPlacesSurviveNewResultsOnlyWithoutARankingPass) {
    Tournament t;
    t.DrawLotPlace(3, 1);
    // Team 3 is row 2 of group 1; the other three stay level and share second place.
    EXPECT_EQ(Places(t, 1), (std::array<int, 4>{2, 2, 1, 2}));
    // A direct update that keeps the drawn state leaves the places alone.
    TournamentTestAccess::UpdateGroupStandings(t, 1, 1, 2, 3, 0);
    // The points prove that the update took effect, so the unchanged places below don't merely
    // mean that nothing happened.
    EXPECT_EQ(t.Standings().GroupAt(1).rows[0].points, 3);
    EXPECT_EQ(Places(t, 1), (std::array<int, 4>{2, 2, 1, 2}));
}

TEST(Standings, TeamsAtPlaceAndGroupComplete) {
    Tournament t;
    PlayRows(t, 2, 0, 1, 2, 0);
    EXPECT_TRUE(t.Standings().TeamsAtPlace(1, 2).empty());  // a single team is no tie
    const TeamList second = t.Standings().TeamsAtPlace(2, 2);
    // The place comes first in the call, then the group. After row 0 beat row 1, rows 2 and 3 of
    // group 2, teams 7 and 8, share second.
    EXPECT_EQ((std::vector<int>{second.begin(), second.end()}), (std::vector<int>{7, 8}));
    EXPECT_FALSE(t.Standings().GroupComplete(2));
    for (int m : t.Schedule().ListGroupMatches(2, true)) Play(t, m, 1, 1);
    EXPECT_TRUE(t.Standings().GroupComplete(2));
}

}  // namespace
}  // namespace model
