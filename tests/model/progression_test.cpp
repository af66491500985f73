// Knockout progression: winners and losers moving on, results deleted down
// the bracket, the round of 16 filled from the groups, and loading.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/tournament.h"
#include "tests/model/fixtures.h"
#include "tests/model/test_access.h"

namespace model {
namespace {

using testing::DecidedGroupStage;
using testing::Letters;
using testing::Play;
using testing::PlayRows;

// Drives a Tournament through whole bracket situations and checks what each result does to the
// matches behind it, first by entering scores and then by loading stored states. A result entered
// through Knockout or PlayRows moves teams on, and a changed winner empties the slots and results
// that depended on the old one. The loading tests flatten a state with Save, damage single
// numbers, and feed it back through Load, which reports how many corrections were made. Most tests
// start from DecidedGroupStage, where the group places follow row order and all round of 16 teams
// are known.
void Knockout(Tournament& t, int match, int goals1, int goals2, int pen1 = -1, int pen2 = -1) {
    t.SetResult(match, goals1, goals2, pen1, pen2);
}

TEST(Progression, DecidedGroupsFillTheRoundOf16) {
    const Tournament t = DecidedGroupStage();
    // Row 0 of each group wins it, row 1 is second; the thirds of C, D, E, F qualify.
    struct Slot {
        int match, team1, team2;
    };
    // Team numbers follow from 4 * (group - 1) + row + 1: the 23 in match 37 is row 2 of group 6,
    // the third of F, and the 10 in match 38 is row 1 of group 3.
    for (const Slot s : {Slot{37, 9, 23}, Slot{38, 10, 2}, Slot{39, 22, 6}, Slot{40, 1, 11},
                         Slot{41, 21, 18}, Slot{42, 5, 15}, Slot{43, 13, 19}, Slot{44, 17, 14}}) {
        EXPECT_EQ(t.Schedule().MatchAt(s.match).team1, s.team1) << s.match;
        EXPECT_EQ(t.Schedule().MatchAt(s.match).team2, s.team2) << s.match;
    }
    // Entry 0 is padding so that the group number can be used as the index.
    const std::array<int, 7> winners{0, 1, 5, 9, 13, 17, 21};
    const std::array<int, 7> runnersUp{0, 2, 6, 10, 14, 18, 22};
    // The thirds of A and B have goals of 1:2 and 2:2 and miss the best four, so GroupThird gives
    // 0 for them although their groups are complete.
    const std::array<int, 7> thirds{0, 0, 0, 11, 15, 19, 23};
    for (int g = 1; g <= kGroupCount; ++g) {
        EXPECT_EQ(t.Standings().GroupWinner(g), winners[g]) << g;
        EXPECT_EQ(t.Standings().GroupRunnerUp(g), runnersUp[g]) << g;
        EXPECT_EQ(t.Standings().GroupThird(g), thirds[g]) << g;
    }
}

TEST(Progression, WinnersAndLosersMoveOn) {
    Tournament t = DecidedGroupStage();
    Knockout(t, 37, 2, 1);
    // The slot is fixed by the source and not by the order of play: the winner of 37 becomes the
    // second team of 47 while the first is still unknown.
    EXPECT_EQ(t.Schedule().MatchAt(47).team2, 9);
    Knockout(t, 44, 1, 1, 3, 4);  // the shoot-out decides
    EXPECT_EQ(t.Schedule().MatchAt(47).team1, 14);
    // Match 38 is team 10 against team 2, so 0:1 sends team 2 on; 43 sends team 13. Both must be
    // played before 45 has its two teams.
    Knockout(t, 38, 0, 1);
    Knockout(t, 43, 3, 0);
    EXPECT_EQ(t.Schedule().MatchAt(45).team1, 13);
    EXPECT_EQ(t.Schedule().MatchAt(45).team2, 2);
    Knockout(t, 45, 1, 0);
    // Match 47 is now 14 against 9, so 0:2 puts team 9 into match 49.
    Knockout(t, 47, 0, 2);
    EXPECT_EQ(t.Schedule().MatchAt(49).team1, 9);
    EXPECT_EQ(t.Schedule().MatchAt(49).team2, 13);
    Knockout(t, 49, 2, 1);
    // The winner of 49 enters the final as its second team, the loser match 51.
    EXPECT_EQ(t.Schedule().MatchAt(52).team2, 9);
    EXPECT_EQ(t.Schedule().MatchAt(51).team2, 13);
}

// Plays the whole knockout stage; the first-named team wins every match.
void PlayKnockout(Tournament& t) {
    // Ascending order matters: each later match gets its teams from matches with lower numbers, so
    // these have to be decided first.
    for (int m = kFirstKnockoutMatch; m <= kMatchCount; ++m) Knockout(t, m, 2, 1);
}

TEST(Progression, SameWinnerKeepsLaterResultsOtherWinnerDeletesThem) {
    Tournament t = DecidedGroupStage();
    PlayKnockout(t);
    // A separate copy of the full bracket, so that the untouched half can be compared after t has
    // changed.
    const Tournament before = t;
    // Another score with the same winner, team 9, leaves the later teams as they are, so nothing
    // behind match 37 may be deleted.
    Knockout(t, 37, 3, 1);
    for (int m = 45; m <= kMatchCount; ++m) EXPECT_TRUE(t.Schedule().MatchAt(m).HasResult()) << m;

    // Now team 23 wins. The change runs along 47, then 49, then both 51 and 52, because a
    // semi-final feeds two matches.
    Knockout(t, 37, 1, 2);
    EXPECT_EQ(t.Schedule().MatchAt(47).team2, 23);  // the other team of 37
    EXPECT_FALSE(t.Schedule().MatchAt(47).HasResult());
    EXPECT_EQ(t.Schedule().MatchAt(49).team1, 0);  // the former winner of 47 is taken out
    EXPECT_FALSE(t.Schedule().MatchAt(49).HasResult());
    EXPECT_EQ(t.Schedule().MatchAt(52).team2, 0);
    EXPECT_EQ(t.Schedule().MatchAt(51).team2, 0);
    EXPECT_FALSE(t.Schedule().MatchAt(51).HasResult());
    EXPECT_FALSE(t.Schedule().MatchAt(52).HasResult());
    // The other half of the bracket is untouched.
    for (int m : {45, 46, 48, 50}) {
        // Match 45 also leads into 49 but does not depend on 37, so its result stays although 49
        // loses its own.
        EXPECT_TRUE(t.Schedule().MatchAt(m).HasResult()) << m;
        EXPECT_EQ(t.Schedule().MatchAt(m).team1, before.Schedule().MatchAt(m).team1) << m;
    }
    // The first teams of both last matches come from semi-final 50, which this change does not
    // reach.
    EXPECT_EQ(t.Schedule().MatchAt(52).team1, before.Schedule().MatchAt(52).team1);
    EXPECT_EQ(t.Schedule().MatchAt(51).team1, before.Schedule().MatchAt(51).team1);
}

TEST(Progression, DeletingASemiFinalEmptiesBothFinals) {
    Tournament t = DecidedGroupStage();
    PlayKnockout(t);
    // Goals of -1 delete a result. Match 50 supplies the first team of both 51 and 52, its loser
    // and its winner, so both slots become empty.
    Knockout(t, 50, -1, -1);
    EXPECT_EQ(t.Schedule().MatchAt(51).team1, 0);
    EXPECT_EQ(t.Schedule().MatchAt(52).team1, 0);
    EXPECT_FALSE(t.Schedule().MatchAt(51).HasResult());
    EXPECT_FALSE(t.Schedule().MatchAt(52).HasResult());
    // The second finalist comes from match 49, which still has its result.
    EXPECT_NE(t.Schedule().MatchAt(52).team2, 0);
}

TEST(Progression, AGroupChangeDeletesKnockoutResultsOfTheReplacedTeam) {
    Tournament t = DecidedGroupStage();
    PlayKnockout(t);
    // For a group match the answer is 1 when a knockout result exists, not the number of a
    // knockout match.
    EXPECT_EQ(t.Schedule().FindDependentResult(1), 1);
    // Schweiz now beats the USA: group A is won by Schweiz.
    PlayRows(t, 1, 0, 1, 0, 5);
    // Team 2 now has nine points and team 1 six, so they swap the slots of group winner and
    // runner-up.
    EXPECT_EQ(t.Schedule().MatchAt(40).team1, 2);
    EXPECT_EQ(t.Schedule().MatchAt(38).team2, 1);
    // The deletions start at 38 and 40, whose teams changed, and follow the bracket: 38 to 45 and
    // 49, 40 to 48 and 50, and from there to 51 and 52.
    for (int m : {38, 40, 45, 48, 49, 50, 51, 52})
        EXPECT_FALSE(t.Schedule().MatchAt(m).HasResult()) << m;
    // The third of A keeps its record, so the choice of the best thirds and the matches they play
    // in stay as they were.
    for (int m : {37, 39, 41, 42, 43, 44, 46, 47})
        EXPECT_TRUE(t.Schedule().MatchAt(m).HasResult()) << m;
}

TEST(Progression, KickoffOf37And38FollowsTheUsaInMatch38) {
    Tournament t = DecidedGroupStage();
    EXPECT_EQ(t.Schedule().MatchAt(37).hour, 13);
    PlayRows(t, 1, 0, 1, 0, 5);  // the USA become runner-up of group A
    // The kickoff checks mean something only if team 1 really reached match 38, so the test stops
    // here otherwise.
    ASSERT_EQ(t.Schedule().MatchAt(38).team2, 1);
    EXPECT_EQ(t.Schedule().MatchAt(37).hour, 16);
    EXPECT_EQ(t.Schedule().MatchAt(37).minute, 30);
    EXPECT_EQ(t.Schedule().MatchAt(38).hour, 13);
    EXPECT_EQ(t.Schedule().MatchAt(38).minute, 0);
    // Turning the result round must undo the exchange; a swap made once and not taken back would
    // leave 37 at 16:30.
    PlayRows(t, 1, 0, 1, 5, 0);  // and back
    ASSERT_EQ(t.Schedule().MatchAt(38).team2, 2);
    EXPECT_EQ(t.Schedule().MatchAt(37).hour, 13);
    EXPECT_EQ(t.Schedule().MatchAt(37).minute, 0);
    EXPECT_EQ(t.Schedule().MatchAt(38).hour, 16);
    EXPECT_EQ(t.Schedule().MatchAt(38).minute, 30);
}

TEST(Progression, ThirdPlaceLabelsNarrowAsThirdsAreEliminated) {
    Tournament t;
    // All groups but B end level; the third of B ends with one point and is
    // behind all five other thirds.
    for (int m = 1; m <= kGroupMatchCount; ++m)
        if (t.Schedule().GroupOfMatch(m) != 2) Play(t, m, 0, 0);
    for (int g : {1, 3, 4, 5, 6}) {
        // Four teams level on everything share place 1, so three draws put rows 0 to 2 in order
        // and leave row 3 last.
        for (int r = 0; r < 3; ++r) t.DrawLotPlace(4 * (g - 1) + r + 1, r + 1);
        t.RefreshAfterGroupChange(g);
    }
    // Five groups are finished here, but B is still open and could supply a third, so its letter
    // has to remain.
    EXPECT_EQ(Letters(t.Schedule().MatchAt(37).thirdCandidates), "ABF");
    PlayRows(t, 2, 0, 1, 1, 0);
    PlayRows(t, 2, 0, 2, 2, 0);
    PlayRows(t, 2, 0, 3, 1, 0);
    PlayRows(t, 2, 1, 2, 1, 0);
    PlayRows(t, 2, 1, 3, 1, 0);
    // Rows 2 and 3 both end with one point. Row 3 has goals of 1:3 against 1:4 and is the third;
    // the other five thirds have three points each, so B cannot be among the best four.
    PlayRows(t, 2, 2, 3, 1, 1);
    ASSERT_EQ(t.Thirds().ThirdStatus(2), Status::Eliminated);
    EXPECT_EQ(Letters(t.Schedule().MatchAt(37).thirdCandidates), "AF");
    // E leaves match 40 and C leaves match 42 although their thirds are not eliminated. Narrowing
    // is therefore more than striking out the eliminated letter.
    EXPECT_EQ(Letters(t.Schedule().MatchAt(40).thirdCandidates), "CD");
    EXPECT_EQ(Letters(t.Schedule().MatchAt(42).thirdCandidates), "AD");
    EXPECT_EQ(Letters(t.Schedule().MatchAt(43).thirdCandidates), "EF");
    // The five remaining thirds are level and compete for four places without lots, so no slot can
    // be given a team yet.
    for (int m : {37, 40, 42, 43}) EXPECT_EQ(t.Schedule().MatchAt(m).team2, 0);
}

TEST(Progression, UpdateTeamInSpieleReportsAnUnknownSource) {
    Tournament t;
    std::vector<SourceMismatch> reports;
    t.SetLogSink([&](const SourceMismatch& report) { reports.push_back(report); });
    // Match 45 takes its teams from 43 and 38, so source 99 fits neither slot: the call must
    // report it and leave both teams alone.
    TournamentTestAccess::UpdateTeamInSpiele(t, 45, 99, 5);
    TournamentTestAccess::UpdateTeamInSpiele(t, 12, 99, 5);  // group matches are never touched
    // Stops the test before reports[0] is read from an empty vector, and shows that the call for
    // match 12 reported nothing.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].match, 45);
    EXPECT_EQ(reports[0].source, 99);
    EXPECT_EQ(reports[0].team, 5);
    EXPECT_EQ(reports[0].source1, 43);
    EXPECT_EQ(reports[0].source2, 38);
    EXPECT_EQ(t.Schedule().MatchAt(45).team1, 0);
    EXPECT_EQ(t.Schedule().MatchAt(45).team2, 0);
}

TEST(Progression, FindDependentResult) {
    Tournament t = DecidedGroupStage();
    EXPECT_EQ(t.Schedule().FindDependentResult(5), 0);
    Knockout(t, 37, 1, 0);
    EXPECT_EQ(t.Schedule().FindDependentResult(5), 1);
    // The winner of 37 has moved on to 47, but a team in a slot is no result, so nothing depends
    // on 37 yet.
    EXPECT_EQ(t.Schedule().FindDependentResult(37), 0);
    Knockout(t, 44, 1, 0);
    Knockout(t, 47, 1, 0);
    EXPECT_EQ(t.Schedule().FindDependentResult(37), 47);
    // Plays everything again with 2:1. The first teams won before as well, so no result is lost on
    // the way.
    PlayKnockout(t);
    Knockout(t, 52, -1, -1);
    // With the final deleted, the match for third place still depends on semi-final 49, so both
    // followers of a semi-final have to be examined.
    EXPECT_EQ(t.Schedule().FindDependentResult(49), 51);
    Knockout(t, 51, -1, -1);
    EXPECT_EQ(t.Schedule().FindDependentResult(49), 0);
}

TEST(Progression, ResultChangesAreReported) {
    Tournament t;
    int calls = 0;
    t.SetResultChangedHandler([&] { ++calls; });
    const auto before = t.ResultChangeCount();
    Play(t, 1, 1, 0);
    // Deleting a result is a change as well: it calls the handler and moves the counter just as
    // entering one does.
    t.SetResult(1, -1, -1, -1, -1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(t.ResultChangeCount(), before + 2);
}

TEST(Progression, ResetResultsRestoresTheInitialState) {
    Tournament t = DecidedGroupStage();
    // Brings team 1 into match 38 and so exchanges the kickoffs of 37 and 38; the comparison of
    // hours below then proves that the reset restores them too.
    PlayRows(t, 1, 0, 1, 0, 5);
    PlayKnockout(t);
    t.ResetResults();
    const Tournament fresh;
    for (int m = 1; m <= kMatchCount; ++m) {
        EXPECT_FALSE(t.Schedule().MatchAt(m).HasResult()) << m;
        EXPECT_EQ(t.Schedule().MatchAt(m).team1, fresh.Schedule().MatchAt(m).team1) << m;
        EXPECT_EQ(t.Schedule().MatchAt(m).team2, fresh.Schedule().MatchAt(m).team2) << m;
        EXPECT_EQ(Letters(t.Schedule().MatchAt(m).thirdCandidates),
                  Letters(fresh.Schedule().MatchAt(m).thirdCandidates))
            << m;
        EXPECT_EQ(t.Schedule().MatchAt(m).hour, fresh.Schedule().MatchAt(m).hour) << m;
    }
    for (int g = 1; g <= kGroupCount; ++g) {
        EXPECT_EQ(t.Standings().GroupAt(g).rows[0].points, 0);
        // With no results a third can still reach 6 points: three teams each beat the fourth and
        // win one match among themselves, giving 6, 6, 6 and 0.
        EXPECT_EQ(t.Analysis().AnalysisOf(g).thirdPointsMax, 6);
    }
}

// --- loading -----------------------------------------------------------------------

// The values a results file keeps, as plain numbers per match and group.
struct Stored {
    // The columns are team1, team2, goals1, goals2, penalties1, penalties2 and reserved. Tests
    // change values by these indices, so Save and Load must keep the same order. Entry 0 is
    // unused.
    std::array<std::array<int, 7>, kMatchCount + 1> matches{};
    // The columns are rankState, thirdQualifiedByLot, thirdLotDecided and then the places of rows
    // 0 to 3, so row p has its place at index 3 + p.
    std::array<std::array<int, 7>, kGroupCount + 1> groups{};
};

// Copies the stored form into plain arrays, which a test can damage one number at a time and
// compare as a whole.
Stored Save(const Tournament& t) {
    const StoredResults r = t.Stored();
    Stored s;
    for (int m = 1; m <= kMatchCount; ++m) {
        const StoredMatch& x = r.matches[m];
        s.matches[m] = {x.team1,
                        x.team2,
                        x.result.goals1,
                        x.result.goals2,
                        x.result.penalties1,
                        x.result.penalties2,
                        x.reserved};
    }
    for (int g = 1; g <= kGroupCount; ++g) {
        const StoredGroup& x = r.groups[g];
        s.groups[g] = {x.rankState, x.thirdQualifiedByLot, x.thirdLotDecided, x.places[0],
                       x.places[1], x.places[2],           x.places[3]};
    }
    return s;
}

// The inverse of Save, ending in a fresh Tournament. The first three group values are cut to eight
// bits on the way, so a test value must lie within 0..255 to arrive unchanged. The result of
// LoadStored goes out through corrections.
Tournament Load(const Stored& s, int& corrections) {
    StoredResults r;
    for (int m = 1; m <= kMatchCount; ++m) {
        const auto& b = s.matches[m];
        r.matches[m] = {b[0], b[1], {b[2], b[3], b[4], b[5]}, b[6]};
    }
    for (int g = 1; g <= kGroupCount; ++g) {
        const auto& b = s.groups[g];
        StoredGroup& x = r.groups[g];
        x.rankState = static_cast<std::uint8_t>(b[0]);
        x.thirdQualifiedByLot = static_cast<std::uint8_t>(b[1]);
        x.thirdLotDecided = static_cast<std::uint8_t>(b[2]);
        x.places = {b[3], b[4], b[5], b[6]};
    }
    Tournament t;
    corrections = t.LoadStored(r);
    return t;
}

// Compares the stored numbers and also values derived from them, such as kickoffs, possible tables
// and group winners. Equal stored numbers alone would not show that loading computed the rest
// again.
void ExpectSameState(const Tournament& a, const Tournament& b) {
    const Stored sa = Save(a), sb = Save(b);
    for (int m = 1; m <= kMatchCount; ++m) {
        EXPECT_EQ(sa.matches[m], sb.matches[m]) << "match " << m;
        // The candidates of a filled slot are not shown and depend on the way there.
        if (a.Schedule().MatchAt(m).team2 == 0) {
            EXPECT_EQ(Letters(a.Schedule().MatchAt(m).thirdCandidates),
                      Letters(b.Schedule().MatchAt(m).thirdCandidates))
                << "match " << m;
        }
        EXPECT_EQ(a.Schedule().MatchAt(m).hour, b.Schedule().MatchAt(m).hour) << "match " << m;
    }
    for (int g = 1; g <= kGroupCount; ++g) {
        EXPECT_EQ(sa.groups[g], sb.groups[g]) << "group " << g;
        EXPECT_EQ(a.Analysis().AnalysisOf(g).possibleTableCount,
                  b.Analysis().AnalysisOf(g).possibleTableCount)
            << g;
        EXPECT_EQ(a.Analysis().AnalysisOf(g).thirdPointsMin,
                  b.Analysis().AnalysisOf(g).thirdPointsMin)
            << g;
    }
    for (int g = 1; g <= kGroupCount; ++g) {
        EXPECT_EQ(a.Standings().GroupWinner(g), b.Standings().GroupWinner(g)) << g;
        EXPECT_EQ(a.Standings().GroupThird(g), b.Standings().GroupThird(g)) << g;
    }
}

TEST(Loading, AStateWrittenByTheProgramLoadsUnchanged) {
    std::vector<Tournament> states;
    {
        Tournament t;  // part of the first round
        Play(t, 1, 2, 2);
        Play(t, 3, 1, 0);
        Play(t, 5, 0, 3);
        states.push_back(t);
    }
    {
        Tournament t = DecidedGroupStage();  // with the USA in match 38 and knockout results
        PlayRows(t, 1, 0, 1, 0, 5);
        PlayKnockout(t);
        // Leaves a bracket with both finalists known and no final result, so a filled slot without
        // a score is covered too.
        Knockout(t, 52, -1, -1);
        states.push_back(t);
    }
    {
        Tournament t = testing::LevelThirds();  // drawn places and lots among the thirds
        // These are the thirds of A, C, E and F. Four lots settle all four places for thirds, so
        // match 37 has both its teams before its result is entered.
        for (int team : {3, 11, 19, 23}) t.ThirdWinsLot(team);
        Knockout(t, 37, 0, 0, 5, 4);
        states.push_back(t);
    }
    for (std::size_t k = 0; k < states.size(); ++k) {
        SCOPED_TRACE(k);
        // Starts at -1 so that the expected 0 can only come from the load itself.
        int corrections = -1;
        const Tournament loaded = Load(Save(states[k]), corrections);
        EXPECT_EQ(corrections, 0);
        ExpectSameState(loaded, states[k]);
    }
}

TEST(Loading, AContradictingKnockoutTeamIsReplacedWithItsDependentResults) {
    Tournament t = DecidedGroupStage();
    PlayKnockout(t);
    Stored s = Save(t);
    // Team 12 is the last of group C, whose winner is team 9. Loading must trust the group table
    // over the stored team.
    s.matches[37][0] = 12;  // not the winner of group C
    int corrections = 0;
    const Tournament loaded = Load(s, corrections);
    EXPECT_GT(corrections, 0);
    EXPECT_EQ(loaded.Schedule().MatchAt(37).team1, 9);
    EXPECT_FALSE(loaded.Schedule().MatchAt(37).HasResult());
    // Without a result in 37 there is no winner to pass on, so the slot in 47 is emptied instead
    // of keeping the stored team.
    EXPECT_EQ(loaded.Schedule().MatchAt(47).team2, 0);
    for (int m : {37, 47, 49, 51, 52}) EXPECT_FALSE(loaded.Schedule().MatchAt(m).HasResult()) << m;
    for (int m : {38, 45, 46, 48, 50}) EXPECT_TRUE(loaded.Schedule().MatchAt(m).HasResult()) << m;
    // Every knockout team is what its source designates: loading again changes nothing.
    int again = -1;
    // Load sets again while the arguments are evaluated, so its value is ready for the check on
    // the next line.
    ExpectSameState(Load(Save(loaded), again), loaded);
    EXPECT_EQ(again, 0);
}

TEST(Loading, LaterKnockoutTeamsMustFollowTheirSourceMatches) {
    Tournament t = DecidedGroupStage();
    Stored s = Save(t);
    // Teams 13 and 2 could well reach match 45, but with 43 and 38 unplayed nothing designates
    // them, so plausible teams must go as well.
    s.matches[45] = {13, 2, 1, 0, -1, -1, 0};  // no results in 43 and 38
    s.matches[49] = {5, 13, 2, 0, -1, -1, 0};
    int corrections = 0;
    const Tournament loaded = Load(s, corrections);
    EXPECT_GT(corrections, 0);
    for (int m : {45, 49}) {
        EXPECT_EQ(loaded.Schedule().MatchAt(m).team1, 0) << m;
        EXPECT_EQ(loaded.Schedule().MatchAt(m).team2, 0) << m;
        EXPECT_FALSE(loaded.Schedule().MatchAt(m).HasResult()) << m;
    }
}

TEST(Loading, DamagedValuesAreCorrected) {
    Tournament t;
    Play(t, 1, 1, 0);
    Play(t, 2, 3, 3);
    Stored s = Save(t);
    // Index 3 is goals2, so the stored 1:0 becomes 1:-1 and the whole result has to be dropped.
    s.matches[1][3] = -1;                     // a result with one goal count only
    s.matches[12][0] = 4;                     // a group match with a team from another group
    s.matches[37] = {0, 0, 1, 1, -1, -1, 0};  // a knockout result without teams or winner
    s.groups[1][2] = 7;                       // lot flag out of its range
    int corrections = 0;
    const Tournament loaded = Load(s, corrections);
    // Four values were damaged. The count may be higher, since the test does not fix how many
    // further corrections one of them causes.
    EXPECT_GE(corrections, 4);
    EXPECT_FALSE(loaded.Schedule().MatchAt(1).HasResult());
    // Only match 2 (Spanien 3:3 Südkorea) counts for group C.
    EXPECT_EQ(loaded.Standings().GroupAt(3).rows[0].played, 0);
    // Row 2 of group 3 is team 11, which played match 2. Row 0 is team 9, whose match 1 was
    // dropped, so its table row must be empty.
    EXPECT_EQ(loaded.Standings().GroupAt(3).rows[2].played, 1);
    EXPECT_EQ(loaded.Standings().GroupAt(3).rows[2].goalsAgainst, 3);
    EXPECT_EQ(loaded.Schedule().MatchAt(12).team1, 9);
    EXPECT_FALSE(loaded.Schedule().MatchAt(37).HasResult());
    // The stored 7 is brought into range as 1, so the flag stays set instead of being cleared.
    EXPECT_EQ(loaded.Standings().GroupAt(1).thirdLotDecided, 1);
}

// Drawn or user-set places stay only as a ranking of the four teams: level
// teams share the higher place and the next place skips accordingly.
TEST(Loading, StoredPlacesThatAreNoRankingAreCleared) {
    struct Case {
        std::array<int, 4> places;
        bool ranking;
    };
    // A place must equal 1 plus the number of teams placed better. {3, 1, 1, 3} fits, as two teams
    // are ahead of both thirds; {1, 3, 3, 4} does not, as only one team is ahead of the two on
    // place 3.
    const Case cases[] = {
        {{1, 2, 3, 4}, true},  {{4, 3, 2, 1}, true}, {{1, 1, 3, 4}, true},  {{1, 1, 1, 1}, true},
        {{1, 2, 2, 4}, true},  {{3, 1, 1, 3}, true}, {{1, 2, 4, 4}, false}, {{1, 1, 2, 3}, false},
        {{2, 2, 3, 4}, false}, {{1, 2, 3, 3}, true}, {{1, 3, 3, 4}, false}, {{1, 1, 1, 2}, false},
    };
    // Both stored states keep places that were not computed from results, so the same rule is
    // tried under each.
    for (const std::uint8_t state : {std::uint8_t{1}, std::uint8_t{2}}) {
        for (const Case& c : cases) {
            const std::string what = "rankState " + std::to_string(state) + ", places " +
                                     std::to_string(c.places[0]) + std::to_string(c.places[1]) +
                                     std::to_string(c.places[2]) + std::to_string(c.places[3]);
            Stored s = Save(Tournament());
            s.groups[2][0] = state;
            // Only the state and the places are altered; the group has no results, so a kept order
            // cannot have come from a computation.
            for (std::size_t p = 0; p < 4; ++p) s.groups[2][3 + p] = c.places[p];
            int corrections = -1;
            const Tournament loaded = Load(s, corrections);
            const Group& group = loaded.Standings().GroupAt(2);
            // A ranking is kept as stored (the round of 16 may follow from it).
            if (c.ranking) {
                EXPECT_EQ(static_cast<int>(group.rankState), state) << what;
                for (std::size_t p = 0; p < 4; ++p)
                    EXPECT_EQ(group.rows[p].place, c.places[p]) << what;
            } else {
                // A rejected set of places must be counted, so that the caller learns that the
                // stored state was changed.
                EXPECT_GT(corrections, 0) << what;
                EXPECT_EQ(group.rankState, RankState::Computed) << what;
                // Computed again: no results yet, all four level on place 1.
                for (const StandingRow& row : group.rows) EXPECT_EQ(row.place, 1) << what;
            }
        }
    }
}

TEST(Loading, UsaInMatch38RestoresTheSwappedKickoffs) {
    Tournament t = DecidedGroupStage();
    PlayRows(t, 1, 0, 1, 0, 5);
    int corrections = -1;
    // Save keeps no kickoff times. The loaded tournament has to work out the exchange from team 1
    // standing in match 38.
    const Tournament loaded = Load(Save(t), corrections);
    EXPECT_EQ(loaded.Schedule().MatchAt(37).hour, 16);
    EXPECT_EQ(loaded.Schedule().MatchAt(38).hour, 13);
}

}  // namespace
}  // namespace model
