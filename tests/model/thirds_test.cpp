// The third-placed teams: status, pairing with the round of 16 and the
// slots a third can still reach.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/tournament.h"
#include "tests/model/fixtures.h"

namespace model {
namespace {

using testing::LevelThirds;
using testing::Play;
using testing::PlayRows;

// Per set of qualified thirds, the round-of-16 match of each group's third (A..F, 0 = out).
struct Pairing {
    std::string set;
    std::array<int, 6> match;
};
const std::vector<Pairing> kPairings{
    {"ABCD", {37, 43, 40, 42, 0, 0}}, {"ABCE", {42, 37, 40, 0, 43, 0}},
    {"ABCF", {42, 37, 40, 0, 0, 43}}, {"ABDE", {42, 37, 0, 40, 43, 0}},
    {"ABDF", {42, 37, 0, 40, 0, 43}}, {"ABEF", {42, 37, 0, 0, 40, 43}},
    {"ACDE", {37, 0, 40, 42, 43, 0}}, {"ACDF", {37, 0, 40, 42, 0, 43}},
    {"ACEF", {42, 0, 40, 0, 43, 37}}, {"ADEF", {42, 0, 0, 40, 43, 37}},
    {"BCDE", {0, 37, 40, 42, 43, 0}}, {"BCDF", {0, 37, 40, 42, 0, 43}},
    {"BCEF", {0, 37, 42, 0, 40, 43}}, {"BDEF", {0, 37, 0, 42, 40, 43}},
    {"CDEF", {0, 0, 40, 42, 43, 37}},
};

TEST(Thirds, EverySetOfQualifiedThirdsIsPairedByTheTable) {
    const Tournament level = LevelThirds();
    const std::array<std::string, 4> slotGroups{"ABF", "CDE", "ACD", "BEF"};
    const std::array<int, 4> slotMatches{37, 40, 42, 43};
    for (const Pairing& p : kPairings) {
        SCOPED_TRACE(p.set);
        Tournament t = level;
        for (char letter : p.set) t.ThirdWinsLot(4 * (letter - 'A') + 3);
        // The two thirds left over are out by lot in the same step.
        EXPECT_EQ(t.Thirds().CountThirdStatuses().qualified, 4);
        EXPECT_EQ(t.Thirds().CountThirdStatuses().eliminated, 2);
        std::vector<int> used;
        for (int g = 1; g <= kGroupCount; ++g) {
            const int expected = p.match[g - 1];
            const int third = 4 * (g - 1) + 3;
            if (expected == 0) {
                EXPECT_EQ(t.Thirds().ThirdStatus(g), Status::Eliminated) << g;
                continue;
            }
            EXPECT_EQ(model::ThirdSlotMatch(g, p.set), expected) << g;
            EXPECT_EQ(t.Schedule().MatchAt(expected).team2, third) << g;
            // A third only goes to a slot that is open to its group.
            const int s = static_cast<int>(
                std::find(slotMatches.begin(), slotMatches.end(), expected) - slotMatches.begin());
            ASSERT_LT(s, 4);
            EXPECT_NE(slotGroups[s].find(model::GroupLetter(g)), std::string::npos) << g;
            used.push_back(expected);
        }
        std::sort(used.begin(), used.end());
        EXPECT_EQ(used, (std::vector<int>{37, 40, 42, 43}));
    }
}

TEST(Thirds, BeforeAnyResultEveryThirdIsOpen) {
    const Tournament t;
    for (int g = 1; g <= kGroupCount; ++g) {
        EXPECT_EQ(t.Thirds().ThirdStatus(g), Status::Open) << g;
        EXPECT_EQ(t.Thirds().PossibleThirdSlots(g).size(), 2) << g;
    }
    EXPECT_EQ(t.Thirds().ThirdCandidateGroups(), "ABCDEF");
    EXPECT_EQ(t.Thirds().OpenThirdGroups().size(), 6);
    EXPECT_EQ(t.Thirds().CountThirdStatuses().open, 6);
    for (int g = 1; g <= kGroupCount; ++g) {
        EXPECT_EQ(t.Standings().GroupWinner(g), 0);
        EXPECT_EQ(t.Standings().GroupThird(g), 0);
    }
}

TEST(Thirds, SurelyQualifiedThirdsRestrictTheSlotsOfOthers) {
    Tournament t = LevelThirds();
    // The thirds of A and D win lots; B, C, E and F stay open.
    t.ThirdWinsLot(3);
    t.ThirdWinsLot(15);
    ASSERT_EQ(t.Thirds().CountThirdStatuses().qualified, 2);
    // Sets with A and D: ABCD, ABDE, ABDF, ACDE, ACDF, ADEF.
    const SlotMatchList slots = t.Thirds().PossibleThirdSlots(1);
    EXPECT_EQ((std::vector<int>{slots.begin(), slots.end()}), (std::vector<int>{37, 42}));
    const SlotMatchList ofB = t.Thirds().PossibleThirdSlots(2);
    EXPECT_EQ((std::vector<int>{ofB.begin(), ofB.end()}), (std::vector<int>{43, 37}));
    // E goes to match 40 only in sets with B, which leave out A or D.
    EXPECT_EQ(testing::Letters(t.Schedule().MatchAt(40).thirdCandidates), "CD");
    EXPECT_EQ(testing::Letters(t.Schedule().MatchAt(42).thirdCandidates), "AD");
    for (int m : {37, 40, 42, 43}) EXPECT_EQ(t.Schedule().MatchAt(m).team2, 0) << m;
}

// Rows 0 and 1 win all their matches; rows 2 and 3 draw 0:0, and row 3 is
// third on 1 point by goal difference.
void ThirdOnOnePoint(Tournament& t, int g) {
    PlayRows(t, g, 0, 1, 1, 0);
    PlayRows(t, g, 0, 2, 1, 0);
    PlayRows(t, g, 0, 3, 1, 0);
    PlayRows(t, g, 1, 2, 2, 0);
    PlayRows(t, g, 1, 3, 1, 0);
    PlayRows(t, g, 2, 3, 0, 0);
}

TEST(Thirds, QualifiedWhileItsGroupIsStillPlaying) {
    Tournament t;
    ThirdOnOnePoint(t, 2);
    ThirdOnOnePoint(t, 3);
    ASSERT_EQ(t.Analysis().AnalysisOf(2).thirdPointsMax, 1);
    // Four draws in group A: whatever the two open matches bring, its third has 2 points or more.
    PlayRows(t, 1, 0, 1, 0, 0);
    PlayRows(t, 1, 2, 3, 0, 0);
    PlayRows(t, 1, 0, 2, 0, 0);
    PlayRows(t, 1, 1, 3, 0, 0);
    ASSERT_FALSE(t.Standings().GroupComplete(1));
    EXPECT_EQ(t.Analysis().AnalysisOf(1).thirdPointsMin, 2);
    EXPECT_EQ(t.Analysis().AnalysisOf(1).thirdPointsMax, 3);
    EXPECT_EQ(t.Thirds().ThirdStatus(1), Status::Qualified);
}

TEST(Thirds, EqualBoundsAgainstAGroupWithoutTablesGiveNoStatement) {
    Tournament t;
    // Group A: rows 0..2 beat each other in a circle and all beat row 3: its third has 6 points.
    PlayRows(t, 1, 0, 1, 1, 0);
    PlayRows(t, 1, 1, 2, 1, 0);
    PlayRows(t, 1, 2, 0, 1, 0);
    for (int r = 0; r < 3; ++r) PlayRows(t, 1, r, 3, 1, 0);
    ThirdOnOnePoint(t, 2);  // surely behind
    ASSERT_EQ(t.Analysis().AnalysisOf(1).thirdPointsMin, 6);
    // Group C has not started: its third can end with 6 points too, and it has no tables.
    EXPECT_EQ(t.Analysis().AnalysisOf(3).thirdPointsMax, 6);
    EXPECT_FALSE(t.Analysis().HasPossibleTables(3));
    EXPECT_EQ(t.Thirds().ThirdStatus(1), Status::Unknown);
    // Once C ends with its third on 1 point too, two thirds are surely behind.
    ThirdOnOnePoint(t, 3);
    EXPECT_EQ(t.Thirds().ThirdStatus(1), Status::Qualified);
}

TEST(Thirds, CertainPlacesAndOpenThirdTeams) {
    Tournament t;
    ThirdOnOnePoint(t, 2);
    const CertainPlaceTeams certain = t.Thirds().CertainPlaces();
    EXPECT_EQ(certain.first[2], 5);
    EXPECT_EQ(certain.second[2], 6);
    EXPECT_EQ(certain.third[2], 8);
    EXPECT_EQ(certain.first[1], 0);
    // Five groups whose thirds may still end on 1 point, all without tables.
    EXPECT_EQ(t.Thirds().ThirdStatus(2), Status::Unknown);
    const GroupList open = t.Thirds().OpenThirdGroups();
    EXPECT_EQ((std::vector<int>{open.begin(), open.end()}), (std::vector<int>{1, 3, 4, 5, 6}));
    const GroupList teams = t.Thirds().OpenThirdTeams();
    EXPECT_EQ((std::vector<int>{teams.begin(), teams.end()}), (std::vector<int>{0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace model
