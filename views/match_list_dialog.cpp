/*
 * Runs the match lists, which differ only in the MatchListKind they are given, and the variant
 * that lists one team's matches beside a list of teams. FillList is the centre: it asks
 * CurrentMatches for the numbers, writes one row for each and chooses the selection. Rows and
 * matches_ therefore correspond by position, and SelectedMatch depends on that. Opening a match
 * ends in another FillList, so the rows show whatever the match dialog changed. currentMatch_
 * carries the user's place from one filling to the next.
 */
#include "views/match_list_dialog.h"

#include <string>

#include "resources/resources.h"
#include "resources/string_ids.h"
#include "views/colors.h"
#include "views/match_info.h"
#include "views/printouts_interface.h"
#include "views/rows.h"

namespace views {
namespace {

namespace strings = resources::strings;

using resources::ids::wmuu25::kTeams;

// A team index from outside the dialog; anything but a team shows none.
int TeamOrNone(int team) {
    // The session's team may be out of range; turning it into 0 keeps it from being used as a row
    // or a team number later.
    return team >= 1 && team <= model::kTeamCount ? team : 0;
}

}  // namespace

// Selected puts the chosen row at the top. The other rule leaves two rows visible above it: row 7
// gives 5, while rows 0 and 1 give 0 instead of a negative index.
int TopRowFor(TopRow rule, int selected) {
    if (rule == TopRow::Selected) return selected;
    return selected >= 2 ? selected - 2 : 0;
}

// --- construction -------------------------------------------------------------------

MatchListDialog::MatchListDialog(platform::Window& parent, Session& session,
                                 const MatchListKind& kind, const model::MatchList& given)
    : Dialog(parent, std::string(kind.resource)), session_(session), kind_(kind) {
    // Both ends of a range belong to it: firstMatch 3 and lastMatch 5 list 3, 4 and 5.
    switch (kind_.matches) {
        case ListedMatches::Range:
            for (int m = kind_.firstMatch; m <= kind_.lastMatch; ++m) matches_.push_back(m);
            break;
        case ListedMatches::Given:
            matches_ = given;
            break;
        case ListedMatches::ShownTeam:
            break;  // filled whenever the team changes
    }

    OnCommand(platform::kIdOk, &MatchListDialog::CmEdit);
    OnNotify(kind_.listId, &MatchListDialog::OnMatchList);
    OnHelpButton(kind_.helpId, session_.helpFile, kind_.helpContext);
    // A printId of 0 marks a list without a print button, so no handler is registered for it.
    if (kind_.printId != 0) OnCommand(kind_.printId, &MatchListDialog::CmPrint);
}

// --- set-up ---------------------------------------------------------------------------

void MatchListDialog::SetupWindow() {
    SetZoneLines();
    FillList();
}

void MatchListDialog::SetZoneLines() {
    const auto& place = session_.tournament.Schedule().PlaceAt(session_.referencePlace);
    Host().SetText(kind_.zoneLineId, std::string(resources::LoadString(strings::kZoneLine)) +
                                         std::string(place.name));
    if (kind_.kickoffNoteId != 0) {
        Host().SetText(kind_.kickoffNoteId, resources::LoadString(strings::kKickoffNote));
    }
}

void MatchListDialog::FillList() {
    platform::WindowHost& host = Host();
    const int list = kind_.listId;
    // Stored before any row is added, since the row index is later used to look up the match in
    // this list.
    matches_ = CurrentMatches();

    if (kind_.hideWhileFilling) host.Show(list, false);
    host.ResetContent(list);
    const RowBuilder rows(session_);
    for (int match : matches_) {
        const Row row = rows.MatchRow(match);
        host.SetTabStops(list, row.Stops());
        host.AddString(list, row.text);
    }

    // Lists that pick once stay on the match just edited; the others move to
    // the first match still without a result.
    int selected = session_.tournament.Schedule().PickInitialMatch(matches_);
    // filled_ is false during the first filling, so even a list that picks once starts with the
    // suggested match. Afterwards it keeps currentMatch_, provided that match is still listed.
    if (kind_.selection == InitialSelection::OnceAtSetup && filled_ &&
        MatchListPosition(matches_, currentMatch_) >= 0) {
        selected = currentMatch_;
    }
    filled_ = true;
    const int row = MatchListPosition(matches_, selected);
    if (row >= 0) {
        // The selection set here sends no notification, yet "&Bearbeiten" must
        // open the row the user sees selected.
        currentMatch_ = selected;
        host.SetCurSel(list, row);
        host.SetTopIndex(list, TopRowFor(kind_.topRow, row));
    }
    if (kind_.hideWhileFilling) host.Show(list, true);
}

int MatchListDialog::SelectedMatch() const {
    // No selection, or a row beyond the list, becomes 0, which callers take as nothing to open.
    const int row = Host().CurSel(kind_.listId);
    if (row < 0 || row >= matches_.size()) return 0;
    return matches_[row];
}

void MatchListDialog::OpenMatch(int match) {
    ShowMatchInfo(*this, session_, match);
}

void MatchListDialog::EditSelected() {
    const int match = SelectedMatch();
    // An empty list has nothing to open.
    if (match == 0) return;
    // Remembered before the dialog opens, because FillList afterwards looks for this match to
    // select it again.
    currentMatch_ = match;
    OpenMatch(match);
    FillList();
}

// --- handlers -------------------------------------------------------------------------

// Id 1 is the dialog's OK identifier, so Enter opens the match as well and the
// list stays open.
void MatchListDialog::CmEdit() {
    EditSelected();
}

void MatchListDialog::OnMatchList(int code) {
    const int match = SelectedMatch();
    // Leaves currentMatch_ untouched while no row is selected.
    if (match == 0) return;
    if (code == platform::kListSelChange) {
        currentMatch_ = match;
    } else if (code == platform::kListDblClick) {
        EditSelected();
    }
}

void MatchListDialog::CmPrint() {
    // Without a print service in the session the button does nothing.
    if (session_.printouts == nullptr) return;
    session_.printouts->PrintMatchList(*this, kind_.printKind, kind_.printTitle,
                                       {matches_.begin(), matches_.end()});
}

// --- colours --------------------------------------------------------------------------

// Green dialog, black labels straight on it, buttons with their own face.
platform::ControlColors MatchListDialog::OnCtlColor(platform::ControlKind kind, int id) {
    (void)id;
    return GreenDialogColors(kind);
}

// --- the dialog for one team ------------------------------------------------------------

TeamMatchesDialog::TeamMatchesDialog(platform::Window& parent, Session& session)
    : MatchListDialog(parent, session, lists::kTeamMatches),
      shownTeam_(TeamOrNone(session.currentTeam)),
      selectedTeam_(shownTeam_) {
    OnNotify(kTeams, &TeamMatchesDialog::OnTeamList);
}

TeamMatchesDialog::~TeamMatchesDialog() {
    // Hands the team shown last back to the session, where the next dialog of this kind starts
    // from it.
    session_.currentTeam = shownTeam_;
}

void TeamMatchesDialog::SetupWindow() {
    SetZoneLines();
    platform::WindowHost& host = Host();
    const RowBuilder rows(session_);
    for (int team = 1; team <= model::kTeamCount; ++team) {
        const Row row = rows.TeamRow(team);
        host.SetTabStops(kTeams, row.Stops());
        host.AddString(kTeams, row.text);
    }
    if (selectedTeam_ > 0) {
        // Teams count from 1 and rows from 0, so team 5 stands in row 4.
        host.SetCurSel(kTeams, selectedTeam_ - 1);
        host.SetTopIndex(kTeams, TopRowFor(TopRow::TwoAbove, selectedTeam_ - 1));
    }
    // With no team chosen yet, the match list stays empty until OnTeamList reports one.
    if (shownTeam_ > 0) FillList();
}

model::MatchList TeamMatchesDialog::CurrentMatches() const {
    return session_.tournament.Schedule().ListTeamMatches(shownTeam_, false);
}

void TeamMatchesDialog::OnTeamList(int code) {
    if (code != platform::kListSelChange) return;
    const int row = Host().CurSel(kTeams);
    if (row < 0) return;
    selectedTeam_ = row + 1;
    if (selectedTeam_ != shownTeam_) {
        // Must be set before FillList, which reaches CurrentMatches and lists the matches of
        // shownTeam_. Selecting the same team again does not rebuild the list.
        shownTeam_ = selectedTeam_;
        FillList();
    }
}

}  // namespace views
