#pragma once
// The numbers of the main window's commands, named once for the menu bar and
// the main window's command table. The numbers are what a chosen menu item
// sends, so they never change; commands without a menu item are still
// answered when their number arrives.

namespace resources {

// MENU 100, the menu bar of the main window.
inline constexpr int kMainMenu = 100;

namespace commands {

// "&Datei"
inline constexpr int kNew = 101;
inline constexpr int kOpen = 102;
inline constexpr int kSave = 103;
inline constexpr int kSaveAs = 104;
inline constexpr int kManual = 105;
inline constexpr int kLayout = 106;        // no menu item
inline constexpr int kPrinterSetup = 107;  // no menu item
inline constexpr int kExit = 108;

// "&Spiele"
inline constexpr int kAllMatches = 201;
inline constexpr int kTeamMatches = 202;
inline constexpr int kGroupMatches = 203;
inline constexpr int kRoundOf16 = 204;
inline constexpr int kQuarterFinals = 205;
inline constexpr int kSemiFinals = 206;
inline constexpr int kFinals = 207;  // the final and the match for third place
inline constexpr int kFinalRounds = 208;

// "&Gruppen": the overview, then one command per group A..F, whose group is
// the command minus kGroupOverview.
inline constexpr int kGroupOverview = 221;
inline constexpr int kGroupA = 222;
inline constexpr int kGroupB = 223;
inline constexpr int kGroupC = 224;
inline constexpr int kGroupD = 225;
inline constexpr int kGroupE = 226;
inline constexpr int kGroupF = 227;
inline constexpr int kThirds = 228;
inline constexpr int kWhoGoesThrough = 229;

// "&Uhr"
inline constexpr int kClock = 231;
inline constexpr int kTimeZone = 232;
inline constexpr int kTimeConverter = 233;

// "&Mannschaften" and the team commands without a menu item.
inline constexpr int kTeams = 241;
inline constexpr int kPlayers = 242;
inline constexpr int kCoaches = 243;
inline constexpr int kReferees = 244;
inline constexpr int kSquads = 245;

// "&Hilfe"
inline constexpr int kHelpIndex = 901;
inline constexpr int kHelpKeyboard = 902;    // no menu item
inline constexpr int kHelpCommands = 903;    // no menu item
inline constexpr int kHelpProcedures = 904;  // no menu item
inline constexpr int kHelpUsing = 905;
inline constexpr int kAbout = 999;

}  // namespace commands
}  // namespace resources
