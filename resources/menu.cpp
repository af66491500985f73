// MENU 100, the menu bar of the main window. The commands without an item
// (Layout, PrinterSetup, the team commands after Teams, HelpKeyboard to
// HelpProcedures) are still answered by the main window.

#include "resources/command_ids.h"
#include "resources/resources.h"

namespace resources {
namespace {

using namespace commands;

// Empty text is what IsSeparator tests, so the defaults of MenuItem already make a separator, with
// command 0 and no popup.
constexpr MenuItem kSeparator{};

constexpr MenuItem kDatei[] = {
    {"&Neu", kNew},
    {"&Öffnen...", kOpen},
    {"&Speichern", kSave},
    {"Speichern &unter...", kSaveAs},
    kSeparator,
    {"&Handbuch", kManual},
    kSeparator,
    {"&Beenden", kExit},
};

// The & may stand inside a word because the letters of one popup must differ: "Alle" has A, so
// "Achtelfinale" takes c.
constexpr MenuItem kSpiele[] = {
    {"&Alle", kAllMatches},
    kSeparator,
    {"&einer Mannschaft", kTeamMatches},
    kSeparator,
    {"&Gruppenspiele", kGroupMatches},
    kSeparator,
    {"Final&runden", kFinalRounds},
    kSeparator,
    {"A&chtelfinale", kRoundOf16},
    {"V&iertelfinale", kQuarterFinals},
    {"&Halbfinale", kSemiFinals},
    {"&Finale, Spiel um Platz 3", kFinals},
};

constexpr MenuItem kGruppen[] = {
    {"&Übersicht", kGroupOverview},
    kSeparator,
    {"Gruppe &A", kGroupA},
    {"Gruppe &B", kGroupB},
    {"Gruppe &C", kGroupC},
    {"Gruppe &D", kGroupD},
    {"Gruppe &E", kGroupE},
    {"Gruppe &F", kGroupF},
    kSeparator,
    {"&Gruppendritte", kThirds},
    {"&Wer kommt weiter?", kWhoGoesThrough},
};

constexpr MenuItem kUhr[] = {
    {"&Anzeigen", kClock},
    {"&Zeitzone einstellen", kTimeZone},
    {"&Umrechnen", kTimeConverter},
};

// The key name after the tab is only shown; the main window's OnKeyDown is what makes F1 open the
// index.
constexpr MenuItem kHilfe[] = {
    {"Inde&x\tF1", kHelpIndex},
    {"&Hilfe verwenden", kHelpUsing},
    kSeparator,
    {"&Info über...", kAbout},
};

// An entry with a popup carries command 0. "Mannschaften" has no popup and sends kTeams directly.
constexpr MenuItem kMenu100[] = {
    {"&Datei", 0, kDatei},     {"&Spiele", 0, kSpiele}, {"&Gruppen", 0, kGruppen},
    {"&Mannschaften", kTeams}, {"&Uhr", 0, kUhr},       {"&Hilfe", 0, kHilfe},
};

}  // namespace

// The span views constant arrays, so it stays valid for the whole run. Any other number gives an
// empty span.
std::span<const MenuItem> LoadMenu(int id) {
    if (id == kMainMenu) return kMenu100;
    return {};
}

}  // namespace resources
