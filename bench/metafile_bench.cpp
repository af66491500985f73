// Loading and playing a picture of the size of the program's flags and logo,
// and the flattening of a large arc.

#include <benchmark/benchmark.h>

#include "platform/metafile.h"
#include "platform/recording_canvas.h"
#include "tests/platform/wmf_writer.h"

namespace {

using platform::testing_wmf::W;

// Steps of 37 and 53 scatter the figures, while the moduli 900 and 500 keep them inside the 1000 x
// 600 window: a polygon reaches x = 979 at most, an ellipse x = 989.
std::vector<std::uint8_t> Picture(int figures) {
    platform::testing_wmf::WmfWriter w(4);
    w.MapMode(8).WindowOrg(0, 0).WindowExt(1000, 600).Pen(0, 0, 0).Brush(0, 0xFF).Select(0);
    w.Select(1);
    for (int i = 0; i < figures; ++i) {
        const int x = (i * 37) % 900, y = (i * 53) % 500;
        w.Record(0x0324, {4, W(x), W(y), W(x + 80), W(y), W(x + 80), W(y + 60), W(x), W(y + 60)});
        // Every tenth figure adds an ellipse, whose record takes its corners in reverse: bottom
        // and right before top and left.
        if (i % 10 == 0) w.Record(0x0418, {W(y + 90), W(x + 90), W(y), W(x)});
    }
    return w.Eof().Bytes();
}

void BM_LoadAndPlayIntoTarget(benchmark::State& state) {
    const auto bytes = Picture(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A fresh canvas each round, so that the recorded calls do not pile up from one iteration
        // to the next.
        platform::RecordingCanvas dc;
        const auto picture = platform::Metafile::FromBytes(bytes);
        platform::PlayMetafile(dc, *picture, platform::Rect{0, 0, 640, 480});
        benchmark::DoNotOptimize(dc.Calls().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_LoadAndPlayIntoTarget)->Arg(50)->Arg(500);

void BM_FullCircleArc(benchmark::State& state) {
    const int r = static_cast<int>(state.range(0));
    for (auto _ : state) {
        platform::RecordingCanvas dc;
        // Start and end point are both (r, 0), which makes the arc a full circle.
        dc.Arc(-r, -r, r, r, r, 0, r, 0);
        benchmark::DoNotOptimize(dc.Calls().data());
    }
}
BENCHMARK(BM_FullCircleArc)->Arg(50)->Arg(2000);

}  // namespace
