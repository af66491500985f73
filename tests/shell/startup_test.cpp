// The start-up and shutdown of the whole program through the scenario driver,
// with a program directory of the test's own: what is read, what is written.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/files.h"
#include "platform/headless/scenario_main.h"
#include "shell/program.h"
#include "shell/results_file.h"

namespace {

namespace fs = std::filesystem;

class Startup : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("tw-startup-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out, err;
        const std::vector<std::string> args = {"--program-dir", dir_.string()};
        const int status = platform::headless::ScenarioMain(
            args, dir_, in, out, err, [](platform::Services& s) { shell::RunProgram(s); });
        EXPECT_EQ(status, 0) << err.str() << out.str();
        return out.str();
    }
    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    std::string Read(const std::string& name) {
        std::ifstream in(dir_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path dir_;
};

// Without a results file the program starts a new, unnamed one, and that is
// what the settings remember.
TEST_F(Startup, FirstStartWritesTheSettingsAtExit) {
    const std::string transcript = Run("start\ncommand 2\nclose\n");
    EXPECT_NE(transcript.find("[neue Ergebnisdatei]"), std::string::npos);
    EXPECT_EQ(Read("wm1994.ini"), "\r\n\r\n.dat\r\n10\r\n38\r\n9\r\n");
}

TEST_F(Startup, SettingsSurviveARestart) {
    const std::vector<unsigned char> bytes = shell::EncodeResults(model::Tournament());
    Write("meine.erg", std::string(bytes.begin(), bytes.end()));
    Write("wm1994.ini", "\r\nmeine\r\n.erg\r\n0\r\n53\r\n24\r\n");
    Run("start\ncommand 2\nclose\n");
    EXPECT_EQ(Read("wm1994.ini"), "\r\nmeine\r\n.erg\r\n0\r\n53\r\n24\r\n");
}

// A run that ends while the logo is still open has read nothing, and must
// not replace the user's settings by defaults.
TEST_F(Startup, EndingBeforeStartUpLeavesTheSettingsAlone) {
    Write("wm1994.ini", "\r\nmeine\r\n.erg\r\n0\r\n53\r\n24\r\n");
    Run("start\n");
    EXPECT_EQ(Read("wm1994.ini"), "\r\nmeine\r\n.erg\r\n0\r\n53\r\n24\r\n");
}

// A results file in a deep folder is found again at the next start.
TEST_F(Startup, LongResultsPathSurvivesARestart) {
    const fs::path deep = dir_ / std::string(60, 'a') / std::string(60, 'b') / std::string(60, 'c');
    fs::create_directories(deep);
    Run("start\ncommand 2\ncommand 104\nfile \"" + (deep / "turnier.dat").string() + "\"\nclose\n");
    const std::string transcript = Run("start\ncommand 2\nclose\n");
    EXPECT_NE(transcript.find("[turnier.dat]"), std::string::npos) << transcript;
}

// Whatever the user opens, only the results file's bytes are read.
TEST_F(Startup, OpeningAHugeFileReadsOnlyItsStart) {
    {
        std::ofstream huge(dir_ / "huge.dat", std::ios::binary);
        huge.seekp(std::streamoff(1) << 32);  // 4 GiB, sparse
        huge.put('\0');
    }
    const std::string transcript =
        Run("start\ncommand 2\ncommand 102\nfile \"<programDir>/huge.dat\"\nanswer OK\nclose\n");
    EXPECT_NE(transcript.find("box \"Lesefehler\""), std::string::npos) << transcript;
    fs::remove(dir_ / "huge.dat");
}

TEST_F(Startup, LoadsTheLastResultsFile) {
    model::Tournament played;
    played.SetResult(1, 2, 1, -1, -1);
    const std::vector<unsigned char> bytes = shell::EncodeResults(played);
    Write("results.dat", std::string(bytes.begin(), bytes.end()));
    const std::string transcript = Run("start\ncommand 2\nclose\n");
    EXPECT_NE(transcript.find("caption \"Turnierwart     ----     [results.dat]\""),
              std::string::npos)
        << transcript;
    // Loaded results are saved results: closing asks nothing.
    EXPECT_EQ(transcript.find("box"), std::string::npos) << transcript;
}

TEST_F(Startup, DamagedResultsFileGivesANewOneSilently) {
    Write("results.dat", std::string(405, '\0'));
    const std::string transcript = Run("start\ncommand 2\nclose\n");
    EXPECT_NE(transcript.find("[neue Ergebnisdatei]"), std::string::npos) << transcript;
    EXPECT_EQ(transcript.find("box"), std::string::npos) << transcript;
    // The damaged file is left as it was: nothing is ever written at start-up.
    EXPECT_EQ(Read("results.dat"), std::string(405, '\0'));
}

TEST_F(Startup, ResultsSavedUnderANameAreOpenedAtTheNextStart) {
    Run("start\ncommand 2\ncommand 104\nfile \"<programDir>/turnier.dat\"\nclose\n");
    EXPECT_TRUE(platform::FileExists((dir_ / "turnier.dat").string()));
    const std::string transcript = Run("start\ncommand 2\nclose\n");
    EXPECT_NE(transcript.find("[turnier.dat]"), std::string::npos) << transcript;
}

}  // namespace
