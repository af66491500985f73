// Group analysis against brute force: every order reachable with scores
// 0..10 in the open matches, the third's point bounds, and worked cases of
// the places and qualification status.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "model/tournament.h"
#include "tests/model/fixtures.h"

namespace model {
namespace {

using testing::ComputeTable;
using testing::MatchOfRows;
using testing::Play;
using testing::PlayRows;

using testing::kPairRows;
using Pairs = std::array<std::array<int, 2>, 6>;
using Order = std::array<int, 4>;

// Finds which of the six row pairs of kPairRows match m plays by looking up each pair's match in
// group g. A match of another group gives −1, which Put would use as an index, so callers pass
// only matches listed for g.
int PairOfMatch(const Tournament& t, int g, int m) {
    for (int k = 0; k < 6; ++k)
        if (MatchOfRows(t, g, kPairRows[k][0], kPairRows[k][1]) == m) return k;
    return -1;
}

// Sets the score of match m (its team1 first) into the pairs.
void Put(const Tournament& t, int g, int m, int goals1, int goals2, Pairs& pairs) {
    const int k = PairOfMatch(t, g, m);
    // Pairs hold goals in the row order of kPairRows, while a match may name its teams the other
    // way round. The team number gives the row as (team − 1) % 4, so team 7 is row 2. If the
    // schedule lists the second row first, a 2:1 is stored as {1, 2}; without the swap the win
    // would go to the wrong team.
    const bool lowerFirst = (t.Schedule().MatchAt(m).team1 - 1) % 4 == kPairRows[k][0];
    pairs[k] = lowerFirst ? std::array<int, 2>{goals1, goals2} : std::array<int, 2>{goals2, goals1};
}

// Collects the results played so far as the starting point for trying out the open matches.
Pairs StoredPairs(const Tournament& t, int g) {
    Pairs pairs{};
    // Zero-filled pairs would read as 0:0 draws, so matches without a result are marked −1:−1
    // first.
    for (auto& p : pairs) p = {-1, -1};
    for (int m : t.Schedule().ListGroupMatches(g, false))
        if (t.Schedule().MatchAt(m).HasResult())
            Put(t, g, m, t.Schedule().MatchAt(m).result.goals1,
                t.Schedule().MatchAt(m).result.goals2, pairs);
    return pairs;
}

// Gives the record of the team ranked third in a computed table.
ThirdRecord ThirdOf(const testing::TableFromScratch& s) {
    // Level teams can share a place, which may leave no row with place 3. With places 1, 2, 2, 4
    // the search falls back to place 2 and takes the last such row, row 2; with all four on place
    // 1 it takes row 3.
    for (int place = 3; place >= 1; --place)
        for (int r = 3; r >= 0; --r)
            if (s.place[r] == place)
                return {static_cast<std::int16_t>(s.points[r]),
                        static_cast<std::int16_t>(s.goalsFor[r]),
                        static_cast<std::int16_t>(s.goalsAgainst[r])};
    return {};
}

// The keys are places indexed by row, not rows in order of place. Every result's third is kept,
// because one order can come with many different third records.
struct Reachable {
    std::map<Order, std::vector<ThirdRecord>> thirds;  // per order, the third of every result
};

// Computes the table for every score from 0:0 to 10:10 in the open matches. The group must have
// one or two of them: open[0] is read unconditionally, and a third open match would stay without a
// score.
Reachable BruteForce(const Tournament& t, int g) {
    const MatchList open = t.Schedule().ListGroupMatches(g, true);
    Reachable out;
    const Pairs base = StoredPairs(t, g);
    // With a single open match the two inner loops run once, giving 11 × 11 = 121 results; with
    // two there are 121 × 121 = 14641.
    const int second = open.size() == 2 ? 11 : 1;
    for (int a = 0; a <= 10; ++a)
        for (int b = 0; b <= 10; ++b)
            for (int c = 0; c < second; ++c)
                for (int d = 0; d < second; ++d) {
                    // Each combination starts from a fresh copy of the stored results and fills in
                    // only the open matches.
                    Pairs pairs = base;
                    Put(t, g, open[0], a, b, pairs);
                    if (open.size() == 2) Put(t, g, open[1], c, d, pairs);
                    const auto s = ComputeTable(pairs);
                    out.thirds[s.place].push_back(ThirdOf(s));
                }
    return out;
}

// Compares by value, field by field, as equal records can come from different results.
bool Same(const ThirdRecord& a, const ThirdRecord& b) {
    return a.points == b.points && a.goalsFor == b.goalsFor && a.goalsAgainst == b.goalsAgainst;
}

// Checks both directions: each listed table must be reachable, and each reachable order must be
// listed. A failed ASSERT leaves only this helper, so a calling loop still goes on to its next
// round. As brute force stops at 10 goals, the stored scores have to be small enough for every
// order and every extreme third to occur within that range.
void ExpectTablesMatchBruteForce(const Tournament& t, int g) {
    const Reachable reachable = BruteForce(t, g);
    const auto tables = t.Analysis().ListPossibleTables(g);
    std::set<Order> listed;
    Order previous{};
    for (std::size_t k = 0; k < tables.size(); ++k) {
        const PossibleTable& table = tables[k];
        const Order order{table.places[0], table.places[1], table.places[2], table.places[3]};
        SCOPED_TRACE(::testing::Message()
                     << "table " << order[0] << order[1] << order[2] << order[3]);
        if (k > 0) {
            EXPECT_LT(previous, order);  // sorted, no duplicates
        }
        previous = order;
        listed.insert(order);
        const auto it = reachable.thirds.find(order);
        ASSERT_NE(it, reachable.thirds.end()) << "listed but not reachable";
        // The kept example leads to this table.
        ASSERT_EQ(table.exampleCount, 1);
        // Replays the example on top of the stored results and recomputes the table from scratch,
        // so the example is not checked against the analysis's own ranking.
        Pairs pairs = StoredPairs(t, g);
        const MatchList open = t.Schedule().ListGroupMatches(g, true);
        Put(t, g, open[0], table.example.firstGoals1, table.example.firstGoals2, pairs);
        if (open.size() == 2) {
            ASSERT_TRUE(table.example.hasSecond);
            Put(t, g, open[1], table.example.secondGoals1, table.example.secondGoals2, pairs);
        }
        EXPECT_EQ(ComputeTable(pairs).place, order);
        // Both third records belong to results that lead to this table.
        const auto& thirds = it->second;
        auto has = [&](const ThirdRecord& r) {
            return std::any_of(thirds.begin(), thirds.end(),
                               [&](const ThirdRecord& x) { return Same(x, r); });
        };
        EXPECT_TRUE(has(table.bestThird));
        EXPECT_TRUE(has(table.worstThird));
        // Asked this way round, the check also accepts equal records, which occur when every
        // result of an order gives the same third.
        EXPECT_FALSE(IsBetter(table.worstThird, table.bestThird));
    }
    // The opposite direction: an order found by brute force but absent from the list would pass
    // all the checks above.
    for (const auto& [order, thirds] : reachable.thirds)
        EXPECT_TRUE(listed.count(order))
            << "reachable but missing: " << order[0] << order[1] << order[2] << order[3];
}

TEST(Analysis, PossibleTablesEqualEveryReachableOrder) {
    // The fixed seed repeats the same states on each run of a build, so the round number in the
    // trace is enough to find a failing one again.
    std::mt19937 random(17061994);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        Tournament t;
        const MatchList all = t.Schedule().ListGroupMatches(1, false);
        std::vector<int> order(all.begin(), all.end());
        std::shuffle(order.begin(), order.end(), random);
        // Alternates between one and two open matches. The first entries of the shuffled order
        // stay open, so which matches are missing varies too.
        const int open = 1 + round % 2;
        // Mostly tiny scores, so that teams end level and the tie-breaks matter.
        std::uniform_int_distribution<int> goals(0, round % 3 == 0 ? 4 : 1);
        for (int k = open; k < 6; ++k) Play(t, order[k], goals(random), goals(random));
        ExpectTablesMatchBruteForce(t, 1);
    }
}

TEST(Analysis, PossibleTablesOfHandPickedStates) {
    {
        SCOPED_TRACE("four draws 0:0");
        Tournament t;
        // Leaves matches 25 and 26 of the group open, with all goals and points still level where
        // played.
        for (int m : {3, 5, 14, 15}) Play(t, m, 0, 0);
        ExpectTablesMatchBruteForce(t, 1);
    }
    {
        SCOPED_TRACE("one open match after a circle");
        Tournament t;
        // Rows 0, 1 and 2 beat each other in a circle, 1:0 each. Rows 0 and 1 end on 4 points and
        // row 2 has 3 before its open match against row 3. A draw there puts all three on 4
        // points, and their results against each other cannot separate them.
        PlayRows(t, 1, 0, 1, 1, 0);
        PlayRows(t, 1, 1, 2, 1, 0);
        PlayRows(t, 1, 2, 0, 1, 0);
        PlayRows(t, 1, 0, 3, 2, 2);
        PlayRows(t, 1, 1, 3, 0, 0);
        ExpectTablesMatchBruteForce(t, 1);
    }
}

TEST(Analysis, OneOpenMatchDecidedOnPointsKeepsTheClassMinimalScore) {
    Tournament t;
    // 7, 6, 0, 1 points; open: Kolumbien (row 2) against Rumänien (row 3), match 5.
    PlayRows(t, 1, 0, 1, 1, 0);
    PlayRows(t, 1, 0, 2, 1, 0);
    PlayRows(t, 1, 0, 3, 0, 0);
    PlayRows(t, 1, 1, 2, 1, 0);
    PlayRows(t, 1, 1, 3, 1, 0);
    const auto tables = t.Analysis().ListPossibleTables(1);
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0].places, (std::array<std::int8_t, 4>{1, 2, 3, 4}));  // Kolumbien wins
    EXPECT_TRUE(tables[0].example.byPoints);
    EXPECT_EQ(tables[0].example.firstGoals1, 1);
    EXPECT_EQ(tables[0].example.firstGoals2, 0);
    // A draw and a win of Rumänien give the same order; the draw has fewer goals.
    EXPECT_EQ(tables[1].places, (std::array<std::int8_t, 4>{1, 2, 4, 3}));
    EXPECT_EQ(tables[1].example.firstGoals1, 0);
    EXPECT_EQ(tables[1].example.firstGoals2, 0);
    // Index 1 selects the second table, the one reached by the draw. The positions are rows
    // counted from 0, and the fields of the second match are −1 because only one match is open.
    const ExampleView view = t.Analysis().GetExample(1, 1);
    EXPECT_EQ(view.firstPosition1, 2);
    EXPECT_EQ(view.firstPosition2, 3);
    EXPECT_EQ(view.secondPosition1, -1);
    EXPECT_EQ(view.secondGoals1, -1);
}

TEST(Analysis, TableCountsByOpenMatches) {
    Tournament t;
    EXPECT_EQ(t.Analysis().AnalysisOf(1).possibleTableCount, 0);
    for (int m : {3, 5, 14}) Play(t, m, 1, 0);
    EXPECT_FALSE(t.Analysis().HasPossibleTables(1));  // three open
    for (int m : {15, 25, 26}) Play(t, m, 2, 1);
    ASSERT_EQ(t.Analysis().AnalysisOf(1).possibleTableCount, 1);
    const PossibleTable& only = t.Analysis().AnalysisOf(1).possibleTables[0];
    // With all six matches played, the only table is the final one. No open match is left to give
    // an example for, hence the −1 from GetExample below.
    EXPECT_EQ(only.exampleCount, 0);
    for (int r = 0; r < 4; ++r) EXPECT_EQ(only.places[r], t.Standings().GroupAt(1).rows[r].place);
    EXPECT_EQ(t.Analysis().GetExample(1, 0).firstGoals1, -1);
}

// The third's points over every combination of outcomes of the open matches.
std::pair<int, int> BruteThirdPoints(const Tournament& t, int g) {
    const MatchList open = t.Schedule().ListGroupMatches(g, true);
    int most = -1, fewest = 100;
    int combinations = 1;
    // Three outcomes per open match give 3 to the power of their number; with none open, the
    // single pass just takes the present points.
    for (int k = 0; k < open.size(); ++k) combinations *= 3;
    for (int c = 0; c < combinations; ++c) {
        std::array<int, 4> points{};
        for (int r = 0; r < 4; ++r) points[r] = t.Standings().GroupAt(g).rows[r].points;
        int rest = c;
        for (int m : open) {
            const int r1 = (t.Schedule().MatchAt(m).team1 - 1) % 4,
                      r2 = (t.Schedule().MatchAt(m).team2 - 1) % 4;
            // The digits of c in base 3 are the outcomes. With two open matches, c = 5 gives 2 and
            // then 1: team2 wins the first, team1 the second.
            const int outcome = rest % 3;
            rest /= 3;
            if (outcome == 0) ++points[r1], ++points[r2];
            if (outcome == 1) points[r1] += 3;
            if (outcome == 2) points[r2] += 3;
        }
        std::sort(points.begin(), points.end());
        // Sorted ascending, index 1 is the third: 7, 6, 0, 1 becomes 0, 1, 6, 7 and yields 1.
        // Tie-breaks can be left out, since swapping level teams does not change this value.
        most = std::max(most, points[1]);
        fewest = std::min(fewest, points[1]);
    }
    return {most, fewest};
}

TEST(Analysis, ThirdPointBounds) {
    std::mt19937 random(4);
    for (int round = 0; round < 30; ++round) {
        Tournament t;
        const MatchList all = t.Schedule().ListGroupMatches(4, false);
        std::vector<int> order(all.begin(), all.end());
        std::shuffle(order.begin(), order.end(), random);
        const int played = 2 + round % 5;  // 2..6 played, up to 4 open
        for (int k = 0; k < played; ++k)
            Play(t, order[k], std::uniform_int_distribution<int>(0, 2)(random),
                 std::uniform_int_distribution<int>(0, 2)(random));
        const auto [most, fewest] = BruteThirdPoints(t, 4);
        EXPECT_EQ(t.Analysis().AnalysisOf(4).thirdPointsMax, most) << round;
        EXPECT_EQ(t.Analysis().AnalysisOf(4).thirdPointsMin, fewest) << round;
    }
    Tournament t;
    // Three teams reach 6 by beating the fourth and each other in a circle. The minimum of 1 comes
    // from 9 and 6 points at the top and a draw between the other two.
    EXPECT_EQ(t.Analysis().AnalysisOf(2).thirdPointsMax, 6);
    EXPECT_EQ(t.Analysis().AnalysisOf(2).thirdPointsMin, 1);
    Play(t, 9, 1, 1);
    // Three teams on 6 need all 18 points of six decided matches, and one draw leaves only 17, so
    // the third can have 5 at most.
    EXPECT_EQ(t.Analysis().AnalysisOf(2).thirdPointsMax, 5);
    EXPECT_EQ(t.Analysis().AnalysisOf(2).thirdPointsMin, 1);
    // Playing match 9 again replaces its draw, so the bound must rise back to 6 rather than only
    // ever narrow.
    Play(t, 9, 1, 0);
    EXPECT_EQ(t.Analysis().AnalysisOf(2).thirdPointsMax, 6);
}

TEST(Analysis, PlacesAndStatusBeforeAnyResult) {
    const Tournament t;
    for (int g = 1; g <= kGroupCount; ++g)
        for (int r = 0; r < 4; ++r) {
            const PlaceRange p = t.Analysis().PossiblePlaces(r, g);
            EXPECT_EQ(p.bestPlace, 1);
            // A team that wins all three matches has 9 points, while each opponent has lost once
            // and can reach 6 at most.
            EXPECT_EQ(p.securedPlace, 1);
            EXPECT_EQ(p.worstPlace, 4);
            EXPECT_EQ(t.Analysis().QualificationStatus(r, g), Status::Open);
        }
}

TEST(Analysis, PlacesAndStatusAfterAllThreeMatchesOfOneTeam) {
    // The places follow from points alone. With 7 points, row 3 drew and can still reach 1 + 6 =
    // 7, so the worst place is 2. With 4 points, the other three can also all finish on 4: counted
    // for row 0 that is place 1, counted against it place 4.
    struct Case {
        const char* name;
        std::array<int, 3>
            goalsOfRow0;  // against rows 1, 2, 3; the opponent scores 1 unless 1 itself
        int best, worst;
        Status status;
    };
    // Row 0 scores the given goals, the opponent 1: 2 wins, 1 draw, 0 a defeat.
    const std::vector<Case> cases{
        {"9 points", {2, 2, 2}, 1, 1, Status::Qualified},
        {"7 points", {2, 2, 1}, 1, 2, Status::Qualified},
        {"0 points", {0, 0, 0}, 4, 4, Status::Eliminated},
        {"4 points", {2, 1, 0}, 1, 4, Status::Open},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tournament t;
        for (int k = 0; k < 3; ++k) PlayRows(t, 1, 0, k + 1, c.goalsOfRow0[k], 1);
        const PlaceRange p = t.Analysis().PossiblePlaces(0, 1);
        EXPECT_EQ(p.bestPlace, c.best);
        EXPECT_EQ(p.worstPlace, c.worst);
        // Row 0 has no match left to win, so the place it can secure is simply its worst one.
        EXPECT_EQ(p.securedPlace, c.worst);
        EXPECT_EQ(t.Analysis().QualificationStatus(0, 1), c.status);
    }
}

TEST(Analysis, LevelTeamsCountForTheTeamAtBestAndAgainstItAtWorst) {
    Tournament t;
    // Group A after two rounds: rows 0 and 1 on 4 points, rows 2 and 3 on 1 point.
    PlayRows(t, 1, 0, 2, 1, 0);
    PlayRows(t, 1, 1, 3, 1, 0);
    PlayRows(t, 1, 0, 1, 1, 1);
    PlayRows(t, 1, 2, 3, 1, 1);
    const PlaceRange p = t.Analysis().PossiblePlaces(0, 1);
    // Still open are row 0 against row 3 and row 1 against row 2. Row 1 can also reach 7 points,
    // yet the secured place below stays 1, because there only a team with more points would push
    // row 0 down.
    EXPECT_EQ(p.bestPlace, 1);
    EXPECT_EQ(p.securedPlace, 1);  // winning: 7 points, nobody else can exceed that
    EXPECT_EQ(p.worstPlace, 4);    // losing: 4 points, and all three others can reach 4
    EXPECT_TRUE(t.Analysis().QualifiesByWinning(0, 1));
    // Row 2 can reach 4 points, level with rows 0 and 1 if row 3 beats row 0.
    EXPECT_EQ(t.Analysis().PossiblePlaces(2, 1).bestPlace, 1);
}

TEST(Analysis, PlacesFromPossibleTables) {
    Tournament t;
    // 7, 6, 0, 1 points with Kolumbien against Rumänien open (see above).
    PlayRows(t, 1, 0, 1, 1, 0);
    PlayRows(t, 1, 0, 2, 1, 0);
    PlayRows(t, 1, 0, 3, 0, 0);
    PlayRows(t, 1, 1, 2, 1, 0);
    PlayRows(t, 1, 1, 3, 1, 0);
    // Rows 0 and 1 have played all three matches: places from the tables. Rows 2
    // and 3 still play each other: the points enumeration, where winning secures third.
    const std::array<std::array<int, 3>, 4> expected{{{1, 1, 1}, {2, 2, 2}, {3, 3, 4}, {3, 3, 4}}};
    // The columns of expected are best, secured and worst place. Row 2 is third with a win but
    // fourth after a draw, 1 point against 2; row 3 is third even with a draw.
    for (int r = 0; r < 4; ++r) {
        const PlaceRange p = t.Analysis().PossiblePlaces(r, 1);
        EXPECT_EQ((std::array<int, 3>{p.bestPlace, p.securedPlace, p.worstPlace}), expected[r])
            << r;
    }
    EXPECT_EQ(t.Analysis().QualificationStatus(0, 1), Status::Qualified);
    EXPECT_EQ(t.Analysis().QualificationStatus(1, 1), Status::Qualified);
    const CertainPlaceTeams certain = t.Thirds().CertainPlaces();
    EXPECT_EQ(certain.first[1], 1);
    EXPECT_EQ(certain.second[1], 2);
    // Teams 1 and 2 are certain of their places, but third place still lies between rows 2 and 3,
    // and 0 stands for no certain team.
    EXPECT_EQ(certain.third[1], 0);
}

TEST(Analysis, HandSetPlacesAreFinal) {
    // The places are given by row, so row 0 is fourth and row 3 first.
    const Tournament t = testing::WithPlacesSetByUser({4, 3, 2, 1});
    EXPECT_EQ(t.Analysis().AnalysisOf(1).possibleTableCount, 1);
    // From 0 to 9 is the full span of three matches: places set by hand fix the order but say
    // nothing about the third's points.
    EXPECT_EQ(t.Analysis().AnalysisOf(1).thirdPointsMax, 9);
    EXPECT_EQ(t.Analysis().AnalysisOf(1).thirdPointsMin, 0);
    EXPECT_EQ(t.Analysis().PossiblePlaces(0, 1).worstPlace, 4);
    EXPECT_EQ(t.Analysis().QualificationStatus(3, 1), Status::Qualified);
    // Row 1 is finally third, but its qualification still depends on the thirds of the other
    // groups, so its status stays open.
    EXPECT_EQ(t.Analysis().QualificationStatus(1, 1), Status::Open);
    EXPECT_EQ(t.Analysis().QualificationStatus(0, 1), Status::Eliminated);
    EXPECT_EQ(t.Thirds().ThirdStatus(1), Status::Open);
}

}  // namespace
}  // namespace model
