// The schedule facet: the selection helpers over the match table and what a
// knockout result decides.

#include "model/schedule.h"

#include <utility>

namespace model {
namespace {

// Winner and loser of a knockout match; both 0 without a result. A result
// that decides nothing (which result entry never stores) moves team2 on.
std::pair<int, int> WinnerAndLoser(const Match& m) {
    if (Winner(m.result) == Side::Team1) return {m.team1, m.team2};
    // Reached only when team1 did not win, so the sole remaining question is whether a result
    // exists at all.
    if (m.HasResult()) return {m.team2, m.team1};
    return {0, 0};
}

}  // namespace

std::string_view Schedule::TeamFlagFile(int team) const {
    // TeamAt indexes the table without a range check, so the number has to be tested first.
    if (team < 1 || team > kTeamCount) return {};
    return TeamAt(team).flagFile;
}

TeamList Schedule::ListGroupTeams(int group) const {
    TeamList list;
    // Groups own four consecutive team numbers: group 1 gives 1..4, group 3 gives 9..12.
    for (int t = 4 * group - 3; t <= 4 * group; ++t) list.push_back(t);
    return list;
}

MatchList Schedule::ListGroupMatches(int group, bool openOnly) const {
    MatchList list;
    for (int m = 1; m <= kGroupMatchCount; ++m) {
        // The group is read from team1 alone; team2 plays no part in the choice.
        if (GroupOfMatch(m) != group) continue;
        if (openOnly && MatchAt(m).HasResult()) continue;
        list.push_back(m);
    }
    return list;
}

MatchList Schedule::ListTeamMatches(int team, bool openOnly) const {
    MatchList list;
    if (team < 1 || team > kTeamCount) return list;  // 0 would match every open slot
    for (int m = 1; m <= kMatchCount; ++m) {
        const Match& match = MatchAt(m);
        if (match.team1 != team && match.team2 != team) continue;
        if (openOnly && match.HasResult()) continue;
        list.push_back(m);
    }
    return list;
}

MatchList Schedule::ListTeamGroupMatches(int team, bool openOnly) const {
    MatchList list;
    // Filtering keeps the ascending match order, and a team out of range yields an empty list here
    // too.
    for (int m : ListTeamMatches(team, openOnly))
        if (IsGroupMatch(m)) list.push_back(m);
    return list;
}

int Schedule::PickInitialMatch(std::span<const int> list) const {
    // The order of the list decides: with 3, 7, 9 and a result for 3 only, this returns 7.
    for (int m : list)
        if (!MatchAt(m).HasResult()) return m;
    return list.empty() ? 0 : list.back();
}

int Schedule::WinnerOf(int match) const {
    return WinnerAndLoser(MatchAt(match)).first;
}

int Schedule::LoserOf(int match) const {
    return WinnerAndLoser(MatchAt(match)).second;
}

int Schedule::FindDependentResult(int match) const {
    if (IsGroupMatch(match)) {
        // A group match is tied to no single later match, so any result in the round of 16 counts.
        // The 1 is a flag, and it cannot be mistaken for a knockout match because match numbers
        // from 1 up belong to the group stage.
        const MatchRange roundOf16 = MatchesOf(Round::RoundOf16);
        for (int m = roundOf16.first; m <= roundOf16.last; ++m)
            if (MatchAt(m).HasResult()) return 1;
        return 0;
    }
    const int next = MatchAt(match).nextMatch;
    // Looks one match ahead only; 0 in nextMatch means there is none to check.
    if (next > 0 && MatchAt(next).HasResult()) return next;
    // A semi-final also decides who plays for third place, which the single nextMatch link cannot
    // express. If both later matches have results, the one from nextMatch is reported.
    const int thirdPlace = MatchesOf(Round::ThirdPlace).first;
    if (RoundOfMatch(match) == Round::SemiFinal && MatchAt(thirdPlace).HasResult())
        return thirdPlace;
    return 0;
}

}  // namespace model
