// Who goes through: every answer against a brute force over all scores 0..99
// where the open matches are few, and every example entered into a copy of
// the tournament, lots and all, over random states and the real 1994 stage.

#include "model/qualification.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "model/tournament.h"
#include "tests/model/fixtures.h"
#include "tests/views/tournament_1994.h"

namespace model {
namespace {

// --- entering an example -------------------------------------------------------------

void DrawGroupLot(Tournament& t, const ExampleLot& lot) {
    const int group = GroupOfTeam(lot.team);
    const int first = t.Standings().StandingOfTeam(lot.team).place;
    std::vector<int> others;
    for (int team : lot.level)
        if (team != lot.team) others.push_back(team);
    std::size_t next = 0;
    for (int q = first; q < first + static_cast<int>(lot.level.size()) - 1; ++q)
        t.DrawLotPlace(q == lot.place ? lot.team : others[next++], q);
    t.RefreshAfterGroupChange(group);
}

// Draws every lot still open in a group, in row order.
void DrawRemainingGroupLots(Tournament& t, int group) {
    bool drawn = false;
    while (t.Standings().GroupNeedsLots(group)) {
        for (int q = 1; q <= 3; ++q) {
            const TeamList level = t.Standings().TeamsAtPlace(q, group);
            if (level.empty()) continue;
            t.DrawLotPlace(level[0], q);
            drawn = true;
            break;
        }
    }
    if (drawn) t.RefreshAfterGroupChange(group);
}

bool InRoundOf16(const Tournament& t, int team) {
    for (int m = 37; m <= 44; ++m) {
        const Match& match = t.Schedule().MatchAt(m);
        if (match.team1 == team || match.team2 == team) return true;
    }
    return false;
}

// Enters the example into a copy, draws the lots it names as it says and
// every other lot in some order, and tells whether the team is in the round of 16.
bool GoesThroughWith(Tournament t, const QualificationExample& example, int team,
                     int* place = nullptr) {
    for (const ExampleScore& s : example.results) t.SetResult(s.match, s.goals1, s.goals2, -1, -1);
    const ExampleLot* thirdsLot = nullptr;
    for (const ExampleLot& lot : example.lots) {
        if (lot.amongThirds)
            thirdsLot = &lot;
        else
            DrawGroupLot(t, lot);
    }
    for (int g = 1; g <= kGroupCount; ++g) DrawRemainingGroupLots(t, g);
    if (thirdsLot != nullptr && thirdsLot->wins) t.ThirdWinsLot(team);
    while (t.Thirds().CountThirdStatuses().qualified < 4) {
        int pick = 0;
        for (int candidate : t.Thirds().OpenThirdTeams())
            if (candidate != 0 && (candidate != team || thirdsLot == nullptr)) {
                pick = candidate;
                break;
            }
        if (pick == 0) break;
        t.ThirdWinsLot(pick);
    }
    if (place != nullptr) *place = t.Standings().StandingOfTeam(team).place;
    return InRoundOf16(t, team);
}

// Every example of every open team gives what it claims; answers for the
// teams that are not open need none.
void CheckExamples(const Tournament& t, const std::string& where) {
    const QualificationOutlook outlook(t);
    for (int team = 1; team <= kTeamCount; ++team) {
        const TeamOutlook& o = outlook.Of(team);
        SCOPED_TRACE(where + ", team " + std::to_string(team));
        // Every way it is given: that place, and the round of 16.
        for (int way = 1; way <= 3; ++way) {
            const bool claimed = way == 1 ? o.asFirst : (way == 2 ? o.asSecond : o.asThird);
            const auto example = outlook.WayExample(team, way);
            ASSERT_EQ(example.has_value(), claimed) << "way " << way;
            if (!claimed) continue;
            int place = 0;
            EXPECT_TRUE(GoesThroughWith(t, *example, team, &place)) << "way " << way;
            EXPECT_EQ(place, way);
        }
        if (o.status != Status::Open) {
            EXPECT_FALSE(outlook.Example(team, true));
            EXPECT_FALSE(outlook.Example(team, false));
            continue;
        }
        const auto through = outlook.Example(team, true);
        const auto out = outlook.Example(team, false);
        ASSERT_TRUE(through && out);
        EXPECT_TRUE(GoesThroughWith(t, *through, team));
        EXPECT_FALSE(GoesThroughWith(t, *out, team));
        for (const auto* example : {&*through, &*out}) {
            std::vector<int> matches;
            for (const ExampleScore& s : example->results) {
                matches.push_back(s.match);
                EXPECT_FALSE(t.Schedule().MatchAt(s.match).HasResult());
                EXPECT_TRUE(s.goals1 >= 0 && s.goals1 <= 99 && s.goals2 >= 0 && s.goals2 <= 99);
            }
            EXPECT_TRUE(std::ranges::is_sorted(matches));
            EXPECT_EQ(static_cast<int>(matches.size()),
                      static_cast<int>(t.Schedule().ListGroupMatches(1, true).size() +
                                       t.Schedule().ListGroupMatches(2, true).size() +
                                       t.Schedule().ListGroupMatches(3, true).size() +
                                       t.Schedule().ListGroupMatches(4, true).size() +
                                       t.Schedule().ListGroupMatches(5, true).size() +
                                       t.Schedule().ListGroupMatches(6, true).size()));
        }
    }
}

// --- the brute force ----------------------------------------------------------------

// The least and the greatest of the records met (points, difference, goals).
struct KeyRange {
    bool any = false;
    std::array<int, 3> low{}, high{};
    void insert(const std::array<int, 3>& key) {
        low = any ? std::min(low, key) : key;
        high = any ? std::max(high, key) : key;
        any = true;
    }
    bool empty() const { return !any; }
};

// What one group can come to over every score 0..99 of its open matches: per
// position the places it can take by lot, and the least and greatest record
// it can have as third; and those of the group's third.
struct BruteGroup {
    std::array<std::array<bool, 5>, 4> reach{};
    std::array<KeyRange, 4> asThird;
    KeyRange thirds;
};

std::array<int, 3> Key(const StandingRow& row) {
    return {row.points, row.goalsFor - row.goalsAgainst, row.goalsFor};
}

BruteGroup BruteForceGroup(const Tournament& t, int g, int maxGoals = 99) {
    BruteGroup out;
    const MatchList open = t.Schedule().ListGroupMatches(g, true);
    std::vector<std::array<int, 2>> positions;
    for (int m : open)
        positions.push_back({PositionOfTeam(t.Schedule().MatchAt(m).team1),
                             PositionOfTeam(t.Schedule().MatchAt(m).team2)});
    const int n = static_cast<int>(positions.size());
    std::vector<int> goals(static_cast<std::size_t>(2 * n), 0);
    for (;;) {
        Group grp = t.Standings().GroupAt(g);
        for (int i = 0; i < n; ++i) {
            const auto k = static_cast<std::size_t>(i);
            ApplyGroupResult(grp, positions[k][0], positions[k][1], goals[2 * k], goals[2 * k + 1],
                             false);
        }
        if (n > 0) grp.rankState = RankState::Computed;
        RankGroup(grp);
        for (int p = 0; p < 4; ++p) {
            const StandingRow& row = grp.rows[static_cast<std::size_t>(p)];
            int level = 0;
            for (const StandingRow& other : grp.rows) level += other.place == row.place;
            for (int r = row.place; r < row.place + level && r <= 4; ++r)
                out.reach[static_cast<std::size_t>(p)][static_cast<std::size_t>(r)] = true;
            if (row.place <= 3 && row.place + level - 1 >= 3) {
                out.asThird[static_cast<std::size_t>(p)].insert(Key(row));
                out.thirds.insert(Key(row));
            }
        }
        int i = 0;
        while (i < 2 * n && ++goals[static_cast<std::size_t>(i)] == maxGoals + 1)
            goals[static_cast<std::size_t>(i++)] = 0;
        if (i == 2 * n) break;
    }
    return out;
}

// A third with record r and the others' thirds, each group choosing freely
// whether its third ends better than, level with or behind r: through needs
// at most three better (the level ones drawing lots), out at least four
// better or level.
void BruteForceStatus(const std::array<BruteGroup, kGroupCount + 1>& groups,
                      std::array<Status, kTeamCount + 1>& status,
                      std::array<std::array<bool, 4>, kTeamCount + 1>& ways) {
    for (int team = 1; team <= kTeamCount; ++team) {
        const int g = GroupOfTeam(team);
        const auto p = static_cast<std::size_t>(PositionOfTeam(team));
        const BruteGroup& own = groups[static_cast<std::size_t>(g)];
        // A better record is never worse for going through, a worse one
        // never worse for going out: the greatest and the least decide.
        bool thirdIn = false, thirdOut = false;
        if (!own.asThird[p].empty()) {
            int mustBeat = 0, canBeat = 0;  // groups whose third can only be, or can be, >= r
            for (int j = 1; j <= kGroupCount; ++j) {
                if (j == g) continue;
                const KeyRange& other = groups[static_cast<std::size_t>(j)].thirds;
                mustBeat += other.low > own.asThird[p].high;
                canBeat += other.high >= own.asThird[p].low;
            }
            thirdIn = mustBeat <= 3;
            thirdOut = canBeat >= 4;
        }
        const bool through = own.reach[p][1] || own.reach[p][2] || thirdIn;
        const bool out = own.reach[p][4] || thirdOut;
        status[static_cast<std::size_t>(team)] =
            !through ? Status::Eliminated : (out ? Status::Open : Status::Qualified);
        ways[static_cast<std::size_t>(team)] = {false, own.reach[p][1], own.reach[p][2], thirdIn};
    }
}

// A group's brute force depends on its own record only; a stage entered
// result by result asks for the same group again and again.
using BruteCache = std::map<std::vector<int>, BruteGroup>;

BruteGroup CachedBruteForceGroup(const Tournament& t, int g, BruteCache* cache) {
    if (cache == nullptr) return BruteForceGroup(t, g);
    const Group& grp = t.Standings().GroupAt(g);
    std::vector<int> key{g, static_cast<int>(grp.rankState)};
    for (const PairResult& pair : grp.pairResults) {
        key.push_back(pair.goalsLow);
        key.push_back(pair.goalsHigh);
    }
    for (const StandingRow& row : grp.rows) key.push_back(row.place);
    auto found = cache->find(key);
    if (found == cache->end()) found = cache->emplace(key, BruteForceGroup(t, g)).first;
    return found->second;
}

std::array<int, 3> KeyOf(const ThirdRecord& r) {
    return {r.points, r.goalsFor - r.goalsAgainst, r.goalsFor};
}

// The group's own answers: places, and the extremes of the thirds.
void ExpectSameGroup(const QualificationOutlook::GroupOutlook& o, const BruteGroup& brute) {
    for (std::size_t p = 0; p < 4; ++p) {
        SCOPED_TRACE("position " + std::to_string(p));
        for (std::size_t r = 1; r <= 4; ++r) EXPECT_EQ(o.reach[p][r], brute.reach[p][r]) << r;
        ASSERT_EQ(o.canThird[p], !brute.asThird[p].empty());
        if (!o.canThird[p]) continue;
        EXPECT_EQ(KeyOf(o.bestAsThird[p]), brute.asThird[p].high);
        EXPECT_EQ(KeyOf(o.worstAsThird[p]), brute.asThird[p].low);
    }
    EXPECT_EQ(KeyOf(o.bestThird), brute.thirds.high);
    EXPECT_EQ(KeyOf(o.worstThird), brute.thirds.low);
}

void CheckAgainstBruteForce(const Tournament& t, const std::string& where,
                            BruteCache* cache = nullptr) {
    std::array<Status, kTeamCount + 1> status{};
    std::array<std::array<bool, 4>, kTeamCount + 1> ways{};
    std::array<BruteGroup, kGroupCount + 1> groups;
    for (int g = 1; g <= kGroupCount; ++g)
        groups[static_cast<std::size_t>(g)] = CachedBruteForceGroup(t, g, cache);
    BruteForceStatus(groups, status, ways);
    const QualificationOutlook outlook(t);
    for (int g = 1; g <= kGroupCount; ++g) {
        SCOPED_TRACE(where + ", group " + std::to_string(g));
        ExpectSameGroup(outlook.OfGroup(g), groups[static_cast<std::size_t>(g)]);
    }
    for (int team = 1; team <= kTeamCount; ++team) {
        SCOPED_TRACE(where + ", team " + std::to_string(team));
        const TeamOutlook& o = outlook.Of(team);
        EXPECT_EQ(o.status, status[static_cast<std::size_t>(team)]);
        EXPECT_EQ(o.asFirst, ways[static_cast<std::size_t>(team)][1]);
        EXPECT_EQ(o.asSecond, ways[static_cast<std::size_t>(team)][2]);
        EXPECT_EQ(o.asThird, ways[static_cast<std::size_t>(team)][3]);
    }
}

// A random group stage with at most `maxOpen` open matches per group: mostly
// small scores, level ones often, now and then a large one.
Tournament RandomState(std::mt19937& random, int maxOpen, int maxTwoOpenGroups = 6) {
    Tournament t;
    auto goals = [&] {
        const int kind = static_cast<int>(random() % 20);
        if (kind == 0) return static_cast<int>(random() % 100);
        return static_cast<int>(random() % 4);
    };
    int twoOpen = 0;
    for (int g = 1; g <= kGroupCount; ++g) {
        MatchList matches = t.Schedule().ListGroupMatches(g, false);
        int open = static_cast<int>(random() % static_cast<unsigned>(maxOpen + 1));
        if (open >= 2 && twoOpen >= maxTwoOpenGroups) open = 1;
        twoOpen += open >= 2;
        std::vector<int> order(matches.begin(), matches.end());
        std::shuffle(order.begin(), order.end(), random);
        for (std::size_t i = static_cast<std::size_t>(open); i < order.size(); ++i) {
            const int a = goals();
            const int b = random() % 3 == 0 ? a : goals();
            t.SetResult(order[i], a, b, -1, -1);
        }
    }
    return t;
}

// --- the tests ---------------------------------------------------------------------

TEST(Qualification, AgreesWithTheBruteForceWhereEachGroupHasOneOpenMatchAtMost) {
    std::mt19937 random(24);
    for (int round = 0; round < 200; ++round) {
        const Tournament t = RandomState(random, 1);
        CheckAgainstBruteForce(t, "random state " + std::to_string(round));
    }
}

// The unoptimised sanitized build has no time for the largest brute forces;
// the optimised build runs them in full.
#ifdef TW_SANITIZED_BUILD
constexpr bool kLargeBruteForce = false;
#else
constexpr bool kLargeBruteForce = true;
#endif

TEST(Qualification, AgreesWithTheBruteForceWithTwoOpenMatchesInAGroup) {
    if (!kLargeBruteForce) GTEST_SKIP() << "runs in the optimised build";
    std::mt19937 random(1706);
    for (int round = 0; round < 2; ++round) {
        const Tournament t = RandomState(random, 2, 1);
        CheckAgainstBruteForce(t, "random state " + std::to_string(round));
    }
}

// Group A with exactly `open` matches left, the others played with small
// scores, level ones often, now and then up to 99.
Tournament RandomGroupA(std::mt19937& random, int open) {
    Tournament t;
    MatchList matches = t.Schedule().ListGroupMatches(1, false);
    std::vector<int> order(matches.begin(), matches.end());
    std::shuffle(order.begin(), order.end(), random);
    for (std::size_t i = static_cast<std::size_t>(open); i < order.size(); ++i) {
        const int a =
            random() % 8 == 0 ? static_cast<int>(random() % 100) : static_cast<int>(random() % 4);
        const int b = random() % 3 == 0 ? a : static_cast<int>(random() % 4);
        t.SetResult(order[i], a, b, -1, -1);
    }
    return t;
}

// Every number of open matches against every score up to a cap small
// enough to enumerate. Nothing in the search depends on the cap, and small
// caps also make it meet the edge of the range often.
TEST(Qualification, SearchAgreesWithTheBruteForceInSmallRanges) {
    struct Case {
        int open, maxGoals, states;
    };
    constexpr Case kCases[] = {{1, 99, 30}, {2, 9, 20}, {3, 5, 30}, {3, 7, 6},
                               {4, 3, 30},  {5, 2, 20}, {6, 1, 30}, {6, 2, 3}};
    std::mt19937 random(1994);
    for (const Case& c : kCases)
        for (int state = 0; state < c.states; ++state) {
            SCOPED_TRACE(std::to_string(c.open) + " open, up to " + std::to_string(c.maxGoals) +
                         ", state " + std::to_string(state));
            const Tournament t = RandomGroupA(random, c.open);
            const auto o = QualificationOutlook::SolveGroup(
                t.Standings().GroupAt(1), QualificationOutlook::OpenMatchesOf(t, 1), c.maxGoals);
            ExpectSameGroup(o, BruteForceGroup(t, 1, c.maxGoals));
        }
}

TEST(Qualification, ExamplesGiveWhatTheyClaimOverRandomStates) {
    std::mt19937 random(17061994);
    for (int round = 0; round < 60; ++round) {
        const Tournament t = RandomState(random, round < 40 ? 2 : 6);
        CheckExamples(t, "random state " + std::to_string(round));
    }
}

TEST(Qualification, The1994GroupStageResultByResult) {
    Tournament t;
    BruteCache cache;
    for (const views::testing::PlayedMatch& m : views::testing::k1994) {
        if (m.match > kGroupMatchCount) break;
        t.SetResult(m.match, m.goals1, m.goals2, -1, -1);
        const std::string where = "after match " + std::to_string(m.match);
        CheckExamples(t, where);
        int more = 0;
        for (int g = 1; g <= kGroupCount; ++g)
            more += QualificationOutlook::OpenMatchesOf(t, g).openCount > 2;
        // From the end of the second round on, every state in full.
        if (more == 0 && kLargeBruteForce) CheckAgainstBruteForce(t, where, &cache);
    }
}

// The 1994 group stage with only Griechenland - Nigeria (match 35) open:
// Griechenland can still go through, only as a third and only by winning by
// nine goals or more; by eight, whatever the score, it is out.
TEST(Qualification, GriechenlandNeedsNineGoalsWithOnlyMatch35Open) {
    constexpr int kGreece = 14, kMatch = 35;
    Tournament t;
    for (const views::testing::PlayedMatch& m : views::testing::k1994)
        if (m.match <= kGroupMatchCount && m.match != kMatch)
            t.SetResult(m.match, m.goals1, m.goals2, -1, -1);
    ASSERT_EQ(t.Schedule().MatchAt(kMatch).team1, kGreece);
    CheckAgainstBruteForce(t, "1994 without match 35");
    CheckExamples(t, "1994 without match 35");
    const QualificationOutlook outlook(t);
    const TeamOutlook& greece = outlook.Of(kGreece);
    EXPECT_EQ(greece.status, Status::Open);
    EXPECT_FALSE(greece.asFirst || greece.asSecond);
    EXPECT_TRUE(greece.asThird);
    const auto example = outlook.Example(kGreece, true);
    ASSERT_TRUE(example && example->results.size() == 1);
    EXPECT_GE(example->results[0].goals1 - example->results[0].goals2, 9);
    for (int loser = 0; loser + 8 <= 99; ++loser) {
        Tournament byEight = t;
        byEight.SetResult(kMatch, loser + 8, loser, -1, -1);
        EXPECT_EQ(QualificationOutlook(byEight).Of(kGreece).status, Status::Eliminated) << loser;
    }
    Tournament byNine = t;
    byNine.SetResult(kMatch, 9, 0, -1, -1);
    EXPECT_NE(QualificationOutlook(byNine).Of(kGreece).status, Status::Eliminated);
}

// Against the group analysis's qualification status: where the two differ
// and the analysis is definite, the example of the other outcome shows which
// is right. The counts go to the test's output.
struct Comparison {
    int same = 0, analysisUnknown = 0, oursDefinite = 0, analysisWrong = 0;
    std::string firstWrong, firstDefinite;
};

void Compare(const Tournament& t, const std::string& where, Comparison& c) {
    const QualificationOutlook outlook(t);
    for (int team = 1; team <= kTeamCount; ++team) {
        const Status ours = outlook.Of(team).status;
        const Status theirs =
            t.Analysis().QualificationStatus(PositionOfTeam(team), GroupOfTeam(team));
        if (ours == theirs) {
            ++c.same;
        } else if (theirs == Status::Unknown) {
            ++c.analysisUnknown;
        } else if (theirs == Status::Open) {
            ++c.oursDefinite;
            if (c.firstDefinite.empty())
                c.firstDefinite = where + ": " + std::string(t.Schedule().TeamAt(team).name);
        } else {
            // The analysis is sure, we are not: our example of the other outcome decides.
            ASSERT_EQ(ours, Status::Open) << where << ", team " << team;
            const bool claimedThrough = theirs == Status::Qualified;
            const auto example = outlook.Example(team, !claimedThrough);
            ASSERT_TRUE(example);
            EXPECT_EQ(GoesThroughWith(t, *example, team), !claimedThrough)
                << where << ", team " << team;
            ++c.analysisWrong;
            if (c.firstWrong.empty())
                c.firstWrong = where + ": " + std::string(t.Schedule().TeamAt(team).name);
        }
    }
}

void Report(const std::string& what, const Comparison& c) {
    std::printf(
        "%s: same %d, analysis \"keine Aussage\" %d, analysis open but decided here %d"
        ", analysis decided but open here %d%s%s%s%s\n",
        what.c_str(), c.same, c.analysisUnknown, c.oursDefinite, c.analysisWrong,
        c.firstWrong.empty() ? "" : ", first: ", c.firstWrong.c_str(),
        c.firstDefinite.empty() ? "" : "; first decided here: ", c.firstDefinite.c_str());
}

TEST(Qualification, ComparedWithTheGroupAnalysisAlong1994AndRandomStates) {
    Comparison along1994;
    Tournament t;
    for (int m = 1; m <= kGroupMatchCount; ++m) {
        const views::testing::PlayedMatch& r =
            views::testing::k1994[static_cast<std::size_t>(m - 1)];
        t.SetResult(r.match, r.goals1, r.goals2, -1, -1);
        Compare(t, "after match " + std::to_string(m), along1994);
    }
    Report("1994", along1994);
    Comparison random;
    std::mt19937 generator(2406);
    for (int round = 0; round < 200; ++round)
        Compare(RandomState(generator, round % 2 == 0 ? 2 : 6), "random " + std::to_string(round),
                random);
    Report("random", random);
}

}  // namespace
}  // namespace model
