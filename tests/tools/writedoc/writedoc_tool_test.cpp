// The build-time tool as the build runs it: a good source gives a Write file,
// a bad one an error naming its line and no output at all.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/temp_dir.h"

namespace {

namespace fs = std::filesystem;

class WritedocTool : public ::testing::Test {
  protected:
    // The temporary stream closes at the end of the statement, so the tool finds the whole text on
    // disk.
    void WriteSource(const std::string& text) {
        std::ofstream(dir_ / "in.txt", std::ios::binary) << text;
    }

    // Exit code of the tool; its error output lands in err.txt.
    int Run() {
        const std::string command =
            std::string("'") + WRITEDOC_TOOL + "' '" + (dir_ / "in.txt").string() + "' '" +
            (dir_ / "out.wri").string() + "' 2>'" + (dir_ / "err.txt").string() + "'";
        // system returns a wait status, not an exit code. Anything but a normal exit becomes -1,
        // which matches neither code the tests expect.
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The shell empties err.txt at every run, so the text belongs to the latest one.
    std::string Errors() {
        std::ifstream in(dir_ / "err.txt");
        return {std::istreambuf_iterator<char>(in), {}};
    }

    testsupport::TempDir dir_{"tw-writedoc"};
};

TEST_F(WritedocTool, GoodSourceReplacesTheOutput) {
    std::ofstream(dir_ / "out.wri") << "old";
    WriteSource("= Titel\n\nText mit \xC3\xA4.\n");
    ASSERT_EQ(Run(), 0) << Errors();
    std::ifstream in(dir_ / "out.wri", std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    ASSERT_GE(bytes.size(), 128u);
    // The bytes 0x31 0xBE are the word 0xBE31 with its low byte first, one of the two idents
    // ReadWriteFile accepts.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0x31);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xBE);
    EXPECT_FALSE(fs::exists(dir_ / "out.wri.part"));
}

TEST_F(WritedocTool, BadSourcesNameTheLineAndWriteNothing) {
    struct Case {
        const char* source;
        const char* where;
    };
    const std::vector<Case> cases = {
        {"ok\n\nnot \xFF utf-8\n", ":3:5:"},
        {"= Titel\nein \xE2\x86\x92 Pfeil\n", ":2:5:"},
        {"Text\n\n**offen\n", ":3:"},
        {"```\nnie geschlossen\n", ":1:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // The cases share one directory, so an output left by an earlier one must not reach the
        // checks below.
        fs::remove(dir_ / "out.wri");
        WriteSource(c.source);
        EXPECT_EQ(Run(), 1);
        EXPECT_NE(Errors().find(c.where), std::string::npos) << Errors();
        EXPECT_FALSE(fs::exists(dir_ / "out.wri"));
        EXPECT_FALSE(fs::exists(dir_ / "out.wri.part"));
    }
}

}  // namespace
