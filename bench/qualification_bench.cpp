// Who goes through: the whole 24-team answer with both examples of every
// open team, in the states that cost it most.

#include <benchmark/benchmark.h>

#include "model/qualification.h"
#include "model/tournament.h"
#include "tests/views/tournament_1994.h"

namespace {

using model::Tournament;

void Answer(const Tournament& t, benchmark::State& state) {
    for (auto _ : state) {
        const model::QualificationOutlook outlook(t);
        int examples = 0;
        for (int team = 1; team <= model::kTeamCount; ++team) {
            examples += outlook.Example(team, true).has_value();
            examples += outlook.Example(team, false).has_value();
        }
        benchmark::DoNotOptimize(examples);
    }
}

// The real 1994 stage after the second round: every group has its last two
// matches open.
void BM_After1994SecondRound(benchmark::State& state) {
    Tournament t;
    views::testing::Play1994(t, 24);
    Answer(t, state);
}
BENCHMARK(BM_After1994SecondRound)->Unit(benchmark::kMillisecond);

void BM_After1994Match30(benchmark::State& state) {
    Tournament t;
    views::testing::Play1994(t, 30);
    Answer(t, state);
}
BENCHMARK(BM_After1994Match30)->Unit(benchmark::kMillisecond);

// Every group after two rounds with all four teams on 3 points and level on
// goals: every pair of margins leaves ties that the goals must decide.
void BM_AllLevelAfterTwoRounds(benchmark::State& state) {
    Tournament t;
    for (int m = 1; m <= 24; ++m) {
        const model::Match& match = t.Schedule().MatchAt(m);
        // Each team wins once 1:0 and loses once 0:1 over its first two matches.
        const bool firstWins = (match.team1 + match.team2 + m) % 2 == 0;
        t.SetResult(m, firstWins ? 1 : 0, firstWins ? 0 : 1, -1, -1);
    }
    Answer(t, state);
}
BENCHMARK(BM_AllLevelAfterTwoRounds)->Unit(benchmark::kMillisecond);

// The slowest of 300 random states with two open matches in every group
// (small scores, many draws), the worst state found.
void BM_SlowestRandomTwoOpenEach(benchmark::State& state) {
    Tournament t;
    static constexpr int kResults[][3] = {
        {1, 2, 1},  {5, 0, 0},  {6, 2, 2},  {8, 1, 1},  {10, 1, 1}, {11, 0, 0},
        {12, 2, 2}, {14, 1, 1}, {16, 2, 2}, {18, 1, 1}, {20, 0, 0}, {21, 0, 0},
        {24, 2, 1}, {25, 0, 1}, {26, 0, 1}, {27, 0, 0}, {28, 0, 2}, {29, 1, 2},
        {30, 0, 0}, {31, 2, 2}, {32, 0, 2}, {33, 1, 1}, {35, 0, 2}, {36, 2, 2}};
    for (const auto& r : kResults) t.SetResult(r[0], r[1], r[2], -1, -1);
    Answer(t, state);
}
BENCHMARK(BM_SlowestRandomTwoOpenEach)->Unit(benchmark::kMillisecond);

void BM_NoResults(benchmark::State& state) {
    const Tournament t;
    Answer(t, state);
}
BENCHMARK(BM_NoResults)->Unit(benchmark::kMillisecond);

// One lopsided result in every group: five open matches whose scores must
// make up for it. Per group the slowest such result found over 400 random
// ones (and a second result in half of them), the slowest kind of group
// found; argument 1 puts 84:13 in the second match of every group.
void BM_LopsidedEarlyResults(benchmark::State& state) {
    static constexpr int kSlowest[6][3] = {{3, 92, 21}, {0, 22, 90}, {1, 40, 69},
                                           {1, 4, 54},  {1, 3, 86},  {1, 2, 64}};
    Tournament t;
    for (int g = 1; g <= model::kGroupCount; ++g) {
        const model::MatchList matches = t.Schedule().ListGroupMatches(g, false);
        const auto& r = kSlowest[g - 1];
        if (state.range(0) == 0)
            t.SetResult(matches[static_cast<std::size_t>(r[0])], r[1], r[2], -1, -1);
        else
            t.SetResult(matches[1], 84, 13, -1, -1);
    }
    Answer(t, state);
}
BENCHMARK(BM_LopsidedEarlyResults)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
