#pragma once
// The settings file wm1994.ini (six lines: the results file's directory, name
// and extension, the reference place, the converter's place, the current team)
// and the regional formats of the system.

#include <string>

#include "platform/files.h"
#include "platform/services.h"
#include "timezones/regional_format.h"
#include "views/session.h"

namespace shell {

// Where wm1994.ini lives: the program directory where the program runs from
// where it was built (or from a copy of that folder that can be written), the
// user's configuration directory for an installed program, whoever runs it.
std::string SettingsPath(const std::string& programDir);
std::string SettingsPath(const std::string& programDir, bool besideProgram);

// True when the program directory is the program folder of an installed
// prefix: a folder above it holds bin/turnierwart, which is this program.
bool InstalledProgramDirectory(const std::string& programDir);

// Reads wm1994.ini into the session; a missing or damaged file gives all six
// defaults. Values out of range are replaced as the file's rules say.
void ReadSettings(views::Session& session);
// Writes the six lines through a temporary file; a failure is ignored (nothing
// to tell at exit) and leaves the previous file as it was.
void WriteSettings(const views::Session& session,
                   platform::FileSystem& files = platform::SystemFiles());

// Parses the contents of a settings file; false when a line is missing, a
// path line holds a control character or a number line does not start with a
// number.
bool ParseSettings(std::string_view contents, views::Session& session);
std::string FormatSettings(const views::Session& session);

timezones::RegionalFormat ReadIntlSettings(platform::Services& services);
// True when the first 'd' stands at or after the first 'M' of a short date format.
bool MonthBeforeDay(std::string_view shortDate);

}  // namespace shell
