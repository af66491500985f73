// libFuzzer entry: any bytes are loaded as a picture and, when they load,
// played both into a target rectangle and into a caller's mapping.
// Run: build/tests/metafile_fuzz -max_total_time=60

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/metafile.h"
#include "platform/recording_canvas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace platform;
    const auto picture = Metafile::FromBytes(std::span(data, size));
    if (!picture) return 0;
    RecordingCanvas dc;
    PlayMetafile(dc, *picture, Rect{0, 0, 320, 200});
    dc.SetMapMode(MapMode::Isotropic);
    dc.SetViewportOrg(10, 10);
    dc.SetWindowExt(64, 64);
    dc.SetViewportExt(64, 64);
    PlayMetafile(dc, *picture);
    return 0;
}
