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
#include "resources/help_contexts.h"
#include "views/session.h"

namespace views {

// Which matches a list shows.
enum class ListedMatches {
    Range,              // firstMatch..lastMatch, fixed
    OverviewTeamGroup,  // the three group matches of session.overviewTeam
    ShownTeam,          // every match of the team dialog's shown team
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
    int firstMatch;  // with ListedMatches::Range
    int lastMatch;
    InitialSelection selection;
    TopRow topRow;
    bool hideWhileFilling;  // the list box is hidden while it is cleared and filled
    int kickoffNoteId;      // static that refers the kickoffs of 37 and 38 to help; 0: none
    int zoneLineId;         // static that names the reference time zone
    int printId;            // 0: no print button
    int printTitle;         // string id of the printout's title
    int printKind;
    int helpId;
    int helpContext;
};

namespace lists {

// clang-format off
inline constexpr MatchListKind kAll{
    "WMUU02_SPIELE_ALLE", 1201, ListedMatches::Range, 1, 52,
    InitialSelection::OnceAtSetup, TopRow::TwoAbove, true,
    1221, 1222, 1301, 70, 100, 1211, resources::help::kMatchLists};
inline constexpr MatchListKind kGroupMatches{
    "WMUU08_SPIELE_GRUPPEN", 1801, ListedMatches::Range, 1, 36,
    InitialSelection::OnceAtSetup, TopRow::TwoAbove, true,
    0, 1821, 1301, 71, 101, 1811, resources::help::kMatchLists};
inline constexpr MatchListKind kRoundOf16{
    "WMUU07_SPIELE_ACHTELFINALE", 1701, ListedMatches::Range, 37, 44,
    InitialSelection::EveryFill, TopRow::TwoAbove, false,
    1721, 1722, 1731, 72, 102, 1711, resources::help::kMatchLists};
inline constexpr MatchListKind kQuarterFinals{
    "WMUU22_SPIELE_VIERTELFINALE", 2201, ListedMatches::Range, 45, 48,
    InitialSelection::EveryFill, TopRow::TwoAbove, false,
    0, 2221, 1301, 69, 103, 998, resources::help::kMatchLists};
inline constexpr MatchListKind kSemiFinals{
    "WMUU23_SPIELE_HALBFINALE", 2301, ListedMatches::Range, 49, 50,
    InitialSelection::EveryFill, TopRow::TwoAbove, false,
    0, 2321, 1301, 68, 104, 998, resources::help::kMatchLists};
inline constexpr MatchListKind kFinals{
    "WMUU24_SPIELE_FINALE", 2401, ListedMatches::Range, 51, 52,
    InitialSelection::EveryFill, TopRow::TwoAbove, false,
    0, 2421, 1301, 67, 105, 998, resources::help::kMatchLists};
inline constexpr MatchListKind kTeamMatches{
    "WMUU25_SPIELE_EINES_LANDES", 2501, ListedMatches::ShownTeam, 0, 0,
    InitialSelection::EveryFill, TopRow::TwoAbove, false,
    0, 2521, 0, 0, 0, 998, resources::help::kTeamMatches};
// Opened from the groups overview, which sets session.overviewTeam first.
inline constexpr MatchListKind kTeamGroupMatches{
    "WMUU06_SPIELE_EINER_GRUPPE_EINES_LANDES", 1601, ListedMatches::OverviewTeamGroup, 0, 0,
    InitialSelection::EveryFill, TopRow::Selected, true,
    0, 1621, 0, 0, 0, 1611, resources::help::kMatchLists};
// clang-format on

}  // namespace lists

// The row to show at the top of a list whose row `selected` is selected.
int TopRowFor(TopRow rule, int selected);

class MatchListDialog : public platform::Dialog {
  public:
    MatchListDialog(platform::Window& parent, Session& session, const MatchListKind& kind);

    void SetupWindow() override;
    platform::ControlColors OnCtlColor(platform::ControlKind kind, int id) override;

    const MatchListKind& Kind() const { return kind_; }
    // The match of the selected row; 0 when no row is selected.
    int SelectedMatch() const;

  protected:
    // The match information dialog on session.currentMatch.
    virtual void OpenMatch();
    // The matches the list shows now.
    virtual model::MatchList CurrentMatches() const { return matches_; }
    // Puts the matches into the shared list, adds their rows and selects one.
    void FillList();
    void SetZoneLines();
    // Opens the selected match, then rebuilds the list.
    void EditSelected();
    // Selection changed and double click of the match list.
    void OnMatchList(int code);

    Session& session_;
    const MatchListKind& kind_;
    model::MatchList matches_;

  private:
    void CmEdit();  // 1
    void CmHelp();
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

    int ShownTeam() const { return shownTeam_; }
    int SelectedTeam() const { return selectedTeam_; }

  private:
    model::MatchList CurrentMatches() const override;
    void OnTeamList(int code);  // 2502

    int shownTeam_;
    int selectedTeam_;
};

}  // namespace views
