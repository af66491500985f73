/*
 * Takes the user through the ties of one group, place by place. Each refresh reads the standings,
 * shows the table and offers the teams of the topmost contested place; storing a choice changes
 * the tournament and refreshes again, until no contested place is left. Finish and cancel meet in
 * one closing step, which decides from three flags whether to close, refuse or undo: whether
 * something was drawn, whether the draw is complete, and which way out was taken.
 */
#include "views/group_lots_dialog.h"

#include <string>

#include "resources/help_contexts.h"
#include "resources/resources.h"
#include "resources/string_ids.h"
#include "views/colors.h"
#include "views/rows.h"

namespace views {

using platform::kIdCancel;
using platform::kIdOk;
using platform::kIdYes;
using resources::LoadString;

namespace {

namespace id = resources::ids::wmuu10;

namespace strings = resources::strings;

// Places from 1 to 3 can be contested; a tie for the last place decides nothing.
constexpr int kLastContestedPlace = 3;

}  // namespace

// --- construction -------------------------------------------------------------------

GroupLotsDialog::GroupLotsDialog(platform::Window& parent, Session& session, int group)
    : Dialog(parent, id::kName), session_(session), group_(group) {
    // Draw and a double click on a candidate lead to the same step, and so do finish and cancel,
    // which differ only in the flag CmFinish sets.
    OnCommand(id::kDraw, &GroupLotsDialog::CmDraw);
    OnNotify(id::kTable, &GroupLotsDialog::OnTable);
    OnNotify(id::kCandidates, &GroupLotsDialog::OnCandidates);
    OnHelpButton(id::kHelp, session_.helpFile, resources::help::kGroupLots);
    OnCommand(id::kFinish, &GroupLotsDialog::CmFinish);
    OnCommand(id::kAnnul, &GroupLotsDialog::CmAnnul);
    OnCommand(id::kCancel, &GroupLotsDialog::CmCancel);
}

void GroupLotsDialog::SetupWindow() {
    Refresh();
}

// --- the table, the contested place and its candidates ----------------------------------

void GroupLotsDialog::Refresh() {
    platform::WindowHost& host = Host();
    const model::Tournament& t = session_.tournament;
    const int g = Group();
    const char letter = model::GroupLetter(g);
    // Emptied first, as rows are only ever added below. When no place is contested the candidates
    // list stays empty.
    host.ResetContent(id::kCandidates);
    host.ResetContent(id::kTable);
    host.SetText(id::kTableTitle,
                 std::string(LoadString(strings::kGroupLotsTableTitle)) + ' ' + letter + ' ');

    const RowBuilder rows(session_);
    for (int position = 0; position < 4; ++position) {
        const Row row = rows.ShortTableRow(position, g);
        host.SetTabStops(id::kTable, row.Stops());
        host.AddString(id::kTable, row.text);
    }

    // The first place, from the top, that two or more teams share.
    candidates_ = {};
    // Cleared on each run because the loop condition tests it: a value left from the previous
    // place would skip the search.
    lotsNeeded_ = false;
    // Stops at the first place with candidates. If places 1, 2, 2 and 4 are held, place 1 yields
    // no candidates, place 2 yields two teams, and the loop ends with contestedPlace_ at 2.
    for (int place = 1; place <= kLastContestedPlace && !lotsNeeded_; ++place) {
        candidates_ = t.Standings().TeamsAtPlace(place, g);
        if (!candidates_.empty()) {
            lotsNeeded_ = true;
            contestedPlace_ = place;
        }
    }
    if (!lotsNeeded_) {
        // Set here and cleared only by CmAnnul. It is what allows CmFinish to close after a draw.
        completed_ = true;
        contestedPlace_ = 0;
        host.SetText(id::kContestLine, LoadString(strings::kGroupLotsFinished));
        host.SetText(id::kChoiceLabel, "");
        return;
    }
    // Added in the order of candidates_, since ChoiceStep uses the selected row as an index into
    // it.
    for (int team : candidates_) host.AddString(id::kCandidates, t.Schedule().TeamAt(team).name);
    host.SetCurSel(id::kCandidates, 0);
    constexpr int kCountTexts[] = {strings::kGroupLotsTwoCandidates,
                                   strings::kGroupLotsThreeCandidates,
                                   strings::kGroupLotsFourCandidates};
    // Relies on a non-empty candidate list holding two to four teams: two give index 0, three
    // index 1, four index 2.
    const int count = kCountTexts[candidates_.size() - 2];
    host.SetText(id::kContestLine, std::string(LoadString(strings::kGroupLotsInGroup)) + ' ' +
                                       letter + ' ' + std::string(LoadString(count)) + ' ' +
                                       std::to_string(contestedPlace_));
    host.SetText(id::kChoiceLabel, std::string(LoadString(strings::kGroupLotsYourChoice)) + " :");
}

// --- the choice -------------------------------------------------------------------------

void GroupLotsDialog::ChoiceStep() {
    // With nothing contested there is no candidate to store, so the user is told the ranking is
    // unambiguous and nothing changes.
    if (!lotsNeeded_) {
        Sys().MessageBox(this, LoadString(strings::kGroupLotsUnambiguous),
                         LoadString(strings::kCaptionGroupLotsDraw), platform::kMbOk);
        return;
    }
    const int chosen = Host().CurSel(id::kCandidates);
    if (chosen < 0 || chosen >= candidates_.size()) return;
    const int team = candidates_[chosen];
    // The question names team and place, because the choice goes into the tournament at once when
    // it is confirmed.
    const std::string question = std::string(session_.tournament.Schedule().TeamAt(team).name) +
                                 ' ' + std::string(LoadString(strings::kGroupLotsTakesPlace)) +
                                 ' ' + std::to_string(contestedPlace_) + '.';
    if (Sys().MessageBox(this, question, LoadString(strings::kGroupLotsYourChoice),
                         platform::kMbOkCancel) != kIdOk) {
        return;
    }
    // From now on closing has something to undo or to complete; ClosingStep asks no question while
    // this is false.
    drawn_ = true;
    session_.tournament.DrawLotPlace(team, contestedPlace_);
    // Searches again from place 1 with the new lot counted, so the next tie, if one remains, is
    // offered at once.
    Refresh();
}

// --- the ways out -------------------------------------------------------------------------

// "&Abbrechen" undoes what was drawn; "&Beenden" leaves no draw half done.
void GroupLotsDialog::ClosingStep() {
    // Cancelling after a draw asks first and then clears the group's lots; finishing is refused
    // while a place is still contested. If nothing was drawn, either way closes without a
    // question.
    bool close = true;
    if (!closingByFinish_) {
        if (drawn_) {
            close = Sys().MessageBox(this, LoadString(strings::kGroupLotsCancel),
                                     LoadString(strings::kCaptionGroupLotsCancel),
                                     platform::kMbOkCancel) == kIdOk;
            if (close) session_.tournament.ClearGroupLots(Group());
        }
    } else if (drawn_ && !completed_) {
        Sys().MessageBox(this, LoadString(strings::kGroupLotsUnfinished),
                         LoadString(strings::kCaptionGroupLotsFinish), platform::kMbOk);
        close = false;
    }
    // Comes after a possible ClearGroupLots, so the tournament is worked out from the lots as they
    // now stand. It also runs when the dialog stays open.
    if (drawn_) session_.tournament.RefreshAfterGroupChange(Group());
    // Has to be reset when finishing was refused; otherwise a later cancel would be taken for a
    // finish and would not offer to undo the draw.
    closingByFinish_ = false;
    // Both ways out end with the same code; the opener does not look at it and refreshes in any
    // case.
    if (close) EndDialog(kIdCancel);
}

// --- handlers -------------------------------------------------------------------------

// Id 1 is the dialog's OK identifier: Enter stores the selected candidate.
void GroupLotsDialog::CmDraw() {
    ChoiceStep();
}

void GroupLotsDialog::OnCandidates(int code) {
    if (code == platform::kListDblClick) ChoiceStep();
}

// The table shows; it cannot be selected.
void GroupLotsDialog::OnTable(int code) {
    (void)code;
    Host().SetCurSel(id::kTable, -1);
}

void GroupLotsDialog::CmAnnul() {
    if (Sys().MessageBox(this, LoadString(strings::kGroupLotsAnnul),
                         LoadString(strings::kCaptionGroupLotsAnnul),
                         platform::kMbYesNo) != kIdYes) {
        return;
    }
    // The flags go back to their state at opening. completed_ must be cleared here since Refresh
    // only ever sets it, and with drawn_ false a cancel right afterwards closes without asking.
    lotsNeeded_ = drawn_ = closingByFinish_ = completed_ = false;
    session_.tournament.ClearGroupLots(Group());
    Refresh();
}

void GroupLotsDialog::CmFinish() {
    // Must be set before the call, as ClosingStep tells the two ways out apart by it alone.
    closingByFinish_ = true;
    ClosingStep();
}

void GroupLotsDialog::CmCancel() {
    ClosingStep();
}

// --- colours --------------------------------------------------------------------------

platform::ControlColors GroupLotsDialog::OnCtlColor(platform::ControlKind kind, int id) {
    (void)id;
    return GroupDialogColors(kind);
}

}  // namespace views
