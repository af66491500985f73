#include "shell/launch.h"

#include "resources/format.h"
#include "resources/resources.h"
#include "resources/string_ids.h"

namespace shell {

namespace {

void ShowLaunchError(platform::Services& sys, platform::Window* owner, int result,
                     const std::string& path) {
    const std::string text =
        resources::Format(resources::LoadString(resources::strings::kLaunchError), {result});
    sys.MessageBox(owner, text, path, platform::kMbOk | platform::kMbIconExclamation);
}

}  // namespace

void LaunchDocument(platform::Window& owner, const char* program, const std::string& path) {
    platform::Services& sys = owner.Sys();
    // A failure that comes later may find the window gone: the box then belongs
    // to whatever window is open.
    const int result = sys.Launch(
        program, path, [&sys, path](int late) { ShowLaunchError(sys, nullptr, late, path); });
    if (result > 32) return;
    ShowLaunchError(sys, &owner, result, path);
}

}  // namespace shell
