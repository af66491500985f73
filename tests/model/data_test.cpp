// The built-in tables and the selection helpers over the match table.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/tournament.h"
#include "tests/model/fixtures.h"

namespace model {
namespace {

using testing::Letters;
using testing::Play;

// Checks a freshly built Tournament against known facts: the schedule with its bracket links,
// teams, venues, places and calendar, and then the list helpers that select from it. Almost every
// test reads through Schedule() and changes nothing; the last two enter results to see how the
// selections react. Teams are numbered from 1 in blocks of four per group, matches 1..36 are the
// group stage and 37..52 the knockout stage. Items copies a MatchList into a vector so that a
// whole list can be compared with an expected one.
std::vector<int> Items(const MatchList& list) {
    return {list.begin(), list.end()};
}

TEST(TournamentData, InitialMatchesHaveNoResultAndKnockoutLabels) {
    const Tournament t;
    for (int m = 1; m <= kMatchCount; ++m) {
        SCOPED_TRACE(m);
        const Match& match = t.Schedule().MatchAt(m);
        EXPECT_FALSE(match.HasResult());
        EXPECT_EQ(match.result.goals2, -1);
        EXPECT_EQ(match.result.penalties1, -1);
        EXPECT_EQ(match.result.penalties2, -1);
        EXPECT_EQ(match.reserved, 0);
        if (m <= kGroupMatchCount) {
            // Two different teams of one group, no sources.
            EXPECT_NE(match.team1, match.team2);
            EXPECT_EQ(model::GroupOfTeam(match.team1), model::GroupOfTeam(match.team2));
            EXPECT_EQ(match.source1, 0);
            EXPECT_EQ(match.nextMatch, 0);
        } else {
            EXPECT_EQ(match.team1, 0);
            EXPECT_EQ(match.team2, 0);
            EXPECT_NE(match.source1, 0);
            EXPECT_NE(match.source2, 0);
        }
    }
    // These are the kickoffs without team 1 in match 38; the two times change places when that
    // team lands there, so a fresh schedule must hold exactly this state.
    EXPECT_EQ(t.Schedule().MatchAt(37).hour, 13);
    EXPECT_EQ(t.Schedule().MatchAt(37).minute, 0);
    EXPECT_EQ(t.Schedule().MatchAt(38).hour, 16);
    EXPECT_EQ(t.Schedule().MatchAt(38).minute, 30);
}

TEST(TournamentData, EveryTeamPlaysThreeGroupMatchesAgainstEachGroupRival) {
    const Tournament t;
    for (int team = 1; team <= kTeamCount; ++team) {
        const MatchList list = t.Schedule().ListTeamGroupMatches(team, false);
        ASSERT_EQ(list.size(), 3) << team;
        std::vector<int> opponents;
        for (int m : list)
            opponents.push_back(t.Schedule().MatchAt(m).team1 == team
                                    ? t.Schedule().MatchAt(m).team2
                                    : t.Schedule().MatchAt(m).team1);
        // Opponents are collected in match order, so they are sorted before the comparison. The
        // rivals are not sorted: the check also relies on ListGroupTeams returning ascending team
        // numbers. A rival met twice would show up as a duplicate and fail.
        std::sort(opponents.begin(), opponents.end());
        std::vector<int> rivals;
        for (int r : t.Schedule().ListGroupTeams(model::GroupOfTeam(team)))
            if (r != team) rivals.push_back(r);
        EXPECT_EQ(opponents, rivals) << team;
    }
}

TEST(TournamentData, SourcesAndThirdCandidatesOfKnockoutSlots) {
    const Tournament t;
    struct Case {
        int match, source1, source2;
        const char* candidates;
    };
    // A source up to 52 is the match a team comes from, 101..112 a place in a group, and 113..116
    // a slot for a third-placed team. Only that last kind has candidate letters here, so the other
    // rows expect an empty string.
    for (const Case c :
         {Case{37, 105, 113, "ABF"}, Case{38, 106, 102, ""}, Case{40, 101, 114, "CDE"},
          Case{42, 103, 115, "ACD"}, Case{43, 107, 116, "BEF"}, Case{45, 43, 38, ""},
          Case{51, 50, 49, ""}, Case{52, 50, 49, ""}}) {
        EXPECT_EQ(t.Schedule().MatchAt(c.match).source1, c.source1) << c.match;
        EXPECT_EQ(t.Schedule().MatchAt(c.match).source2, c.source2) << c.match;
        EXPECT_EQ(Letters(t.Schedule().MatchAt(c.match).thirdCandidates), c.candidates) << c.match;
    }
    // Winner and runner-up alternate group by group from 101: 105 is 100 + 2 * 2 + 1, the winner
    // of group 3, and 112 is 100 + 2 * 5 + 2, the runner-up of group 6.
    EXPECT_EQ(GroupPositionOfSource(105).group, 3);
    EXPECT_EQ(GroupPositionOfSource(105).place, 1);
    EXPECT_EQ(GroupPositionOfSource(112).group, 6);
    EXPECT_EQ(GroupPositionOfSource(112).place, 2);
}

TEST(TournamentData, RoundsOfMatches) {
    struct Case {
        int match;
        Round round;
    };
    // The cases are the first and last match of each round, where an off-by-one in the limits
    // would show.
    for (const Case c :
         {Case{1, Round::Group}, Case{36, Round::Group}, Case{37, Round::RoundOf16},
          Case{44, Round::RoundOf16}, Case{45, Round::QuarterFinal}, Case{48, Round::QuarterFinal},
          Case{49, Round::SemiFinal}, Case{50, Round::SemiFinal}, Case{51, Round::ThirdPlace},
          Case{52, Round::Final}}) {
        EXPECT_EQ(RoundOfMatch(c.match), c.round) << c.match;
        const MatchRange range = MatchesOf(c.round);
        // RoundOfMatch and MatchesOf must agree, so the match has to lie in the range of its own
        // round.
        EXPECT_TRUE(range.first <= c.match && c.match <= range.last) << c.match;
    }
}

TEST(TournamentData, BracketFeedsEveryKnockoutSlotExactlyOnce) {
    const Tournament t;
    // Each of 37..50 feeds one slot of its nextMatch; 49 and 50 also feed 51.
    for (int m = kFirstKnockoutMatch; m <= 50; ++m) {
        // The loop ends at 50 because 51 and 52 have -1 as nextMatch, which is no match number to
        // look up.
        const Match& next = t.Schedule().MatchAt(t.Schedule().MatchAt(m).nextMatch);
        EXPECT_TRUE(next.source1 == m || next.source2 == m) << m;
    }
    EXPECT_EQ(t.Schedule().MatchAt(51).source1, 50);
    EXPECT_EQ(t.Schedule().MatchAt(51).source2, 49);
    EXPECT_EQ(t.Schedule().MatchAt(51).nextMatch, -1);
    EXPECT_EQ(t.Schedule().MatchAt(52).nextMatch, -1);
}

TEST(TournamentData, TeamsVenuesAndPlaces) {
    const Tournament t;
    EXPECT_EQ(t.Schedule().TeamAt(4).name, "Rumänien");
    EXPECT_EQ(t.Schedule().TeamAt(12).code, "KOR");
    EXPECT_EQ(t.Schedule().TeamFlagFile(20), "mexico.wmf");
    // Team numbers run from 1 to 24; the neighbours 0 and 25 yield an empty name instead of
    // reading outside the table.
    EXPECT_EQ(t.Schedule().TeamFlagFile(0), "");
    EXPECT_EQ(t.Schedule().TeamFlagFile(25), "");
    EXPECT_EQ(t.Schedule().VenueAt(1).capacity, 102083);
    EXPECT_EQ(t.Schedule().VenueAt(3).stadium, "Pontiac Silverdome (Hallenstadion)");
    EXPECT_EQ(t.Schedule().VenueAt(4).offsetFromNewYork, -1);
    // Places count from 0, so a last index of 53 means 54 entries.
    EXPECT_EQ(t.Schedule().LastPlaceIndex(), 53);
    EXPECT_EQ(t.Schedule().PlaceAt(0).name, "Argentinien");
    EXPECT_EQ(t.Schedule().PlaceAt(10).offsetHours, 6);
    EXPECT_EQ(t.Schedule().PlaceAt(30).name, "Österreich");
    EXPECT_EQ(t.Schedule().PlaceAt(53).name, "USA (Hawaii)");
    EXPECT_EQ(t.Schedule().PlaceAt(53).offsetHours, -6);
}

TEST(TournamentData, CalendarDatesOfTournamentDays) {
    struct Case {
        int day, dayOfMonth, month;
    };
    // Days 0 and 32..43 are reached by kickoffs moved across midnight.
    for (const Case c : {Case{0, 16, 6}, Case{1, 17, 6}, Case{13, 29, 6}, Case{14, 30, 6},
                         Case{15, 1, 7}, Case{31, 17, 7}, Case{43, 29, 7}}) {
        // Day 1 is 17 June. Up to day 14 the date is 16 + day in June, after that day - 14 in
        // July: day 43 gives 29 July.
        const CalendarDate date = TournamentDate(c.day);
        EXPECT_EQ(date.day, c.dayOfMonth) << c.day;
        EXPECT_EQ(date.month, c.month) << c.day;
    }
}

TEST(TournamentData, SelectionHelpers) {
    Tournament t;
    EXPECT_EQ(Items(t.Schedule().ListGroupMatches(3, false)),
              (std::vector<int>{1, 2, 12, 17, 27, 28}));
    // With match 12 played, a list asked for with true leaves it out, while false still returns
    // played matches.
    Play(t, 12, 1, 0);
    EXPECT_EQ(Items(t.Schedule().ListGroupMatches(3, true)), (std::vector<int>{1, 2, 17, 27, 28}));
    EXPECT_EQ(Items(t.Schedule().ListTeamMatches(10, false)), (std::vector<int>{1, 17, 27}));
    EXPECT_EQ(Items(t.Schedule().ListTeamMatches(9, true)), (std::vector<int>{1, 28}));
    EXPECT_TRUE(t.Schedule().ListTeamMatches(0, false).empty());
    const TeamList teams = t.Schedule().ListGroupTeams(2);
    EXPECT_EQ((std::vector<int>{teams.begin(), teams.end()}), (std::vector<int>{5, 6, 7, 8}));
}

TEST(TournamentData, PickInitialMatch) {
    Tournament t;
    const std::vector<int> roundOf16{37, 38, 39, 40, 41, 42, 43, 44};
    EXPECT_EQ(t.Schedule().PickInitialMatch(roundOf16), 37);
    // Results in 37 and 38 move the choice to 39, the first match of the list without one.
    t = testing::DecidedGroupStage();
    t.SetResult(37, 1, 0, -1, -1);
    t.SetResult(38, 1, 0, -1, -1);
    EXPECT_EQ(t.Schedule().PickInitialMatch(roundOf16), 39);
    const std::vector<int> played{37, 38};
    // When every listed match has a result the last one is picked, and an empty list gives 0,
    // which is no match number.
    EXPECT_EQ(t.Schedule().PickInitialMatch(played), 38);
    EXPECT_EQ(t.Schedule().PickInitialMatch({}), 0);
}

}  // namespace
}  // namespace model
