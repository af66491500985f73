#pragma once
// The lists of matches: all matches, the group matches, each knockout round,
// one team's matches and one team's group matches. They differ only in data
// (MatchListKind); MatchListDialog gives them one behaviour: fill the list,
// select a match, open the match information dialog on it and rebuild the list
// afterwards, whatever that dialog changed. The most important method is
// FillList, which every opening and every return from the match information
// dialog goes through.

#include <string_view>

#include "model/tournament.h"
#include "platform/canvas.h"
#include "platform/window.h"
#include "resources/dialogs/wmuu02_spiele_alle.h"
#include "resources/dialogs/wmuu06_spiele_einer_gruppe_eines_landes.h"
#include "resources/dialogs/wmuu07_spiele_achtelfinale.h"
#include "resources/dialogs/wmuu08_spiele_gruppen.h"
#include "resources/dialogs/wmuu22_spiele_viertelfinale.h"
#include "resources/dialogs/wmuu23_spiele_halbfinale.h"
#include "resources/dialogs/wmuu24_spiele_finale.h"
#include "resources/dialogs/wmuu25_spiele_eines_landes.h"
#include "resources/help_contexts.h"
#include "resources/string_ids.h"
#include "views/printouts_interface.h"
#include "views/session.h"

namespace views {

// Which matches a list shows.
enum class ListedMatches {
    Range,      // firstMatch..lastMatch, fixed
    Given,      // the matches the opener passes, fixed
    ShownTeam,  // every match of the team dialog's shown team
};

// Where the selection goes when the list is filled.
enum class InitialSelection {
    OnceAtSetup,  // the first open match when the dialog opens, later the match just edited
    EveryFill,    // the first open match, every time
};

// Which row becomes the top row of the list.
enum class TopRow {
    TwoAbove,  // two rows above the selected one stay visible
    Selected,
};

struct MatchListKind {
    std::string_view resource;
    int listId;
    ListedMatches matches;
    int firstMatch = 0;  // with ListedMatches::Range
    int lastMatch = 0;
    InitialSelection selection;
    TopRow topRow;
    bool hideWhileFilling;    // the list box is hidden while it is cleared and filled
    int kickoffNoteId = 0;    // static that refers the kickoffs of 37 and 38 to help; 0: none
    int zoneLineId;           // static that names the reference time zone
    int printId = 0;          // 0: no print button
    int printTitle = 0;       // string id of the printout's title
    PrintedList printKind{};  // read only with a print button
    int helpId;
    int helpContext;
};

namespace lists {

inline constexpr MatchListKind kAll{
    .resource = resources::ids::wmuu02::kName,
    .listId = resources::ids::wmuu02::kMatches,
    .matches = ListedMatches::Range,
    .firstMatch = 1,
    .lastMatch = model::kMatchCount,
    .selection = InitialSelection::OnceAtSetup,
    .topRow = TopRow::TwoAbove,
    .hideWhileFilling = true,
    .kickoffNoteId = resources::ids::wmuu02::kKickoffNote,
    .zoneLineId = resources::ids::wmuu02::kZoneLine,
    .printId = resources::ids::wmuu02::kPrint,
    .printTitle = resources::strings::kPrintAllMatches,
    .printKind = PrintedList::AllMatches,
    .helpId = resources::ids::wmuu02::kHelp,
    .helpContext = resources::help::kMatchLists,
};
inline constexpr MatchListKind kGroupMatches{
    .resource = resources::ids::wmuu08::kName,
    .listId = resources::ids::wmuu08::kMatches,
    .matches = ListedMatches::Range,
    .firstMatch = 1,
    .lastMatch = 36,
    .selection = InitialSelection::OnceAtSetup,
    .topRow = TopRow::TwoAbove,
    .hideWhileFilling = true,
    .zoneLineId = resources::ids::wmuu08::kZoneLine,
    .printId = resources::ids::wmuu08::kPrint,
    .printTitle = resources::strings::kPrintGroupMatches,
    .printKind = PrintedList::GroupMatches,
    .helpId = resources::ids::wmuu08::kHelp,
    .helpContext = resources::help::kMatchLists,
};
inline constexpr MatchListKind kRoundOf16{
    .resource = resources::ids::wmuu07::kName,
    .listId = resources::ids::wmuu07::kMatches,
    .matches = ListedMatches::Range,
    .firstMatch = model::MatchesOf(model::Round::RoundOf16).first,
    .lastMatch = model::MatchesOf(model::Round::RoundOf16).last,
    .selection = InitialSelection::EveryFill,
    .topRow = TopRow::TwoAbove,
    .hideWhileFilling = false,
    .kickoffNoteId = resources::ids::wmuu07::kKickoffNote,
    .zoneLineId = resources::ids::wmuu07::kZoneLine,
    .printId = resources::ids::wmuu07::kPrint,
    .printTitle = resources::strings::kPrintRoundOf16,
    .printKind = PrintedList::RoundOf16,
    .helpId = resources::ids::wmuu07::kHelp,
    .helpContext = resources::help::kMatchLists,
};
inline constexpr MatchListKind kQuarterFinals{
    .resource = resources::ids::wmuu22::kName,
    .listId = resources::ids::wmuu22::kMatches,
    .matches = ListedMatches::Range,
    .firstMatch = model::MatchesOf(model::Round::QuarterFinal).first,
    .lastMatch = model::MatchesOf(model::Round::QuarterFinal).last,
    .selection = InitialSelection::EveryFill,
    .topRow = TopRow::TwoAbove,
    .hideWhileFilling = false,
    .zoneLineId = resources::ids::wmuu22::kZoneLine,
    .printId = resources::ids::wmuu22::kPrint,
    .printTitle = resources::strings::kPrintQuarterFinals,
    .printKind = PrintedList::QuarterFinals,
    .helpId = resources::ids::wmuu22::kHelp,
    .helpContext = resources::help::kMatchLists,
};
inline constexpr MatchListKind kSemiFinals{
    .resource = resources::ids::wmuu23::kName,
    .listId = resources::ids::wmuu23::kMatches,
    .matches = ListedMatches::Range,
    .firstMatch = model::MatchesOf(model::Round::SemiFinal).first,
    .lastMatch = model::MatchesOf(model::Round::SemiFinal).last,
    .selection = InitialSelection::EveryFill,
    .topRow = TopRow::TwoAbove,
    .hideWhileFilling = false,
    .zoneLineId = resources::ids::wmuu23::kZoneLine,
    .printId = resources::ids::wmuu23::kPrint,
    .printTitle = resources::strings::kPrintSemiFinals,
    .printKind = PrintedList::SemiFinals,
    .helpId = resources::ids::wmuu23::kHelp,
    .helpContext = resources::help::kMatchLists,
};
inline constexpr MatchListKind kFinals{
    .resource = resources::ids::wmuu24::kName,
    .listId = resources::ids::wmuu24::kMatches,
    .matches = ListedMatches::Range,
    .firstMatch = model::MatchesOf(model::Round::ThirdPlace).first,
    .lastMatch = model::MatchesOf(model::Round::Final).last,
    .selection = InitialSelection::EveryFill,
    .topRow = TopRow::TwoAbove,
    .hideWhileFilling = false,
    .zoneLineId = resources::ids::wmuu24::kZoneLine,
    .printId = resources::ids::wmuu24::kPrint,
    .printTitle = resources::strings::kPrintFinals,
    .printKind = PrintedList::Finals,
    .helpId = resources::ids::wmuu24::kHelp,
    .helpContext = resources::help::kMatchLists,
};
inline constexpr MatchListKind kTeamMatches{
    .resource = resources::ids::wmuu25::kName,
    .listId = resources::ids::wmuu25::kMatches,
    .matches = ListedMatches::ShownTeam,
    .selection = InitialSelection::EveryFill,
    .topRow = TopRow::TwoAbove,
    .hideWhileFilling = false,
    .zoneLineId = resources::ids::wmuu25::kZoneLine,
    .helpId = resources::ids::wmuu25::kHelp,
    .helpContext = resources::help::kTeamMatches,
};
// Opened from the groups overview with the three group matches of one team.
inline constexpr MatchListKind kTeamGroupMatches{
    .resource = resources::ids::wmuu06::kName,
    .listId = resources::ids::wmuu06::kMatches,
    .matches = ListedMatches::Given,
    .selection = InitialSelection::EveryFill,
    .topRow = TopRow::Selected,
    .hideWhileFilling = true,
    .zoneLineId = resources::ids::wmuu06::kZoneLine,
    .helpId = resources::ids::wmuu06::kHelp,
    .helpContext = resources::help::kMatchLists,
};

}  // namespace lists

// The row to show at the top of a list whose row `selected` is selected.
int TopRowFor(TopRow rule, int selected);

class MatchListDialog : public platform::Dialog {
  public:
    // given: the matches of a ListedMatches::Given kind; the other kinds find their own.
    MatchListDialog(platform::Window& parent, Session& session, const MatchListKind& kind,
                    const model::MatchList& given = {});

    void SetupWindow() override;
    platform::ControlColors OnCtlColor(platform::ControlKind kind, int id) override;

    const MatchListKind& Kind() const { return kind_; }
    // The matches the list shows, in list order: a row's index is its position here.
    const model::MatchList& Matches() const { return matches_; }
    // The match of the selected row; 0 when no row is selected.
    int SelectedMatch() const;
    // The match "&Bearbeiten" opens: the one selected last, or 0.
    int CurrentMatch() const { return currentMatch_; }

  protected:
    // The match information dialog on match.
    virtual void OpenMatch(int match);
    // The matches the list shows now.
    virtual model::MatchList CurrentMatches() const { return matches_; }
    // Takes the current matches, adds their rows and selects one.
    void FillList();
    void SetZoneLines();
    // Opens the selected match, then rebuilds the list.
    void EditSelected();
    // Selection changed and double click of the match list.
    void OnMatchList(int code);

    Session& session_;
    const MatchListKind& kind_;
    model::MatchList matches_;
    int currentMatch_ = 0;

  private:
    void CmEdit();  // 1
    void CmPrint();

    bool filled_ = false;  // the first fill (at setup) is done
};

// All matches of one team, with the team list above them. The team shown last
// becomes session.currentTeam when the dialog goes, so every team view starts
// with it next time.
class TeamMatchesDialog : public MatchListDialog {
  public:
    TeamMatchesDialog(platform::Window& parent, Session& session);
    ~TeamMatchesDialog() override;

    void SetupWindow() override;

  private:
    model::MatchList CurrentMatches() const override;
    void OnTeamList(int code);  // resources::ids::wmuu25::kTeams

    int shownTeam_;
    int selectedTeam_;
};

}  // namespace views
