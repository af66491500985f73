// Who goes through, over all six groups.
//
// Per group (GroupSolver) every completion found is ranked by RankGroup
// itself, so whatever the search claims is checked by the one ranking rule;
// the search only decides which completions to rank, and it is exact over
// 0..99 by this argument. Fix the outcome of every open match (3^n ways):
// the points are then fixed, and so is which teams are ahead of, behind or
// level on points with a team p. Against each team level on points, p is
// ahead or behind by difference, ahead or behind by goals with the
// difference level, or level on both; with the outcomes, each of these
// (5^k ways for k level teams) is a set of linear conditions on the
// margins and the losers' goals of the open matches, and decides p's
// places, the direct match settling two teams level on both. For each set
// whose places p has not met yet, ScoreSearch looks for a completion; for
// each that puts p on a place shared with third, it finds the greatest and
// the least record p can have, by difference and then goals. ScoreSearch
// misses nothing (see score_search.h), so a place it finds no completion
// for is out of reach and a record it finds none beyond is the extreme.
// A first pass over the scores 0:0, 1:0 and 0:1 finds most places with
// few goals, which makes the examples short and prunes the searches.
// The tests hold this against every score 0..99 with one or two open
// matches, and against small ranges with up to six.

#include "model/qualification.h"

#include <algorithm>
#include <cstdlib>

#include "model/score_search.h"
#include "model/tournament.h"

namespace model {
namespace {

constexpr int kMaxGoals = 99;
using Outlook = QualificationOutlook::GroupOutlook;
using Witness = QualificationOutlook::Witness;

ThirdRecord RecordOf(const StandingRow& row) {
    return {row.points, row.goalsFor, row.goalsAgainst};
}

// The group record once the witness's results are entered: entering a
// result ranks the group afresh, as SetResult does.
Group Completed(const Group& base, const Outlook& o, const Witness& w) {
    Group g = base;
    for (int i = 0; i < o.openCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        ApplyGroupResult(g, o.openPositions[k][0], o.openPositions[k][1], w.goals[k][0],
                         w.goals[k][1], false);
    }
    if (o.openCount > 0) g.rankState = RankState::Computed;
    RankGroup(g);
    return g;
}

// The places position p can end on by lot: its place and those of the teams level with it.
struct PlaceBlock {
    int first;
    int last;
};
PlaceBlock BlockOf(const Group& g, int p) {
    const int q = g.rows[static_cast<std::size_t>(p)].place;
    int count = 0;
    for (const StandingRow& row : g.rows) count += row.place == q;
    return {q, std::min(4, q + count - 1)};
}

class GroupSolver {
  public:
    GroupSolver(const Group& base, Outlook& out, int cap) : base_(base), o_(out), cap_(cap) {}

    void Solve() {
        if (o_.openCount == 0) {
            Evaluate(Witness{});
        } else {
            Sample();
            SolveBySearch();
        }
    }

  private:
    void Evaluate(const Witness& w) {
        const Group g = Completed(base_, o_, w);
        if (!anyEvaluated_) {
            o_.plainWitness = w;
            anyEvaluated_ = true;
        }
        for (int p = 0; p < 4; ++p) {
            const auto pi = static_cast<std::size_t>(p);
            const PlaceBlock block = BlockOf(g, p);
            for (int r = block.first; r <= block.last; ++r) {
                const auto ri = static_cast<std::size_t>(r);
                if (!o_.reach[pi][ri]) {
                    o_.reach[pi][ri] = true;
                    o_.reachWitness[pi][ri] = w;
                }
            }
            if (block.first > 3 || block.last < 3) continue;
            const ThirdRecord record = RecordOf(g.rows[pi]);
            if (!o_.canThird[pi] || IsBetter(record, o_.bestAsThird[pi])) {
                o_.bestAsThird[pi] = record;
                o_.bestAsThirdWitness[pi] = w;
            }
            if (!o_.canThird[pi] || IsBetter(o_.worstAsThird[pi], record)) {
                o_.worstAsThird[pi] = record;
                o_.worstAsThirdWitness[pi] = w;
            }
            o_.canThird[pi] = true;
            if (!anyThird_ || IsBetter(record, o_.bestThird)) {
                o_.bestThird = record;
                o_.bestThirdWitness = w;
            }
            if (!anyThird_ || IsBetter(o_.worstThird, record)) {
                o_.worstThird = record;
                o_.worstThirdWitness = w;
            }
            anyThird_ = true;
        }
    }

    // Every outcome at 0:0, 1:0 and 0:1 first: most places are met there,
    // and their examples read best with few goals. The search does the rest.
    void Sample() {
        static constexpr std::array<std::array<std::int8_t, 2>, 3> kScores{
            {{0, 0}, {1, 0}, {0, 1}}};
        std::array<int, 6> digit{};
        for (;;) {
            Witness w;
            for (int i = 0; i < o_.openCount; ++i)
                w.goals[static_cast<std::size_t>(i)] =
                    kScores[static_cast<std::size_t>(digit[static_cast<std::size_t>(i)])];
            Evaluate(w);
            int i = 0;
            while (i < o_.openCount && ++digit[static_cast<std::size_t>(i)] == 3)
                digit[static_cast<std::size_t>(i++)] = 0;
            if (i == o_.openCount) break;
        }
    }

    // Where position p stands against a team level with it on points.
    enum Relation {
        kAheadByDifference,
        kAheadByGoals,
        kLevel,
        kBehindByGoals,
        kBehindByDifference
    };

    // Open match i has the counts 2i, its margin, and 2i + 1, the loser's
    // goals (on a draw, each side's): margins enter the differences alone,
    // so the search can split on them directly.
    Witness WitnessOf(const SearchValues& v) const {
        Witness w;
        for (int i = 0; i < o_.openCount; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const int margin = v[2 * k], loser = v[2 * k + 1];
            const int goals1 = loser + (outcome_[k] == 0 ? margin : 0);
            const int goals2 = loser + (outcome_[k] == 2 ? margin : 0);
            w.goals[k] = {static_cast<std::int8_t>(goals1), static_cast<std::int8_t>(goals2)};
        }
        return w;
    }

    // Exact over every score 0..cap: see the argument at the top of the file.
    void SolveBySearch() {
        const int n = o_.openCount;
        int outcomes = 1;
        for (int i = 0; i < n; ++i) outcomes *= 3;
        for (int code = 0; code < outcomes; ++code) {
            // Outcome of open match i: 0 team1 wins, 1 draw, 2 team2 wins.
            Group points = base_;
            ScoreSearch search(2 * n, cap_);
            std::array<LinearForm, 4> goalsFor, difference;
            for (int s = 0; s < 4; ++s) {
                const StandingRow& row = base_.rows[static_cast<std::size_t>(s)];
                goalsFor[static_cast<std::size_t>(s)].c = row.goalsFor;
                difference[static_cast<std::size_t>(s)].c = row.goalsFor - row.goalsAgainst;
            }
            for (int i = 0, rest = code; i < n; ++i, rest /= 3) {
                const auto k = static_cast<std::size_t>(i);
                outcome_[k] = rest % 3;
                const auto a = static_cast<std::size_t>(o_.openPositions[k][0]);
                const auto b = static_cast<std::size_t>(o_.openPositions[k][1]);
                const std::size_t margin = 2 * k, loser = 2 * k + 1;
                goalsFor[a].a[loser] += 1;
                goalsFor[b].a[loser] += 1;
                if (outcome_[k] == 1) {
                    search.Bound(static_cast<int>(margin), 0, 0);
                } else {
                    const std::size_t winner = outcome_[k] == 0 ? a : b;
                    const std::size_t other = outcome_[k] == 0 ? b : a;
                    goalsFor[winner].a[margin] += 1;
                    difference[winner].a[margin] += 1;
                    difference[other].a[margin] -= 1;
                    search.Bound(static_cast<int>(margin), 1, cap_);
                    search.Bound(static_cast<int>(loser), 0, cap_ - 1);
                    LinearForm room;  // the winner's goals stay within the cap
                    room.c = cap_;
                    room.a[margin] = -1;
                    room.a[loser] = -1;
                    search.AtLeastZero(room);
                }
                ApplyGroupResult(points, o_.openPositions[k][0], o_.openPositions[k][1],
                                 outcome_[k] == 0 ? 1 : 0, outcome_[k] == 2 ? 1 : 0, false);
            }
            for (int p = 0; p < 4; ++p) SolveCases(p, points, search, goalsFor, difference);
        }
    }

    // Every way the teams level on points with p can stand against it, for
    // one outcome of every open match: each is a set of linear conditions,
    // searched where it could give p a place not met yet, or a record as
    // third beyond the best or the worst met.
    void SolveCases(int p, const Group& points, const ScoreSearch& search,
                    const std::array<LinearForm, 4>& goalsFor,
                    const std::array<LinearForm, 4>& difference) {
        const auto pi = static_cast<std::size_t>(p);
        const int own = points.rows[pi].points;
        int ahead = 0;
        std::array<int, 3> level{};
        int levelCount = 0;
        for (int s = 0; s < 4; ++s) {
            if (s == p) continue;
            const int other = points.rows[static_cast<std::size_t>(s)].points;
            if (other > own) ++ahead;
            if (other == own) level[static_cast<std::size_t>(levelCount++)] = s;
        }
        // The record p can have at most and at least with these outcomes.
        int mostDifference = difference[pi].c, leastDifference = difference[pi].c;
        int mostGoals = goalsFor[pi].c, leastGoals = goalsFor[pi].c;
        for (int i = 0; i < o_.openCount; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const int side =
                o_.openPositions[k][0] == p ? 0 : (o_.openPositions[k][1] == p ? 1 : -1);
            if (side < 0) continue;
            const int result = outcome_[k] == 1 ? 0 : ((outcome_[k] == 0) == (side == 0) ? 1 : -1);
            mostDifference += result > 0 ? cap_ : (result < 0 ? -1 : 0);
            leastDifference += result > 0 ? 1 : (result < 0 ? -cap_ : 0);
            mostGoals += result < 0 ? cap_ - 1 : cap_;
            leastGoals += result > 0 ? 1 : 0;
        }
        const std::array<int, 3> most{own, mostDifference, mostGoals};
        const std::array<int, 3> least{own, leastDifference, leastGoals};

        int cases = 1;
        for (int i = 0; i < levelCount; ++i) cases *= 5;
        for (int code = 0; code < cases; ++code) {
            std::array<Relation, 3> relation{};
            int before = ahead, equal = 0, equalTeam = -1;
            for (int i = 0, rest = code; i < levelCount; ++i, rest /= 5) {
                const auto r = static_cast<Relation>(rest % 5);
                relation[static_cast<std::size_t>(i)] = r;
                if (r == kAheadByDifference || r == kAheadByGoals) ++before;
                if (r == kLevel) {
                    ++equal;
                    equalTeam = level[static_cast<std::size_t>(i)];
                }
            }
            int first = before + 1, last = before + 1 + equal;
            if (equal == 1) {
                // Two teams level on everything: their direct match decides.
                const int lowPosition = std::min(p, equalTeam),
                          highPosition = std::max(p, equalTeam);
                const PairResult pair = points.pairResults[static_cast<std::size_t>(
                    PairIndex(lowPosition, highPosition))];
                if (pair.goalsLow != pair.goalsHigh) {
                    const bool pWins = (pair.goalsLow > pair.goalsHigh) == (p == lowPosition);
                    first = last = pWins ? before + 1 : before + 2;
                }
            }
            last = std::min(last, 4);
            bool newPlace = false;
            for (int r = first; r <= last; ++r)
                newPlace = newPlace || !o_.reach[pi][static_cast<std::size_t>(r)];
            const bool third = first <= 3 && last >= 3;
            const bool better = third && (!o_.canThird[pi] || most > KeyOf(o_.bestAsThird[pi]));
            const bool worse = third && (!o_.canThird[pi] || least < KeyOf(o_.worstAsThird[pi]));
            if (!newPlace && !better && !worse) continue;

            ScoreSearch within = search;
            for (int i = 0; i < levelCount; ++i) {
                const auto s = static_cast<std::size_t>(level[static_cast<std::size_t>(i)]);
                const LinearForm byDifference = difference[s] - difference[pi];
                const LinearForm byGoals = goalsFor[s] - goalsFor[pi];
                switch (relation[static_cast<std::size_t>(i)]) {
                    case kAheadByDifference:
                        within.Positive(byDifference);
                        break;
                    case kAheadByGoals:
                        within.Zero(byDifference);
                        within.Positive(byGoals);
                        break;
                    case kLevel:
                        within.Zero(byDifference);
                        within.Zero(byGoals);
                        break;
                    case kBehindByGoals:
                        within.Zero(byDifference);
                        within.Positive(-byGoals);
                        break;
                    case kBehindByDifference:
                        within.Positive(-byDifference);
                        break;
                }
            }
            if (better) Extreme(within, p, +1, own, goalsFor[pi], difference[pi]);
            if (worse) Extreme(within, p, -1, own, goalsFor[pi], difference[pi]);
            newPlace = false;
            for (int r = first; r <= last; ++r)
                newPlace = newPlace || !o_.reach[pi][static_cast<std::size_t>(r)];
            if (!newPlace) continue;
            if (const auto found = within.Find()) Evaluate(WitnessOf(*found));
        }
    }

    static std::array<int, 3> KeyOf(const ThirdRecord& r) {
        return {r.points, r.goalsFor - r.goalsAgainst, r.goalsFor};
    }

    // The greatest (sign +1) or least (−1) record p has in this case, by
    // difference and then goals, where it passes the one met so far; the
    // points are those of the case.
    void Extreme(const ScoreSearch& within, int p, int sign, int points, const LinearForm& goals,
                 const LinearForm& difference) {
        const auto pi = static_cast<std::size_t>(p);
        constexpr int kNoFloor = -10000;
        const bool any = o_.canThird[pi];
        const std::array<int, 3> met =
            any ? KeyOf(sign > 0 ? o_.bestAsThird[pi] : o_.worstAsThird[pi]) : std::array<int, 3>{};
        const LinearForm byDifference = sign > 0 ? difference : -difference;
        const LinearForm byGoals = sign > 0 ? goals : -goals;
        const bool samePoints = any && met[0] == points;
        const auto first = within.Maximize(byDifference, samePoints ? sign * met[1] : kNoFloor);
        if (!first) return;
        Evaluate(WitnessOf(*first));
        const int reached = ScoreSearch::Value(byDifference, *first);
        ScoreSearch fixed = within;
        fixed.Zero(byDifference + -reached);
        const bool sameDifference = samePoints && reached == sign * met[1];
        const auto second = fixed.Maximize(byGoals, sameDifference ? sign * met[2] + 1 : kNoFloor);
        if (second) Evaluate(WitnessOf(*second));
    }

    const Group& base_;
    Outlook& o_;
    int cap_;
    std::array<int, 6> outcome_{};  // of the open matches, while searching
    bool anyThird_ = false;
    bool anyEvaluated_ = false;
};

}  // namespace

QualificationOutlook::GroupOutlook QualificationOutlook::OpenMatchesOf(const Tournament& t,
                                                                       int group) {
    GroupOutlook o;
    for (int m : t.Schedule().ListGroupMatches(group, true)) {
        const Match& match = t.Schedule().MatchAt(m);
        const auto k = static_cast<std::size_t>(o.openCount++);
        o.openMatches[k] = m;
        o.openPositions[k] = {PositionOfTeam(match.team1), PositionOfTeam(match.team2)};
    }
    return o;
}

QualificationOutlook::GroupOutlook QualificationOutlook::SolveGroup(const Group& group,
                                                                    const GroupOutlook& open,
                                                                    int maxGoals) {
    GroupOutlook o;
    o.openCount = open.openCount;
    o.openMatches = open.openMatches;
    o.openPositions = open.openPositions;
    o.complete = o.openCount == 0;
    GroupSolver(group, o, maxGoals).Solve();
    return o;
}

QualificationOutlook::QualificationOutlook(const Tournament& tournament) : t_(tournament) {
    stageComplete_ = true;
    for (int g = 1; g <= kGroupCount; ++g) {
        Outlook& o = groups_[static_cast<std::size_t>(g)];
        o = SolveGroup(t_.Standings().GroupAt(g), OpenMatchesOf(t_, g), kMaxGoals);
        stageComplete_ = stageComplete_ && o.complete;
    }
    for (int g = 1; g <= kGroupCount; ++g)
        completeThirdStatus_[static_cast<std::size_t>(g)] =
            stageComplete_ ? t_.Thirds().ThirdStatus(g) : Status::Unknown;

    for (int team = 1; team <= kTeamCount; ++team) {
        const int g = GroupOfTeam(team);
        const auto p = static_cast<std::size_t>(PositionOfTeam(team));
        const Outlook& o = groups_[static_cast<std::size_t>(g)];
        TeamOutlook& out = teams_[static_cast<std::size_t>(team)];
        bool thirdIn = false, thirdOut = false;
        if (o.canThird[p]) {
            if (stageComplete_) {
                // Every result is in: the thirds' own status, lots drawn among them included.
                const Status status = completeThirdStatus_[static_cast<std::size_t>(g)];
                thirdIn = status != Status::Eliminated;
                thirdOut = status != Status::Qualified;
            } else {
                // Entering a result clears the lots among the thirds: they are all to draw.
                int better = 0, reachOrBeat = 0;
                for (int j = 1; j <= kGroupCount; ++j) {
                    if (j == g) continue;
                    const Outlook& other = groups_[static_cast<std::size_t>(j)];
                    if (IsBetter(other.worstThird, o.bestAsThird[p])) ++better;
                    if (!IsBetter(o.worstAsThird[p], other.bestThird)) ++reachOrBeat;
                }
                thirdIn = better <= 3;
                thirdOut = reachOrBeat >= 4;
            }
        }
        out.asFirst = o.reach[p][1];
        out.asSecond = o.reach[p][2];
        out.asThird = thirdIn;
        const bool through = out.asFirst || out.asSecond || out.asThird;
        const bool outside = o.reach[p][4] || thirdOut;
        out.status = !through ? Status::Eliminated : (outside ? Status::Open : Status::Qualified);
    }
}

void QualificationOutlook::AddGroupLot(QualificationExample& example, int group,
                                       const Witness& witness, int team, int place) const {
    const Outlook& o = groups_[static_cast<std::size_t>(group)];
    const Group g = Completed(t_.Standings().GroupAt(group), o, witness);
    const PlaceBlock block = BlockOf(g, PositionOfTeam(team));
    if (block.first == block.last) return;
    ExampleLot lot;
    lot.team = team;
    lot.place = place;
    for (const StandingRow& row : g.rows)
        if (row.place == block.first) lot.level.push_back(row.team);
    example.lots.push_back(lot);
}

QualificationExample QualificationOutlook::Assemble(
    int group, const Witness& own,
    const std::array<const Witness*, kGroupCount + 1>& others) const {
    QualificationExample example;
    for (int g = 1; g <= kGroupCount; ++g) {
        const Outlook& o = groups_[static_cast<std::size_t>(g)];
        const Witness& w = g == group ? own : *others[static_cast<std::size_t>(g)];
        for (int i = 0; i < o.openCount; ++i) {
            const auto k = static_cast<std::size_t>(i);
            example.results.push_back({o.openMatches[k], w.goals[k][0], w.goals[k][1]});
        }
    }
    std::ranges::sort(example.results, {}, &ExampleScore::match);
    return example;
}

std::optional<QualificationExample> QualificationOutlook::Example(int team, bool through) const {
    const TeamOutlook& outlook = Of(team);
    if (outlook.status != Status::Open) return std::nullopt;
    const auto p = static_cast<std::size_t>(PositionOfTeam(team));
    const int place =
        through ? (outlook.asFirst ? 1 : (outlook.asSecond ? 2 : 3))
                : (groups_[static_cast<std::size_t>(GroupOfTeam(team))].reach[p][4] ? 4 : 3);
    return Build(team, through, place);
}

std::optional<QualificationExample> QualificationOutlook::WayExample(int team, int way) const {
    const TeamOutlook& outlook = Of(team);
    const bool open = way == 1 ? outlook.asFirst : (way == 2 ? outlook.asSecond : outlook.asThird);
    if (!open || way < 1 || way > 3) return std::nullopt;
    return Build(team, true, way);
}

QualificationExample QualificationOutlook::Build(int team, bool through, int place) const {
    const int group = GroupOfTeam(team);
    const auto p = static_cast<std::size_t>(PositionOfTeam(team));
    const Outlook& o = groups_[static_cast<std::size_t>(group)];

    std::array<const Witness*, kGroupCount + 1> others{};
    if (place != 3) {
        // The other groups matter only through their thirds: any completion will do.
        for (int g = 1; g <= kGroupCount; ++g)
            others[static_cast<std::size_t>(g)] =
                &groups_[static_cast<std::size_t>(g)].plainWitness;
        const Witness& own = o.reachWitness[p][static_cast<std::size_t>(place)];
        QualificationExample example = Assemble(group, own, others);
        AddGroupLot(example, group, own, team, place);
        return example;
    }

    // As third: its best record against the others' worst thirds, or its
    // worst against their best; a group whose plain completion already has
    // its third behind (going through) or ahead (going out) keeps that one.
    const Witness& own = through ? o.bestAsThirdWitness[p] : o.worstAsThirdWitness[p];
    const ThirdRecord ownRecord =
        RecordOf(Completed(t_.Standings().GroupAt(group), o, own).rows[p]);
    for (int g = 1; g <= kGroupCount; ++g) {
        const Outlook& other = groups_[static_cast<std::size_t>(g)];
        const Group plain = Completed(t_.Standings().GroupAt(g), other, other.plainWitness);
        bool keep = g != group;
        for (int q = 0; q < 4 && keep; ++q) {
            const PlaceBlock block = BlockOf(plain, q);
            if (block.first > 3 || block.last < 3) continue;
            const int c = CompareRank(RecordOf(plain.rows[static_cast<std::size_t>(q)]), ownRecord);
            keep = through ? c < 0 : c > 0;
        }
        others[static_cast<std::size_t>(g)] =
            keep ? &other.plainWitness
                 : (through ? &other.worstThirdWitness : &other.bestThirdWitness);
    }
    QualificationExample example = Assemble(group, own, others);
    AddGroupLot(example, group, own, team, 3);

    ExampleLot lot;
    lot.amongThirds = true;
    lot.team = team;
    lot.wins = through;
    lot.level.push_back(team);
    int better = 0;
    if (stageComplete_) {
        if (completeThirdStatus_[static_cast<std::size_t>(group)] != Status::Open) return example;
        for (int g = 1; g <= kGroupCount; ++g) {
            if (g == group || completeThirdStatus_[static_cast<std::size_t>(g)] != Status::Open)
                continue;
            const Group& grp = t_.Standings().GroupAt(g);
            int third = -g;  // a third its group's lot has yet to name
            int holders = 0;
            for (int q = 0; q < 4; ++q) {
                const PlaceBlock block = BlockOf(grp, q);
                if (block.first <= 3 && block.last >= 3) {
                    ++holders;
                    third = grp.rows[static_cast<std::size_t>(q)].team;
                }
            }
            lot.level.push_back(holders == 1 ? third : -g);
        }
    } else {
        const ThirdRecord record =
            RecordOf(Completed(t_.Standings().GroupAt(group), o, own).rows[p]);
        for (int g = 1; g <= kGroupCount; ++g) {
            if (g == group) continue;
            const Outlook& other = groups_[static_cast<std::size_t>(g)];
            const Witness& w = *others[static_cast<std::size_t>(g)];
            const Group grp = Completed(t_.Standings().GroupAt(g), other, w);
            int third = 0, holders = 0;
            ThirdRecord thirdRecord;
            for (int q = 0; q < 4; ++q) {
                const PlaceBlock block = BlockOf(grp, q);
                if (block.first <= 3 && block.last >= 3) {
                    ++holders;
                    third = grp.rows[static_cast<std::size_t>(q)].team;
                    thirdRecord = RecordOf(grp.rows[static_cast<std::size_t>(q)]);
                }
            }
            const int c = CompareRank(thirdRecord, record);
            if (c > 0) ++better;
            if (c == 0) lot.level.push_back(holders == 1 ? third : -g);
        }
        const int level = static_cast<int>(lot.level.size()) - 1;
        // Through outright with two thirds behind; out outright with four ahead.
        if (through ? better + level <= 3 : better >= 4) return example;
    }
    std::ranges::sort(lot.level, [](int a, int b) {
        const int ga = a > 0 ? GroupOfTeam(a) : -a, gb = b > 0 ? GroupOfTeam(b) : -b;
        return ga < gb;
    });
    example.lots.push_back(lot);
    return example;
}

}  // namespace model
