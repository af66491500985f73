// Child windows and dump lines of the headless host: a child prints one line
// when it opens and one when it closes, the mouse finds the child that lies
// over a point, and a dump ends with the lines the window adds.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/headless_services.h"
#include "platform/headless/window_host.h"
#include "platform/services.h"

namespace platform::headless {
namespace {

class Lines : public Window {
  public:
    using Window::Window;
    std::vector<std::string> DumpLines() const override { return lines; }
    std::vector<std::string> lines;
};

// The windows need services, which these tests never call.
Services& NoServices() {
    static Script script("");
    static std::ostringstream transcript;
    static HeadlessServices services(script, transcript, "/prog/");
    return services;
}

TEST(HeadlessChildWindows, OpenAndCloseArePrintedAndTheTopmostChildTakesThePoint) {
    HeadlessWindowHost host("Haupt");
    std::vector<std::string> printed;
    host.OnChildChange([&](const std::string& line) { printed.push_back(line); });
    Lines a(NoServices(), nullptr), b(NoServices(), nullptr);

    host.OpenTextChild(a, "info", {5, 300, 600, 325}, {5, 5, 600, 30},
                       "Spiel 40: \"Achtelfinale\"");
    host.OpenTextChild(b, "note", {100, 310, 200, 320}, {0, 0, 100, 10}, "b");
    EXPECT_EQ(host.ChildAt({150, 315})->window, &b);  // the later one lies on top
    EXPECT_EQ(host.ChildAt({10, 301})->window, &a);
    EXPECT_EQ(host.ChildAt({600, 310}), nullptr);  // right edge excluded
    EXPECT_EQ(host.ChildAt({10, 299}), nullptr);

    // Opening a child again replaces it; closing one that is not open says nothing.
    host.OpenTextChild(a, "info", {5, 0, 50, 20}, {0, 0, 45, 20}, "neu");
    host.CloseTextChild(b);
    host.CloseTextChild(b);
    host.CloseTextChild(a);
    EXPECT_EQ(printed, (std::vector<std::string>{"info \"Spiel 40: \\\"Achtelfinale\\\"\"",
                                                 "note \"b\"", "info closed", "info \"neu\"",
                                                 "note closed", "info closed"}));
    EXPECT_TRUE(host.Children().empty());
}

TEST(HeadlessChildWindows, DumpEndsWithTheWindowsOwnLines) {
    HeadlessWindowHost host("Haupt");
    Lines window(NoServices(), nullptr);
    window.lines = {"box 0 40 15 10 119 44", "frame 0 10 5 125 50"};
    std::ostringstream out;
    host.Dump(out, "MAIN", &window);
    EXPECT_EQ(out.str(),
              "window MAIN \"Haupt\"\n"
              "  box 0 40 15 10 119 44\n"
              "  frame 0 10 5 125 50\n");
}

TEST(HeadlessChildWindows, AnInvalidatedWindowNeedsPaintingAgain) {
    HeadlessWindowHost host("Haupt");
    EXPECT_TRUE(host.NeedsPaint());  // never painted
    host.MarkPainted();
    EXPECT_FALSE(host.NeedsPaint());
    const Rect part{1, 2, 3, 4};
    host.Invalidate(&part, false);
    EXPECT_TRUE(host.NeedsPaint());
}

}  // namespace
}  // namespace platform::headless
