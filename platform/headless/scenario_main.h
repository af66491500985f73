#pragma once
// The body of the scenario driver: command line, script source, program
// directory and the run itself. The executable only adds the program; tests
// call this with a small program of their own.
//
//   wm-scenario [--program-dir DIR] [SCRIPT]

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <span>
#include <string>

#include "platform/services.h"

namespace platform::headless {

// The data files of a program directory in a fresh temporary folder, removed
// again when the object goes. Only data is copied (pictures, help, documents),
// never an executable.
class TemporaryProgramDir {
  public:
    explicit TemporaryProgramDir(const std::filesystem::path& source);
    ~TemporaryProgramDir();
    TemporaryProgramDir(const TemporaryProgramDir&) = delete;
    TemporaryProgramDir& operator=(const TemporaryProgramDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Whether a file of that name belongs to the data a program directory holds.
bool IsDataFile(const std::filesystem::path& name);

// Runs the driver with its arguments (without the program name). dataDir is
// the folder to copy when no --program-dir is given. Returns the exit status:
// 0 script ran to its end, 1 a step failed, 2 the command line or the script
// file could not be used.
int ScenarioMain(std::span<const std::string> args, const std::filesystem::path& dataDir,
                 std::istream& in, std::ostream& out, std::ostream& err,
                 const std::function<void(Services&)>& program);

}  // namespace platform::headless
