// Results and knockout progression: storing a result, moving winners on,
// filling the round of 16 and deleting results that a change made invalid.

#include <cstdio>
#include <string>

#include "model/tournament.h"

namespace model {
namespace {

constexpr int kUsa = 1;
constexpr std::string_view kThirdSlotLabel = "3. Gruppe ";

// The match of each third-place slot 0..3 and its source code is 113 + slot.
constexpr std::array<int, 4> kThirdSlotMatches{37, 40, 42, 43};

struct Feed {
    int match;
    int source;
    int group;
};
// The order in which the group positions enter the round of 16.
constexpr std::array<Feed, 6> kWinnerFeeds{
    {{37, 105, 3}, {40, 101, 1}, {41, 111, 6}, {42, 103, 2}, {43, 107, 4}, {44, 109, 5}}};
constexpr std::array<Feed, 6> kRunnerUpFeeds{
    {{38, 106, 3}, {38, 102, 1}, {39, 112, 6}, {39, 104, 2}, {41, 110, 5}, {44, 108, 4}}};

// A stored result as the rules can use it: goals present together, a knockout
// result with a winner.
bool IsUsableResult(const MatchResult& r, bool knockout) {
    if (r.goals1 < 0) return true;  // no result at all
    if (r.goals2 < 0) return false;
    if (!knockout || r.goals1 != r.goals2) return true;
    return r.penalties1 >= 0 && r.penalties2 >= 0 && r.penalties1 != r.penalties2;
}

// Winner and loser of a knockout match; both 0 without a result.
std::pair<int, int> WinnerAndLoser(const Match& m) {
    const MatchResult& r = m.result;
    if (r.goals1 > r.goals2 || (r.goals1 == r.goals2 && r.penalties1 > r.penalties2))
        return {m.team1, m.team2};
    if (r.goals1 >= 0) return {m.team2, m.team1};
    return {0, 0};
}

}  // namespace

void Tournament::SetResult(int match, int goals1, int goals2, int penalties1, int penalties2) {
    NoteChange();
    Match& m = matches[match];
    m.result = MatchResult{goals1, goals2, penalties1, penalties2};
    if (IsGroupMatch(match)) {
        const int g = GroupOfMatch(match);
        groups[g].rankState = kRankComputed;
        // Re-ranks and re-analyses group g. The tables of the other groups do
        // not depend on the lots among the thirds, so clearing those lots
        // needs no further analysis.
        UpdateGroupStandings(g, m.team1, m.team2, goals1, goals2, true);
        if (AnyThirdLot()) ClearThirdLots();
        RefreshKnockoutSlots();
        return;
    }
    const auto [winner, loser] = WinnerAndLoser(m);
    UpdateTeamInSpiele(m.nextMatch, match, winner);
    if (match == 49 || match == 50) UpdateTeamInSpiele(51, match, loser);
}

void Tournament::UpdateTeamInSpiele(int match, int source, int team) {
    if (match <= kGroupMatchCount) return;
    Match& m = matches[match];
    const int old2 = m.team2;
    bool changed = false;
    if (source == m.source1) {
        if (m.team1 != team) {
            m.team1 = team;
            changed = true;
        }
    } else if (source == m.source2) {
        if (m.team2 != team) {
            m.team2 = team;
            changed = true;
        }
    } else {
        char line[96];
        std::snprintf(line, sizeof line,
                      "Fehler beim UpdateTeamInSpiele, Spiel-Nr.: %3d%4d%4d%4d%4d", match, source,
                      team, m.source1, m.source2);
        Log(line);
        return;
    }
    if (!changed) return;
    NoteChange();  // the teams of knockout matches are stored too
    if (match == 38 && m.team2 == kUsa && old2 != kUsa) SetKickoffOf37And38(true);
    if (match == 38 && old2 == kUsa && m.team2 != kUsa) SetKickoffOf37And38(false);
    if (!m.HasResult()) return;
    m.result = MatchResult{};
    UpdateTeamInSpiele(m.nextMatch, match, 0);
    if (match == 49 || match == 50) UpdateTeamInSpiele(51, match, 0);
}

void Tournament::SetKickoffOf37And38(bool usaIn38) {
    // The USA played its round-of-16 match in the later slot of the day.
    matches[37].hour = usaIn38 ? 16 : 13;
    matches[37].minute = usaIn38 ? 30 : 0;
    matches[38].hour = usaIn38 ? 13 : 16;
    matches[38].minute = usaIn38 ? 0 : 30;
}

void Tournament::RefreshKnockoutSlots() {
    const CertainPlaceTeams certain = CertainPlaces();
    std::array<int, kGroupCount + 1> status{};
    for (int g = 1; g <= kGroupCount; ++g) {
        groupWinners[g] = certain.first[g];
        groupRunnersUp[g] = certain.second[g];
        groupThirds[g] = certain.third[g];
        status[g] = ThirdStatus(g);
        if (status[g] != kStatusQualified) groupThirds[g] = 0;
    }
    for (const Feed& feed : kWinnerFeeds)
        UpdateTeamInSpiele(feed.match, feed.source, groupWinners[feed.group]);
    for (const Feed& feed : kRunnerUpFeeds)
        UpdateTeamInSpiele(feed.match, feed.source, groupRunnersUp[feed.group]);

    std::array<SlotMatchList, kGroupCount + 1> slots{};
    for (int g = 1; g <= kGroupCount; ++g) slots[g] = PossibleThirdSlots(g);
    for (int s = 0; s < 4; ++s) {
        const int match = kThirdSlotMatches[static_cast<std::size_t>(s)];
        std::string letters;
        int only = 0;
        for (int g = 1; g <= kGroupCount; ++g) {
            if (!slots[g].contains(match)) continue;
            letters += GroupLetter(g);
            only = g;
        }
        if (letters.size() == 1 && groupThirds[only] > 0) {
            UpdateTeamInSpiele(match, kFirstThirdSlotSource + s, groupThirds[only]);
        } else {
            UpdateTeamInSpiele(match, kFirstThirdSlotSource + s, 0);
            matches[match].label2 = std::string(kThirdSlotLabel) + letters;
        }
    }
}

int Tournament::FindDependentResult(int match) const {
    if (IsGroupMatch(match)) {
        for (int m = kFirstKnockoutMatch; m <= 44; ++m)
            if (matches[m].HasResult()) return 1;
        return 0;
    }
    const int next = matches[match].nextMatch;
    if (next > 0 && matches[next].HasResult()) return next;
    if ((match == 49 || match == 50) && matches[51].HasResult()) return 51;
    return 0;
}

void Tournament::ResetResults() {
    InitGroups();
    InitTournamentData();
    for (int g = 1; g <= kGroupCount; ++g) RankGroup(g);
    AnalyseAllGroups();
}

void Tournament::RefreshAfterGroupChange(int group) {
    AnalyseGroup(group);
    RefreshKnockoutSlots();
}

int Tournament::RecomputeAfterLoad() {
    int corrections = 0;
    // Damaged values are put right here, once, so that every rule after this
    // point can trust the tables.
    for (int m = 1; m <= kMatchCount; ++m) {
        Match& match = matches[m];
        if (IsGroupMatch(m)) {
            const auto [team1, team2] = ScheduledTeams(m);
            if (match.team1 != team1 || match.team2 != team2) {
                match.team1 = team1;
                match.team2 = team2;
                ++corrections;
            }
        }
        const MatchResult& r = match.result;
        const bool stray =
            r.goals1 < 0 && (r.goals2 >= 0 || r.penalties1 >= 0 || r.penalties2 >= 0);
        if (stray || !IsUsableResult(r, !IsGroupMatch(m))) {
            match.result = MatchResult{};
            ++corrections;
        }
    }
    for (int g = 1; g <= kGroupCount; ++g) {
        Group& group = groups[g];
        if (group.thirdLotDecided > 1 || group.thirdQualifiedByLot > 1) {
            group.thirdLotDecided = group.thirdLotDecided != 0;
            group.thirdQualifiedByLot = group.thirdQualifiedByLot != 0;
            ++corrections;
        }
        bool placesValid = group.rankState <= kRankSetByUser;
        for (const StandingRow& row : group.rows)
            placesValid = placesValid && row.place >= 1 && row.place <= 4;
        if (group.rankState != kRankComputed && !placesValid) {
            group.rankState = kRankComputed;
            ++corrections;
        }
        // The standings are rebuilt from the results; places and lots stay.
        for (StandingRow& row : group.rows)
            row = StandingRow{row.place, 0, 0, 0, 0, 0, 0, row.team};
        group.pairResults.fill(PairResult{});
    }
    SetKickoffOf37And38(matches[38].team2 == kUsa);

    for (int m = 1; m <= kGroupMatchCount; ++m) {
        const Match& match = matches[m];
        if (match.HasResult())
            UpdateGroupStandings(GroupOfMatch(m), match.team1, match.team2, match.result.goals1,
                                 match.result.goals2, false);
    }
    std::array<Match, kMatchCount + 1> stored = matches;
    for (int g = 1; g <= kGroupCount; ++g) RankGroup(g);
    AnalyseAllGroups();
    RefreshKnockoutSlots();
    EnforceKnockoutSources();
    for (int m = kFirstKnockoutMatch; m <= kMatchCount; ++m) {
        const Match& was = stored[m];
        const Match& now = matches[m];
        if (was.team1 != now.team1) ++corrections;
        if (was.team2 != now.team2) ++corrections;
        if (was.HasResult() != now.HasResult()) ++corrections;
    }
    return corrections;
}

void Tournament::EnforceKnockoutSources() {
    // Sources always have lower numbers than the match they feed, so one
    // ascending pass settles the whole bracket; the round of 16 has been
    // filled from the groups already.
    for (int m = kFirstKnockoutMatch; m <= kMatchCount; ++m) {
        Match& match = matches[m];
        if (m >= 45) {
            for (const int source : {match.source1, match.source2}) {
                const auto [winner, loser] = WinnerAndLoser(matches[source]);
                UpdateTeamInSpiele(m, source, m == 51 ? loser : winner);
            }
        }
        // A result needs both teams; the matches after it see it gone.
        if (match.HasResult() && (match.team1 == 0 || match.team2 == 0))
            match.result = MatchResult{};
    }
}

}  // namespace model
