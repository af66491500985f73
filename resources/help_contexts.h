#pragma once
// Every help context number the program opens. Code names help contexts only
// through these constants, so that a test can check that wm.hlp has a topic
// for each of them.

#include <array>
#include <cstddef>

namespace resources::help {

// Help mode on the menu: the command's menu opens its topic.
constexpr int kFileMenu = 500;    // "&Datei" and its commands
constexpr int kMatchMenu = 600;   // "&Spiele" and its lists
constexpr int kGroupMenu = 700;   // "&Gruppen"
constexpr int kClockMenu = 800;   // "&Uhr"
constexpr int kTeamMenu = 900;    // "&Mannschaften"
constexpr int kHelpIndex = 1901;  // "&Hilfe" / "Inde&x"
constexpr int kHelpKeyboard = 1902;
constexpr int kHelpCommands = 1903;
constexpr int kHelpProcedures = 1904;
constexpr int kHelpUsing = 1905;  // "&Hilfe verwenden"
constexpr int kAbout = 1999;      // "&Info über..."

// The "&Hilfe" buttons of the dialogs.
constexpr int kMatchLists = 610;       // the lists of matches of a round or of all
constexpr int kMatchInfo = 620;        // match information and result entry
constexpr int kTeamMatches = 630;      // all matches of one team
constexpr int kFinalRounds = 640;      // the bracket of the final rounds
constexpr int kGroupOverview = 710;    // all six groups
constexpr int kGroup = 720;            // one group with its table
constexpr int kAnalysis = 730;         // analysis of a group: places and status
constexpr int kAnalysisTables = 732;   // the possible final tables
constexpr int kAnalysisExample = 734;  // one possible final table with example results
constexpr int kGroupLots = 740;        // lots within a group
constexpr int kThirdLots = 745;        // lots among the third-placed teams
constexpr int kThirds = 760;           // the third-placed teams
constexpr int kTimeZone = 810;         // choosing the reference time zone
constexpr int kTimeConverter = 820;    // converting a time between two places
constexpr int kClock = 830;            // the world clock of the venues
constexpr int kTeams = 910;            // the teams dialog

// The portrait of a team (1..24, in the tournament's team order), opened by
// "&Info" of the teams dialog.
constexpr int TeamTopic(int team) {
    return 400 + team;
}

// Every context above, for checks against the help file.
constexpr std::array<int, 27> kFixedContexts = {
    kFileMenu,       kMatchMenu,       kGroupMenu,      kClockMenu,     kTeamMenu, kHelpIndex,
    kHelpKeyboard,   kHelpCommands,    kHelpProcedures, kHelpUsing,     kAbout,    kMatchLists,
    kMatchInfo,      kTeamMatches,     kFinalRounds,    kGroupOverview, kGroup,    kAnalysis,
    kAnalysisTables, kAnalysisExample, kGroupLots,      kThirdLots,     kThirds,   kTimeZone,
    kTimeConverter,  kClock,           kTeams,
};

constexpr std::array<int, kFixedContexts.size() + 24> MakeAllContexts() {
    std::array<int, kFixedContexts.size() + 24> all{};
    for (std::size_t i = 0; i < kFixedContexts.size(); ++i) all[i] = kFixedContexts[i];
    for (int team = 1; team <= 24; ++team) all[kFixedContexts.size() + team - 1] = TeamTopic(team);
    return all;
}
constexpr auto kAllContexts = MakeAllContexts();

}  // namespace resources::help
