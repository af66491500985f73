// Group tables: incremental updates one pairing at a time, the ranking pass
// and the standings facet that reads them.

#include "model/standings.h"

#include "model/tournament.h"

namespace model {
namespace {

// The sum is formed in int, so it has to be narrowed back to the 16-bit field explicitly.
void Add(std::int16_t& field, int delta) {
    field = static_cast<std::int16_t>(field + delta);
}

// Adds (sign +1) or takes out (sign −1) the result x:y of positions i and j.
void Account(Group& group, int i, int j, int x, int y, int sign) {
    StandingRow& a = group.rows[static_cast<std::size_t>(i)];
    StandingRow& b = group.rows[static_cast<std::size_t>(j)];
    Add(a.played, sign);
    Add(b.played, sign);
    Add(a.goalsFor, sign * x);
    Add(a.goalsAgainst, sign * y);
    Add(b.goalsFor, sign * y);
    Add(b.goalsAgainst, sign * x);
    // Sign −1 touches exactly the fields that +1 did, so taking out a result with the same goals
    // restores both rows.
    if (x > y) {
        Add(a.points, 3 * sign);
        Add(a.won, sign);
        Add(b.lost, sign);
    } else if (y > x) {
        Add(b.points, 3 * sign);
        Add(b.won, sign);
        Add(a.lost, sign);
    } else {
        // A draw has no counter of its own; it shows only as played minus won minus lost.
        Add(a.points, sign);
        Add(b.points, sign);
    }
}

}  // namespace

// Replaces the result of one pairing: the old one leaves both rows, the new one is stored and
// added. Negative goals store an open pairing that adds nothing, which is how a result is deleted.
void ApplyGroupResult(Group& group, int positionA, int positionB, int goalsA, int goalsB,
                      bool rankAfter) {
    // A pairing is stored with the lower position first, so the goals must swap along with the
    // positions: 1:3 for positions 2 and 0 becomes 3:1 for 0 and 2.
    int i = positionA, j = positionB, x = goalsA, y = goalsB;
    if (i > j) {
        std::swap(i, j);
        std::swap(x, y);
    }
    PairResult& pair = group.pairResults[static_cast<std::size_t>(PairIndex(i, j))];
    // This must come before the overwrite, since only the stored goals tell what to take out
    // again. A negative count means nothing was added.
    if (pair.goalsLow >= 0) Account(group, i, j, pair.goalsLow, pair.goalsHigh, -1);
    pair.goalsLow = static_cast<std::int8_t>(x);
    pair.goalsHigh = static_cast<std::int8_t>(y);
    if (x >= 0) Account(group, i, j, x, y, +1);
    if (rankAfter) RankGroup(group);
}

// Gives out places from the top: each pass gathers the best rows still without a place and gives
// them place q. In any other rank state the places stay as they are.
void RankGroup(Group& group) {
    if (group.rankState != RankState::Computed) return;
    // Place 0 marks a row as not yet placed. With old places left in, a pass would find no leader
    // and q would not advance.
    for (StandingRow& row : group.rows) row.place = 0;
    int q = 1;
    while (q <= 4) {
        std::array<int, 4> leaders{};
        int count = 0;
        for (int r = 0; r < 4; ++r) {
            const StandingRow& row = group.rows[static_cast<std::size_t>(r)];
            if (row.place != 0) continue;
            if (count == 0) {
                leaders[0] = r;
                count = 1;
                continue;
            }
            const int c = CompareRank(row, group.rows[static_cast<std::size_t>(leaders[0])]);
            // A strictly better row discards the whole tie gathered so far; an equal one joins it.
            if (c > 0) {
                leaders[0] = r;
                count = 1;
            } else if (c == 0) {
                leaders[static_cast<std::size_t>(count++)] = r;
            }
        }
        // Exactly two level rows are separated by their own match. A draw leaves both at q, and so
        // does a pairing cleared to −1:−1.
        if (count == 2) {
            const int i = leaders[0], j = leaders[1];
            const PairResult pair = group.pairResults[static_cast<std::size_t>(PairIndex(i, j))];
            StandingRow& a = group.rows[static_cast<std::size_t>(i)];
            StandingRow& b = group.rows[static_cast<std::size_t>(j)];
            const auto here = static_cast<std::int16_t>(q);
            const auto next = static_cast<std::int16_t>(q + 1);
            if (pair.goalsLow == pair.goalsHigh) {
                a.place = b.place = here;
            } else if (pair.goalsLow > pair.goalsHigh) {
                a.place = here;
                b.place = next;
            } else {
                b.place = here;
                a.place = next;
            }
            // Two places are used up even when shared, so after two firsts the next row is third.
            q += 2;
        } else {
            // A single leader takes q alone, while three or four level rows share it without a
            // look at their matches. Three firsts leave place 4 for the last row.
            for (int k = 0; k < count; ++k)
                group.rows[static_cast<std::size_t>(leaders[static_cast<std::size_t>(k)])].place =
                    static_cast<std::int16_t>(q);
            q += count;
        }
    }
}

void Tournament::InitGroups() {
    for (int g = 1; g <= kGroupCount; ++g) {
        Group& group = GroupRef(g);
        group = Group{};
        for (int p = 0; p < 4; ++p)
            group.rows[static_cast<std::size_t>(p)].team =
                static_cast<std::int16_t>(TeamAtPosition(g, p));
    }
}

// Without `recompute` only the sums change; places and analysis stay stale until the caller renews
// them.
void Tournament::UpdateGroupStandings(int group, int team1, int team2, int goals1, int goals2,
                                      bool recompute) {
    ApplyGroupResult(GroupRef(group), PositionOfTeam(team1), PositionOfTeam(team2), goals1, goals2,
                     recompute);
    if (recompute) AnalyseGroup(group);
}

bool Standings::GroupComplete(int group) const {
    for (const PairResult& pair : GroupAt(group).pairResults)
        if (pair.goalsLow < 0 || pair.goalsHigh < 0) return false;
    return true;
}

TeamList Standings::TeamsAtPlace(int place, int group) const {
    TeamList list;
    for (const StandingRow& row : GroupAt(group).rows)
        if (row.place == place) list.push_back(row.team);
    return list.size() == 1 ? TeamList{} : list;
}

bool Standings::GroupNeedsLots(int group) const {
    std::array<int, 5> holders{};
    // The range check leaves out rows without a place and keeps the index inside the array. Places
    // 1, 2, 2, 4 give two holders of place 2, so lots are needed.
    for (const StandingRow& row : GroupAt(group).rows)
        if (row.place >= 1 && row.place <= 4) ++holders[static_cast<std::size_t>(row.place)];
    // A tie for the last place decides nothing.
    for (int place = 1; place <= 3; ++place)
        if (holders[static_cast<std::size_t>(place)] > 1) return true;
    return false;
}

}  // namespace model
