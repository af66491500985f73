/*
 * Runs one scenario from command line to exit status. ScenarioMain reads the arguments and the
 * whole script first, then settles on a program directory, either the one given or a
 * TemporaryProgramDir filled by way of IsDataFile. Only then does it change into that directory,
 * build Script and HeadlessServices and hand over the program. The working directory belongs to
 * the whole process, so it is put back before the function returns.
 */
#include "platform/headless/scenario_main.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <system_error>

#include "platform/headless/headless_services.h"
#include "platform/headless/script.h"

namespace platform::headless {

namespace fs = std::filesystem;

// The comparison is exact, case included: "a.TXT" and "a.txt" both match, "a.WMF" does not.
bool IsDataFile(const fs::path& name) {
    static constexpr std::string_view kExtensions[] = {".wmf", ".hlp", ".TXT", ".txt",
                                                       ".WRI", ".png", ".svg"};
    std::string ext = name.extension().string();
    for (std::string_view e : kExtensions) {
        if (ext == e) return true;
    }
    return false;
}

TemporaryProgramDir::TemporaryProgramDir(const fs::path& source) {
    // mkdtemp overwrites the six X in place, so it needs a writable string, and path_ may be taken
    // from it only after the call.
    std::string pattern = (fs::temp_directory_path() / "wm-scenario-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "temporary program directory");
    }
    path_ = pattern;
    std::error_code ec;
    // With an error code, a source that cannot be opened gives an empty loop, and the folder stays
    // empty instead of the constructor throwing.
    for (const fs::directory_entry& entry : fs::directory_iterator(source, ec)) {
        if (!entry.is_regular_file() || !IsDataFile(entry.path().filename())) continue;
        fs::copy_file(entry.path(), path_ / entry.path().filename(), ec);
    }
}

TemporaryProgramDir::~TemporaryProgramDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

int ScenarioMain(std::span<const std::string> args, const fs::path& dataDir, std::istream& in,
                 std::ostream& out, std::ostream& err,
                 const std::function<void(Services&)>& program) {
    std::optional<std::string> programDir;
    std::optional<std::string> scriptPath;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // As the last argument, --program-dir has no value and falls through to the usage message,
        // as does a second script path.
        if (args[i] == "--program-dir" && i + 1 < args.size()) {
            programDir = args[++i];
        } else if (!args[i].starts_with("--") && !scriptPath) {
            scriptPath = args[i];
        } else {
            err << "usage: wm-scenario [--program-dir DIR] [SCRIPT]\n";
            return 2;
        }
    }
    if (programDir && !fs::is_directory(*programDir)) {
        err << "wm-scenario: no directory " << *programDir << '\n';
        return 2;
    }

    std::string text;
    if (scriptPath) {
        std::ifstream file(*scriptPath, std::ios::binary);
        if (!file) {
            err << "wm-scenario: cannot read " << *scriptPath << '\n';
            return 2;
        }
        text.assign(std::istreambuf_iterator<char>(file), {});
    } else {
        text.assign(std::istreambuf_iterator<char>(in), {});
    }

    // Declared outside the branch so that the folder outlives the run; it is removed when the
    // function returns.
    std::optional<TemporaryProgramDir> copy;
    if (!programDir) {
        try {
            copy.emplace(dataDir);
        } catch (const std::exception& e) {
            err << "wm-scenario: " << e.what() << '\n';
            return 2;
        }
        programDir = copy->Path().string();
    }
    // The program runs in its own directory, so that a results file named
    // without a directory (the default "results.dat") is looked for there
    // and never in whatever folder the driver was started from.
    std::error_code cwdError;
    const fs::path startDir = fs::current_path(cwdError);
    // Absolute first: a relative directory would mean another folder once
    // the driver has changed into it.
    programDir = fs::absolute(*programDir, cwdError).lexically_normal().string();
    fs::current_path(*programDir, cwdError);
    Script script(text);
    HeadlessServices services(script, out, *programDir);
    const int status = services.RunScript(program);
    // startDir is empty when the current directory could not be read. Going back comes before the
    // destructor of copy removes the folder the process stands in.
    if (!startDir.empty()) fs::current_path(startDir, cwdError);
    return status;
}

}  // namespace platform::headless
