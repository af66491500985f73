/*
 * Checks how the six lines of wm1994.ini become a session and back, and which folder the file
 * belongs in. The first tests work on strings alone, through ParseSettings and FormatSettings. The
 * fixture's tests then go through ReadSettings and WriteSettings in a temporary folder, where
 * links, pipes and neighbouring files matter. The last tests ask for paths and the date order;
 * those for paths change environment variables of the whole process and put them back at their
 * end, so they must not run beside other threads that read them.
 */
#include "shell/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/files.h"
#include "tests/temp_dir.h"

namespace {

// One input and the session fields expected from it. The three numbers are those after the limits
// are applied, so they may differ from the ones in contents.
struct SettingsCase {
    const char* what;
    const char* contents;
    const char* dir;
    const char* name;
    const char* ext;
    int reference, converter, team;
};

TEST(Settings, ParsesSixLinesWithTheirLimits) {
    // Places and teams out of range are treated differently. A bad place falls back to its
    // default: reference 99 or -1 gives 10, converter 54 gives 38, while 53 is still accepted. A
    // bad team moves to the nearest end: 0 gives 1 and 30 gives 24. The last case also shows that
    // the sixth line needs no line end.
    const SettingsCase cases[] = {
        {"as written", "C:\\WM\\\r\nfinale\r\n.erg\r\n12\r\n40\r\n7\r\n", "C:\\WM\\", "finale",
         ".erg", 12, 40, 7},
        {"empty directory line", "\r\nresults\r\n.dat\r\n0\r\n53\r\n24\r\n", "", "results", ".dat",
         0, 53, 24},
        {"reference place 99", "\r\nr\r\n.dat\r\n99\r\n5\r\n3\r\n", "", "r", ".dat", 10, 5, 3},
        {"negative reference place", "\r\nr\r\n.dat\r\n-1\r\n5\r\n3\r\n", "", "r", ".dat", 10, 5,
         3},
        {"converter place out of range", "\r\nr\r\n.dat\r\n4\r\n54\r\n3\r\n", "", "r", ".dat", 4,
         38, 3},
        {"team 0", "\r\nr\r\n.dat\r\n4\r\n5\r\n0\r\n", "", "r", ".dat", 4, 5, 1},
        {"team 30", "\r\nr\r\n.dat\r\n4\r\n5\r\n30\r\n", "", "r", ".dat", 4, 5, 24},
        {"rest of a number line skipped", "\r\nr\r\n.dat\r\n 4 Uhr\r\n5x\r\n6\r\n", "", "r", ".dat",
         4, 5, 6},
        {"plain LF line ends", "d/\nr\n.dat\n4\n5\n6\n", "d/", "r", ".dat", 4, 5, 6},
        {"CR-only line ends", "d/\rr\r.dat\r4\r5\r6\r", "d/", "r", ".dat", 4, 5, 6},
        {"UTF-8 byte order mark", "\xEF\xBB\xBF/d/\r\nr\r\n.dat\r\n4\r\n5\r\n6\r\n", "/d/", "r",
         ".dat", 4, 5, 6},
        {"empty lines with CR only", "\r\r.dat\r4\r5\r6", "", "", ".dat", 4, 5, 6},
    };
    for (const SettingsCase& c : cases) {
        views::Session s;
        ASSERT_TRUE(shell::ParseSettings(c.contents, s)) << c.what;
        EXPECT_EQ(s.resultsDir, c.dir) << c.what;
        EXPECT_EQ(s.resultsName, c.name) << c.what;
        EXPECT_EQ(s.resultsExt, c.ext) << c.what;
        EXPECT_EQ(s.referencePlace, c.reference) << c.what;
        EXPECT_EQ(s.converterPlace, c.converter) << c.what;
        EXPECT_EQ(s.currentTeam, c.team) << c.what;
    }
}

TEST(Settings, DamagedFilesAreRejected) {
    // In turn: an empty file, five lines instead of six, a word where a number belongs, an empty
    // team line, and a tab inside the name. Unlike a number out of range, which is corrected, each
    // of these makes the whole parse fail.
    for (const char* contents :
         {"", "\r\nresults\r\n.dat\r\n10\r\n38\r\n", "\r\nresults\r\n.dat\r\nzehn\r\n38\r\n9\r\n",
          "\r\nresults\r\n.dat\r\n10\r\n38\r\n\r\n",
          "\r\nres\tults\r\n.dat\r\n10\r\n38\r\n9\r\n"}) {
        views::Session s;
        EXPECT_FALSE(shell::ParseSettings(contents, s)) << contents;
    }
    // A NUL in the name line would cut the three paths to one.
    const char raw[] = "\r\nwm\0x\r\n.dat\r\n10\r\n38\r\n9\r\n";
    // The explicit length keeps the NUL inside the text; built from the pointer alone, the string
    // would end after "wm" and the case would test a short file instead. The 1 taken off is the
    // literal's own terminator.
    const std::string nul(raw, sizeof raw - 1);
    views::Session s;
    EXPECT_FALSE(shell::ParseSettings(nul, s));
}

TEST(Settings, WritesSixLinesWithCrLfAndNoPadding) {
    views::Session s;
    s.resultsDir = "/daten/";
    s.resultsName = "wm";
    s.resultsExt = ".dat";
    s.referencePlace = 5;
    s.converterPlace = 38;
    s.currentTeam = 9;
    EXPECT_EQ(shell::FormatSettings(s), "/daten/\r\nwm\r\n.dat\r\n5\r\n38\r\n9\r\n");
    // A name with a line break is never written raw: it is forgotten, the
    // rest of the settings stay.
    s.resultsName = "w\nm";
    // The directory goes together with the name: "/daten/" becomes the empty first line, while 5,
    // 38 and 9 are kept.
    EXPECT_EQ(shell::FormatSettings(s), "\r\nresults\r\n.dat\r\n5\r\n38\r\n9\r\n");
}

// Gives each test an empty program folder and a session pointing to it.
class SettingsFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        // As ids are reused, a folder left by an earlier run is removed first.
        dir_ =
            std::filesystem::temp_directory_path() / ("tw-settings-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        // The closing slash is needed because file names are appended to programDir directly.
        session_.programDir = dir_.string() + "/";
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
    views::Session session_;
};

TEST_F(SettingsFile, MissingOrDamagedFileGivesAllDefaults) {
    // Values other than the defaults, so that the checks below show they were overwritten rather
    // than left alone.
    session_.resultsName = "x";
    session_.referencePlace = 3;
    shell::ReadSettings(session_);
    EXPECT_EQ(session_.resultsName, "results");
    EXPECT_EQ(session_.referencePlace, 10);
    EXPECT_EQ(session_.converterPlace, 38);
    EXPECT_EQ(session_.currentTeam, 9);
    EXPECT_EQ(session_.backupExt, ".bak");

    // The first four lines are valid and the fifth is no number. None of "a/", "b" and 1 may reach
    // the session: a damaged file counts as a whole.
    const std::string bad = "a/\r\nb\r\n.c\r\n1\r\nkaputt\r\n2\r\n";
    platform::WriteFileDurably(session_.programDir + "wm1994.ini", {bad.begin(), bad.end()});
    shell::ReadSettings(session_);
    EXPECT_EQ(session_.resultsDir, "");
    EXPECT_EQ(session_.resultsName, "results");
    EXPECT_EQ(session_.referencePlace, 10);
}

TEST_F(SettingsFile, WriteThenReadRestoresTheSession) {
    session_.resultsDir = "/daten/";
    session_.resultsName = "meine";
    session_.resultsExt = ".wm";
    // 0 and 53 are the ends of the accepted places and 24 is the highest team, so a limit set one
    // too tight would show up here.
    session_.referencePlace = 0;
    session_.converterPlace = 53;
    session_.currentTeam = 24;
    shell::WriteSettings(session_);
    EXPECT_TRUE(platform::FileExists(session_.programDir + "wm1994.ini"));
    views::Session read;
    read.programDir = session_.programDir;
    shell::ReadSettings(read);
    // Comparing the formatted texts covers all six stored fields at once.
    EXPECT_EQ(shell::FormatSettings(read), shell::FormatSettings(session_));
}

// Along the link, and beside the real file: the user's own
// "einstellungen.tmp" and "wm1994.ini.tmp" stay as they were, and the file
// the settings went through is gone again.
TEST_F(SettingsFile, WrittenThroughATemporaryFileAndAlongALink) {
    std::filesystem::create_directory(dir_ / "echt");
    // The target is relative to the link's folder and does not exist yet, so the write has to
    // create the file behind a dangling link.
    std::filesystem::create_symlink("echt/einstellungen", dir_ / "wm1994.ini");
    const std::vector<unsigned char> users = {'e', 'i', 'g', 'e', 'n'};
    for (const char* own : {"wm1994.ini.tmp", "echt/einstellungen.tmp"}) {
        ASSERT_TRUE(platform::WriteFileDurably((dir_ / own).string(), users));
    }
    session_.currentTeam = 12;
    shell::WriteSettings(session_);
    // Renaming a new file onto wm1994.ini itself would have replaced the link with a plain file.
    EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "wm1994.ini"));
    for (const char* own : {"wm1994.ini.tmp", "echt/einstellungen.tmp"}) {
        std::vector<unsigned char> bytes;
        EXPECT_TRUE(platform::ReadFileBytes((dir_ / own).string(), bytes)) << own;
        EXPECT_EQ(bytes, users) << own;
    }
    // The two entries are the settings file and the user's own .tmp; a forgotten temporary file
    // would make three.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_ / "echt"),
                            std::filesystem::directory_iterator()),
              2);
    views::Session read;
    read.programDir = session_.programDir;
    shell::ReadSettings(read);
    EXPECT_EQ(read.currentTeam, 12);
}

// A pipe under the name neither blocks the start nor the exit.
TEST_F(SettingsFile, NamedPipeIsLeftAlone) {
    const std::string ini = session_.programDir + "wm1994.ini";
    // Opening a pipe normally waits for the other end, and nobody opens it here, so a plain open
    // would hang the test.
    ASSERT_EQ(::mkfifo(ini.c_str(), 0644), 0);
    session_.currentTeam = 12;
    shell::ReadSettings(session_);
    // The default team 9 replaces 12, as for a missing file.
    EXPECT_EQ(session_.currentTeam, 9);
    shell::WriteSettings(session_);
    EXPECT_TRUE(std::filesystem::is_fifo(ini));
}

TEST(Settings, UnwritableProgramDirectoryUsesTheConfigurationDirectory) {
    const std::string savedXdg =
        std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    // The second argument tells whether the program folder can be written. If not, XDG_CONFIG_HOME
    // decides, and without it .config below HOME.
    EXPECT_EQ(shell::SettingsPath("/opt/tw/", true), "/opt/tw/wm1994.ini");
    ::setenv("XDG_CONFIG_HOME", "/home/fan/.cfg", 1);
    EXPECT_EQ(shell::SettingsPath("/opt/tw/", false), "/home/fan/.cfg/turnierwart/wm1994.ini");
    ::unsetenv("XDG_CONFIG_HOME");
    ::setenv("HOME", "/home/fan", 1);
    EXPECT_EQ(shell::SettingsPath("/opt/tw/", false), "/home/fan/.config/turnierwart/wm1994.ini");
    // Unset and empty were both saved as an empty string, and both are restored as unset.
    if (savedXdg.empty())
        ::unsetenv("XDG_CONFIG_HOME");
    else
        ::setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
    ::setenv("HOME", savedHome.c_str(), 1);
}

// An installed copy keeps its settings in the configuration directory even
// where its folder can be written (root runs it): the program folder of a
// prefix, found by the prefix's bin/turnierwart being this program. A folder
// that only looks like one, or a copy of the build folder, keeps them beside it.
TEST(Settings, InstalledProgramWritesIntoTheConfigurationDirectory) {
    namespace fs = std::filesystem;
    const testsupport::TempDir root("tw-prefix");
    struct Layout {
        const char* what;
        const char* programDir;  // below the temporary folder
        const char* link;        // bin/turnierwart, empty for none
        const char* target;      // what the link points to
        bool installed;
    };
    // Link targets are relative to the bin folder. The fourth link ends at a real file in the
    // right folder, but not at the program. The fifth does reach the program, yet its prefix lies
    // four levels above the program folder; the accepted layouts have it two or three levels up.
    const Layout layouts[] = {
        {"multiarch library directory", "usr/lib/x86_64-linux-gnu/turnierwart",
         "usr/bin/turnierwart", "../lib/x86_64-linux-gnu/turnierwart/turnierwart", true},
        {"plain library directory", "opt/lib/turnierwart", "opt/bin/turnierwart",
         "../lib/turnierwart/turnierwart", true},
        {"build folder", "build/app", "", "", false},
        {"link to another program", "other/lib/turnierwart", "other/bin/turnierwart",
         "../lib/turnierwart/wm-scenario", false},
        {"prefix too far above", "deep/lib/a/b/turnierwart", "deep/bin/turnierwart",
         "../lib/a/b/turnierwart/turnierwart", false},
    };
    const std::string savedXdg =
        std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    for (const Layout& layout : layouts) {
        const fs::path dir = root / layout.programDir;
        fs::create_directories(dir);
        // Both files exist in every layout with the same content, so only the link can make the
        // difference.
        for (const char* file : {"turnierwart", "wm-scenario"}) {
            std::ofstream((dir / file).string()) << "x";
        }
        if (*layout.link != '\0') {
            fs::create_directories((root / layout.link).parent_path());
            fs::create_symlink(layout.target, root / layout.link);
        }
        const std::string programDir = dir.string() + "/";
        EXPECT_EQ(shell::InstalledProgramDirectory(programDir), layout.installed) << layout.what;
        const std::string expected = layout.installed
                                         ? (root / "config/turnierwart/wm1994.ini").string()
                                         : programDir + "wm1994.ini";
        // These folders can be written, so a path in the configuration directory comes from the
        // installed layout and not from a missing permission.
        EXPECT_EQ(shell::SettingsPath(programDir), expected) << layout.what;
    }
    if (savedXdg.empty())
        ::unsetenv("XDG_CONFIG_HOME");
    else
        ::setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1);
}

// What counts is whether M comes before d, wherever the year stands: "yyyy-MM-dd" gives true,
// "dd/MM/yyyy" false despite its slashes.
TEST(Settings, MonthBeforeDayFromTheShortDateFormat) {
    const std::map<std::string, bool> cases = {
        {"dd. MM. yyyy", false}, {"M/d/yy", true},  {"MM/dd/yyyy", true},
        {"yyyy-MM-dd", true},    {"d.M.yy", false}, {"dd/MM/yyyy", false},
    };
    for (const auto& [format, expected] : cases)
        EXPECT_EQ(shell::MonthBeforeDay(format), expected) << format;
}

}  // namespace
