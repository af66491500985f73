// The documents in the program directory after the build: present, equal to
// their sources, and the manual a Write file that a foreign reader opens and
// shows with the right text.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/temp_dir.h"
#include "tests/tools/writedoc/write_layout.h"

namespace {

namespace fs = std::filesystem;

// TW_APP_DIR and TW_SOURCE_DIR must be defined by the build: the first names the directory the
// built documents lie in, the second the root of the source tree with the originals.
const fs::path kAppDir = TW_APP_DIR;
const fs::path kSourceDir = fs::path(TW_SOURCE_DIR) / "data" / "documents";

// Binary mode keeps every byte, so comparisons and the search for '\r' see the file as stored. A
// file that cannot be opened gives an empty string and no error; callers have to notice that
// themselves.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Runs a command and returns its standard output; the exit status goes to
// `status`.
std::string Capture(const std::string& command, int& status) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        // Callers only compare the status with 0, so a pipe that could not be opened counts as a
        // failed command.
        status = -1;
        return output;
    }
    // Output is appended by the count fread returns, so zero bytes survive and a short last chunk
    // adds nothing left over from the one before.
    std::array<char, 4096> chunk{};
    std::size_t n = 0;
    while ((n = fread(chunk.data(), 1, chunk.size(), pipe)) > 0) output.append(chunk.data(), n);
    // pclose waits for the command and returns its wait status, not the bare exit code: on Linux
    // exit code 1 arrives as 256. Only the comparison with 0 is therefore meaningful.
    status = pclose(pipe);
    return output;
}

// The shell's own `command -v` succeeds only for a name it can resolve. The name goes in unquoted
// and must be a plain word.
bool HaveProgram(const std::string& name) {
    int status = 0;
    Capture("command -v " + name + " >/dev/null 2>&1", status);
    return status == 0;
}

// The quotes keep blanks and characters such as $ in the path from being interpreted by the shell.
// The path itself must not contain a single quote.
std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// Checks the byte structure, not the value of the code points; an empty text is valid. For "ß", C3
// 9F, the lead byte gives extra = 1, 9F passes as a continuation byte, and i moves on by 2.
bool ValidUtf8(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        if (lead >= 0x80) {
            if ((lead & 0xE0) == 0xC0) {
                extra = 1;
            } else if ((lead & 0xF0) == 0xE0) {
                extra = 2;
            } else if ((lead & 0xF8) == 0xF0) {
                extra = 3;
            } else {
                // A continuation byte or a value from F8 up cannot begin a character. A Latin-1
                // "ü", the single byte FC, is rejected here.
                return false;
            }
        }
        // Has to come before the loop, which reads up to text[i + extra]. In a text of 5 bytes a
        // three-byte character at i = 2 just fits, while one at i = 3 would need index 5.
        if (i + extra >= text.size() && extra > 0) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += extra + 1;
    }
    return true;
}

// Phrases of the manual that a reader of the Write file must show, with their
// umlauts and typographic characters intact.
const std::vector<std::string> kManualPhrases = {
    "Turnierwart 2.0",
    "4 Das Menü „Datei“",
    "11 Die Regeln, nach denen Turnierwart rechnet",
    "Die Rangfolge in der Gruppe",
    "Die besten Gruppendritten",
    "Die Anstoßzeiten der Spiele 37 und 38",
    "Für einen Sieg erhält eine Mannschaft drei Punkte, für ein Unentschieden einen Punkt, "
    "für eine Niederlage keinen.",
    "Spiel 38 beginnt dann um 13:00 Uhr, Spiel 37 um 16:30 Uhr.",
    "Das Spiel 2 (17. Juni, 19:30 Uhr in New York) beginnt in Deutschland am 18. Juni um "
    "01:30 Uhr.",
    "„Zu frühe Ergebniseingabe“",
    "ACEF              42     –    40     –    43    37",
    "Beispiel: 02:00 Uhr in Deutschland ist 20:00 Uhr am Vortag in New York.",
    "~/.config/turnierwart/",
};

TEST(Documents, TextFilesLieInTheProgramDirectoryAsWritten) {
    struct Case {
        const char* name;
        std::vector<std::string> mentions;
    };
    const std::vector<Case> cases = {
        {"README.TXT",
         {"Turnierwart", "turnierwart", "wm.hlp", "*.wmf", "results.dat", "results.bak",
          "results.tmp", "wm1994.ini", "~/.config/turnierwart/", "HANDBUCH.WRI", "response.txt",
          "Qt 6", "xdg-open"}},
        {"response.txt",
         {"Velmora Software", "Erfundener Weg 1", "00000 Nirgendheim", "Telefax:",
          "0000 / 00 00 00", "CompuServe:", "00000,0000", "Turnierwart 2.0", "FEHLERBERICHT"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path installed = kAppDir / c.name;
        // ReadAll cannot tell a missing file from an empty one, so the test ends here instead of
        // going on with an empty text.
        ASSERT_TRUE(fs::exists(installed));
        const std::string text = ReadAll(installed);
        EXPECT_EQ(text, ReadAll(kSourceDir / c.name));
        // Equality with the source is not enough: broken UTF-8 or carriage returns in the source
        // would be copied along, so the text is also checked in its own right.
        EXPECT_TRUE(ValidUtf8(text));
        EXPECT_EQ(text.find('\r'), std::string::npos);
        EXPECT_EQ(text.back(), '\n');
        for (const std::string& mention : c.mentions) {
            EXPECT_NE(text.find(mention), std::string::npos) << mention;
        }
    }
}

TEST(Documents, ManualIsAConsistentWriteFileWithStyledHeadings) {
    const std::string bytes = ReadAll(kAppDir / "HANDBUCH.WRI");
    const std::vector<std::uint8_t> file(bytes.begin(), bytes.end());
    writedoc_test::WriteLayout layout;
    // An empty string means success; comparing with "" makes a failure print the returned text.
    ASSERT_EQ(writedoc_test::ReadWriteFile(file, layout), "");
    ASSERT_FALSE(layout.paragraphs.empty());

    // Title: centred, bold and the largest; chapters bold and larger than the
    // body text; body text plain.
    const auto& title = layout.paragraphs.front();
    EXPECT_EQ(title.Text(), "Turnierwart 2.0");
    EXPECT_EQ(title.justify, 1);
    EXPECT_TRUE(title.runs.front().bold);

    struct Look {
        std::string text;
        bool bold;
        // Sizes are in half points: 26 is 13 pt and 24 is 12 pt.
        int minHalfPoints;
    };
    const std::vector<Look> looks = {
        {"1 Willkommen", true, 26},
        {"12 Die Dateien des Programms", true, 26},
        {"Die Paarungen des Achtelfinales", true, 24},
    };
    int bodyHalfPoints = 0;
    for (const auto& para : layout.paragraphs) {
        // rfind from position 0 can match only at the start, so this is a prefix test and the rest
        // of the paragraph may change.
        if (para.Text().rfind("Turnierwart begleitet Sie", 0) == 0) {
            bodyHalfPoints = para.runs.front().halfPoints;
            EXPECT_FALSE(para.runs.front().bold);
        }
    }
    // The size stays 0 if no such paragraph was found, and any heading would then count as larger
    // than the body text.
    ASSERT_GT(bodyHalfPoints, 0);
    EXPECT_GT(title.runs.front().halfPoints, bodyHalfPoints);
    for (const Look& look : looks) {
        // Without this flag a heading missing from the manual would pass, because the loop would
        // have nothing to compare.
        bool found = false;
        for (const auto& para : layout.paragraphs) {
            if (para.Text() != look.text) continue;
            found = true;
            EXPECT_EQ(para.runs.front().bold, look.bold) << look.text;
            EXPECT_GE(para.runs.front().halfPoints, look.minHalfPoints) << look.text;
            EXPECT_GT(para.runs.front().halfPoints, bodyHalfPoints) << look.text;
        }
        EXPECT_TRUE(found) << look.text;
    }
    // Long enough to need several property pages.
    EXPECT_GT(layout.charPages, 1);
}

TEST(Documents, ForeignWriteReaderShowsTheManual) {
    if (!HaveProgram("wps2text")) GTEST_SKIP() << "wps2text (libwps-tools) is not installed";
    int status = 0;
    const std::string text = Capture("wps2text " + Quoted(kAppDir / "HANDBUCH.WRI"), status);
    ASSERT_EQ(status, 0);
    for (const std::string& phrase : kManualPhrases) {
        EXPECT_NE(text.find(phrase), std::string::npos) << phrase;
    }

    // One output line per paragraph with text: nothing lost, nothing merged.
    const std::string bytes = ReadAll(kAppDir / "HANDBUCH.WRI");
    writedoc_test::WriteLayout layout;
    ASSERT_EQ(writedoc_test::ReadWriteFile({bytes.begin(), bytes.end()}, layout), "");
    std::size_t lines = 0;
    std::istringstream in(text);
    // Empty lines are left out here and paragraphs without text below, so spacing does not matter.
    // A paragraph split in two gives one line too many, two merged ones give one too few.
    for (std::string line; std::getline(in, line);) lines += line.empty() ? 0 : 1;
    std::size_t withText = 0;
    for (const auto& para : layout.paragraphs) withText += para.Text().empty() ? 0 : 1;
    EXPECT_EQ(lines, withText);
}

TEST(Documents, OfficeSuiteConvertsTheManual) {
    if (!HaveProgram("soffice")) GTEST_SKIP() << "soffice is not installed";
    const testsupport::TempDir out("tw-documents");
    int status = 0;
    // The filter option fixes the output to UTF-8, which the bytewise search for umlauts needs.
    // The text goes to a file, so Capture is used for the status alone.
    Capture("soffice --headless --convert-to 'txt:Text (encoded):UTF8' --outdir " +
                Quoted(out.Path()) + " " + Quoted(kAppDir / "HANDBUCH.WRI") + " >/dev/null 2>&1",
            status);
    // Reading before the status check does no harm: without a converted file the text is just
    // empty, and the next line ends the test.
    const std::string text = ReadAll(out / "HANDBUCH.txt");
    ASSERT_EQ(status, 0);
    for (const std::string& phrase : kManualPhrases) {
        EXPECT_NE(text.find(phrase), std::string::npos) << phrase;
    }
}

}  // namespace
