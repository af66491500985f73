#pragma once
// Shared set-ups for the model tests: entering results by rows and two
// complete group stages, plus an independent table computation.

#include <array>
#include <cstdlib>
#include <string>

#include "model/tournament.h"

namespace model::testing {

// The letters of a group list, "ABF".
inline std::string Letters(const GroupList& groups) {
    std::string letters;
    for (int g : groups) letters += model::GroupLetter(g);
    return letters;
}

// A state as a results file would carry it: group 1 with places set by the
// user, everything else as in a fresh tournament.
inline Tournament WithPlacesSetByUser(std::array<int, 4> places) {
    Tournament t;
    StoredResults stored = t.Stored();
    stored.groups[1].rankState = static_cast<std::uint8_t>(RankState::SetByUser);
    stored.groups[1].places = places;
    t.LoadStored(stored);
    return t;
}

inline void Play(Tournament& t, int match, int goals1, int goals2) {
    t.SetResult(match, goals1, goals2, -1, -1);
}

// The rows of the six pairings of a group, in the order of its pair results.
constexpr std::array<std::array<int, 2>, 6> kPairRows{
    {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}};

// The group match between the teams in rows a and b of group g.
inline int MatchOfRows(const Tournament& t, int g, int a, int b) {
    const int ta = 4 * (g - 1) + a + 1, tb = 4 * (g - 1) + b + 1;
    for (int m = 1; m <= kGroupMatchCount; ++m) {
        const Match& match = t.Schedule().MatchAt(m);
        if ((match.team1 == ta && match.team2 == tb) || (match.team1 == tb && match.team2 == ta))
            return m;
    }
    std::abort();
}

// Enters goalsA for the team in row a and goalsB for the team in row b.
inline void PlayRows(Tournament& t, int g, int a, int b, int goalsA, int goalsB) {
    const int m = MatchOfRows(t, g, a, b);
    if (t.Schedule().MatchAt(m).team1 == 4 * (g - 1) + a + 1)
        Play(t, m, goalsA, goalsB);
    else
        Play(t, m, goalsB, goalsA);
}

// Every group ends in row order (row 0 first, 9/6/3/0 points); the third of
// group g beats the last team g:0, so the thirds of C, D, E and F qualify.
inline Tournament DecidedGroupStage() {
    Tournament t;
    for (int g = 1; g <= kGroupCount; ++g) {
        PlayRows(t, g, 0, 1, 1, 0);
        PlayRows(t, g, 0, 2, 1, 0);
        PlayRows(t, g, 0, 3, 1, 0);
        PlayRows(t, g, 1, 2, 1, 0);
        PlayRows(t, g, 1, 3, 1, 0);
        PlayRows(t, g, 2, 3, g, 0);
    }
    return t;
}

// Every match 0:0 and every group ordered by lot in row order: the six thirds
// are level and only lots can separate them.
inline Tournament LevelThirds() {
    Tournament t;
    for (int m = 1; m <= kGroupMatchCount; ++m) Play(t, m, 0, 0);
    for (int g = 1; g <= kGroupCount; ++g) {
        for (int r = 0; r < 3; ++r) t.DrawLotPlace(4 * (g - 1) + r + 1, r + 1);
        t.RefreshAfterGroupChange(g);
    }
    return t;
}

// A group table computed from nothing but the six results (goals of the lower
// row first, −1 for an open pairing), ranked by the tournament's rules.
struct TableFromScratch {
    std::array<int, 4> points{}, played{}, goalsFor{}, goalsAgainst{}, won{}, lost{}, place{};
};

inline TableFromScratch ComputeTable(const std::array<std::array<int, 2>, 6>& pairs) {
    static constexpr std::array<std::array<int, 2>, 6> kRows{
        {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}};
    TableFromScratch s;
    for (int k = 0; k < 6; ++k) {
        const int x = pairs[k][0], y = pairs[k][1];
        if (x < 0) continue;
        const int i = kRows[k][0], j = kRows[k][1];
        ++s.played[i];
        ++s.played[j];
        s.goalsFor[i] += x;
        s.goalsAgainst[i] += y;
        s.goalsFor[j] += y;
        s.goalsAgainst[j] += x;
        if (x > y) {
            s.points[i] += 3, ++s.won[i], ++s.lost[j];
        } else if (y > x) {
            s.points[j] += 3, ++s.won[j], ++s.lost[i];
        } else {
            ++s.points[i], ++s.points[j];
        }
    }
    auto key = [&](int r) {
        return std::array<int, 4>{s.points[r], -s.played[r], s.goalsFor[r] - s.goalsAgainst[r],
                                  s.goalsFor[r]};
    };
    for (int r = 0; r < 4; ++r) {
        int better = 0, level = 0, other = -1;
        for (int o = 0; o < 4; ++o) {
            if (o == r) continue;
            if (key(o) > key(r)) ++better;
            if (key(o) == key(r)) ++level, other = o;
        }
        s.place[r] = 1 + better;
        if (level == 1) {
            // Exactly two level teams: their direct match decides.
            const int i = std::min(r, other), j = std::max(r, other);
            const int k = i == 0 ? j - 1 : (i == 1 ? j + 1 : 5);
            const int gi = pairs[k][0], gj = pairs[k][1];
            const bool lostDirect = r == i ? gi < gj : gj < gi;
            if (gi >= 0 && gi != gj && lostDirect) ++s.place[r];
        }
    }
    return s;
}

}  // namespace model::testing
