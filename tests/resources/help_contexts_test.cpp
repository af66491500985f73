// The help context constants: the list that the help file is checked against
// holds every constant of the header, and the program's code names contexts
// only through the constants.

#include "resources/help_contexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

TEST(HelpContextsTest, EveryConstantOfTheHeaderIsInTheList) {
    std::string header =
        ReadFile(std::filesystem::path(TW_SOURCE_DIR) / "resources/help_contexts.h");
    std::regex constant(R"(constexpr\s+int\s+(k\w+)\s*=\s*(\d+)\s*;)");
    int found = 0;
    for (std::sregex_iterator it(header.begin(), header.end(), constant), end; it != end; ++it) {
        ++found;
        int value = std::stoi((*it)[2]);
        EXPECT_NE(std::find(resources::help::kAllContexts.begin(),
                            resources::help::kAllContexts.end(), value),
                  resources::help::kAllContexts.end())
            << (*it)[1] << " = " << value;
    }
    EXPECT_GT(found, 0) << "no constants found; has the header's form changed?";
    for (int team = 1; team <= 24; ++team) {
        EXPECT_NE(std::find(resources::help::kAllContexts.begin(),
                            resources::help::kAllContexts.end(), resources::help::TeamTopic(team)),
                  resources::help::kAllContexts.end())
            << team;
    }
}

// A constant listed twice would let a missing one go unnoticed.
TEST(HelpContextsTest, TheListHoldsEachContextOnce) {
    std::set<int> seen(resources::help::kAllContexts.begin(), resources::help::kAllContexts.end());
    EXPECT_EQ(seen.size(), resources::help::kAllContexts.size());
}

// A help context written as a bare number: either the help command with a
// literal, or a call of a help function whose first argument is a literal.
const std::regex kBareContext(R"(HelpCommand::Context\s*,\s*[-+(]*\s*[0-9])"
                              R"(|\b\w*[Hh]elp\w*\s*\(\s*[0-9]+\s*[,)])");

std::vector<std::string> BareContexts(const std::string& code) {
    std::vector<std::string> hits;
    for (std::sregex_iterator it(code.begin(), code.end(), kBareContext), end; it != end; ++it) {
        std::size_t line = 1 + std::count(code.begin(), code.begin() + it->position(), '\n');
        hits.push_back("line " + std::to_string(line) + ": " + it->str());
    }
    return hits;
}

TEST(HelpContextsTest, TheScanFindsBareNumbersAndAcceptsConstants) {
    struct Case {
        const char* code;
        bool bare;
    };
    const Case cases[] = {
        {"services.Help(helpFile, platform::HelpCommand::Context, 620);", true},
        {"services.Help(helpFile, HelpCommand::Context,\n             710);", true},
        {"Help(file, HelpCommand::Context, (401 + index));", true},
        {"ShowHelp(740);", true},
        {"OpenHelp(810, owner);", true},
        {"services.Help(helpFile, HelpCommand::Context, help::kMatchInfo);", false},
        {"services.Help(helpFile, HelpCommand::Context, help::TeamTopic(team));", false},
        {"ShowHelp(help::kGroupLots);", false},
        {"services.Help(helpFile, HelpCommand::Index, 0);", false},
        {"services.Help(helpFile, HelpCommand::Quit, 0);", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(!BareContexts(c.code).empty(), c.bare) << c.code;
    }
}

TEST(HelpContextsTest, CodeNamesHelpContextsOnlyThroughConstants) {
    for (const char* folder : {"shell", "views", "printing", "platform"}) {
        std::filesystem::path root = std::filesystem::path(TW_SOURCE_DIR) / folder;
        if (!std::filesystem::exists(root)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".cpp") continue;
            for (const std::string& hit : BareContexts(ReadFile(entry.path()))) {
                ADD_FAILURE() << entry.path().string() << ", " << hit;
            }
        }
    }
}

}  // namespace
