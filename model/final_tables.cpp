// The final tables of a group without examining each result on a copy of the
// group record.
//
// The results of the open matches are examined in the same order as in the
// straightforward way (final_tables_reference.cpp): outcome classes, then
// pairs of goal differences, then exact scores. Within one pair of goal
// differences every team's points and goal difference are fixed and only its
// goals move, by the goals of the open matches it plays in: with i the goals
// of the first open match's team1 and k those of the second's, a team scores
// g + α·i + β·k (α, β 0 or 1). Two teams level on points and difference are
// then ordered by the sign of a linear form in (i, k), and wherever all those
// signs hold, so do the table and the third; the third's record grows with
// i and k and the example with the fewest goals is a corner. So each such
// region is examined at its corners only, and the tables, their thirds and
// their examples come out as if every result had been examined.

#include "model/final_tables.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace model {
namespace {

// A line at the end of the group as one integer: points, goal difference and
// goals in fields of their own, so that comparing two keys ranks two lines as
// CompareRank does when all have played alike, and two thirds as IsBetter.
using Key = std::uint32_t;
constexpr int kGoalBits = 11;
constexpr Key kGoalMask = (Key{1} << kGoalBits) - 1;
constexpr int kDifferenceOffset = 1 << (kGoalBits - 1);
// What the fields hold with room for the goals of two more matches.
constexpr int kMaxBaseGoals = 1000;
constexpr int kMaxBasePoints = 9;

constexpr Key HighPart(int points, int difference) {
    return (static_cast<Key>(points) << (2 * kGoalBits)) |
           (static_cast<Key>(difference + kDifferenceOffset) << kGoalBits);
}

ThirdRecord RecordOfKey(Key key) {
    const int goalsFor = static_cast<int>(key & kGoalMask);
    const int difference = static_cast<int>((key >> kGoalBits) & kGoalMask) - kDifferenceOffset;
    return {static_cast<std::int16_t>(key >> (2 * kGoalBits)), static_cast<std::int16_t>(goalsFor),
            static_cast<std::int16_t>(goalsFor - difference)};
}

// A table as one number: the places of positions 0..3 as digits to base 5,
// position 0 first, so that the numbers sort as the tables do.
constexpr int kTableKeys = 5 * 5 * 5 * 5;

constexpr std::array<std::int8_t, 4> PlacesOfTable(int table) {
    std::array<std::int8_t, 4> places{};
    for (int p = 3; p >= 0; --p, table /= 5) places[p] = static_cast<std::int8_t>(table % 5);
    return places;
}

// The position that counts as third of a table: the last with place 3, else
// with place 2, else with place 1.
constexpr std::array<std::int8_t, kTableKeys> kThirdOfTable = [] {
    std::array<std::int8_t, kTableKeys> third{};
    for (int table = 0; table < kTableKeys; ++table) {
        const auto places = PlacesOfTable(table);
        third[table] = 3;
        bool found = false;
        for (int place = 3; place >= 1 && !found; --place)
            for (int p = 3; p >= 0 && !found; --p)
                if (places[p] == place) {
                    third[table] = static_cast<std::int8_t>(p);
                    found = true;
                }
    }
    return third;
}();

constexpr std::array<std::array<int, 2>, 6> kPairs{
    {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}};

// Who won the direct matches: bit 4·w + l set when the team at position w beat
// the one at l.
using Beats = std::uint16_t;
constexpr Beats Beat(int winner, int loser) {
    return static_cast<Beats>(1u << (4 * winner + loser));
}

// RankGroup's places from the keys: 1 + the number of lines ahead, and one
// more for the loser of the direct match when exactly two lines are level.
// Written out pair by pair: this is the innermost step of the enumeration.
inline int TableOf(const std::array<Key, 4>& key, Beats beats) {
    const Key k0 = key[0], k1 = key[1], k2 = key[2], k3 = key[3];
    auto won = [beats](int winner, int loser) { return (beats >> (4 * winner + loser)) & 1; };
    const int e01 = k0 == k1, e02 = k0 == k2, e03 = k0 == k3;
    const int e12 = k1 == k2, e13 = k1 == k3, e23 = k2 == k3;
    int p0 = 1 + (k1 > k0) + (k2 > k0) + (k3 > k0);
    int p1 = 1 + (k0 > k1) + (k2 > k1) + (k3 > k1);
    int p2 = 1 + (k0 > k2) + (k1 > k2) + (k3 > k2);
    int p3 = 1 + (k0 > k3) + (k1 > k3) + (k2 > k3);
    // With exactly one level partner, at most one term of each sum is set.
    p0 += (e01 + e02 + e03 == 1) & ((e01 & won(1, 0)) | (e02 & won(2, 0)) | (e03 & won(3, 0)));
    p1 += (e01 + e12 + e13 == 1) & ((e01 & won(0, 1)) | (e12 & won(2, 1)) | (e13 & won(3, 1)));
    p2 += (e02 + e12 + e23 == 1) & ((e02 & won(0, 2)) | (e12 & won(1, 2)) | (e23 & won(3, 2)));
    p3 += (e03 + e13 + e23 == 1) & ((e03 & won(0, 3)) | (e13 & won(1, 3)) | (e23 & won(2, 3)));
    return ((p0 * 5 + p1) * 5 + p2) * 5 + p3;
}

bool AllDiffer(const std::array<Key, 4>& k) {
    const int level = (k[0] == k[1]) + (k[0] == k[2]) + (k[0] == k[3]) + (k[1] == k[2]) +
                      (k[1] == k[3]) + (k[2] == k[3]);
    return level == 0;
}

struct Score {
    int goals1;
    int goals2;
};

// An example as one number in the example order: the byPoints and
// byGoalDifference flags (a set flag first), the goals of both matches, of the
// first, the first's team1 goals, the second's team1 goals; the remaining
// numbers follow from these.
using ExampleKey = std::uint32_t;

ExampleKey PackExample(bool byPoints, bool byDifference, Score first, Score second) {
    const int firstGoals = first.goals1 + first.goals2;
    const int total = firstGoals + second.goals1 + second.goals2;
    return (static_cast<ExampleKey>(!byPoints) << 20) |
           (static_cast<ExampleKey>(!byDifference) << 19) | (static_cast<ExampleKey>(total) << 13) |
           (static_cast<ExampleKey>(firstGoals) << 8) |
           (static_cast<ExampleKey>(first.goals1) << 4) | static_cast<ExampleKey>(second.goals1);
}

ExampleResult UnpackExample(ExampleKey key, bool hasSecond) {
    const int total = static_cast<int>((key >> 13) & 63);
    const int firstGoals = static_cast<int>((key >> 8) & 31);
    const int first1 = static_cast<int>((key >> 4) & 15), second1 = static_cast<int>(key & 15);
    ExampleResult e;
    e.byPoints = ((key >> 20) & 1) == 0;
    e.byGoalDifference = ((key >> 19) & 1) == 0;
    e.firstGoals1 = static_cast<std::int8_t>(first1);
    e.firstGoals2 = static_cast<std::int8_t>(firstGoals - first1);
    if (hasSecond) {
        e.hasSecond = true;
        e.secondGoals1 = static_cast<std::int8_t>(second1);
        e.secondGoals2 = static_cast<std::int8_t>(total - firstGoals - second1);
    }
    return e;
}

// Outcome classes in the order of examination: team2 wins, draw, team1 wins.
constexpr std::array<Score, 3> kClassMinimal{{{0, 1}, {0, 0}, {1, 0}}};
constexpr std::array<Score, 3> kClassExtreme{{{0, 10}, {10, 10}, {10, 0}}};
constexpr std::array<int, 3> kFirstDifference{-10, 0, 1};
constexpr std::array<int, 3> kLastDifference{-1, 0, 10};

// The exact scores of difference d are i : i − d for i in [FirstGoals, LastGoals];
// the first is the minimal score of d, the last its extreme score.
constexpr int FirstGoals(int d) {
    return d < 0 ? 0 : d;
}
constexpr int LastGoals(int d) {
    return d < 0 ? d + 10 : 10;
}

// The goal margin of two level teams, c + di·i + dk·k.
struct Margin {
    int c;
    int di;
    int dk;
};

struct Region {
    int i0, i1, k0, k1;
};

// The directions along which a margin can change: i, k, i + k, i − k.
enum Direction { kAlongI, kAlongK, kAlongSum, kAlongDifference };

struct Span {
    int low, high;
};
Span SpanOf(Direction d, const Region& r) {
    switch (d) {
        case kAlongI:
            return {r.i0, r.i1};
        case kAlongK:
            return {r.k0, r.k1};
        case kAlongSum:
            return {r.i0 + r.k0, r.i1 + r.k1};
        case kAlongDifference:
            break;
    }
    return {r.i0 - r.k1, r.i1 - r.k0};
}
int ValueAt(Direction d, int i, int k) {
    switch (d) {
        case kAlongI:
            return i;
        case kAlongK:
            return k;
        case kAlongSum:
            return i + k;
        case kAlongDifference:
            break;
    }
    return i - k;
}

// One enumeration of a group with one or two open matches. Match A is the
// first open match (goals i of its team1), match B the second (goals k); with
// one open match A is a match of nobody with the one score 0:0 and B the open
// match.
class Kernel {
  public:
    Kernel(const Group& base, std::span<const OpenPairing> open) : two_(open.size() == 2) {
        for (int r = 0; r < 4; ++r) {
            points_[r] = base.rows[r].points;
            goalsFor_[r] = base.rows[r].goalsFor;
            goalsAgainst_[r] = base.rows[r].goalsAgainst;
        }
        for (int k = 0; k < 6; ++k) {
            const auto [low, high] = kPairs[k];
            const PairResult pair = base.pairResults[k];
            if (pair.goalsLow > pair.goalsHigh) baseBeats_ |= Beat(low, high);
            if (pair.goalsHigh > pair.goalsLow) baseBeats_ |= Beat(high, low);
        }
        b_ = open[two_ ? 1 : 0];
        if (two_) a_ = open[0];
        for (int r = 0; r < 4; ++r) {
            sideA_[r] = r == a_.position1 ? 1 : r == a_.position2 ? -1 : 0;
            sideB_[r] = r == b_.position1 ? 1 : r == b_.position2 ? -1 : 0;
            alpha_[r] = sideA_[r] != 0;
            beta_[r] = sideB_[r] != 0;
        }
        entryOf_.fill(-1);
    }

    void Enumerate() {
        for (int oA = 0; oA < (two_ ? 3 : 1); ++oA)
            for (int oB = 0; oB < 3; ++oB) ExamineClasses(oA, oB);
    }

    void Emit(GroupAnalysis& out) const {
        out.possibleTables.fill(PossibleTable{});
        out.possibleTableCount = 0;
        for (int table = 0; table < kTableKeys; ++table) {
            if (entryOf_[table] < 0) continue;
            const Entry& e = entries_[entryOf_[table]];
            PossibleTable& t = out.possibleTables[out.possibleTableCount++];
            t.places = PlacesOfTable(table);
            t.exampleCount = 1;
            t.example = UnpackExample(e.example, two_);
            t.bestThird = RecordOfKey(e.best);
            t.worstThird = RecordOfKey(e.worst);
        }
    }

  private:
    struct Entry {
        Key best;
        Key worst;
        ExampleKey example;
    };

    // Every examined result is a candidate for the example or is recorded right
    // after the candidate of its class with the same table, so an entry keeps
    // the first of its examples in the example order.
    void Record(int table, Key best, Key worst, ExampleKey example) {
        std::int8_t& index = entryOf_[table];
        if (index < 0) {
            if (count_ >= kMaxPossibleTables) return;  // cannot happen with valid places
            index = static_cast<std::int8_t>(count_++);
            entries_[index] = {best, worst, example};
            return;
        }
        Entry& e = entries_[index];
        e.best = std::max(e.best, best);
        e.worst = std::min(e.worst, worst);
        e.example = std::min(e.example, example);
    }

    ExampleKey Example(bool byPoints, bool byDifference, Score a, Score b) const {
        return two_ ? PackExample(byPoints, byDifference, a, b)
                    : PackExample(byPoints, byDifference, b, Score{0, 0});
    }

    // The key of the line at r after scores a and b of the two matches.
    Key KeyAfter(int r, Score a, Score b) const {
        int points = points_[r], goalsFor = goalsFor_[r], goalsAgainst = goalsAgainst_[r];
        auto play = [&](const OpenPairing& m, Score s) {
            if (r == m.position1 || r == m.position2) {
                const bool first = r == m.position1;
                const int own = first ? s.goals1 : s.goals2, other = first ? s.goals2 : s.goals1;
                goalsFor += own;
                goalsAgainst += other;
                points += own > other ? 3 : own == other ? 1 : 0;
            }
        };
        if (two_) play(a_, a);
        play(b_, b);
        return HighPart(points, goalsFor - goalsAgainst) + static_cast<Key>(goalsFor);
    }

    int OutcomePoints(const OpenPairing& m, int outcome, int r) const {
        if (r == m.position1) return outcome == 2 ? 3 : outcome == 1 ? 1 : 0;
        if (r == m.position2) return outcome == 0 ? 3 : outcome == 1 ? 1 : 0;
        return 0;
    }

    void ExamineClasses(int oA, int oB) {
        std::array<int, 4> points{};
        for (int r = 0; r < 4; ++r)
            points[r] =
                points_[r] + (two_ ? OutcomePoints(a_, oA, r) : 0) + OutcomePoints(b_, oB, r);
        bool pointsDiffer = true;
        for (const auto& [r, s] : kPairs) pointsDiffer = pointsDiffer && points[r] != points[s];
        if (pointsDiffer) {
            // Points alone decide: one table for every score of the two classes.
            const Score minA = two_ ? kClassMinimal[oA] : Score{0, 0};
            const Score extA = two_ ? kClassExtreme[oA] : Score{0, 0};
            const Score minB = kClassMinimal[oB], extB = kClassExtreme[oB];
            std::array<Key, 4> keys{};
            for (int r = 0; r < 4; ++r) keys[r] = KeyAfter(r, minA, minB);
            const int table = TableOf(keys, 0);
            const int third = kThirdOfTable[table];
            Key best = keys[third], worst = keys[third];
            for (const auto& [a, b] : {std::pair{minA, extB}, {extA, minB}, {extA, extB}}) {
                const Key key = KeyAfter(third, a, b);
                best = std::max(best, key);
                worst = std::min(worst, key);
            }
            Record(table, best, worst, Example(true, false, minA, minB));
            return;
        }
        const int firstA = two_ ? kFirstDifference[oA] : 0, lastA = two_ ? kLastDifference[oA] : 0;
        for (int dA = firstA; dA <= lastA; ++dA)
            for (int dB = kFirstDifference[oB]; dB <= kLastDifference[oB]; ++dB)
                ExamineDifferences(points, dA, dB);
    }

    void ExamineDifferences(const std::array<int, 4>& points, int dA, int dB) {
        // Line r scores base_[r] + α·i + β·k goals (as part of its key).
        std::array<Key, 4> high{};
        std::array<int, 4> goals{};
        for (int r = 0; r < 4; ++r) {
            const int difference =
                goalsFor_[r] - goalsAgainst_[r] + sideA_[r] * dA + sideB_[r] * dB;
            goals[r] = goalsFor_[r] - (sideA_[r] < 0 ? dA : 0) - (sideB_[r] < 0 ? dB : 0);
            high[r] = HighPart(points[r], difference);
            base_[r] = high[r] + static_cast<Key>(goals[r]);
        }
        dA_ = dA;
        dB_ = dB;
        beats_ = baseBeats_;
        if (two_ && dA != 0)
            beats_ |= dA > 0 ? Beat(a_.position1, a_.position2) : Beat(a_.position2, a_.position1);
        if (dB != 0)
            beats_ |= dB > 0 ? Beat(b_.position1, b_.position2) : Beat(b_.position2, b_.position1);
        const Region all{FirstGoals(dA), LastGoals(dA), FirstGoals(dB), LastGoals(dB)};
        const Region region = two_ ? all : Region{0, 0, all.k0, all.k1};

        marginCount_ = 0;
        if (AllDiffer(high)) {
            // Points and differences decide: one table for the whole pair, and
            // the third scores least at the minimal scores and most at the extreme ones.
            const int table = TableOf(high, beats_);
            const int third = kThirdOfTable[table];
            Record(table, At(third, region.i1, region.k1), At(third, region.i0, region.k0),
                   Example(false, true, {region.i0, region.i0 - dA}, {region.k0, region.k0 - dB}));
            return;
        }
        for (const auto& [r, s] : kPairs) {
            if (high[r] != high[s]) continue;
            const Margin m{goals[r] - goals[s], alpha_[r] - alpha_[s], beta_[r] - beta_[s]};
            if (m.di != 0 || m.dk != 0) margins_[marginCount_++] = m;
        }
        ScanRegion(region);
    }

    Key At(int r, int i, int k) const {
        return base_[r] + static_cast<Key>(alpha_[r] * i + beta_[r] * k);
    }

    void Examine(int i, int k) {
        const std::array<Key, 4> keys{At(0, i, k), At(1, i, k), At(2, i, k), At(3, i, k)};
        const int table = TableOf(keys, beats_);
        const Key third = keys[kThirdOfTable[table]];
        Record(table, third, third, Example(false, false, {i, i - dA_}, {k, k - dB_}));
    }

    // Splits the region where the sign of a margin changes and examines each
    // part at its corners.
    void ScanRegion(const Region& r) {
        std::array<int, 6> zeros{};
        int zeroCount = 0;
        int direction = -1;
        bool mixed = false;
        for (int n = 0; n < marginCount_; ++n) {
            Margin m = margins_[n];
            if (r.i0 == r.i1) {
                m.c += m.di * r.i0;
                m.di = 0;
            }
            if (r.k0 == r.k1) {
                m.c += m.dk * r.k0;
                m.dk = 0;
            }
            if (m.di == 0 && m.dk == 0) continue;
            if (m.di < 0 || (m.di == 0 && m.dk < 0)) m = {-m.c, -m.di, -m.dk};
            // Now the margin is c + s along its direction, zero at s = −c.
            const Direction d = m.di == 0   ? kAlongK
                                : m.dk == 0 ? kAlongI
                                : m.dk > 0  ? kAlongSum
                                            : kAlongDifference;
            const Span span = SpanOf(d, r);
            if (-m.c < span.low || -m.c > span.high) continue;  // one sign throughout
            if (direction >= 0 && direction != d) mixed = true;
            direction = d;
            zeros[zeroCount++] = -m.c;
        }
        if (zeroCount == 0) {
            ExamineCorners(r);
            return;
        }
        if (mixed) {
            // Row by row each margin changes along k alone.
            for (int i = r.i0; i <= r.i1; ++i) ScanRegion({i, i, r.k0, r.k1});
            return;
        }
        ScanStrips(r, static_cast<Direction>(direction), zeros, zeroCount);
    }

    // The margins change along one direction: the region falls into strips
    // (below a zero, at it, above it) in which every sign holds.
    void ScanStrips(const Region& r, Direction d, const std::array<int, 6>& zeros, int zeroCount) {
        const Span span = SpanOf(d, r);
        std::array<int, 13> starts{};
        int count = 0;
        starts[count++] = span.low;
        for (int n = 0; n < zeroCount; ++n) {
            if (zeros[n] > span.low) starts[count++] = zeros[n];
            if (zeros[n] + 1 <= span.high) starts[count++] = zeros[n] + 1;
        }
        std::sort(starts.begin(), starts.begin() + count);
        count =
            static_cast<int>(std::unique(starts.begin(), starts.begin() + count) - starts.begin());
        for (int n = 0; n < count; ++n) {
            const int low = starts[n], high = n + 1 < count ? starts[n + 1] - 1 : span.high;
            // A strip's corners: where its two edges meet the region's sides,
            // and the region's corners inside it.
            ExamineLineEnds(r, d, low);
            if (high != low) ExamineLineEnds(r, d, high);
            for (const auto& [i, k] :
                 {std::pair{r.i0, r.k0}, {r.i0, r.k1}, {r.i1, r.k0}, {r.i1, r.k1}}) {
                const int s = ValueAt(d, i, k);
                if (s > low && s < high) Examine(i, k);
            }
        }
    }

    // The two ends of the line where the value along d is s.
    void ExamineLineEnds(const Region& r, Direction d, int s) {
        switch (d) {
            case kAlongI:
                Examine(s, r.k0);
                if (r.k1 != r.k0) Examine(s, r.k1);
                return;
            case kAlongK:
                Examine(r.i0, s);
                if (r.i1 != r.i0) Examine(r.i1, s);
                return;
            case kAlongSum: {
                const int low = std::max(r.i0, s - r.k1), high = std::min(r.i1, s - r.k0);
                Examine(low, s - low);
                if (high != low) Examine(high, s - high);
                return;
            }
            case kAlongDifference: {
                const int low = std::max(r.i0, s + r.k0), high = std::min(r.i1, s + r.k1);
                Examine(low, low - s);
                if (high != low) Examine(high, high - s);
                return;
            }
        }
    }

    void ExamineCorners(const Region& r) {
        Examine(r.i0, r.k0);
        if (r.k1 != r.k0) Examine(r.i0, r.k1);
        if (r.i1 != r.i0) {
            Examine(r.i1, r.k0);
            if (r.k1 != r.k0) Examine(r.i1, r.k1);
        }
    }

    const bool two_;
    OpenPairing a_{-1, -1};
    OpenPairing b_{-1, -1};
    std::array<int, 4> points_{}, goalsFor_{}, goalsAgainst_{};
    Beats baseBeats_ = 0;
    // Per line: +1 as team1, −1 as team2, 0 outside each open match; whether
    // its goals grow with i (α) and with k (β).
    std::array<int, 4> sideA_{}, sideB_{}, alpha_{}, beta_{};

    // The pair of goal differences under examination.
    int dA_ = 0, dB_ = 0;
    std::array<Key, 4> base_{};
    Beats beats_ = 0;
    std::array<Margin, 6> margins_{};
    int marginCount_ = 0;

    std::array<std::int8_t, kTableKeys> entryOf_{};
    std::array<Entry, kMaxPossibleTables> entries_{};
    int count_ = 0;
};

}  // namespace

bool FinalTablesByKernel(const Group& group, std::span<const OpenPairing> open) {
    if (group.rankState != RankState::Computed || open.empty() || open.size() > 2) return false;
    std::array<int, 4> played{};
    for (int r = 0; r < 4; ++r) played[r] = group.rows[r].played;
    std::array<bool, 6> seen{};
    for (const OpenPairing& m : open) {
        if (m.position1 < 0 || m.position1 > 3 || m.position2 < 0 || m.position2 > 3 ||
            m.position1 == m.position2)
            return false;
        const int pair =
            PairIndex(std::min(m.position1, m.position2), std::max(m.position1, m.position2));
        if (seen[pair] || group.pairResults[pair].goalsLow >= 0) return false;
        seen[pair] = true;
        ++played[m.position1];
        ++played[m.position2];
    }
    for (int r = 0; r < 4; ++r) {
        const StandingRow& row = group.rows[r];
        if (played[r] != played[0] || row.points < 0 || row.points > kMaxBasePoints ||
            row.goalsFor < 0 || row.goalsFor > kMaxBaseGoals || row.goalsAgainst < 0 ||
            row.goalsAgainst > kMaxBaseGoals)
            return false;
    }
    return true;
}

void BuildFinalTables(const Group& group, std::span<const OpenPairing> open, GroupAnalysis& out) {
    if (!FinalTablesByKernel(group, open)) {
        reference::BuildFinalTables(group, open, out);
        return;
    }
    Kernel kernel(group, open);
    kernel.Enumerate();
    kernel.Emit(out);
}

}  // namespace model
