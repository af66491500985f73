// Reading a help file of the shipped file's size and shape, as the viewer
// does when help is first asked for.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "platform/helpfile.h"

namespace {

// About 60 KB: 80 topics of headings, umlauts, links and running text.
std::string SampleHelp() {
    std::string s = "@index 1\n@helponhelp 2\n";
    for (int topic = 1; topic <= 80; ++topic) {
        s += "@topic " + std::to_string(topic) + " Thema Nummer " + std::to_string(topic) + "\n";
        s += "== Überschrift\n";
        for (int paragraph = 0; paragraph < 4; ++paragraph) {
            s += "Ein Absatz über die Gruppenspiele, die Tabelle und das Losverfahren,\n";
            s += "mit einem Verweis auf {das nächste Thema|" + std::to_string(topic % 80 + 1) +
                 "} und Umlauten: äöüß.\n";
            s += "Noch eine Zeile Text, damit der Absatz die übliche Länge erreicht.\n\n";
        }
    }
    return s;
}

void BM_ParseHelpFile(benchmark::State& state) {
    const std::string contents = SampleHelp();
    for (auto _ : state) {
        auto file = platform::HelpFile::Parse(contents);
        benchmark::DoNotOptimize(file);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(contents.size()));
}
BENCHMARK(BM_ParseHelpFile);

}  // namespace
