// Who goes through, over all six groups.
//
// Per group (GroupSolver) every completion is ranked by RankGroup itself; the
// question is only which completions to rank. With at most two open matches
// the answer is exact over 0..99, by this argument. Fix the goal margins d1,
// d2 of the open matches (199² pairs, each ranked): every team's points and
// goal difference are then fixed, and its goals are g + α·l1 + β·l2, where
// l1, l2 are the loser's (on a draw, each side's) goals of the two matches,
// 0 ≤ l ≤ 99 − |d|, and α, β are 1 for the teams of that match. The order of
// two teams level on points and difference is then the sign of a linear form
// a·l1 + b·l2 + c with a, b in {−1, 0, 1}; the direct match is fixed by the
// margins. With no such form the table is the same for every l1, l2, and the
// third's goals, growing with l1 and l2, are least at (0, 0) and most at
// (99 − |d1|, 99 − |d2|): those two are ranked. Otherwise, for a fixed l1
// each form changes sign at one l2 at most, so ranking l2 at both ends of
// its range and at each such t − 1, t, t + 1 meets every table this l1
// allows with its least and most goals. Which tables an l1 allows changes
// only where a form with b = 0 changes sign, where a threshold leaves the
// range, or where two thresholds meet; l1 is ranked at its ends and within
// two of each such value, where the regions between thresholds are at their
// widest and their corners lie. The brute force of the tests (every score
// 0..99) holds this against the whole range.
//
// With three or more open matches (before the last round of a group) the
// scores 0:0, 1:0, 0:1, 99:0 and 0:99 of each are ranked: what that finds
// is true, by its example, but it is not proven to be all, and the answer
// says so (TeamOutlook::exact).

#include "model/qualification.h"

#include <algorithm>
#include <cstdlib>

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
    GroupSolver(const Group& base, Outlook& out) : base_(base), o_(out) {}

    void Solve() {
        if (o_.openCount == 0) {
            Evaluate(Witness{});
        } else if (o_.openCount <= 2) {
            SolveByMargins();
        } else {
            o_.exact = false;
            Sample();
        }
    }

  private:
    struct Form {
        int a, b, c;
    };

    static std::array<std::int8_t, 2> Score(int d, int l) {
        return d >= 0 ? std::array<std::int8_t, 2>{static_cast<std::int8_t>(d + l),
                                                   static_cast<std::int8_t>(l)}
                      : std::array<std::int8_t, 2>{static_cast<std::int8_t>(l),
                                                   static_cast<std::int8_t>(l - d)};
    }

    // 0, 1, −1, 2, −2, …
    static int NearDrawFirst(int k) { return k % 2 == 1 ? (k + 1) / 2 : -(k / 2); }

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

    // Marks v and its neighbours within `reach` that lie in 0..limit.
    static void Mark(std::array<bool, kMaxGoals + 1>& marks, int v, int reach, int limit) {
        for (int x = v - reach; x <= v + reach; ++x)
            if (x >= 0 && x <= limit) marks[static_cast<std::size_t>(x)] = true;
    }

    static int FloorDiv(int n, int d) {
        const int q = n / d;
        return (n % d != 0 && ((n < 0) != (d < 0))) ? q - 1 : q;
    }

    void SolveByMargins() {
        const bool two = o_.openCount == 2;
        // Margins nearest a draw first, so that the first completion found
        // for a place, which its example shows, has the fewest goals.
        for (int k1 = 0; k1 <= 2 * kMaxGoals; ++k1) {
            const int d1 = NearDrawFirst(k1);
            const std::array<bool, 2 * kMaxGoals + 1> seconds = SecondMargins(d1, two);
            for (int k2 = 0; k2 <= (two ? 2 * kMaxGoals : 0); ++k2) {
                const int d2 = NearDrawFirst(k2);
                if (!seconds[static_cast<std::size_t>(d2 + kMaxGoals)]) continue;
                const int limit1 = kMaxGoals - std::abs(d1);
                const int limit2 = two ? kMaxGoals - std::abs(d2) : 0;
                Witness w;
                w.goals[0] = Score(d1, 0);
                if (two) w.goals[1] = Score(d2, 0);
                Group lines = base_;
                for (int i = 0; i < o_.openCount; ++i) {
                    const auto k = static_cast<std::size_t>(i);
                    ApplyGroupResult(lines, o_.openPositions[k][0], o_.openPositions[k][1],
                                     w.goals[k][0], w.goals[k][1], false);
                }
                std::array<Form, 6> forms{};
                int formCount = 0;
                for (int s = 0; s < 4; ++s)
                    for (int t = s + 1; t < 4; ++t) {
                        const StandingRow& x = lines.rows[static_cast<std::size_t>(s)];
                        const StandingRow& y = lines.rows[static_cast<std::size_t>(t)];
                        if (x.points != y.points || x.GoalDifference() != y.GoalDifference())
                            continue;
                        const int a = Plays(0, s) - Plays(0, t);
                        const int b = Plays(1, s) - Plays(1, t);
                        if (a == 0 && b == 0) continue;
                        forms[static_cast<std::size_t>(formCount++)] = {a, b,
                                                                        x.goalsFor - y.goalsFor};
                    }
                if (formCount == 0) {
                    Evaluate(w);
                    w.goals[0] = Score(d1, limit1);
                    if (two) w.goals[1] = Score(d2, limit2);
                    Evaluate(w);
                    continue;
                }
                std::array<bool, kMaxGoals + 1> first{};
                Mark(first, 0, 2, limit1);
                Mark(first, limit1, 2, limit1);
                for (int i = 0; i < formCount; ++i) {
                    const Form& f = forms[static_cast<std::size_t>(i)];
                    if (f.a != 0) {
                        // b = 0: the sign changes at l1 = −c/a; else the threshold meets 0 or
                        // limit2.
                        Mark(first, -f.c * f.a, 2, limit1);
                        if (f.b != 0) Mark(first, (-f.b * limit2 - f.c) * f.a, 2, limit1);
                    }
                    for (int j = i + 1; j < formCount; ++j) {
                        const Form& g = forms[static_cast<std::size_t>(j)];
                        if (f.b == 0 || g.b == 0) continue;
                        const int den = f.a * f.b - g.a * g.b;
                        if (den == 0) continue;
                        const int num = g.c * g.b - f.c * f.b;
                        const int low = FloorDiv(num, den);
                        Mark(first, low, 3, limit1);
                    }
                }
                for (int l1 = 0; l1 <= limit1; ++l1) {
                    if (!first[static_cast<std::size_t>(l1)]) continue;
                    std::array<bool, kMaxGoals + 1> second{};
                    Mark(second, 0, 1, limit2);
                    Mark(second, limit2, 1, limit2);
                    for (int i = 0; i < formCount; ++i) {
                        const Form& f = forms[static_cast<std::size_t>(i)];
                        if (f.b != 0) Mark(second, -(f.a * l1 + f.c) * f.b, 1, limit2);
                    }
                    for (int l2 = 0; l2 <= limit2; ++l2) {
                        if (!second[static_cast<std::size_t>(l2)]) continue;
                        w.goals[0] = Score(d1, l1);
                        if (two) w.goals[1] = Score(d2, l2);
                        Evaluate(w);
                    }
                }
            }
        }
    }

    // The margins of the second open match worth ranking with d1 for the
    // first. Within one outcome of the second match the points are fixed, and
    // two teams level on points change order of difference only where the
    // difference of the two, e + u·d2, changes sign; between such places the
    // teams level on difference are those the second match does not touch, so
    // its goals do not move their order, and every table is the same. The
    // third's difference moves with d2 one way, so its extremes lie at the
    // ends of such a stretch: the ends, and each threshold's neighbours, do.
    std::array<bool, 2 * kMaxGoals + 1> SecondMargins(int d1, bool two) const {
        std::array<bool, 2 * kMaxGoals + 1> marks{};
        auto mark = [&](int d, int low, int high) {
            for (int x = d - 1; x <= d + 1; ++x)
                if (x >= low && x <= high) marks[static_cast<std::size_t>(x + kMaxGoals)] = true;
        };
        if (!two) {
            marks[kMaxGoals] = true;
            return marks;
        }
        for (int d : {-kMaxGoals, -1, 0, 1, kMaxGoals}) mark(d, -kMaxGoals, kMaxGoals);
        for (int sign : {-1, 1}) {
            const int low = sign < 0 ? -kMaxGoals : 1, high = sign < 0 ? -1 : kMaxGoals;
            Group lines = base_;
            ApplyGroupResult(lines, o_.openPositions[0][0], o_.openPositions[0][1], Score(d1, 0)[0],
                             Score(d1, 0)[1], false);
            ApplyGroupResult(lines, o_.openPositions[1][0], o_.openPositions[1][1],
                             Score(sign, 0)[0], Score(sign, 0)[1], false);
            auto slope = [&](int p) {
                return o_.openPositions[1][0] == p ? 1 : (o_.openPositions[1][1] == p ? -1 : 0);
            };
            for (int s = 0; s < 4; ++s)
                for (int t = s + 1; t < 4; ++t) {
                    const StandingRow& x = lines.rows[static_cast<std::size_t>(s)];
                    const StandingRow& y = lines.rows[static_cast<std::size_t>(t)];
                    const int u = slope(s) - slope(t);
                    if (x.points != y.points || u == 0) continue;
                    // e + u·(d2 − sign) = 0
                    const int e = x.GoalDifference() - y.GoalDifference();
                    const int at = sign + FloorDiv(-e, u);
                    mark(at, low, high);
                    mark(at + 1, low, high);
                }
        }
        return marks;
    }

    // 1 when the team at position p plays open match m.
    int Plays(int m, int p) const {
        if (m >= o_.openCount) return 0;
        const auto k = static_cast<std::size_t>(m);
        return o_.openPositions[k][0] == p || o_.openPositions[k][1] == p ? 1 : 0;
    }

    void Sample() {
        static constexpr std::array<std::array<std::int8_t, 2>, 5> kScores{
            {{0, 0}, {1, 0}, {0, 1}, {kMaxGoals, 0}, {0, kMaxGoals}}};
        std::array<int, 6> digit{};
        for (;;) {
            Witness w;
            for (int i = 0; i < o_.openCount; ++i)
                w.goals[static_cast<std::size_t>(i)] =
                    kScores[static_cast<std::size_t>(digit[static_cast<std::size_t>(i)])];
            Evaluate(w);
            int i = 0;
            while (i < o_.openCount && ++digit[static_cast<std::size_t>(i)] == 5)
                digit[static_cast<std::size_t>(i++)] = 0;
            if (i == o_.openCount) break;
        }
    }

    const Group& base_;
    Outlook& o_;
    bool anyThird_ = false;
    bool anyEvaluated_ = false;
};

}  // namespace

QualificationOutlook::QualificationOutlook(const Tournament& tournament) : t_(tournament) {
    stageComplete_ = true;
    bool allExact = true;
    for (int g = 1; g <= kGroupCount; ++g) {
        Outlook& o = groups_[static_cast<std::size_t>(g)];
        for (int m : t_.Schedule().ListGroupMatches(g, true)) {
            const Match& match = t_.Schedule().MatchAt(m);
            const auto k = static_cast<std::size_t>(o.openCount++);
            o.openMatches[k] = m;
            o.openPositions[k] = {PositionOfTeam(match.team1), PositionOfTeam(match.team2)};
        }
        o.complete = o.openCount == 0;
        stageComplete_ = stageComplete_ && o.complete;
        GroupSolver(t_.Standings().GroupAt(g), o).Solve();
        allExact = allExact && o.exact;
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
        out.exact = allExact;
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
