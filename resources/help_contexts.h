#pragma once
// Every help context number the program opens. Code names help contexts only
// through these constants, so that a test can check that wm.hlp has a topic
// for each of them. The list below makes both the constants and the array
// the help file is checked against.

#include <array>
#include <cstddef>

namespace resources::help {

// X(name, number). Help mode on the menu: the command's menu opens its topic;
// then the help buttons of the dialogs.
#define TW_HELP_CONTEXTS(X)                                                      \
    X(kFileMenu, 500)        /* the file menu and its commands */                \
    X(kMatchMenu, 600)       /* the match menu and its lists */                  \
    X(kGroupMenu, 700)       /* the group menu */                                \
    X(kClockMenu, 800)       /* the clock menu */                                \
    X(kTeamMenu, 900)        /* the team menu */                                 \
    X(kHelpIndex, 1901)      /* the help menu's index */                         \
    X(kHelpKeyboard, 1902)   /* the help menu's keyboard topic */                \
    X(kHelpCommands, 1903)   /* the help menu's commands topic */                \
    X(kHelpProcedures, 1904) /* the help menu's procedures topic */              \
    X(kHelpUsing, 1905)      /* using help */                                    \
    X(kAbout, 1999)          /* the About box */                                 \
    X(kMatchLists, 610)      /* the lists of matches of a round or of all */     \
    X(kMatchInfo, 620)       /* match information and result entry */            \
    X(kTeamMatches, 630)     /* all matches of one team */                       \
    X(kFinalRounds, 640)     /* the bracket of the final rounds */               \
    X(kGroupOverview, 710)   /* all six groups */                                \
    X(kGroup, 720)           /* one group with its table */                      \
    X(kAnalysis, 730)        /* analysis of a group: places and status */        \
    X(kAnalysisTables, 732)  /* the possible final tables */                     \
    X(kAnalysisExample, 734) /* one possible final table with example results */ \
    X(kGroupLots, 740)       /* lots within a group */                           \
    X(kThirdLots, 745)       /* lots among the third-placed teams */             \
    X(kThirds, 760)          /* the third-placed teams */                        \
    X(kWhoGoesThrough, 770)  /* who goes through, across the groups */           \
    X(kTimeZone, 810)        /* choosing the reference time zone */              \
    X(kTimeConverter, 820)   /* converting a time between two places */          \
    X(kClock, 830)           /* the world clock of the venues */                 \
    X(kTeams, 910)           /* the teams dialog */

#define TW_HELP_CONSTANT(name, number) constexpr int name = number;
TW_HELP_CONTEXTS(TW_HELP_CONSTANT)
#undef TW_HELP_CONSTANT

// The portrait of a team (1..24, in the tournament's team order), opened by
// the teams dialog's info button.
constexpr int TeamTopic(int team) {
    return 400 + team;
}

// Every context of the list, for checks against the help file.
#define TW_HELP_NUMBER(name, number) number,
constexpr std::array kFixedContexts = {TW_HELP_CONTEXTS(TW_HELP_NUMBER)};
#undef TW_HELP_NUMBER

constexpr std::array<int, kFixedContexts.size() + 24> MakeAllContexts() {
    std::array<int, kFixedContexts.size() + 24> all{};
    for (std::size_t i = 0; i < kFixedContexts.size(); ++i) all[i] = kFixedContexts[i];
    for (int team = 1; team <= 24; ++team) all[kFixedContexts.size() + team - 1] = TeamTopic(team);
    return all;
}
constexpr auto kAllContexts = MakeAllContexts();

}  // namespace resources::help
