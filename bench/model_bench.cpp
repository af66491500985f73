// The model's hot paths: the group analysis in its most expensive state, a
// result entered into that state, and a whole tournament entered from scratch.

#include <benchmark/benchmark.h>

#include "model/final_tables.h"
#include "model/tournament.h"

namespace model {

// The benchmark times single steps that the program only takes inside SetResult.
struct TournamentTestAccess {
    static void AnalyseGroup(Tournament& t, int group) { t.AnalyseGroup(group); }
};

}  // namespace model

namespace {

using model::Tournament;
using model::TournamentTestAccess;

// Group A with matches 3 (USA - Schweiz) and 5 (Kolumbien - Rumänien) open,
// after USA 1:0 Kolumbien, USA 0:2 Rumänien, Schweiz 0:2 Kolumbien and
// Rumänien 0:1 Schweiz. Every team has 3 points; of all states with two open
// matches it leaves the most outcomes undecided by points and goal
// difference, so the straightforward enumeration examines the most exact
// scores (6207 results).
void EnterWorstCase(Tournament& t) {
    t.SetResult(15, 1, 0, -1, -1);
    t.SetResult(25, 0, 2, -1, -1);
    t.SetResult(26, 0, 2, -1, -1);
    t.SetResult(14, 0, 1, -1, -1);
}

// The other five groups complete, so that refilling the round of 16 has work to do.
void CompleteOtherGroups(Tournament& t) {
    for (int m = 1; m <= model::kGroupMatchCount; ++m)
        if (t.Schedule().GroupOfMatch(m) != 1) t.SetResult(m, m % 3, (m / 3) % 3, -1, -1);
}

void BM_AnalyseGroupTwoOpenWorstCase(benchmark::State& state) {
    Tournament t;
    EnterWorstCase(t);
    for (auto _ : state) {
        TournamentTestAccess::AnalyseGroup(t, 1);
        benchmark::DoNotOptimize(t.Analysis().AnalysisOf(1).possibleTableCount);
    }
}
BENCHMARK(BM_AnalyseGroupTwoOpenWorstCase)->Unit(benchmark::kMicrosecond);

// Two open matches of one team (USA - Schweiz and Kolumbien - Schweiz) after
// USA 1:0 Kolumbien, Kolumbien 4:3 Rumänien, Schweiz 1:1 Rumänien and
// USA 3:4 Rumänien: of 300,000 random group states with two open matches the
// one on which the final tables' kernel examines the most results.
void BM_AnalyseGroupTwoOpenOfOneTeam(benchmark::State& state) {
    model::Group group;
    model::ApplyGroupResult(group, 0, 2, 1, 0, false);
    model::ApplyGroupResult(group, 2, 3, 4, 3, false);
    model::ApplyGroupResult(group, 1, 3, 1, 1, false);
    model::ApplyGroupResult(group, 0, 3, 3, 4, true);
    const model::OpenPairing open[] = {{0, 1}, {2, 1}};
    model::GroupAnalysis out;
    for (auto _ : state) {
        model::BuildFinalTables(group, open, out);
        benchmark::DoNotOptimize(out.possibleTableCount);
    }
}
BENCHMARK(BM_AnalyseGroupTwoOpenOfOneTeam)->Unit(benchmark::kMicrosecond);

void BM_AnalyseGroupOneOpen(benchmark::State& state) {
    Tournament t;
    EnterWorstCase(t);
    t.SetResult(3, 0, 0, -1, -1);  // Kolumbien - Rumänien open; USA and Schweiz level
    for (auto _ : state) {
        TournamentTestAccess::AnalyseGroup(t, 1);
        benchmark::DoNotOptimize(t.Analysis().AnalysisOf(1).possibleTableCount);
    }
}
BENCHMARK(BM_AnalyseGroupOneOpen)->Unit(benchmark::kMicrosecond);

void BM_SetResultIntoWorstCase(benchmark::State& state) {
    Tournament t;
    CompleteOtherGroups(t);
    EnterWorstCase(t);
    for (auto _ : state) {
        // Stores the same result again: re-ranks, re-analyses and refills every slot.
        t.SetResult(14, 0, 1, -1, -1);
        benchmark::DoNotOptimize(t.Schedule().MatchAt(40).team1);
    }
}
BENCHMARK(BM_SetResultIntoWorstCase)->Unit(benchmark::kMicrosecond);

void BM_ResetAndEnterWholeTournament(benchmark::State& state) {
    Tournament t;
    for (auto _ : state) {
        t.ResetResults();
        for (int m = 1; m <= model::kGroupMatchCount; ++m)
            t.SetResult(m, (m * 7) % 4, (m * 5) % 3, -1, -1);
        // The first-named team wins every knockout match.
        for (int m = model::kFirstKnockoutMatch; m <= model::kMatchCount; ++m)
            t.SetResult(m, 2, 1, -1, -1);
        benchmark::DoNotOptimize(t.Schedule().MatchAt(52).team1);
    }
}
BENCHMARK(BM_ResetAndEnterWholeTournament)->Unit(benchmark::kMillisecond);

}  // namespace
