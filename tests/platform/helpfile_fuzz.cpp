// libFuzzer entry: any bytes are parsed as a help file; a file that parses is
// walked through every topic, paragraph and link.
// Run: build-sanitize/tests/helpfile_fuzz -max_total_time=60

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/helpfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view contents(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto help = platform::HelpFile::Parse(contents, &error);
    if (!help) {
        if (error.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    if (help->Index() == nullptr || help->HelpOnHelp() == nullptr) __builtin_trap();
    for (const platform::HelpTopic& topic : help->Topics()) {
        if (help->Find(topic.context) == nullptr) __builtin_trap();
        for (const platform::HelpParagraph& paragraph : topic.paragraphs) {
            for (const platform::HelpSpan& span : paragraph.spans) {
                if (span.link != 0) (void)help->Find(span.link);
            }
        }
    }
    return 0;
}
