// The help context constants: the array that the help file is checked against
// holds every entry of the header's list, and the program's code names
// contexts only through the constants.

#include "resources/help_contexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A path that cannot be opened gives an empty string rather than an error, so callers see a
// missing file as one without entries or hits. Binary mode leaves the bytes, line ends included,
// as they are on disk.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

bool IsIdentifierChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Returns s.size() when nothing but blanks is left, so callers compare the result with the size
// before they index. Line breaks count as blanks, which lets the scan follow a call wrapped over
// several lines. The cast is needed because isspace is undefined for negative char values, such as
// the bytes of an umlaut.
std::size_t SkipBlanks(const std::string& s, std::size_t i) {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    return i;
}

std::size_t SkipDigits(const std::string& s, std::size_t i) {
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    return i;
}

struct Constant {
    std::string name;
    int value;
};

// The entries "X(kName, 123)" of the header's list.
std::vector<Constant> HeaderConstants(const std::string& header) {
    // The \b keeps a longer name ending in X from matching, as in MAX(kFoo, 1). Only names
    // starting with k and plain decimal values match; X(name, value) does not.
    static const std::regex entry(R"(\bX\(\s*(k[A-Za-z0-9_]+)\s*,\s*([0-9]+)\s*\))");
    std::vector<Constant> constants;
    for (std::sregex_iterator it(header.begin(), header.end(), entry), last; it != last; ++it) {
        constants.push_back({(*it)[1].str(), std::stoi((*it)[2].str())});
    }
    return constants;
}

TEST(HelpContextsTest, EveryConstantOfTheHeaderIsInTheList) {
    std::string header =
        ReadFile(std::filesystem::path(TW_SOURCE_DIR) / "resources/help_contexts.h");
    std::vector<Constant> constants = HeaderConstants(header);
    // Without this count, a pattern that matches nothing would leave the loop below with nothing
    // to check and the test would pass. The comparison uses kFixedContexts because kAllContexts
    // must hold the team topics as well.
    EXPECT_EQ(constants.size(), resources::help::kFixedContexts.size())
        << "not every entry found; has the header's form changed?";
    for (const Constant& constant : constants) {
        EXPECT_NE(std::find(resources::help::kAllContexts.begin(),
                            resources::help::kAllContexts.end(), constant.value),
                  resources::help::kAllContexts.end())
            << constant.name << " = " << constant.value;
    }
    // TeamTopic computes these values, so they are looked up separately from the named constants.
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

// A help context written as a bare number: the help command followed by a
// literal, or a call of a function named ...help... whose first argument is
// a literal.
std::vector<std::string> BareContexts(const std::string& code) {
    // Offsets of the finds, turned into line numbers at the end. Those of the first pass come
    // before those of the second, so the result need not be in line order.
    std::vector<std::size_t> hits;
    const std::string command = "HelpCommand::Context";
    for (std::size_t pos = code.find(command); pos != std::string::npos;
         pos = code.find(command, pos + 1)) {
        std::size_t i = SkipBlanks(code, pos + command.size());
        // Without a comma no argument follows, as in a case label or a comparison. This also drops
        // longer names that merely begin with the command's text.
        if (i >= code.size() || code[i] != ',') continue;
        i = SkipBlanks(code, i + 1);
        // Brackets and signs are stepped over so that a number starting an expression is still
        // found: for "(401 + index)" the scan stops at the 4 and reports it, while "(help::kX +
        // 1)" stops at the h and passes.
        while (i < code.size() && (code[i] == '(' || code[i] == '-' || code[i] == '+')) {
            i = SkipBlanks(code, i + 1);
        }
        if (i < code.size() && std::isdigit(static_cast<unsigned char>(code[i])))
            hits.push_back(pos);
    }
    for (std::size_t i = 0; i < code.size();) {
        if (!IsIdentifierChar(code[i]) || (i > 0 && IsIdentifierChar(code[i - 1]))) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < code.size() && IsIdentifierChar(code[end])) ++end;
        std::string name = code.substr(i, end - i);
        // Lower-casing the copy lets one search find Help, ShowHelp and help alike.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](char c) { return static_cast<char>(std::tolower(c)); });
        std::size_t j = SkipBlanks(code, end);
        if (name.find("help") != std::string::npos && j < code.size() && code[j] == '(') {
            std::size_t k = SkipBlanks(code, j + 1);
            std::size_t digitsEnd = SkipDigits(code, k);
            std::size_t after = SkipBlanks(code, digitsEnd);
            // The literal has to be the whole first argument. "ShowHelp(740)" has digits followed
            // by a bracket and is a hit; "Help()" has no digits, and in "Help(helpFile, 3)" the
            // first argument does not start with one.
            if (digitsEnd > k && after < code.size() &&
                (code[after] == ',' || code[after] == ')')) {
                hits.push_back(i);
            }
        }
        // The scan goes on behind the name, not behind the call, so calls nested in the arguments
        // are examined too.
        i = end;
    }
    std::vector<std::string> lines;
    for (std::size_t pos : hits) {
        auto line =
            1 + std::count(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(pos), '\n');
        lines.push_back("line " + std::to_string(line));
    }
    return lines;
}

// The source scan below passes when it finds nothing, so this test shows that the scanner can find
// something. The Index and Quit cases have a literal 0 that is no context and must not be
// reported.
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
        // The directory iterator throws for a folder that does not exist.
        if (!std::filesystem::exists(root)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".cpp") continue;
            for (const std::string& hit : BareContexts(ReadFile(entry.path()))) {
                // A non-fatal failure, so one run lists all the places.
                ADD_FAILURE() << entry.path().string() << ", " << hit;
            }
        }
    }
}

}  // namespace
