#pragma once
// Runs one dialog on the headless backend from a script of user steps, with a
// frame window as its owner, and keeps what the user would have seen.

#include <functional>
#include <sstream>
#include <string>

#include "platform/headless/headless_services.h"
#include "platform/window.h"

namespace views::testing {

struct DialogRun {
    int status = 0;
    std::string transcript;
};

// The steps follow "start"; open makes the dialog for its owner and executes it.
inline DialogRun RunHeadless(const std::string& steps,
                             const std::function<void(platform::Window&)>& open) {
    platform::headless::Script script("start\n" + steps);
    std::ostringstream out;
    platform::headless::HeadlessServices services(script, out, "/prog/");
    DialogRun run;
    run.status = services.RunScript([&](platform::Services& s) {
        platform::FrameWindow frame(s, "Test", 0, "");
        open(frame);
    });
    run.transcript = out.str();
    return run;
}

// Runs the dialog D that the owner opens with these inputs, as
// D(owner, inputs...).
template <class D, class... Inputs>
DialogRun RunDialog(const std::string& steps, Inputs&&... inputs) {
    return RunHeadless(steps, [&](platform::Window& owner) {
        D dialog(owner, inputs...);
        dialog.Execute();
    });
}

// The user presses the button (or sends the command) with this id.
inline std::string Press(int id) {
    return "command " + std::to_string(id) + "\n";
}

}  // namespace views::testing
