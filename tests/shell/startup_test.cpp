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

TEST_F(Startup, DamagedResultsFileIsReportedAndLeftAlone) {
    Write("results.dat", std::string(405, '\0'));
    const std::string transcript = Run("start\ncommand 2\nanswer OK\nclose\n");
    EXPECT_NE(transcript.find("box \"Lesefehler\""), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("[neue Ergebnisdatei]"), std::string::npos) << transcript;
    // The damaged file is left as it was: nothing is ever written at start-up.
    EXPECT_EQ(Read("results.dat"), std::string(405, '\0'));
}

std::string Encoded(const model::Tournament& t) {
    const std::vector<unsigned char> bytes = shell::EncodeResults(t);
    return {bytes.begin(), bytes.end()};
}

model::Tournament WithResults() {
    model::Tournament t;
    t.SetResult(1, 3, 1, -1, -1);
    t.SetResult(2, 0, 0, -1, -1);
    return t;
}

// A damaged or missing results file whose valid copy survives: the copy is
// offered, and once taken the results count as unsaved until they are
// written under their name again.
TEST_F(Startup, SurvivingCopyIsOfferedAndSavedBackUnderTheName) {
    struct Case {
        const char* what;
        const char* damaged;  // nullptr: results.dat is missing
        const char* copy;
    };
    for (const Case& c : {Case{"damaged file, backup", "", "results.bak"},
                          Case{"missing file, temporary file", nullptr, "results.tmp"}}) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        if (c.damaged) Write("results.dat", c.damaged);
        Write(c.copy, Encoded(WithResults()));
        // Taken, then saved at closing: Yes to the question, OK to overwriting.
        const std::string transcript = Run("start\ncommand 2\nanswer YES\nclose\nanswer YES\n" +
                                           std::string(c.damaged ? "answer OK\n" : ""));
        EXPECT_NE(transcript.find("box \"Ergebnisdatei wiederherstellen\""), std::string::npos)
            << c.what << transcript;
        EXPECT_NE(transcript.find(c.copy), std::string::npos) << c.what;
        EXPECT_NE(transcript.find("[results.dat]"), std::string::npos) << c.what << transcript;
        EXPECT_NE(transcript.find("box \"Zuerst sichern?\""), std::string::npos) << c.what;
        EXPECT_EQ(Read("results.dat"), Encoded(WithResults())) << c.what;
    }
}

TEST_F(Startup, DeclinedCopyGivesANewFileAndKeepsTheCopy) {
    Write("results.dat", "kaputt");
    Write("results.bak", Encoded(WithResults()));
    const std::string transcript = Run("start\ncommand 2\nanswer NO\nclose\n");
    EXPECT_NE(transcript.find("[neue Ergebnisdatei]"), std::string::npos) << transcript;
    EXPECT_EQ(transcript.find("Lesefehler"), std::string::npos) << transcript;
    EXPECT_EQ(Read("results.bak"), Encoded(WithResults()));
    EXPECT_EQ(Read("results.dat"), "kaputt");
}

TEST_F(Startup, RepairsOfTheFileAreReported) {
    model::Tournament t = WithResults();
    std::string bytes = Encoded(t);
    bytes[7 * 1 + 2] = static_cast<char>(0xFF);  // match 2: 0 goals for team 2 only
    Write("results.dat", bytes);
    const std::string transcript = Run("start\ncommand 2\nanswer OK\nclose\nanswer NO\n");
    EXPECT_NE(transcript.find("unstimmige Angaben gelöscht.\\nErgebnisse der Spiele: 2\""),
              std::string::npos)
        << transcript;
    EXPECT_NE(transcript.find("[results.dat]"), std::string::npos) << transcript;
}

// Derived bytes that disagree with the results (a computed group's places)
// are recomputed without a word: nothing the user stored was removed, and the
// loaded results count as saved.
TEST_F(Startup, StalePlacesOfAComputedGroupAreRecomputedSilently) {
    std::string bytes = Encoded(WithResults());
    for (int p = 0; p < 4; ++p) bytes[364 + 3 + p] = 4;  // group A, rankState 0
    bytes[364 + 2] = 7;                                  // an unchecked lot byte that stands for 1
    Write("results.dat", bytes);
    const std::string transcript = Run("start\ncommand 2\nclose\n");
    EXPECT_EQ(transcript.find("box"), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("[results.dat]"), std::string::npos) << transcript;
    EXPECT_EQ(Read("results.dat"), bytes);
}

// File names that could not stand on a line of wm1994.ini are refused where
// the user picks them.
TEST_F(Startup, NamesWithControlCharactersAreRefused) {
    const std::string transcript =
        Run("start\ncommand 2\ncommand 104\nfile \"<programDir>/neu\\nzeile.dat\"\nanswer OK\n"
            "command 102\nfile \"<programDir>/a\\tb.dat\"\nanswer OK\nclose\n");
    EXPECT_NE(transcript.find("box \"Ergebnisdatei speichern unter\" \"Der Dateiname"),
              std::string::npos)
        << transcript;
    EXPECT_NE(transcript.find("box \"Ergebnisdatei öffnen\" \"Der Dateiname"), std::string::npos)
        << transcript;
    EXPECT_FALSE(fs::exists(dir_ / "neu\nzeile.dat"));
    // Still the new, unnamed file of the first start.
    EXPECT_EQ(Read("wm1994.ini"), "\r\n\r\n.dat\r\n10\r\n38\r\n9\r\n");
}

TEST_F(Startup, ResultsSavedUnderANameAreOpenedAtTheNextStart) {
    Run("start\ncommand 2\ncommand 104\nfile \"<programDir>/turnier.dat\"\nclose\n");
    EXPECT_TRUE(platform::FileExists((dir_ / "turnier.dat").string()));
    const std::string transcript = Run("start\ncommand 2\nclose\n");
    EXPECT_NE(transcript.find("[turnier.dat]"), std::string::npos) << transcript;
}

// "Speichern unter" onto a name that cannot take the file: the name the
// caption shows stays current for "Speichern" and for the settings, and the
// place itself is left as it was.
TEST_F(Startup, FailedSaveAsKeepsThePreviousName) {
    struct Case {
        const char* what;
        std::string target;
        bool asksToOverwrite;  // the name holds a regular file already
    };
    const Case cases[] = {
        {"missing folder", "<programDir>/fehlt/x.dat", false},
        {"device", "/dev/null", false},
        {"file of the system", "/proc/version", true},
        {"folder", "<programDir>/ordner", false},
        {"300 characters", "<programDir>/" + std::string(296, 'n') + ".dat", false},
    };
    const std::string entered =
        "command 201\nselect 1201 0\nkey RETURN\ntype 1111 \"3\"\n"
        "type 1112 \"3\"\ncommand 1\nanswer OK\ncommand 2\n";
    for (const Case& c : cases) {
        for (bool saveAfterwards : {true, false}) {
            const std::string context =
                std::string(c.what) + (saveAfterwards ? ", then Speichern" : ", then Nein");
            fs::remove_all(dir_);
            fs::create_directories(dir_ / "ordner");
            Write("wm.dat", Encoded(WithResults()));
            Write("wm1994.ini", "\r\nwm\r\n.dat\r\n10\r\n38\r\n9\r\n");
            const std::string proc = Read("/proc/version");
            std::string script = "start\ncommand 2\n" + entered + "command 104\nfile \"" +
                                 c.target + "\"\n" + (c.asksToOverwrite ? "answer OK\n" : "") +
                                 "answer OK\n";
            // Saving goes to wm.dat, which exists: the question for the current file.
            script += saveAfterwards ? "command 103\nanswer OK\nclose\n" : "close\nanswer NO\n";
            const std::string transcript = Run(script);
            EXPECT_NE(transcript.find("\"Die Ergebnisse konnten nicht gespeichert werden.\""),
                      std::string::npos)
                << context << transcript;
            // The caption never changed after the start.
            std::size_t captions = 0;
            for (std::size_t at = transcript.find("\ncaption "); at != std::string::npos;
                 at = transcript.find("\ncaption ", at + 1)) {
                ++captions;
            }
            EXPECT_EQ(captions, 1u) << context << transcript;
            EXPECT_EQ(Read("wm1994.ini"), "\r\nwm\r\n.dat\r\n10\r\n38\r\n9\r\n") << context;
            model::Tournament changed = WithResults();
            changed.SetResult(1, 3, 3, -1, -1);
            EXPECT_EQ(Read("wm.dat"), Encoded(saveAfterwards ? changed : WithResults())) << context;
            if (saveAfterwards) {
                EXPECT_NE(transcript.find("\"Die bisherige Ergebnisdatei wird überschrieben.\""),
                          std::string::npos)
                    << context << transcript;
            }
            EXPECT_FALSE(fs::exists(dir_ / "fehlt")) << context;
            EXPECT_TRUE(fs::is_directory(dir_ / "ordner")) << context;
            EXPECT_TRUE(fs::is_character_file("/dev/null")) << context;
            EXPECT_EQ(Read("/proc/version"), proc) << context;
        }
    }
}

// Declining to overwrite another file: that file stays as it was and the
// name the caption shows stays current.
TEST_F(Startup, DeclinedOverwriteKeepsThePreviousName) {
    Write("wm.dat", Encoded(WithResults()));
    Write("anders.dat", "fremd");
    Write("wm1994.ini", "\r\nwm\r\n.dat\r\n10\r\n38\r\n9\r\n");
    const std::string transcript =
        Run("start\ncommand 2\ncommand 104\nfile \"<programDir>/anders.dat\"\nanswer CANCEL\n"
            "command 103\nanswer OK\nclose\n");
    EXPECT_NE(transcript.find("\"Die bisherige Ergebnisdatei wird überschrieben.\""),
              std::string::npos)
        << transcript;
    EXPECT_EQ(Read("anders.dat"), "fremd");
    EXPECT_EQ(Read("wm.bak"), Encoded(WithResults()));
    EXPECT_EQ(Read("wm1994.ini"), "\r\nwm\r\n.dat\r\n10\r\n38\r\n9\r\n");
}

}  // namespace
