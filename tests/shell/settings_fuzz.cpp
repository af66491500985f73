// libFuzzer entry: any bytes are read as wm1994.ini; what is read is written
// and read back to the same settings, and never with a control character.
// Run: build-sanitize/tests/settings_fuzz -max_total_time=60

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/files.h"
#include "shell/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view contents(reinterpret_cast<const char*>(data), size);
    // A session holds a whole tournament: made once, and every field that
    // ParseSettings fills is set anew by each successful parse.
    static views::Session read, again;
    if (!shell::ParseSettings(contents, read)) return 0;
    if (platform::HasControlCharacters(read.resultsDir + read.resultsName + read.resultsExt)) {
        __builtin_trap();
    }
    if (read.referencePlace < 0 || read.referencePlace > model::kLastPlaceIndex ||
        read.converterPlace < 0 || read.converterPlace > model::kLastPlaceIndex ||
        read.currentTeam < 1 || read.currentTeam > model::kTeamCount) {
        __builtin_trap();
    }
    const std::string written = shell::FormatSettings(read);
    if (!shell::ParseSettings(written, again) || shell::FormatSettings(again) != written) {
        __builtin_trap();
    }
    return 0;
}
