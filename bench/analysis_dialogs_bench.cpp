// The analysis dialogs end to end on the headless backend: opening the
// analysis of a group with two open matches, and stepping through its possible
// final tables one by one (the example switched on at each), as the user does.

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "platform/headless/headless_services.h"
#include "resources/dialogs/wmuu12_prognose_in_gruppe.h"
#include "resources/dialogs/wmuu13_prognose_in_gruppe_tab.h"
#include "resources/dialogs/wmuu16_beispiel_fuer_musterer.h"
#include "views/analysis_dialog.h"

namespace {

using platform::headless::HeadlessServices;
using platform::headless::Script;

// Group E before its last two matches in 1994: all four teams on 3 points.
int GroupEBeforeItsLastMatches(views::Session& s) {
    s.tournament.SetResult(4, 0, 1, -1, -1);
    s.tournament.SetResult(7, 1, 0, -1, -1);
    s.tournament.SetResult(16, 1, 0, -1, -1);
    s.tournament.SetResult(18, 2, 1, -1, -1);
    return 5;
}

// Group A with the most exact scores to examine (matches 3 and 5 open, every
// team on 3 points).
int GroupAWorstCase(views::Session& s) {
    s.tournament.SetResult(15, 1, 0, -1, -1);
    s.tournament.SetResult(25, 0, 2, -1, -1);
    s.tournament.SetResult(26, 0, 2, -1, -1);
    s.tournament.SetResult(14, 0, 1, -1, -1);
    return 1;
}

std::string Press(int id) {
    return "command " + std::to_string(id) + "\n";
}

void RunAnalysis(views::Session& session, int group, const std::string& steps) {
    Script script("start\n" + steps);
    std::ostringstream out;
    HeadlessServices services(script, out, "/prog/");
    const int status = services.RunScript([&](platform::Services& s) {
        platform::FrameWindow frame(s, "Bench", 0, "");
        views::AnalysisDialog dialog(frame, session, group);
        dialog.Execute();
    });
    benchmark::DoNotOptimize(status);
}

template <int (*State)(views::Session&)>
void BM_OpenAnalysis(benchmark::State& state) {
    views::Session session;
    const int group = State(session);
    const std::string steps = Press(resources::ids::wmuu12::kClose);
    for (auto _ : state) RunAnalysis(session, group, steps);
}
BENCHMARK_TEMPLATE(BM_OpenAnalysis, GroupEBeforeItsLastMatches)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_OpenAnalysis, GroupAWorstCase)->Unit(benchmark::kMicrosecond);

// The analysis, its list of tables, and every table in turn with its example;
// the time per table shown is the figure that counts.
template <int (*State)(views::Session&)>
void BM_StepThroughTables(benchmark::State& state) {
    namespace analysis_id = resources::ids::wmuu12;
    namespace tables_id = resources::ids::wmuu13;
    namespace example_id = resources::ids::wmuu16;
    views::Session session;
    const int group = State(session);
    const int tables = session.tournament.Analysis().AnalysisOf(group).possibleTableCount;
    std::string steps =
        Press(analysis_id::kFinalTables) + Press(tables_id::kShow) + Press(example_id::kExample);
    for (int k = 1; k < tables; ++k)
        steps += Press(example_id::kNext) + Press(example_id::kExample);
    steps += Press(example_id::kClose) + Press(tables_id::kClose) + Press(analysis_id::kClose);
    for (auto _ : state) RunAnalysis(session, group, steps);
    state.counters["tables"] = tables;
    state.counters["per_table_us"] = benchmark::Counter(
        static_cast<double>(tables),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK_TEMPLATE(BM_StepThroughTables, GroupEBeforeItsLastMatches)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_StepThroughTables, GroupAWorstCase)->Unit(benchmark::kMicrosecond);

}  // namespace
