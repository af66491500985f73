#include "shell/launch.h"

#include "resources/format.h"
#include "resources/resources.h"
#include "resources/string_ids.h"

namespace shell {

void LaunchDocument(platform::Window& owner, const char* program, const std::string& path) {
    const int result = owner.Sys().Launch(program, path);
    if (result > 32) return;
    const std::string text =
        resources::Format(resources::LoadString(resources::strings::kLaunchError), {result});
    owner.Sys().MessageBox(&owner, text, path, platform::kMbOk | platform::kMbIconExclamation);
}

}  // namespace shell
