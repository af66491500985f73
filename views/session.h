#pragma once
// Everything one run of the program keeps besides its windows: the tournament
// model, the current results file, the settings and the regional formats.
// Dialogs get what they show through their constructors and hand results back
// through accessors; only the team kept in wm1994.ini is shared here.
// One Session per run; tests make their own.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/tournament.h"
#include "timezones/regional_format.h"

namespace views {

class Printouts;

// The settings a run starts with, which a missing or damaged settings file (or
// a place out of range in it) gives too.
inline constexpr std::string_view kDefaultResultsName = "results";
inline constexpr std::string_view kDefaultResultsExt = ".dat";
inline constexpr std::string_view kBackupExt = ".bak";
inline constexpr int kDefaultReferencePlace = 10;  // Deutschland
inline constexpr int kDefaultConverterPlace = 38;  // Schweden
inline constexpr int kDefaultTeam = 9;             // Deutschland

struct Session {
    model::Tournament tournament;

    // The program's own directory (with a trailing "/") and its help file.
    std::string programDir;
    std::string helpFile;
    std::string appTitle;

    // The current results file: directory (with trailing "/", or empty for the
    // current directory), name without extension (empty: new, unnamed) and
    // extension with the dot.
    std::string resultsDir;
    std::string resultsName{kDefaultResultsName};
    std::string resultsExt{kDefaultResultsExt};
    std::string backupExt{kBackupExt};

    int referencePlace = kDefaultReferencePlace;
    int converterPlace = kDefaultConverterPlace;
    int currentTeam = kDefaultTeam;
    int referenceOffsetHours = 0;
    int referenceOffsetMinutes = 0;
    timezones::RegionalFormat regional;

    // Printouts draw the logo; chosen in the printer selection, kept for the run.
    bool printWithLogo = true;
    // The printing layer's printouts (installed by the shell); nullptr prints nothing.
    Printouts* printouts = nullptr;

    // The results in memory equal the last loaded or saved state. Derived from
    // the model's change counter, so no result entry can forget to clear it.
    bool ResultsSaved() const { return tournament.ResultChangeCount() == savedChangeCount_; }
    void MarkResultsSaved() { savedChangeCount_ = tournament.ResultChangeCount(); }
    // The results file does not hold what was loaded (a copy, a repair):
    // closing asks until they are saved.
    void MarkResultsUnsaved() { savedChangeCount_ = kNeverSaved; }

  private:
    static constexpr std::uint64_t kNeverSaved = ~std::uint64_t{0};
    std::uint64_t savedChangeCount_ = 0;
};

}  // namespace views
