// Every string the program's code loads is named in the one list of strings
// and exists, and every dialog name it names exists in the resources. The
// sources are scanned as text.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "resources/resources.h"

namespace {

namespace fs = std::filesystem;

// One place in the sources that names a resource. The resource is kept as text, because a constant
// that could not be resolved is stored under its own name.
struct Reference {
    std::string file;
    std::string what;  // string number or dialog name
};

// Finds calls with a literal number. The word boundary keeps out longer names such as MyLoadString
// but lets resources::LoadString through, as a colon is not part of a word.
std::vector<std::string> StringIdsIn(const std::string& source) {
    static const std::regex call(R"(\bLoadString\s*\(\s*([0-9]+)\s*\))");
    std::vector<std::string> out;
    for (std::sregex_iterator it(source.begin(), source.end(), call), end; it != end; ++it) {
        out.push_back((*it)[1].str());
    }
    return out;
}

// Named string numbers: `LoadString(kName)` or `LoadString(strings::kName)`,
// resolved through the entry `TW_STRING(kName, 123, ...)` of the list in
// resources/strings.def, the one place that names texts. A name that is not
// found there (a number named anywhere else) is reported as itself.
std::vector<std::string> NamedStringIdsIn(const std::string& source, const std::string& list) {
    static const std::regex call(R"(\bLoadString\s*\(\s*(?:[A-Za-z_]+::)*(k[A-Za-z0-9_]+)\s*\))");
    std::vector<std::string> out;
    for (std::sregex_iterator it(source.begin(), source.end(), call), end; it != end; ++it) {
        const std::string name = (*it)[1].str();
        const std::regex entry(R"(\bTW_STRING\(\s*)" + name + R"(\s*,\s*([0-9]+)\s*,)");
        std::smatch found;
        if (std::regex_search(list, found, entry)) {
            out.push_back(found[1].str());
        } else {
            out.push_back(name);
        }
    }
    return out;
}

// Treats every quoted word that starts with WM as a dialog name. Ordinary strings of that shape in
// the program's code are therefore looked up as dialogs too.
std::vector<std::string> DialogNamesIn(const std::string& source) {
    // The raw string needs its own delimiter because the pattern contains a closing parenthesis
    // followed by a quote, which would end a plain one.
    static const std::regex literal(R"re("(WM[A-Za-z0-9_]+)")re");
    std::vector<std::string> out;
    for (std::sregex_iterator it(source.begin(), source.end(), literal), end; it != end; ++it) {
        out.push_back((*it)[1].str());
    }
    return out;
}

TEST(CodeReferences, NamedNumbersAreResolvedThroughTheList) {
    const std::string list =
        "TW_STRING(kAppTitle, 10, \"Turnierwart\")\nTW_STRING(kZoneLine, 66,\n    \" Zeit\")\n";
    const std::string source =
        "constexpr int kLocal = 66;\n"
        "LoadString(kZoneLine); resources::LoadString(strings::kAppTitle); LoadString(kLocal);";
    EXPECT_EQ(NamedStringIdsIn(source, list), (std::vector<std::string>{"66", "10", "kLocal"}));
}

// The third case shows the division of work: named constants are left to NamedStringIdsIn. In the
// last one " WM 1994" is no dialog name because of its blanks, while "WM_" has just enough
// characters to be one.
TEST(CodeReferences, ScannerFindsCallsAndNames) {
    struct Case {
        std::string source;
        std::vector<std::string> ids;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"auto t = resources::LoadString(146);", {"146"}, {}},
        {"LoadString( 17 ) + LoadString(5024)", {"17", "5024"}, {}},
        {"LoadString(kCaption); MyLoadString(3);", {}, {}},
        {R"(RunDialog("WMUU27_LOGO"); Open("WMHauptr_Hauptrunde_baum");)",
         {},
         {"WMUU27_LOGO", "WMHauptr_Hauptrunde_baum"}},
        {R"(Show(" WM 1994"); Send("WM_"))", {}, {"WM_"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringIdsIn(c.source), c.ids) << c.source;
        EXPECT_EQ(DialogNamesIn(c.source), c.names) << c.source;
    }
}

// A file that cannot be opened gives an empty string; names defined only there would then be
// reported as unresolved.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void Scan(std::vector<Reference>& strings, std::vector<Reference>& dialogs) {
    const fs::path root(TW_SOURCE_DIR);
    const std::string list = ReadText(root / "resources" / "strings.def");
    for (const char* folder : {"model", "shell", "views", "timezones", "printing", "platform"}) {
        if (!fs::exists(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            const std::string file = fs::relative(entry.path(), root).string();
            // A bare number is reported as one that has no name.
            for (auto& id : StringIdsIn(text.str())) strings.push_back({file, "number " + id});
            for (auto& id : NamedStringIdsIn(text.str(), list)) strings.push_back({file, id});
            for (auto& name : DialogNamesIn(text.str())) dialogs.push_back({file, name});
        }
    }
}

// The code loads a string by a name of the list, never by a number of its own.
TEST(CodeReferences, EveryLoadedStringIsNamedInTheListAndExists) {
    std::vector<Reference> strings, dialogs;
    Scan(strings, dialogs);
    for (const Reference& r : strings) {
        ASSERT_TRUE(!r.what.empty() && std::isdigit(static_cast<unsigned char>(r.what[0])))
            << r.file << ": not named in resources/strings.def: " << r.what;
        EXPECT_TRUE(resources::HasString(std::stoi(r.what))) << r.file << ": string " << r.what;
    }
}

// The lookup uses the name exactly as it is written in the code; a null result means that the
// resources have no such template.
TEST(CodeReferences, EveryNamedDialogTemplateExists) {
    std::vector<Reference> strings, dialogs;
    Scan(strings, dialogs);
    for (const Reference& r : dialogs) {
        EXPECT_NE(resources::FindDialog(r.what), nullptr) << r.file << ": template " << r.what;
    }
}

}  // namespace
