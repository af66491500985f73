/*
 * Shows one group of the tournament in three dialogs, each opened from the one before: the current
 * table and matches, the list of final tables that are possible, and one of those tables with
 * example results. Constructors bind controls to handlers, and the SetupWindow methods fill the
 * controls from the tournament in the shared session. A possible table is known by its index in
 * ListPossibleTables, which is also its row in the second dialog's list. That index goes into the
 * third dialog, changes there as the user pages, and is read back through ShownTable once Execute
 * returns.
 */
#include "views/analysis_dialog.h"

#include <string>

#include "resources/dialogs/wmuu12_prognose_in_gruppe.h"
#include "resources/dialogs/wmuu13_prognose_in_gruppe_tab.h"
#include "resources/dialogs/wmuu16_beispiel_fuer_musterer.h"
#include "resources/help_contexts.h"
#include "resources/resources.h"
#include "resources/string_ids.h"
#include "views/colors.h"
#include "views/rows.h"

namespace views {

using resources::LoadString;

namespace {

namespace analysis_id = resources::ids::wmuu12;
namespace tables_id = resources::ids::wmuu13;
namespace example_id = resources::ids::wmuu16;

namespace strings = resources::strings;

// A number outside 1..kGroupCount becomes group 1, not the nearest valid group: 0 and kGroupCount
// + 1 both give 1. The dialogs pass their group_ on without checking it again, so each constructor
// must go through here.
int ClampedGroup(int group) {
    return group >= 1 && group <= model::kGroupCount ? group : 1;
}

// The tab stops are set for the list, not for a single row, so rows added to the same list should
// bring the same stops.
void AddRow(platform::WindowHost& host, int list, const Row& row) {
    host.SetTabStops(list, row.Stops());
    host.AddString(list, row.text);
}

// The third dialog paints its labels on a green background of their own.
platform::ControlColors OpaqueGreenLabels(platform::ControlKind kind) {
    platform::ControlColors colors = GreenDialogColors(kind);
    if (kind == platform::ControlKind::Static) {
        // Opaque mode fills the cells behind the text with bkColor, while the brush paints the
        // rest of the label. Both need the same green, or the text would stand in a box of another
        // colour.
        colors.bkMode = platform::BkMode::Opaque;
        colors.bkColor = platform::kGreen;
        colors.brush = platform::SolidBrush(platform::kGreen);
    }
    return colors;
}

}  // namespace

// The group is not checked here; the callers in the dialogs pass their clamped group_.
std::string GroupTitle(int stringId, int group) {
    return std::string(LoadString(stringId)) + ' ' + model::GroupLetter(group);
}

// --- the analysis of a group ------------------------------------------------------------

AnalysisDialog::AnalysisDialog(platform::Window& parent, Session& session, int group)
    : Dialog(parent, analysis_id::kName), session_(session), group_(ClampedGroup(group)) {
    OnCommand(analysis_id::kFinalTables, &AnalysisDialog::CmFinalTables);
    OnNotify(analysis_id::kMatches, &AnalysisDialog::OnMatches);
    OnNotify(analysis_id::kTable, &AnalysisDialog::OnTable);
    OnHelpButton(analysis_id::kHelp, session_.helpFile, resources::help::kAnalysis);
}

// Both lists are emptied first, so a repeated call does not add the rows twice.
void AnalysisDialog::SetupWindow() {
    platform::WindowHost& host = Host();
    const model::Tournament& tournament = session_.tournament;
    host.ResetContent(analysis_id::kTable);
    host.ResetContent(analysis_id::kMatches);
    host.SetText(analysis_id::kMatchesTitle, GroupTitle(strings::kAnalysisMatchesTitle, group_));
    host.SetText(analysis_id::kTableTitle, GroupTitle(strings::kAnalysisTableTitle, group_));

    // Stays empty while the group is incomplete, and also when its computed order needs no lots.
    // It is written to the control even then, which clears an earlier message.
    std::string status;
    if (tournament.Standings().GroupComplete(group_)) {
        if (tournament.Standings().RankStateOf(group_) == model::RankState::ByLot) {
            status = LoadString(strings::kAnalysisDrawnByLot);
        } else if (tournament.Standings().RankStateOf(group_) == model::RankState::Computed &&
                   tournament.Standings().GroupNeedsLots(group_)) {
            status = LoadString(strings::kAnalysisNeedsLots);
        }
    }
    // The line for the third, set next, adds StatusIndex to the id of the first text. The string
    // ids must therefore be consecutive and in StatusIndex order: index 2 loads the text two ids
    // after kAnalysisThirdEliminated.
    host.SetText(analysis_id::kStatusLine, status);
    // Where the group's third stands among the thirds of all groups.
    host.SetText(analysis_id::kThirdLine,
                 LoadString(strings::kAnalysisThirdEliminated +
                            StatusIndex(tournament.Thirds().ThirdStatus(group_))));

    const model::MatchList matches = tournament.Schedule().ListGroupMatches(group_, false);
    const RowBuilder rows(session_);
    for (int r = 0; r < 4; ++r) AddRow(host, analysis_id::kTable, rows.AnalysisRow(r, group_));
    for (int match : matches) AddRow(host, analysis_id::kMatches, rows.MatchRow(match));
}

// Opens the list of possible tables only if the group is incomplete and the analysis has tables
// for it; otherwise a message says why not.
void AnalysisDialog::CmFinalTables() {
    const model::Tournament& tournament = session_.tournament;
    auto tell = [this](int text, int caption) {
        Sys().MessageBox(this, LoadString(text), LoadString(caption), platform::kMbOk);
    };
    // A complete group leaves here in either case, so the analysis below is asked only about
    // groups with matches still open.
    if (tournament.Standings().GroupComplete(group_)) {
        if (tournament.Standings().GroupNeedsLots(group_))
            tell(strings::kAnalysisLotsPending, strings::kCaptionAnalysis);
        else
            tell(strings::kAnalysisOrderFixed, strings::kCaptionFinalTables);
        return;
    }
    if (!tournament.Analysis().HasPossibleTables(group_)) {
        tell(strings::kAnalysisTooFewMatches, strings::kCaptionFinalTables);
        return;
    }
    PossibleTablesDialog tables(*this, session_, group_);
    tables.Execute();
}

// The lists are for reading only.
void AnalysisDialog::OnMatches(int code) {
    (void)code;
    // Index -1 removes the selection. This happens for every notification code, so a clicked row
    // does not stay highlighted.
    Host().SetCurSel(analysis_id::kMatches, -1);
}

void AnalysisDialog::OnTable(int code) {
    (void)code;
    Host().SetCurSel(analysis_id::kTable, -1);
}

platform::ControlColors AnalysisDialog::OnCtlColor(platform::ControlKind kind, int id) {
    (void)id;
    return GreenDialogColors(kind);
}

// --- the possible final tables ------------------------------------------------------------

PossibleTablesDialog::PossibleTablesDialog(platform::Window& parent, Session& session, int group)
    : Dialog(parent, tables_id::kName), session_(session), group_(ClampedGroup(group)) {
    OnCommand(tables_id::kShow, &PossibleTablesDialog::CmShow);
    OnNotify(tables_id::kTable, &PossibleTablesDialog::OnTable);
    OnNotify(tables_id::kPossibleTables, &PossibleTablesDialog::OnPossibleTables);
    OnHelpButton(tables_id::kHelp, session_.helpFile, resources::help::kAnalysisTables);
}

void PossibleTablesDialog::SetupWindow() {
    platform::WindowHost& host = Host();
    const model::Tournament& tournament = session_.tournament;
    host.SetText(tables_id::kTableTitle, GroupTitle(strings::kAnalysisCurrentTable, group_));
    host.SetText(tables_id::kPossibleTitle, GroupTitle(strings::kAnalysisPossibleTables, group_));
    for (int n = 1; n <= 4; ++n) {
        // Headings count from 1 but group positions from 0: heading 1 shows the team at position
        // 0, heading 4 the one at position 3.
        host.SetText(tables_id::TeamHeading(n),
                     tournament.Schedule().TeamAt(model::TeamAtPosition(group_, n - 1)).name);
    }
    const RowBuilder rows(session_);
    for (int r = 0; r < 4; ++r) AddRow(host, tables_id::kTable, rows.ShortTableRow(r, group_));

    const auto tables = tournament.Analysis().ListPossibleTables(group_);
    // The last valid index, not the count: 12 tables give 11, and no tables give -1. The example
    // dialog needs it to wrap around when paging.
    lastTable_ = static_cast<int>(tables.size()) - 1;
    for (const model::PossibleTable& table : tables) {
        // Rows are added in the order of ListPossibleTables, without skipping any, because CmShow
        // uses the selected row number as the table's index.
        AddRow(host, tables_id::kPossibleTables,
               RowBuilder::PossibleTableRow(table.places[0], table.places[1], table.places[2],
                                            table.places[3]));
    }
    host.SetCurSel(tables_id::kPossibleTables, 0);
}

void PossibleTablesDialog::CmShow() {
    platform::WindowHost& host = Host();
    const int selected = host.CurSel(tables_id::kPossibleTables);
    // A negative CurSel means that nothing is selected; the first table is then shown.
    const int shown = selected >= 0 ? selected : 0;
    if (!session_.tournament.Analysis().HasPossibleTables(group_)) {
        Sys().MessageBox(this, LoadString(strings::kAnalysisNoTables),
                         LoadString(strings::kCaptionAnalysisNoTables), platform::kMbOk);
        return;
    }
    ExampleTableDialog example(*this, session_, group_, shown, lastTable_);
    example.Execute();
    // The user may have paged on in the example dialog, so the list selection moves to the table
    // seen last.
    host.SetCurSel(tables_id::kPossibleTables, example.ShownTable());
}

void PossibleTablesDialog::OnTable(int code) {
    (void)code;
    Host().SetCurSel(tables_id::kTable, -1);
}

// A double click does the same as the Show button. Unlike in the table above, the selection is
// left alone, since CmShow reads it.
void PossibleTablesDialog::OnPossibleTables(int code) {
    if (code == platform::kListDblClick) CmShow();
}

platform::ControlColors PossibleTablesDialog::OnCtlColor(platform::ControlKind kind, int id) {
    (void)id;
    return GreenDialogColors(kind);
}

// --- one possible final table ------------------------------------------------------------

ExampleTableDialog::ExampleTableDialog(platform::Window& parent, Session& session, int group,
                                       int shownTable, int lastTable)
    : Dialog(parent, example_id::kName),
      session_(session),
      group_(ClampedGroup(group)),
      shownTable_(shownTable),
      lastTable_(lastTable) {
    OnHelpButton(example_id::kHelp, session_.helpFile, resources::help::kAnalysisExample);
    OnCommand(example_id::kPrevious, &ExampleTableDialog::CmPrevious);
    OnCommand(example_id::kNext, &ExampleTableDialog::CmNext);
    OnCommand(example_id::kExample, &ExampleTableDialog::CmToggleExample);
    OnNotify(example_id::kTable, &ExampleTableDialog::OnTable);
}

void ExampleTableDialog::SetupWindow() {
    showExample_ = false;
    Refresh();
}

// Redraws the whole dialog from shownTable_ and showExample_. The handlers change only these two
// fields and then call this.
void ExampleTableDialog::Refresh() {
    platform::WindowHost& host = Host();
    const model::Tournament& tournament = session_.tournament;
    host.ResetContent(example_id::kTable);
    // Names and goals are cleared up front because the code that fills them can be skipped: by an
    // index out of range, by a hidden example, or by a match the example does not have.
    for (int id : {example_id::kFirstTeam1, example_id::kFirstTeam2, example_id::kSecondTeam1,
                   example_id::kSecondTeam2, example_id::kFirstGoals1, example_id::kFirstGoals2,
                   example_id::kSecondGoals1, example_id::kSecondGoals2}) {
        host.SetText(id, "");
    }
    host.SetText(example_id::kTitle,
                 GroupTitle(strings::kAnalysisExampleTitle, group_) + ' ' +
                     std::string(LoadString(strings::kAnalysisExampleTitleEnd)));

    // The tables may have changed since the opener counted them.
    const auto tables = tournament.Analysis().ListPossibleTables(group_);
    if (shownTable_ < 0 || shownTable_ >= static_cast<int>(tables.size())) return;
    const model::PossibleTable& table = tables[static_cast<std::size_t>(shownTable_)];
    const model::ExampleView example = tournament.Analysis().GetExample(group_, shownTable_);
    const RowBuilder rows(session_);
    // r is a position in the group and places[r] the place that team reaches, so the rows keep the
    // group's order and are not sorted by place.
    for (int r = 0; r < 4; ++r) {
        const int place = table.places[static_cast<std::size_t>(r)];
        if (!showExample_) {
            AddRow(host, example_id::kTable, rows.ExampleRow(group_, r, place));
            continue;
        }
        // -1 stands for no result and remains for a team that plays in neither example match. With
        // firstPosition1 = 0, firstPosition2 = 2 and goals 2 and 1, row 0 gets own 2 and other 1,
        // while row 2 gets own 1 and other 2.
        int own = -1, other = -1;
        if (r == example.firstPosition1) {
            own = example.firstGoals1, other = example.firstGoals2;
        } else if (r == example.firstPosition2) {
            own = example.firstGoals2, other = example.firstGoals1;
        } else if (r == example.secondPosition1) {
            own = example.secondGoals1, other = example.secondGoals2;
        } else if (r == example.secondPosition2) {
            own = example.secondGoals2, other = example.secondGoals1;
        }
        AddRow(host, example_id::kTable, rows.ExampleResultRow(place, group_, r, own, other));
    }
    if (!showExample_) return;

    auto name = [&](int position) {
        return tournament.Schedule().TeamAt(model::TeamAtPosition(group_, position)).name;
    };
    // Negative goals become an empty text, whereas 0 is a real score and is shown as "0".
    auto goals = [](int value) { return value >= 0 ? std::to_string(value) : std::string(); };
    // A negative first position means that the example has no such match. The test also keeps
    // name() from being called with that position.
    if (example.firstPosition1 >= 0) {
        host.SetText(example_id::kFirstTeam1, name(example.firstPosition1));
        host.SetText(example_id::kFirstTeam2, name(example.firstPosition2));
        host.SetText(example_id::kFirstGoals1, goals(example.firstGoals1));
        host.SetText(example_id::kFirstGoals2, goals(example.firstGoals2));
    }
    if (example.secondPosition1 >= 0) {
        host.SetText(example_id::kSecondTeam1, name(example.secondPosition1));
        host.SetText(example_id::kSecondTeam2, name(example.secondPosition2));
        host.SetText(example_id::kSecondGoals1, goals(example.secondGoals1));
        host.SetText(example_id::kSecondGoals2, goals(example.secondGoals2));
    }
}

void ExampleTableDialog::OnTable(int code) {
    (void)code;
    Host().SetCurSel(example_id::kTable, -1);
}

void ExampleTableDialog::CmPrevious() {
    // Paging wraps around: with lastTable_ = 11, going back from 0 leads to 11, and going forward
    // from 11 leads to 0. Both directions hide the example results again, so each table first
    // appears without them.
    shownTable_ = shownTable_ - 1 < 0 ? lastTable_ : shownTable_ - 1;
    showExample_ = false;
    Refresh();
}

void ExampleTableDialog::CmNext() {
    shownTable_ = shownTable_ + 1 > lastTable_ ? 0 : shownTable_ + 1;
    showExample_ = false;
    Refresh();
}

// Keeps the same table and only switches its example results on or off; Refresh clears the names
// and goals when they are switched off.
void ExampleTableDialog::CmToggleExample() {
    showExample_ = !showExample_;
    Refresh();
}

platform::ControlColors ExampleTableDialog::OnCtlColor(platform::ControlKind kind, int id) {
    (void)id;
    return OpaqueGreenLabels(kind);
}

}  // namespace views
