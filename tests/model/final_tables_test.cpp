// The final tables' kernel against the straightforward way, result by result
// on a copy of the group record: over many random group states both must give
// the same tables, examples and third records, down to the last field.

#include "model/final_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "model/tournament.h"
#include "tests/model/fixtures.h"

namespace model {
namespace {

std::string Describe(const ThirdRecord& r) {
    return std::to_string(r.points) + "/" + std::to_string(r.goalsFor) + ":" +
           std::to_string(r.goalsAgainst);
}

std::string Describe(const PossibleTable& t) {
    std::ostringstream text;
    for (int p : t.places) text << p;
    const ExampleResult& e = t.example;
    text << " n" << int{t.exampleCount} << " P" << e.byPoints << " G" << e.byGoalDifference << " "
         << int{e.firstGoals1} << ":" << int{e.firstGoals2};
    if (e.hasSecond) text << " " << int{e.secondGoals1} << ":" << int{e.secondGoals2};
    text << " best " << Describe(t.bestThird) << " worst " << Describe(t.worstThird);
    return text.str();
}

// Every field of all 75 entries, the unused ones included.
void ExpectSameTables(const GroupAnalysis& kernel, const GroupAnalysis& reference) {
    ASSERT_EQ(kernel.possibleTableCount, reference.possibleTableCount);
    for (int k = 0; k < kMaxPossibleTables; ++k)
        EXPECT_EQ(Describe(kernel.possibleTables[k]), Describe(reference.possibleTables[k]))
            << "entry " << k;
}

std::string Describe(const Group& group, const std::vector<OpenPairing>& open) {
    std::ostringstream text;
    text << "rankState " << int(group.rankState) << ", pairs";
    for (const PairResult& p : group.pairResults)
        text << " " << int{p.goalsLow} << ":" << int{p.goalsHigh};
    text << ", open";
    for (const OpenPairing& m : open) text << " " << m.position1 << "-" << m.position2;
    return text.str();
}

constexpr std::array<std::array<int, 2>, 6> kPairs{
    {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}};

struct State {
    Group group;
    std::vector<OpenPairing> open;
};

// A group with `openCount` pairings left open, in random order and each with
// either team first. The scores come from one of four regimes: only 0:0 and
// 1:1 (everybody level), 0 or 1 goals, up to 4, and now and then a score up
// to 99.
State RandomState(std::mt19937& random, int openCount, int regime) {
    State s;
    std::array<int, 6> pairs{0, 1, 2, 3, 4, 5};
    std::shuffle(pairs.begin(), pairs.end(), random);
    auto goals = [&](int most) { return std::uniform_int_distribution<int>(0, most)(random); };
    for (int n = openCount; n < 6; ++n) {
        const auto [i, j] = kPairs[pairs[n]];
        int x = 0, y = 0;
        switch (regime) {
            case 0:
                x = y = goals(1);
                break;
            case 1:
                x = goals(1), y = goals(1);
                break;
            case 2:
                x = goals(4), y = goals(4);
                break;
            default:
                x = goals(3) == 0 ? goals(99) : goals(2), y = goals(2);
                break;
        }
        ApplyGroupResult(s.group, i, j, x, y, false);
    }
    RankGroup(s.group);
    for (int n = 0; n < openCount; ++n) {
        const auto [i, j] = kPairs[pairs[n]];
        s.open.push_back(goals(1) ? OpenPairing{i, j} : OpenPairing{j, i});
    }
    return s;
}

// The sizes of the ties in a table: bit n set when n teams share a place.
int TieSizes(const PossibleTable& t) {
    int sizes = 0;
    for (int place = 1; place <= 4; ++place)
        sizes |= 1 << std::count(t.places.begin(), t.places.end(), place);
    return sizes;
}

TEST(FinalTables, KernelEqualsTheStraightforwardWayOnRandomStates) {
    std::mt19937 random(1994);
    int byKernel = 0, tieSizes = 0;
    for (int round = 0; round < 3000; ++round) {
        // Mostly one or two open matches, where the kernel works; 0 and 3 for the edges.
        constexpr std::array<int, 10> kOpenCounts{0, 1, 1, 1, 2, 2, 2, 2, 2, 3};
        State s = RandomState(random, kOpenCounts[round % 10], (round / 10) % 4);
        if (round % 50 == 7) {
            // Lots drawn or places set by the user, also while matches are open.
            s.group.rankState = round % 100 == 7 ? RankState::ByLot : RankState::SetByUser;
            std::array<std::int16_t, 4> places{1, 2, 3, 4};
            std::shuffle(places.begin(), places.end(), random);
            for (int r = 0; r < 4; ++r) s.group.rows[r].place = places[r];
        }
        SCOPED_TRACE(Describe(s.group, s.open));
        GroupAnalysis kernel, straight;
        BuildFinalTables(s.group, s.open, kernel);
        reference::BuildFinalTables(s.group, s.open, straight);
        ExpectSameTables(kernel, straight);
        if (HasFailure()) return;
        const bool computed = s.group.rankState == RankState::Computed;
        const bool enumerated = s.open.size() == 1 || s.open.size() == 2;
        EXPECT_EQ(FinalTablesByKernel(s.group, s.open), computed && enumerated);
        if (FinalTablesByKernel(s.group, s.open)) {
            ++byKernel;
            for (int k = 0; k < kernel.possibleTableCount; ++k)
                tieSizes |= TieSizes(kernel.possibleTables[k]);
        }
    }
    EXPECT_GT(byKernel, 2000);
    // Ties of two, three and four teams all came up where the kernel answered.
    EXPECT_EQ(tieSizes & 0b11100, 0b11100);
}

// Group A with matches 3 and 5 open and all four teams on 3 points: the state
// with the most exact scores to examine.
TEST(FinalTables, KernelEqualsTheStraightforwardWayInTheHardestState) {
    Tournament t;
    t.SetResult(15, 1, 0, -1, -1);
    t.SetResult(25, 0, 2, -1, -1);
    t.SetResult(26, 0, 2, -1, -1);
    t.SetResult(14, 0, 1, -1, -1);
    for (const bool oneOpen : {false, true}) {
        SCOPED_TRACE(oneOpen ? "one open" : "two open");
        if (oneOpen) t.SetResult(3, 0, 0, -1, -1);
        std::vector<OpenPairing> open;
        for (int m : t.Schedule().ListGroupMatches(1, true))
            open.push_back({PositionOfTeam(t.Schedule().MatchAt(m).team1),
                            PositionOfTeam(t.Schedule().MatchAt(m).team2)});
        ASSERT_TRUE(FinalTablesByKernel(t.Standings().GroupAt(1), open));
        GroupAnalysis straight;
        reference::BuildFinalTables(t.Standings().GroupAt(1), open, straight);
        // What the tournament stores came from the kernel.
        ExpectSameTables(t.Analysis().AnalysisOf(1), straight);
    }
}

// Open pairings the program never hands over: the kernel leaves them to the
// straightforward way, whose answer they get.
TEST(FinalTables, UnusualPairingsTakeTheStraightforwardWay) {
    Group group;
    ApplyGroupResult(group, 0, 1, 2, 1, true);
    const std::vector<std::vector<OpenPairing>> cases{
        {{0, 1}},          // the pairing has a result
        {{2, 3}, {3, 2}},  // the same pairing twice
        {{2, 2}},          // a team against itself
        {{0, 4}},          // no such position
    };
    for (const auto& open : cases) {
        SCOPED_TRACE(Describe(group, open));
        EXPECT_FALSE(FinalTablesByKernel(group, open));
    }
    Group far = group;
    ApplyGroupResult(far, 2, 3, 99, 0, true);
    far.rows[2].goalsFor = 1500;  // beyond what the packed keys hold
    EXPECT_FALSE(FinalTablesByKernel(far, std::vector<OpenPairing>{{0, 2}}));
}

}  // namespace
}  // namespace model
