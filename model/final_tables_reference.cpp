// The final tables of a group the straightforward way: each examined result
// on a copy of the group record, applied with ApplyGroupResult and ranked by
// RankGroup. The kernel in final_tables.cpp must answer exactly as this does.

#include <algorithm>

#include "model/final_tables.h"

namespace model {
namespace {

// Goals in the pairing's order: goals1 belongs to the team at position1, goals2 to the one at
// position2, as Play hands them on.
struct Score {
    int goals1;
    int goals2;
};

// Outcomes in the order of examination: team2 wins, draw, team1 wins.
constexpr int kOutcomes = 3;
constexpr std::array<Score, kOutcomes> kClassMinimal{{{0, 1}, {0, 0}, {1, 0}}};
// The far end of each class with goals up to 10. These scores are recorded as non-candidates, so
// they can move a table's third records without replacing its example.
constexpr std::array<Score, kOutcomes> kClassExtreme{{{0, 10}, {10, 10}, {10, 0}}};
// The differences goals1 − goals2 of each outcome, indexed like kClassMinimal. The three ranges
// −10..−1, 0 and 1..10 meet without overlapping, so no exact score is examined under two outcomes.
constexpr std::array<int, kOutcomes> kFirstDifference{-10, 0, 1};
constexpr std::array<int, kOutcomes> kLastDifference{-1, 0, 10};

// The loser stays on 0 goals: d = −3 gives 0:3, d = 2 gives 2:0.
Score MinimalScore(int d) {
    return d < 0 ? Score{0, -d} : Score{d, 0};
}
// The winner reaches 10 goals: d = −3 gives 7:10, d = 2 gives 10:8.
Score ExtremeScore(int d) {
    return d < 0 ? Score{d + 10, 10} : Score{10, 10 - d};
}
// The exact scores of difference d are i : i − d for i in [FirstGoals, LastGoals].
int FirstGoals(int d) {
    return d < 0 ? 0 : d;
}
int LastGoals(int d) {
    // With d = −3, i runs from 0 to 7, the eight scores 0:3 to 7:10; with d = 2 it runs from 2 to
    // 10, the nine scores 2:0 to 10:8. Beyond these ends one side would fall below 0 or pass 10.
    return d < 0 ? d + 10 : 10;
}

// The index is the team's fixed position in the record, not its place; the place is a field of the
// row.
const StandingRow& Row(const Group& group, int position) {
    return group.rows[static_cast<std::size_t>(position)];
}

bool PointsDiffer(const Group& c) {
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (Row(c, i).points == Row(c, j).points) return false;
    return true;
}

// The goal difference counts only between teams level on points, so two teams with equal
// differences but unequal points do not make this false.
bool PointsAndDifferenceDiffer(const Group& c) {
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (Row(c, i).points == Row(c, j).points &&
                Row(c, i).GoalDifference() == Row(c, j).GoalDifference())
                return false;
    return true;
}

// The position that counts as third of an order: the last position with
// place 3, else with place 2, else with place 1.
int ThirdPosition(const std::array<std::int8_t, 4>& places) {
    // Shared places can leave place 3 empty: places 1, 2, 2, 4 have none, so the search falls back
    // to place 2 and returns position 2, the later of the two.
    for (int place = 3; place >= 1; --place)
        for (int p = 3; p >= 0; --p)
            if (places[static_cast<std::size_t>(p)] == place) return p;
    // Reached only when no position holds a place from 1 to 3.
    return 3;
}

ThirdRecord RecordOf(const StandingRow& row) {
    return {row.points, row.goalsFor, row.goalsAgainst};
}

std::array<std::int8_t, 4> PlacesOf(const Group& c) {
    std::array<std::int8_t, 4> places{};
    for (int r = 0; r < 4; ++r)
        places[static_cast<std::size_t>(r)] = static_cast<std::int8_t>(Row(c, r).place);
    return places;
}

int GoalsOfFirst(const ExampleResult& e) {
    return e.firstGoals1 + e.firstGoals2;
}
int GoalsOfSecond(const ExampleResult& e) {
    return e.secondGoals1 + e.secondGoals2;
}

// Whether example a strictly comes before example b.
bool ComesFirst(const ExampleResult& a, const ExampleResult& b) {
    // When the flags differ, a's own flag is the answer: the example that has it set comes first.
    if (a.byPoints != b.byPoints) return a.byPoints;
    if (a.byGoalDifference != b.byGoalDifference) return a.byGoalDifference;
    // For a single match fewer goals come first, then fewer goals of team1: 0:0, then 0:1, then
    // 1:0. Equal examples give false, which keeps the order strict.
    if (!a.hasSecond || !b.hasSecond) {
        if (GoalsOfFirst(a) != GoalsOfFirst(b)) return GoalsOfFirst(a) < GoalsOfFirst(b);
        if (a.firstGoals1 != b.firstGoals1) return a.firstGoals1 < b.firstGoals1;
        return a.firstGoals2 < b.firstGoals2;
    }
    const int totalA = GoalsOfFirst(a) + GoalsOfSecond(a);
    const int totalB = GoalsOfFirst(b) + GoalsOfSecond(b);
    // The goals of both matches together weigh first, then those of the first match: 0:0 with 1:0
    // comes before 1:0 with 0:0, though both total 1.
    if (totalA != totalB) return totalA < totalB;
    if (GoalsOfFirst(a) != GoalsOfFirst(b)) return GoalsOfFirst(a) < GoalsOfFirst(b);
    if (GoalsOfSecond(a) != GoalsOfSecond(b)) return GoalsOfSecond(a) < GoalsOfSecond(b);
    if (a.firstGoals1 != b.firstGoals1) return a.firstGoals1 < b.firstGoals1;
    if (a.firstGoals2 != b.firstGoals2) return a.firstGoals2 < b.firstGoals2;
    if (a.secondGoals1 != b.secondGoals1) return a.secondGoals1 < b.secondGoals1;
    return a.secondGoals2 < b.secondGoals2;
}

ExampleResult MakeExample(bool byPoints, bool byDifference, Score first) {
    ExampleResult e;
    e.byPoints = byPoints;
    e.byGoalDifference = byDifference;
    e.firstGoals1 = static_cast<std::int8_t>(first.goals1);
    e.firstGoals2 = static_cast<std::int8_t>(first.goals2);
    return e;
}

// Setting hasSecond makes ComesFirst compare the goals of both matches.
ExampleResult MakeExample(bool byPoints, bool byDifference, Score first, Score second) {
    ExampleResult e = MakeExample(byPoints, byDifference, first);
    e.hasSecond = true;
    e.secondGoals1 = static_cast<std::int8_t>(second.goals1);
    e.secondGoals2 = static_cast<std::int8_t>(second.goals2);
    return e;
}

// Collects the examined results of one group into its possible tables.
class TableBuilder {
  public:
    // The builder appends at out.possibleTableCount, so the caller must have reset the tables and
    // the count before the first Record.
    explicit TableBuilder(GroupAnalysis& out) : out_(out) { entryOfKey_.fill(-1); }

    // Finds the entry for the places of c, or opens one, and widens its third records. An existing
    // entry takes a new example only from a candidate that ComesFirst prefers.
    void Record(const Group& c, const ExampleResult& example, bool candidate) {
        const std::array<std::int8_t, 4> places = PlacesOf(c);
        const ThirdRecord third = RecordOf(Row(c, ThirdPosition(places)));
        int key = 0;
        // Places 1, 2, 3, 4 become ((1·5 + 2)·5 + 3)·5 + 4 = 194. The clamp keeps each digit
        // within 0..4 and so the key within the 625 slots of entryOfKey_.
        for (std::int8_t p : places) key = key * 5 + std::clamp<int>(p, 0, 4);
        // A reference, so that assigning index further down also registers the new entry under
        // this key.
        std::int8_t& index = entryOfKey_[static_cast<std::size_t>(key)];
        if (index >= 0) {
            PossibleTable& entry = out_.possibleTables[static_cast<std::size_t>(index)];
            if (IsBetter(third, entry.bestThird)) entry.bestThird = third;
            if (IsBetter(entry.worstThird, third)) entry.worstThird = third;
            if (candidate && (entry.exampleCount == 0 || ComesFirst(example, entry.example))) {
                entry.example = example;
                entry.exampleCount = 1;
            }
            return;
        }
        if (out_.possibleTableCount >= kMaxPossibleTables)
            return;  // cannot happen with valid places
        // Entries are numbered in the order they are found. Sorting possibleTables makes these
        // indices stale, so nothing may be recorded after the sort.
        index = static_cast<std::int8_t>(out_.possibleTableCount++);
        PossibleTable& entry = out_.possibleTables[static_cast<std::size_t>(index)];
        entry.places = places;
        entry.bestThird = entry.worstThird = third;
        // The first result is stored as the example whatever candidate says; the enumerations
        // therefore record the minimal score of a class before its extreme ones.
        entry.example = example;
        entry.exampleCount = 1;
    }

  private:
    GroupAnalysis& out_;
    std::array<std::int8_t, 5 * 5 * 5 * 5> entryOfKey_;
};

void Play(Group& c, const OpenPairing& m, Score s, bool rank) {
    ApplyGroupResult(c, m.position1, m.position2, s.goals1, s.goals2, rank);
}

// Works on a copy, so each result starts from the same untouched base.
Group After(const Group& base, const OpenPairing& m, Score s) {
    Group c = base;
    Play(c, m, s, true);
    return c;
}

Group After(const Group& base, const OpenPairing& m1, Score s1, const OpenPairing& m2, Score s2) {
    Group c = base;
    // Ranking is requested only with the second result, since places in between would be read by
    // nobody.
    Play(c, m1, s1, false);
    Play(c, m2, s2, true);
    return c;
}

// Goes from outcome to goal difference to exact score, and descends a level only while the teams
// are still level on what the upper one fixes.
void EnumerateOne(const Group& base, const OpenPairing& m, TableBuilder& tables) {
    for (int o = 0; o < kOutcomes; ++o) {
        const Score minimal = kClassMinimal[static_cast<std::size_t>(o)];
        const Group c = After(base, m, minimal);
        // Points depend on the outcome alone, so the minimal score answers this for the whole
        // class.
        if (PointsDiffer(c)) {
            tables.Record(c, MakeExample(true, false, minimal), true);
            const Score extreme = kClassExtreme[static_cast<std::size_t>(o)];
            const Group e = After(base, m, extreme);
            tables.Record(e, MakeExample(PointsDiffer(e), false, extreme), false);
            continue;
        }
        for (int d = kFirstDifference[static_cast<std::size_t>(o)];
             d <= kLastDifference[static_cast<std::size_t>(o)]; ++d) {
            // With d fixed, points and goal differences are the same for each score of this
            // difference, so one score is enough for the test.
            const Group dm = After(base, m, MinimalScore(d));
            if (PointsAndDifferenceDiffer(dm)) {
                tables.Record(dm, MakeExample(false, true, MinimalScore(d)), true);
                // Only goals still grow within d, from 2:0 to 10:8 for d = 2, so the two ends give
                // the third's worst and best record.
                const Group e = After(base, m, ExtremeScore(d));
                tables.Record(e, MakeExample(false, PointsAndDifferenceDiffer(e), ExtremeScore(d)),
                              false);
                continue;
            }
            // Two teams are level on points and difference, so goals may change the order from one
            // score to the next; each is ranked and is a candidate.
            for (int i = FirstGoals(d); i <= LastGoals(d); ++i) {
                const Score s{i, i - d};
                tables.Record(After(base, m, s), MakeExample(false, false, s), true);
            }
        }
    }
}

void EnumerateTwo(const Group& base, const OpenPairing& m1, const OpenPairing& m2,
                  TableBuilder& tables) {
    for (int o1 = 0; o1 < kOutcomes; ++o1) {
        for (int o2 = 0; o2 < kOutcomes; ++o2) {
            const Score min1 = kClassMinimal[static_cast<std::size_t>(o1)];
            const Score min2 = kClassMinimal[static_cast<std::size_t>(o2)];
            const Group c = After(base, m1, min1, m2, min2);
            if (PointsDiffer(c)) {
                tables.Record(c, MakeExample(true, false, min1, min2), true);
                const Score ext1 = kClassExtreme[static_cast<std::size_t>(o1)];
                const Score ext2 = kClassExtreme[static_cast<std::size_t>(o2)];
                // The pair of minimal scores is already recorded above; these are the other three
                // combinations of minimal and extreme.
                for (const auto& [s1, s2] : {std::pair{min1, ext2}, {ext1, min2}, {ext1, ext2}}) {
                    const Group e = After(base, m1, s1, m2, s2);
                    tables.Record(e, MakeExample(PointsDiffer(e), false, s1, s2), false);
                }
                continue;
            }
            // A team that plays in both matches has its difference moved by d1 and d2 together, so
            // the test below needs each pair of differences, up to 10 · 10 for two decided
            // matches.
            for (int d1 = kFirstDifference[static_cast<std::size_t>(o1)];
                 d1 <= kLastDifference[static_cast<std::size_t>(o1)]; ++d1) {
                for (int d2 = kFirstDifference[static_cast<std::size_t>(o2)];
                     d2 <= kLastDifference[static_cast<std::size_t>(o2)]; ++d2) {
                    const Group dm = After(base, m1, MinimalScore(d1), m2, MinimalScore(d2));
                    if (PointsAndDifferenceDiffer(dm)) {
                        tables.Record(
                            dm, MakeExample(false, true, MinimalScore(d1), MinimalScore(d2)), true);
                        for (const auto& [s1, s2] : {std::pair{MinimalScore(d1), ExtremeScore(d2)},
                                                     {ExtremeScore(d1), MinimalScore(d2)},
                                                     {ExtremeScore(d1), ExtremeScore(d2)}}) {
                            const Group e = After(base, m1, s1, m2, s2);
                            tables.Record(
                                e, MakeExample(false, PointsAndDifferenceDiffer(e), s1, s2), false);
                        }
                        continue;
                    }
                    for (int i = FirstGoals(d1); i <= LastGoals(d1); ++i) {
                        const Score s1{i, i - d1};
                        // The first result is applied once per i and its copy reused for each k;
                        // c2 must be a fresh copy, or the second match's results would pile up.
                        // Two draws alone take 11 · 11 = 121 rankings.
                        Group first = base;
                        Play(first, m1, s1, false);
                        for (int k = FirstGoals(d2); k <= LastGoals(d2); ++k) {
                            const Score s2{k, k - d2};
                            Group c2 = first;
                            Play(c2, m2, s2, true);
                            tables.Record(c2, MakeExample(false, false, s1, s2), true);
                        }
                    }
                }
            }
        }
    }
}

}  // namespace

namespace reference {

void BuildFinalTables(const Group& base, std::span<const OpenPairing> open, GroupAnalysis& out) {
    // Clears what an earlier call left behind; TableBuilder counts on starting from zero.
    out.possibleTables.fill(PossibleTable{});
    out.possibleTableCount = 0;
    // Tested before the open matches, so places set by the user stand even while matches are open.
    if (base.rankState == RankState::SetByUser) {
        PossibleTable& entry = out.possibleTables[0];
        entry.places = PlacesOf(base);
        // Fixed bounds in the order points, goals for, goals against; the group's own rows are not
        // consulted.
        entry.bestThird = {9, 30, 0};
        entry.worstThird = {0, 0, 30};
        out.possibleTableCount = 1;
        return;
    }
    if (open.empty()) {
        PossibleTable& entry = out.possibleTables[0];
        entry.places = PlacesOf(base);
        // Nothing can change any more, so the best and the worst record are both the current
        // third's.
        entry.bestThird = entry.worstThird = RecordOf(Row(base, ThirdPosition(entry.places)));
        out.possibleTableCount = 1;
        return;
    }
    // Leaves with the count at 0, which tells the caller that no table was worked out.
    if (open.size() > 2) return;
    TableBuilder tables(out);
    if (open.size() == 1)
        EnumerateOne(base, open[0], tables);
    else
        EnumerateTwo(base, open[0], open[1], tables);
    // Sorts only the filled entries and leaves the cleared ones behind them. Places compare from
    // position 0 on, so 1, 2, 3, 4 precedes 1, 2, 4, 3; no two entries share their places, so the
    // order is unambiguous.
    std::sort(out.possibleTables.begin(), out.possibleTables.begin() + out.possibleTableCount,
              [](const PossibleTable& a, const PossibleTable& b) { return a.places < b.places; });
}

}  // namespace reference
}  // namespace model
