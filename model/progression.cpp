// Results and knockout progression: storing a result, moving winners on,
// filling the round of 16 and deleting results that a change made invalid.

#include <algorithm>

#include "model/tournament.h"

namespace model {
namespace {

constexpr int kUsa = 1;

// Places as a ranking gives them: each is one more than the number of teams
// placed better, so level teams share the higher place and the next one is
// skipped (1, 1, 3, 4). Anything else leaves a place no team holds, and
// lots for it could never be finished.
bool IsRanking(const std::array<StandingRow, 4>& rows) {
    for (const StandingRow& row : rows) {
        if (row.place < 1 || row.place > 4) return false;
        const auto better = std::ranges::count_if(
            rows, [&](const StandingRow& other) { return other.place < row.place; });
        if (row.place != better + 1) return false;
    }
    return true;
}

// The match of each third-place slot 0..3 and its source code is 113 + slot.
constexpr std::array<int, kThirdSlotCount> kThirdSlotMatches{37, 40, 42, 43};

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

bool IsSemiFinal(int match) {
    return RoundOfMatch(match) == Round::SemiFinal;
}

}  // namespace

void Tournament::SetResult(int match, int goals1, int goals2, int penalties1, int penalties2) {
    NoteChange();
    Match& m = MatchRef(match);
    m.result = MatchResult{goals1, goals2, penalties1, penalties2};
    if (IsGroupMatch(match)) {
        const int g = Schedule().GroupOfMatch(match);
        GroupRef(g).rankState = RankState::Computed;
        // Re-ranks and re-analyses group g. The tables of the other groups do
        // not depend on the lots among the thirds, so clearing those lots
        // needs no further analysis.
        UpdateGroupStandings(g, m.team1, m.team2, goals1, goals2, true);
        if (Thirds().AnyThirdLot()) ClearThirdLots();
        RefreshKnockoutSlots();
        return;
    }
    UpdateTeamInSpiele(m.nextMatch, match, Schedule().WinnerOf(match));
    if (IsSemiFinal(match))
        UpdateTeamInSpiele(MatchesOf(Round::ThirdPlace).first, match, Schedule().LoserOf(match));
}

void Tournament::UpdateTeamInSpiele(int match, int source, int team) {
    if (match <= kGroupMatchCount) return;
    Match& m = MatchRef(match);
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
        if (logSink_) logSink_(SourceMismatch{match, source, team, m.source1, m.source2});
        return;
    }
    if (!changed) return;
    NoteChange();  // the teams of knockout matches are stored too
    if (match == 38 && m.team2 == kUsa && old2 != kUsa) SetKickoffOf37And38(true);
    if (match == 38 && old2 == kUsa && m.team2 != kUsa) SetKickoffOf37And38(false);
    if (!m.HasResult()) return;
    m.result = MatchResult{};
    UpdateTeamInSpiele(m.nextMatch, match, 0);
    if (IsSemiFinal(match)) UpdateTeamInSpiele(MatchesOf(Round::ThirdPlace).first, match, 0);
}

void Tournament::SetKickoffOf37And38(bool usaIn38) {
    // The USA played its round-of-16 match in the later slot of the day.
    MatchRef(37).hour = usaIn38 ? 16 : 13;
    MatchRef(37).minute = usaIn38 ? 30 : 0;
    MatchRef(38).hour = usaIn38 ? 13 : 16;
    MatchRef(38).minute = usaIn38 ? 0 : 30;
}

void Tournament::RefreshKnockoutSlots() {
    const CertainPlaceTeams certain = Thirds().CertainPlaces();
    for (int g = 1; g <= kGroupCount; ++g) {
        const auto i = static_cast<std::size_t>(g);
        state_.groupWinners[i] = certain.first[i];
        state_.groupRunnersUp[i] = certain.second[i];
        state_.groupThirds[i] = Thirds().ThirdStatus(g) == Status::Qualified ? certain.third[i] : 0;
    }
    for (const Feed& feed : kWinnerFeeds)
        UpdateTeamInSpiele(feed.match, feed.source, Standings().GroupWinner(feed.group));
    for (const Feed& feed : kRunnerUpFeeds)
        UpdateTeamInSpiele(feed.match, feed.source, Standings().GroupRunnerUp(feed.group));

    std::array<SlotMatchList, kGroupCount + 1> slots{};
    for (int g = 1; g <= kGroupCount; ++g)
        slots[static_cast<std::size_t>(g)] = Thirds().PossibleThirdSlots(g);
    for (int s = 0; s < kThirdSlotCount; ++s) {
        const int match = kThirdSlotMatches[static_cast<std::size_t>(s)];
        GroupList candidates;
        for (int g = 1; g <= kGroupCount; ++g)
            if (slots[static_cast<std::size_t>(g)].contains(match)) candidates.push_back(g);
        if (candidates.size() == 1 && Standings().GroupThird(candidates[0]) > 0) {
            UpdateTeamInSpiele(match, kFirstThirdSlotSource + s,
                               Standings().GroupThird(candidates[0]));
        } else {
            UpdateTeamInSpiele(match, kFirstThirdSlotSource + s, 0);
            MatchRef(match).thirdCandidates = candidates;
        }
    }
}

void Tournament::ResetResults() {
    InitGroups();
    InitTournamentData();
    for (int g = 1; g <= kGroupCount; ++g) RankGroup(GroupRef(g));
    AnalyseAllGroups();
}

StoredResults Tournament::Stored() const {
    StoredResults stored;
    for (int m = 1; m <= kMatchCount; ++m) {
        const Match& match = Schedule().MatchAt(m);
        stored.matches[static_cast<std::size_t>(m)] =
            StoredMatch{match.team1, match.team2, match.result, match.reserved};
    }
    for (int g = 1; g <= kGroupCount; ++g) {
        const Group& group = Standings().GroupAt(g);
        StoredGroup& out = stored.groups[static_cast<std::size_t>(g)];
        out.rankState = static_cast<std::uint8_t>(group.rankState);
        out.thirdQualifiedByLot = group.thirdQualifiedByLot;
        out.thirdLotDecided = group.thirdLotDecided;
        for (std::size_t p = 0; p < 4; ++p) out.places[p] = group.rows[p].place;
    }
    return stored;
}

int Tournament::LoadStored(const StoredResults& stored) {
    ResetResults();
    for (int m = 1; m <= kMatchCount; ++m) {
        const StoredMatch& in = stored.matches[static_cast<std::size_t>(m)];
        Match& match = MatchRef(m);
        match.team1 = in.team1;
        match.team2 = in.team2;
        match.result = in.result;
        match.reserved = in.reserved;
    }
    int corrections = 0;
    for (int g = 1; g <= kGroupCount; ++g) {
        const StoredGroup& in = stored.groups[static_cast<std::size_t>(g)];
        Group& group = GroupRef(g);
        // A state byte out of range keeps nothing of the stored places.
        if (in.rankState > static_cast<std::uint8_t>(RankState::SetByUser)) {
            group.rankState = RankState::Computed;
            ++corrections;
        } else {
            group.rankState = static_cast<RankState>(in.rankState);
        }
        group.thirdQualifiedByLot = in.thirdQualifiedByLot;
        group.thirdLotDecided = in.thirdLotDecided;
        for (std::size_t p = 0; p < 4; ++p)
            group.rows[p].place = static_cast<std::int16_t>(in.places[p]);
    }
    return corrections + RecomputeAfterLoad();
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
        Match& match = MatchRef(m);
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
        Group& group = GroupRef(g);
        if (group.thirdLotDecided > 1 || group.thirdQualifiedByLot > 1) {
            group.thirdLotDecided = group.thirdLotDecided != 0;
            group.thirdQualifiedByLot = group.thirdQualifiedByLot != 0;
            ++corrections;
        }
        if (group.rankState != RankState::Computed && !IsRanking(group.rows)) {
            group.rankState = RankState::Computed;
            ++corrections;
        }
        // The standings are rebuilt from the results; places and lots stay.
        for (StandingRow& row : group.rows)
            row = StandingRow{row.place, 0, 0, 0, 0, 0, 0, row.team};
        group.pairResults.fill(PairResult{});
    }
    SetKickoffOf37And38(Schedule().MatchAt(38).team2 == kUsa);

    for (int m = 1; m <= kGroupMatchCount; ++m) {
        const Match& match = Schedule().MatchAt(m);
        if (match.HasResult())
            UpdateGroupStandings(Schedule().GroupOfMatch(m), match.team1, match.team2,
                                 match.result.goals1, match.result.goals2, false);
    }
    const std::array<Match, kMatchCount + 1> stored = state_.matches;
    for (int g = 1; g <= kGroupCount; ++g) RankGroup(GroupRef(g));
    AnalyseAllGroups();
    RefreshKnockoutSlots();
    EnforceKnockoutSources();
    for (int m = kFirstKnockoutMatch; m <= kMatchCount; ++m) {
        const Match& was = stored[static_cast<std::size_t>(m)];
        const Match& now = Schedule().MatchAt(m);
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
        Match& match = MatchRef(m);
        if (RoundOfMatch(m) != Round::RoundOf16) {
            for (const int source : {match.source1, match.source2}) {
                UpdateTeamInSpiele(m, source,
                                   RoundOfMatch(m) == Round::ThirdPlace
                                       ? Schedule().LoserOf(source)
                                       : Schedule().WinnerOf(source));
            }
        }
        // A result needs both teams; the matches after it see it gone.
        if (match.HasResult() && (match.team1 == 0 || match.team2 == 0))
            match.result = MatchResult{};
    }
}

}  // namespace model
