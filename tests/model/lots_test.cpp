// Drawing of lots: when lots are needed, how drawn places override the
// computed order, and which events discard them.

#include <gtest/gtest.h>

#include <vector>

#include "model/tournament.h"
#include "tests/model/fixtures.h"

namespace model {
namespace {

using testing::LevelThirds;
using testing::Play;
using testing::PlayRows;

std::array<int, 4> Places(const Tournament& t, int g) {
    std::array<int, 4> places{};
    for (int r = 0; r < 4; ++r) places[r] = t.Standings().GroupAt(g).rows[r].place;
    return places;
}

// Group A complete; rows 1 and 2 are level for second place after a 1:1.
Tournament TieForSecond() {
    Tournament t;
    PlayRows(t, 1, 0, 1, 1, 0);
    PlayRows(t, 1, 0, 2, 1, 0);
    PlayRows(t, 1, 0, 3, 1, 0);
    PlayRows(t, 1, 1, 2, 1, 1);
    PlayRows(t, 1, 1, 3, 1, 0);
    PlayRows(t, 1, 2, 3, 1, 0);
    return t;
}

TEST(Lots, ATieForSecondIsDrawnAndDroppedByTheNextResult) {
    Tournament t = TieForSecond();
    ASSERT_EQ(Places(t, 1), (std::array<int, 4>{1, 2, 2, 4}));
    EXPECT_TRUE(t.Standings().GroupNeedsLots(1));
    EXPECT_TRUE(t.Standings().GroupAwaitsLots(1));
    t.DrawLotPlace(3, 2);
    t.RefreshAfterGroupChange(1);
    EXPECT_EQ(Places(t, 1), (std::array<int, 4>{1, 3, 2, 4}));
    EXPECT_EQ(t.Standings().RankStateOf(1), RankState::ByLot);
    EXPECT_FALSE(t.Standings().GroupNeedsLots(1));
    EXPECT_EQ(t.Standings().GroupRunnerUp(1), 3);
    EXPECT_EQ(t.Schedule().MatchAt(38).team2, 3);
    // The same score entered again still drops the drawn places.
    PlayRows(t, 1, 2, 3, 1, 0);
    EXPECT_EQ(t.Standings().RankStateOf(1), RankState::Computed);
    EXPECT_EQ(Places(t, 1), (std::array<int, 4>{1, 2, 2, 4}));
    EXPECT_EQ(t.Schedule().MatchAt(38).team2, 0);
}

TEST(Lots, ThreeTeamsSharingFirstNeedLotsTwice) {
    Tournament t;
    PlayRows(t, 1, 0, 1, 1, 0);
    PlayRows(t, 1, 1, 2, 1, 0);
    PlayRows(t, 1, 2, 0, 1, 0);
    for (int r = 0; r < 3; ++r) PlayRows(t, 1, r, 3, 1, 0);
    ASSERT_EQ(Places(t, 1), (std::array<int, 4>{1, 1, 1, 4}));
    t.DrawLotPlace(2, 1);
    EXPECT_EQ(Places(t, 1), (std::array<int, 4>{2, 1, 2, 4}));
    EXPECT_TRUE(t.Standings().GroupNeedsLots(1));
    const TeamList second = t.Standings().TeamsAtPlace(2, 1);
    EXPECT_EQ((std::vector<int>{second.begin(), second.end()}), (std::vector<int>{1, 3}));
    t.DrawLotPlace(3, 2);
    EXPECT_EQ(Places(t, 1), (std::array<int, 4>{3, 1, 2, 4}));
    EXPECT_FALSE(t.Standings().GroupNeedsLots(1));
}

TEST(Lots, ATieForFourthNeedsNoLots) {
    EXPECT_TRUE(testing::WithPlacesSetByUser({1, 2, 3, 3})
                    .Standings()
                    .GroupNeedsLots(1));  // a tie for third
    EXPECT_FALSE(testing::WithPlacesSetByUser({1, 2, 3, 4}).Standings().GroupNeedsLots(1));
    // Only the fourth place shared is no ranking of four teams: a loaded
    // file cannot keep it, and the group is ranked from its results again.
    EXPECT_EQ(testing::WithPlacesSetByUser({1, 2, 4, 4}).Standings().RankStateOf(1),
              RankState::Computed);
}

TEST(Lots, ClearGroupLotsRanksAgain) {
    Tournament t = TieForSecond();
    t.DrawLotPlace(3, 2);
    t.ClearGroupLots(1);
    EXPECT_EQ(t.Standings().RankStateOf(1), RankState::Computed);
    EXPECT_EQ(Places(t, 1), (std::array<int, 4>{1, 2, 2, 4}));
}

TEST(Lots, ThirdLotsAreClearedByAnyGroupResult) {
    Tournament t = LevelThirds();
    t.ThirdWinsLot(3);
    EXPECT_TRUE(t.Thirds().AnyThirdLot());
    EXPECT_EQ(t.Thirds().CountThirdsQualifiedByLot(), 1);
    EXPECT_EQ(t.Thirds().ThirdStatus(1), Status::Qualified);
    EXPECT_EQ(t.Thirds().ShownThirdStatus(1), Status::Qualified);
    // A result in another group: the group's own drawn places go, and every lot among the thirds.
    Play(t, 1, 0, 0);
    EXPECT_FALSE(t.Thirds().AnyThirdLot());
    EXPECT_EQ(t.Standings().GroupAt(1).thirdQualifiedByLot, 0);
    EXPECT_EQ(t.Standings().RankStateOf(3), RankState::Computed);
    EXPECT_EQ(t.Standings().RankStateOf(1), RankState::ByLot);
}

TEST(Lots, TheFourthThirdByLotEliminatesTheRestByLot) {
    Tournament t = LevelThirds();
    for (int team : {7, 11, 15}) t.ThirdWinsLot(team);
    EXPECT_EQ(t.Thirds().CountThirdStatuses().qualified, 3);
    EXPECT_EQ(t.Thirds().CountThirdStatuses().open, 3);
    t.ThirdWinsLot(23);
    EXPECT_EQ(t.Thirds().CountThirdStatuses().qualified, 4);
    for (int g : {1, 5}) {
        EXPECT_EQ(t.Standings().GroupAt(g).thirdLotDecided, 1) << g;
        EXPECT_EQ(t.Standings().GroupAt(g).thirdQualifiedByLot, 0) << g;
        EXPECT_EQ(t.Thirds().ThirdStatus(g), Status::Eliminated) << g;
    }
    // The team on place 3 shows the outcome of the lot.
    EXPECT_EQ(t.Analysis().QualificationStatus(2, 1), Status::Eliminated);
    EXPECT_EQ(t.Analysis().QualificationStatus(2, 2), Status::Qualified);
    t.ClearThirdLots(true);
    EXPECT_EQ(t.Thirds().CountThirdStatuses().open, 6);
}

// Every change of what the results file stores moves the change counter, so
// that the program knows the results are no longer saved.
TEST(Lots, EveryStoredChangeIsCounted) {
    Tournament t = LevelThirds();
    auto counted = [&t](const char* what, auto&& change) {
        const auto before = t.ResultChangeCount();
        change();
        EXPECT_GT(t.ResultChangeCount(), before) << what;
    };
    counted("a lot among the thirds", [&] { t.ThirdWinsLot(3); });
    counted("lots among the thirds cleared", [&] { t.ClearThirdLots(true); });
    for (int team : {7, 11, 15}) t.ThirdWinsLot(team);
    counted("the fourth lot deciding the others", [&] { t.ThirdWinsLot(23); });
    counted("the slots refilled after the lots went", [&] {
        t.ClearThirdLots(false);
        t.RefreshKnockoutSlots();
    });
}

}  // namespace
}  // namespace model
