#include "shell/settings.h"

#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/files.h"
#include "resources/resources.h"
#include "resources/string_ids.h"

namespace shell {
namespace {

// Paths longer than the old 127 characters are ordinary here; cutting one
// would lose the results file at the next start.
constexpr std::size_t kMaxPathText = 4095;
constexpr std::size_t kMaxSettingsFile = 64 * 1024;
constexpr std::size_t kMaxIntlText = 63;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string ConfigDirectory() {
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg == '/') {
        return std::string(xdg) + "/turnierwart/";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::string(home) + "/.config/turnierwart/";
    }
    return {};
}

bool DirectoryWritable(const std::string& dir) {
    return ::access(dir.empty() ? "." : dir.c_str(), W_OK) == 0;
}

constexpr std::string_view kExecutableName = "turnierwart";
// PREFIX/lib/turnierwart and PREFIX/lib/<multiarch>/turnierwart.
constexpr int kMaxLevelsBelowPrefix = 3;

// Lines end in CR LF, LF or a lone CR; a UTF-8 byte order mark in front is
// what some editors write and means nothing here.
std::vector<std::string_view> SplitLines(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        const std::size_t next = text.substr(end, 2) == "\r\n" ? end + 2 : end + 1;
        text.remove_prefix(next);
    }
    return lines;
}

// A number at the start of a line (blanks before it allowed); the rest of the
// line is skipped.
bool LeadingNumber(std::string_view line, int& value) {
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string_view::npos) return false;
    if (line[i] == '+') ++i;
    long long n = 0;
    const char* first = line.data() + i;
    const char* last = line.data() + line.size();
    auto [end, error] = std::from_chars(first, last, n);
    if (error != std::errc() || end == first) return false;
    if (n < -32768) n = -32768;
    if (n > 32767) n = 32767;
    value = static_cast<int>(n);
    return true;
}

void SetDefaults(views::Session& session) {
    session.resultsDir.clear();
    session.resultsName = views::kDefaultResultsName;
    session.resultsExt = views::kDefaultResultsExt;
    session.referencePlace = views::kDefaultReferencePlace;
    session.converterPlace = views::kDefaultConverterPlace;
    session.currentTeam = views::kDefaultTeam;
}

}  // namespace

bool InstalledProgramDirectory(const std::string& programDir) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path program = fs::path(programDir.empty() ? "." : programDir) / kExecutableName;
    fs::path folder = fs::absolute(program, error).parent_path();
    if (error) return false;
    for (int level = 0; level < kMaxLevelsBelowPrefix && folder.has_relative_path(); ++level) {
        folder = folder.parent_path();
        const fs::path link = folder / "bin" / kExecutableName;
        // Root may write anywhere, so writability cannot tell an installed copy.
        if (fs::equivalent(link, program, error) && !error) return true;
    }
    return false;
}

std::string SettingsPath(const std::string& programDir) {
    return SettingsPath(programDir,
                        !InstalledProgramDirectory(programDir) && DirectoryWritable(programDir));
}

std::string SettingsPath(const std::string& programDir, bool besideProgram) {
    if (besideProgram) return programDir + "wm1994.ini";
    const std::string config = ConfigDirectory();
    return config.empty() ? programDir + "wm1994.ini" : config + "wm1994.ini";
}

bool ParseSettings(std::string_view contents, views::Session& session) {
    const std::vector<std::string_view> lines = SplitLines(contents);
    if (lines.size() < 6) return false;
    // A NUL would cut the path short, so that the results file, its backup and
    // its temporary file became one file; other control characters have no
    // place in a name either.
    for (std::size_t i = 0; i < 3; ++i) {
        if (platform::HasControlCharacters(lines[i])) return false;
    }
    int reference = 0, converter = 0, team = 0;
    if (!LeadingNumber(lines[3], reference) || !LeadingNumber(lines[4], converter) ||
        !LeadingNumber(lines[5], team)) {
        return false;
    }
    session.resultsDir = std::string(lines[0].substr(0, kMaxPathText));
    session.resultsName = std::string(lines[1].substr(0, kMaxPathText));
    session.resultsExt = std::string(lines[2].substr(0, kMaxPathText));
    session.referencePlace = (reference < 0 || reference > model::kLastPlaceIndex)
                                 ? views::kDefaultReferencePlace
                                 : reference;
    // The converter's place indexes the place table just like the reference place.
    session.converterPlace = (converter < 0 || converter > model::kLastPlaceIndex)
                                 ? views::kDefaultConverterPlace
                                 : converter;
    session.currentTeam = team <= 0 ? 1 : (team > model::kTeamCount ? model::kTeamCount : team);
    return true;
}

void ReadSettings(views::Session& session) {
    std::vector<unsigned char> bytes;
    std::string path = SettingsPath(session.programDir);
    // An installed program may still carry settings of its own beside it.
    if (!platform::FileExists(path)) path = session.programDir + "wm1994.ini";
    if (!platform::FileExists(path) || !platform::ReadFileBytes(path, bytes, kMaxSettingsFile) ||
        !ParseSettings(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                       session)) {
        SetDefaults(session);
    }
    session.backupExt = views::kBackupExt;
}

std::string FormatSettings(const views::Session& session) {
    std::string dir = session.resultsDir, name = session.resultsName, ext = session.resultsExt;
    // A name that cannot stand on its line is forgotten rather than written raw.
    if (platform::HasControlCharacters(dir + name + ext)) {
        dir.clear();
        name = views::kDefaultResultsName;
        ext = views::kDefaultResultsExt;
    }
    std::string text;
    // Reading drops one byte order mark in front; a directory that starts with
    // one keeps it behind a mark of its own.
    if (dir.starts_with(kByteOrderMark)) text = kByteOrderMark;
    for (const std::string& line :
         {dir, name, ext, std::to_string(session.referencePlace),
          std::to_string(session.converterPlace), std::to_string(session.currentTeam)}) {
        text += line;
        text += "\r\n";
    }
    return text;
}

void WriteSettings(const views::Session& session, platform::FileSystem& files) {
    const std::string text = FormatSettings(session);
    const std::vector<unsigned char> bytes(text.begin(), text.end());
    std::string path = SettingsPath(session.programDir);
    std::error_code ignored;
    std::filesystem::create_directories(platform::SplitPath(path).directory, ignored);
    if (!platform::ResolveLinks(path, path)) return;
    // Through a temporary file, so that a kill while writing keeps the old
    // settings; a pipe or a folder under the name is left alone.
    platform::ReplaceFileDurably({path, ""}, bytes, files);
}

bool MonthBeforeDay(std::string_view shortDate) {
    // Positions counted from 1, 0 when absent, as the rule was always written.
    auto position = [&](char c) {
        const std::size_t at = shortDate.find(c);
        return at == std::string_view::npos ? 0 : at + 1;
    };
    return position('d') >= position('M');
}

timezones::RegionalFormat ReadIntlSettings(platform::Services& services) {
    auto value = [&](std::string_view key, std::string_view fallback, std::size_t limit) {
        std::string text(services.RegionalSetting(key).value_or(std::string(fallback)));
        if (text.size() > limit) text.resize(limit);
        return text;
    };
    timezones::RegionalFormat format;
    format.dateSeparator = value("sDate", ".", kMaxIntlText);
    format.timeSeparator = value("sTime", ":", kMaxIntlText);
    format.monthBeforeDay = MonthBeforeDay(value("sShortDate", "dd. MM. yyyy", kMaxIntlText));
    format.clock24h = value("iTime", "1", 7) != "0";
    format.amSuffix = std::string(resources::LoadString(resources::strings::kAm));
    format.pmSuffix = std::string(resources::LoadString(resources::strings::kPm));
    return format;
}

}  // namespace shell
