// wm-scenario: the real program on the headless backend, driven by a script.

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/headless/scenario_main.h"
#include "shell/program.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // The data files lie next to the executable.
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) self = std::filesystem::absolute(argv[0]);
    return platform::headless::ScenarioMain(
        args, self.parent_path(), std::cin, std::cout, std::cerr,
        [](platform::Services& services) { shell::RunProgram(services); });
}
