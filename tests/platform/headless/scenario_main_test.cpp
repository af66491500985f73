/*
 * Calls the scenario driver with command lines and scripts and checks its exit status, its output
 * and the program directory it provides. The fixture fills a temporary source folder, and Drive
 * passes in a program that records the directory it was given and the files in it. The tests then
 * read those records from the fixture, since the default directory is gone once the driver
 * returns.
 */
#include "platform/headless/scenario_main.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/window.h"
#include "tests/temp_dir.h"

namespace platform::headless {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as given, without newline translation. The temporary stream is
// closed at the end of the statement, so the file is complete on return.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// A source folder laid out like the program directory of the build.
class ProgramDirTest : public ::testing::Test {
  protected:
    void SetUp() override {
        source_ = tmp_.Path();
        fs::create_directories(source_ / "sub");
        // Seven of these twelve names count as data files. The last five must stay behind, among
        // them notes.TxT for its mixed-case ending.
        for (const char* name :
             {"sball123.wmf", "wm.hlp", "README.TXT", "response.txt", "HANDBUCH.WRI", "flag.png",
              "logo.svg", "wm-scenario", "tool.exe", "wm1994.ini", "results.dat", "notes.TxT"}) {
            WriteFile(source_ / name, name);
        }
        // Neither the folder nor its file is expected in the copy, which takes the top level only.
        WriteFile(source_ / "sub" / "deep.wmf", "deep");
    }

    // Runs the driver with a program that notes its program directory and
    // what lies in it while it runs.
    int Drive(std::vector<std::string> args, const std::string& stdinScript = "start\n") {
        std::istringstream in(stdinScript);
        // A test may call Drive several times, so the output of the previous call is cleared
        // first.
        out_.str("");
        err_.str("");
        return ScenarioMain(args, source_, in, out_, err_, [this](Services& services) {
            std::string path = services.ProgramPath();
            seenDir_ = fs::path(path).parent_path();
            EXPECT_EQ(fs::path(path).filename(), "turnierwart");
            seenFiles_.clear();
            for (const auto& e : fs::directory_iterator(seenDir_)) {
                seenFiles_.push_back(e.path().filename().string());
            }
            // A directory is listed in no particular order. Sorting by bytes puts capitals before
            // small letters, as in the expected list.
            std::sort(seenFiles_.begin(), seenFiles_.end());
            services.Log("ran");
        });
    }

    testsupport::TempDir tmp_{"tw-headless"};
    fs::path source_;
    fs::path seenDir_;
    std::vector<std::string> seenFiles_;
    std::ostringstream out_;
    std::ostringstream err_;
};

// The ending is compared with case: .txt and .TXT pass, .TxT and .WMF do not. A bare "wmf" has no
// ending at all.
TEST(IsDataFile, PicturesHelpAndDocumentsOnly) {
    const std::pair<const char*, bool> cases[] = {
        {"world1.wmf", true},   {"wm.hlp", true}, {"README.TXT", true},  {"response.txt", true},
        {"HANDBUCH.WRI", true}, {"a.png", true},  {"a.svg", true},       {"wm-scenario", false},
        {"turnierwart", false}, {"a.exe", false}, {"wm1994.ini", false}, {"results.dat", false},
        {"a.WMF", false},       {"a.TxT", false}, {"wmf", false},
    };
    for (const auto& [name, data] : cases) EXPECT_EQ(IsDataFile(name), data) << name;
}

TEST_F(ProgramDirTest, DefaultIsAFreshCopyOfTheDataFilesRemovedAtTheEnd) {
    EXPECT_EQ(Drive({}), 0);
    EXPECT_EQ(out_.str(), "log \"ran\"\n");
    EXPECT_NE(seenDir_, source_);
    EXPECT_EQ(seenFiles_,
              (std::vector<std::string>{"HANDBUCH.WRI", "README.TXT", "flag.png", "logo.svg",
                                        "response.txt", "sball123.wmf", "wm.hlp"}));
    EXPECT_FALSE(fs::exists(seenDir_));
    // The source is left as it was.
    EXPECT_TRUE(fs::exists(source_ / "wm1994.ini"));
}

TEST_F(ProgramDirTest, GivenDirectoryIsUsedAsItIs) {
    fs::path script = source_ / "s.scn";
    WriteFile(script, "# from a file\nstart\n");
    // With a script file named, standard input is left alone, although Drive still offers a script
    // there; the single log line shows that the program ran once.
    EXPECT_EQ(Drive({"--program-dir", source_.string(), script.string()}), 0);
    EXPECT_EQ(seenDir_, source_);
    EXPECT_EQ(out_.str(), "log \"ran\"\n");
    EXPECT_TRUE(fs::exists(source_ / "tool.exe"));
}

TEST_F(ProgramDirTest, BadCommandLinesAreRefused) {
    const std::vector<std::string> cases[] = {
        {"--program-dir", (source_ / "missing").string()},
        {"--program-dir"},
        {"--verbose"},
        {"a.scn", "b.scn"},
        {(source_ / "missing.scn").string()},
    };
    for (const auto& args : cases) {
        // Cleared so that a path found afterwards could only come from this call.
        seenDir_.clear();
        EXPECT_EQ(Drive(args), 2) << args[0];
        EXPECT_FALSE(err_.str().empty()) << args[0];
        EXPECT_TRUE(seenDir_.empty()) << args[0];  // the program never ran
    }
}

TEST_F(ProgramDirTest, ExitStatusFollowsTheScript) {
    EXPECT_EQ(Drive({}, "start\nbogus\n"), 1);
    // The program finishes on the first line, so its log line stands before the error of the
    // second.
    EXPECT_EQ(out_.str(), "log \"ran\"\nerror: 2: unknown step \"bogus\"\n");
}

}  // namespace
}  // namespace platform::headless
