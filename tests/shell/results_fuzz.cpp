// libFuzzer entry: any bytes are read as a results file into the whole model;
// bytes beyond the 406 of the file are results entered afterwards. A file
// that loads must save to bytes that load to the same state again.
// Run: build-sanitize/tests/results_fuzz -max_total_time=60

#include <cstddef>
#include <cstdint>
#include <span>

#include "shell/results_file.h"

namespace {

void ExpectStable(const model::Tournament& t) {
    const std::vector<unsigned char> once = shell::EncodeResults(t);
    model::Tournament again;
    if (shell::DecodeResults(once, again) != 0) __builtin_trap();
    if (shell::EncodeResults(again) != once) __builtin_trap();
}

// Everything the dialogs ask of a group.
void QueryGroups(const model::Tournament& t) {
    for (int g = 1; g <= model::kGroupCount; ++g) {
        for (int p = 0; p < 4; ++p) {
            (void)t.Analysis().PossiblePlaces(p, g);
            (void)t.Analysis().QualificationStatus(p, g);
        }
        const int tables = static_cast<int>(t.Analysis().ListPossibleTables(g).size());
        for (int e = 0; e < tables; ++e) (void)t.Analysis().GetExample(g, e);
        (void)t.Thirds().ThirdStatus(g);
        (void)t.Thirds().PossibleThirdSlots(g);
        (void)t.Standings().GroupNeedsLots(g);
    }
    (void)t.Thirds().CountThirdStatuses();
    (void)t.Thirds().CertainPlaces();
    (void)t.Thirds().ThirdCandidateGroups();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    model::Tournament t;
    shell::LoadRepairs repairs;
    if (shell::DecodeResults(std::span(data, size), t, &repairs) != 0) return 0;
    ExpectStable(t);
    QueryGroups(t);
    // Three bytes per entry: match, then the two scores; the entry dialog
    // only takes results for matches whose teams are known, and a knockout
    // match needs a winner.
    for (std::size_t i = shell::kResultsFileSize; i + 3 <= size; i += 3) {
        const int match = data[i] % model::kMatchCount + 1;
        const model::Match& m = t.Schedule().MatchAt(match);
        if (m.team1 == 0 || m.team2 == 0) continue;
        int goals1 = data[i + 1] % 12, goals2 = data[i + 2] % 12;
        if (goals1 == 11) {
            t.SetResult(match, -1, -1, -1, -1);
            continue;
        }
        if (goals2 == 11) goals2 = 0;
        if (!model::IsGroupMatch(match) && goals1 == goals2) {
            t.SetResult(match, goals1, goals2, data[i + 1] % 2 == 0 ? 5 : 3, 4);
        } else {
            t.SetResult(match, goals1, goals2, -1, -1);
        }
    }
    QueryGroups(t);
    ExpectStable(t);
    return 0;
}
