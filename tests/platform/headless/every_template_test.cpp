// Every registered dialog template can be realised: the backend builds all of
// its controls, and the dialog ends normally.

#include <gtest/gtest.h>

#include <sstream>

#include "platform/headless/headless_services.h"
#include "platform/window.h"
#include "resources/resources.h"

namespace platform::headless {
namespace {

TEST(EveryTemplate, BuildsDumpsAndCloses) {
    ASSERT_FALSE(resources::AllDialogs().empty());
    for (const resources::DialogTemplate* dialog : resources::AllDialogs()) {
        const std::string name(dialog->name);
        Script script("start\ndump\nclose\n");
        std::ostringstream out;
        HeadlessServices services(script, out, "/prog/");
        int code = 0;
        const int status = services.RunScript([&](Services& s) {
            Dialog plain(s, name);
            code = plain.Execute();
        });
        EXPECT_EQ(status, 0) << name << "\n" << out.str();
        EXPECT_EQ(code, kIdCancel) << name;
        const std::string transcript = out.str();
        EXPECT_NE(transcript.find("open " + name + " \""), std::string::npos) << transcript;
        EXPECT_NE(transcript.find("closed " + name + " 2"), std::string::npos) << transcript;
        // One dump line per control of the template.
        std::size_t controlLines = 0;
        std::istringstream lines(transcript);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("  ", 0) == 0 && line.rfind("    ", 0) != 0) ++controlLines;
        }
        EXPECT_EQ(controlLines, dialog->controls.size()) << name;
    }
}

}  // namespace
}  // namespace platform::headless
