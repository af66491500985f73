/*
 * Shows one group of the tournament and opens the dialogs that change it. The group number selects
 * everything on view: the titles, the two status lines, the table and the match list are each read
 * again from the session's tournament. Handlers that edit, analyse, draw lots or switch group end
 * in the same rebuild, so no row or text is patched by hand. The match list and matches_ run in
 * parallel, and a selected row is turned back into a match by its index. Destroying the dialog has
 * the tournament work out the group's consequences once more.
 */
#include "views/group_dialog.h"

#include <cmath>
#include <string>
#include <vector>

#include "resources/format.h"
#include "resources/help_contexts.h"
#include "resources/resources.h"
#include "resources/string_ids.h"
#include "views/analysis_dialog.h"
#include "views/colors.h"
#include "views/group_lots_dialog.h"
#include "views/match_info.h"
#include "views/printouts_interface.h"
#include "views/rows.h"

namespace views {

using platform::kIdOk;
using resources::LoadString;

namespace {

namespace id = resources::ids::wmuu05;

// The statics whose texts change; their rectangles are repainted after a refresh.
constexpr std::array<int, 4> kTextLines = {id::kMatchesTitle, id::kTableTitle, id::kStatusLine1,
                                           id::kStatusLine2};

namespace strings = resources::strings;

// The leading blank keeps the text off the edge of its static; FillTexts puts the same blank
// before the status lines. The letter is widened to long long for Format's argument list.
std::string Titled(int format, int group) {
    const long long letter = model::GroupLetter(group);
    return ' ' + resources::Format(LoadString(format), {letter});
}

}  // namespace

GroupStatusLines StatusLinesOf(const model::Tournament& t, int group) {
    GroupStatusLines lines;
    // An incomplete group leaves line1 empty here, whatever its ranking looks like so far.
    if (t.Standings().GroupComplete(group)) {
        const model::RankState state = t.Standings().RankStateOf(group);
        if (state == model::RankState::ByLot) {
            // Places already settled by lot are reported as drawn; a computed ranking gets a line
            // just when it still needs lots. A complete group ranked without ties therefore has no
            // lots line.
            lines.line1 = LoadString(strings::kGroupDrawn);
        } else if (state == model::RankState::Computed && t.Standings().GroupNeedsLots(group)) {
            lines.line1 = LoadString(strings::kGroupMustDraw);
        }
    }
    // The third's fate is asked for independently of the lots, so both lines can be filled at
    // once. Any status but these two leaves line2 empty.
    switch (t.Thirds().ShownThirdStatus(group)) {
        case model::Status::Qualified:
            lines.line2 = LoadString(strings::kGroupThirdQualified);
            break;
        case model::Status::Eliminated:
            lines.line2 = LoadString(strings::kGroupThirdEliminated);
            break;
        default:
            break;
    }
    // Example: a complete group without ties whose third has qualified arrives here with an empty
    // line1 and the qualified text in line2; the swap puts that text on the first line. With both
    // empty it changes nothing.
    if (lines.line1.empty()) std::swap(lines.line1, lines.line2);
    return lines;
}

// --- construction -------------------------------------------------------------------

GroupDialog::GroupDialog(platform::Window& parent, Session& session, int group)
    // Whatever opened it, the dialog shows a group.
    : Dialog(parent, id::kName),
      session_(session),
      group_(group >= 1 && group <= model::kGroupCount ? group : 1) {
    // Buttons report through OnCommand without an argument, the two lists through OnNotify with a
    // code that tells a double click from other events.
    OnCommand(id::kEdit, &GroupDialog::CmEdit);
    OnNotify(id::kMatches, &GroupDialog::OnMatchList);
    OnNotify(id::kTable, &GroupDialog::OnTable);
    OnHelpButton(id::kHelp, session_.helpFile, resources::help::kGroup);
    OnCommand(id::kLots, &GroupDialog::CmLots);
    OnCommand(id::kAnalysis, &GroupDialog::CmAnalysis);
    OnCommand(id::kPrevious, &GroupDialog::CmPrevious);
    OnCommand(id::kNext, &GroupDialog::CmNext);
    OnCommand(id::kPrint, &GroupDialog::CmPrint);
}

GroupDialog::~GroupDialog() {
    session_.tournament.RefreshAfterGroupChange(group_);
}

// --- set-up and refresh -------------------------------------------------------------------

void GroupDialog::SetupWindow() {
    // The text lines are the statics' rectangles, scaled as the window is.
    const resources::DialogTemplate* dialog = Template();
    // Pixels per template unit, taken from the width and used for both directions. A client area
    // 600 pixels wide on a template 300 units wide gives 2.0, so a control at x = 10 starts at
    // pixel 20.
    const double unit = static_cast<double>(ClientRect().Width()) / dialog->cx;
    auto scaled = [unit](int units) { return static_cast<int>(std::lround(units * unit)); };
    for (std::size_t i = 0; i < kTextLines.size(); ++i) {
        const resources::ControlTemplate* c = resources::FindControl(*dialog, kTextLines[i]);
        // The far edges are scaled from the sum x + cx, not from two rounded parts, so controls
        // that touch in the template still share an edge after rounding.
        textLineAreas_[i] = {scaled(c->x), scaled(c->y), scaled(c->x + c->cx),
                             scaled(c->y + c->cy)};
    }
    // FillTable has to run before FillMatchList, because it loads matches_, from which the match
    // list is built.
    EmptyLists();
    FillTexts();
    FillTable();
    FillMatchList();
}

// Same order rule as in SetupWindow: the table step reloads matches_ for the current group_ before
// the match list reads it. The selection is not carried over but picked anew. The text areas are
// invalidated last, once the new texts are in place.
void GroupDialog::Refresh() {
    EmptyLists();
    FillTable();
    FillMatchList();
    FillTexts();
    InvalidateTextLines();
}

// Both lists are emptied before either is filled, since the fill methods only add rows; without
// this each refresh would append a second copy.
void GroupDialog::EmptyLists() {
    Host().ResetContent(id::kTable);
    Host().ResetContent(id::kMatches);
}

void GroupDialog::FillTexts() {
    platform::WindowHost& host = Host();
    const int g = group_;
    host.SetText(id::kMatchesTitle, Titled(strings::kGroupMatchesTitle, g));
    host.SetText(id::kTableTitle, Titled(strings::kGroupTableTitle, g));
    const GroupStatusLines lines = StatusLinesOf(session_.tournament, g);
    host.SetText(id::kStatusLine1, ' ' + lines.line1);
    host.SetText(id::kStatusLine2, ' ' + lines.line2);
}

// The sorted list puts the rows in order of place, level places by team name.
void GroupDialog::FillTable() {
    platform::WindowHost& host = Host();
    const int g = group_;
    // Loaded here for the match list, EditSelected and CmPrint as well, so a change of group_
    // reaches them only after this method has run.
    matches_ = session_.tournament.Schedule().ListGroupMatches(g, false);
    const RowBuilder rows(session_);
    for (int position = 0; position < 4; ++position) {
        const Row row = rows.TableRow(position, g);
        host.SetTabStops(id::kTable, row.Stops());
        host.AddString(id::kTable, row.text);
    }
}

// Rows begin with the match number, so the sorted list keeps the order of
// matches_ and a row's position is its index there.
void GroupDialog::FillMatchList() {
    platform::WindowHost& host = Host();
    const RowBuilder rows(session_);
    for (int match : matches_) {
        const Row row = rows.MatchRow(match);
        host.SetTabStops(id::kMatches, row.Stops());
        host.AddString(id::kMatches, row.text);
    }
    // The schedule proposes a match and the position turns it into a row. A negative position
    // means it is not among these matches, and the list then stays without a selection.
    const int selected = session_.tournament.Schedule().PickInitialMatch(matches_);
    const int position = MatchListPosition(matches_, selected);
    if (position >= 0) {
        host.SetCurSel(id::kMatches, position);
        host.SetTopIndex(id::kMatches, position);
    }
}

void GroupDialog::InvalidateTextLines() {
    for (const platform::Rect& area : textLineAreas_) Host().Invalidate(&area, true);
}

// --- opening the others ---------------------------------------------------------------

void GroupDialog::OpenMatch(int match) {
    ShowMatchInfo(*this, session_, match);
}

// Execute returns when the lots dialog has closed, so the refresh in CmLots already sees its
// outcome.
void GroupDialog::OpenLots(int group) {
    GroupLotsDialog dialog(*this, session_, group);
    dialog.Execute();
}

void GroupDialog::EditSelected() {
    const int position = Host().CurSel(id::kMatches);
    // Without a selection the position is negative and nothing opens, which also covers Enter on a
    // list with no row chosen.
    if (position < 0 || position >= matches_.size()) return;
    OpenMatch(matches_[position]);
    Refresh();
}

// Asks up to two questions, and one refusal is enough to stop. First comes the loss of lots
// already drawn among the thirds, then the risk to knockout results. With neither present it
// returns true without asking.
bool GroupDialog::ConfirmLots() {
    auto confirmed = [this](int text) {
        return Sys().MessageBox(this, LoadString(text), LoadString(strings::kCaptionGroupLots),
                                platform::kMbOkCancel) == kIdOk;
    };
    if (session_.tournament.Thirds().AnyThirdLot() && !confirmed(strings::kThirdLotsDeleted))
        return false;
    const model::MatchRange roundOf16 = model::MatchesOf(model::Round::RoundOf16);
    for (int m = roundOf16.first; m <= roundOf16.last; ++m) {
        // The first round of 16 match with a result decides: the question is put once and its
        // answer returned, however many further matches have results.
        if (session_.tournament.Schedule().MatchAt(m).HasResult())
            return confirmed(strings::kKnockoutResultsAtRisk);
    }
    return true;
}

// --- handlers -------------------------------------------------------------------------

// Id 1 is the dialog's OK identifier: Enter opens the match and the dialog stays.
void GroupDialog::CmEdit() {
    EditSelected();
}

void GroupDialog::OnMatchList(int code) {
    if (code == platform::kListDblClick) EditSelected();
}

// The table shows; it cannot be selected.
void GroupDialog::OnTable(int code) {
    (void)code;
    // Any notification clears the selection again, whatever its code.
    Host().SetCurSel(id::kTable, -1);
}

// Four cases. An incomplete group is refused with a message; a group with open ties goes on after
// ConfirmLots; a group without ties that was not settled by lot is told it is unambiguous; a group
// already drawn must agree to draw again and then pass ConfirmLots too.
void GroupDialog::CmLots() {
    model::Tournament& t = session_.tournament;
    const int g = group_;
    auto tell = [this](int text) {
        Sys().MessageBox(this, LoadString(text), LoadString(strings::kCaptionGroupLots),
                         platform::kMbOk);
    };
    if (!t.Standings().GroupComplete(g)) {
        tell(strings::kGroupNotComplete);
        return;
    }
    if (t.Standings().GroupNeedsLots(g)) {
        if (!ConfirmLots()) return;
    } else if (t.Standings().RankStateOf(g) != model::RankState::ByLot) {
        tell(strings::kGroupUnambiguous);
        return;
    } else {
        if (Sys().MessageBox(this, LoadString(strings::kGroupDrawAgain),
                             LoadString(strings::kCaptionGroupLots),
                             platform::kMbOkCancel) != kIdOk ||
            !ConfirmLots()) {
            return;
        }
        // The old lots go only after both confirmations, and before the dialog opens, so that it
        // finds the places contested again instead of already settled.
        t.ClearGroupLots(g);
    }
    OpenLots(g);
    Refresh();
}

void GroupDialog::CmAnalysis() {
    AnalysisDialog analysis(*this, session_, group_);
    analysis.Execute();
    Refresh();
}

void GroupDialog::CmPrevious() {
    // Wraps round: from group 1 it goes to the last group, and CmNext goes from the last back to
    // 1, so group_ stays within 1 to kGroupCount.
    group_ = group_ == 1 ? model::kGroupCount : group_ - 1;
    Refresh();
}

void GroupDialog::CmNext() {
    group_ = group_ == model::kGroupCount ? 1 : group_ + 1;
    Refresh();
}

// The table is printed as the list shows it, in order of place.
void GroupDialog::CmPrint() {
    // A session may come without printouts; the command then does nothing.
    if (session_.printouts == nullptr) return;
    std::vector<std::string> table;
    for (int row = 0; row < Host().Count(id::kTable); ++row)
        table.push_back(Host().RowText(id::kTable, row));
    // The matches are handed over as a copy of matches_, the table as the row texts just read from
    // the list, so the printout matches what is on view.
    session_.printouts->PrintGroup(*this, group_, {matches_.begin(), matches_.end()}, table);
}

// --- colours --------------------------------------------------------------------------

platform::ControlColors GroupDialog::OnCtlColor(platform::ControlKind kind, int id) {
    (void)id;
    // The kind alone decides the colours; no control is treated apart by its id.
    return GroupDialogColors(kind);
}

}  // namespace views
