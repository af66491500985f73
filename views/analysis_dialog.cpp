#include "views/analysis_dialog.h"

#include <string>

#include "resources/dialogs/wmuu12_prognose_in_gruppe.h"
#include "resources/dialogs/wmuu13_prognose_in_gruppe_tab.h"
#include "resources/dialogs/wmuu16_beispiel_fuer_musterer.h"
#include "resources/help_contexts.h"
#include "resources/resources.h"
#include "views/colors.h"
#include "views/rows.h"

namespace views {

using resources::LoadString;

namespace {

namespace a = resources::ids::wmuu12;
namespace t = resources::ids::wmuu13;
namespace e = resources::ids::wmuu16;

// Strings.
constexpr int kTextLotsPending = 833;  // complete, the order is still to be drawn
constexpr int kCaptionAnalysis = 834;
constexpr int kTextOrderFixed = 835;
constexpr int kCaptionFinalTables = 836;
constexpr int kTextTooFewMatches = 837;
constexpr int kMatchesTitle = 838;
constexpr int kTableTitle = 839;
constexpr int kThirdStatusLines = 840;  // + status 0..3
constexpr int kNeedsLots = 844;
constexpr int kDrawnByLot = 845;
constexpr int kCurrentTableTitle = 865;
constexpr int kPossibleTablesTitle = 866;
constexpr int kTextNoTables = 867;
constexpr int kCaptionNoTables = 868;
constexpr int kExampleTitle = 928;
constexpr int kExampleTitleEnd = 929;

int ClampedGroup(int group) {
    return group >= 1 && group <= model::kGroupCount ? group : 1;
}

void AddRow(platform::WindowHost& host, int list, const Row& row) {
    host.SetTabStops(list, row.Stops());
    host.AddString(list, row.text);
}

// The third dialog paints its labels on a green background of their own.
platform::ControlColors OpaqueGreenLabels(platform::ControlKind kind) {
    platform::ControlColors colors = GreenDialogColors(kind);
    if (kind == platform::ControlKind::Static) {
        colors.bkMode = platform::BkMode::Opaque;
        colors.bkColor = platform::kGreen;
        colors.brush = platform::SolidBrush(platform::kGreen);
    }
    return colors;
}

}  // namespace

std::string GroupTitle(int stringId, int group) {
    return std::string(LoadString(stringId)) + ' ' + model::GroupLetter(group);
}

// --- the analysis of a group ------------------------------------------------------------

AnalysisDialog::AnalysisDialog(platform::Window& parent, Session& session)
    : Dialog(parent, a::kName), session_(session), group_(ClampedGroup(session.analysisGroup)) {
    OnCommand(a::kFinalTables, &AnalysisDialog::CmFinalTables);
    OnNotify(a::kMatches, &AnalysisDialog::OnMatches);
    OnNotify(a::kTable, &AnalysisDialog::OnTable);
    OnCommand(a::kHelp, &AnalysisDialog::CmHelp);
}

void AnalysisDialog::SetupWindow() {
    platform::WindowHost& host = Host();
    const model::Tournament& tournament = session_.tournament;
    host.ResetContent(a::kTable);
    host.ResetContent(a::kMatches);
    host.SetText(a::kMatchesTitle, GroupTitle(kMatchesTitle, group_));
    host.SetText(a::kTableTitle, GroupTitle(kTableTitle, group_));

    std::string status;
    if (tournament.Standings().GroupComplete(group_)) {
        if (tournament.Standings().RankStateOf(group_) == model::RankState::ByLot) {
            status = LoadString(kDrawnByLot);
        } else if (tournament.Standings().RankStateOf(group_) == model::RankState::Computed &&
                   tournament.Standings().GroupNeedsLots(group_)) {
            status = LoadString(kNeedsLots);
        }
    }
    host.SetText(a::kStatusLine, status);
    // Where the group's third stands among the thirds of all groups.
    host.SetText(a::kThirdLine, LoadString(kThirdStatusLines +
                                           StatusIndex(tournament.Thirds().ThirdStatus(group_))));

    const model::MatchList matches = tournament.Schedule().ListGroupMatches(group_, false);
    session_.matchList.assign(matches.begin(), matches.end());
    const RowBuilder rows(session_);
    for (int r = 0; r < 4; ++r) AddRow(host, a::kTable, rows.AnalysisRow(r, group_));
    for (int match : matches) AddRow(host, a::kMatches, rows.MatchRow(match));
}

void AnalysisDialog::CmFinalTables() {
    const model::Tournament& tournament = session_.tournament;
    auto tell = [this](int text, int caption) {
        Sys().MessageBox(this, LoadString(text), LoadString(caption), platform::kMbOk);
    };
    if (tournament.Standings().GroupComplete(group_)) {
        if (tournament.Standings().GroupNeedsLots(group_))
            tell(kTextLotsPending, kCaptionAnalysis);
        else
            tell(kTextOrderFixed, kCaptionFinalTables);
        return;
    }
    if (!tournament.Analysis().HasPossibleTables(group_)) {
        tell(kTextTooFewMatches, kCaptionFinalTables);
        return;
    }
    // The inner dialog shows the group it is opened for.
    session_.analysisGroup = group_;
    PossibleTablesDialog tables(*this, session_);
    tables.Execute();
}

// The lists are for reading only.
void AnalysisDialog::OnMatches(int code) {
    (void)code;
    Host().SetCurSel(a::kMatches, -1);
}

void AnalysisDialog::OnTable(int code) {
    (void)code;
    Host().SetCurSel(a::kTable, -1);
}

void AnalysisDialog::CmHelp() {
    Sys().Help(session_.helpFile, platform::HelpCommand::Context, resources::help::kAnalysis);
}

platform::ControlColors AnalysisDialog::OnCtlColor(platform::ControlKind kind, int id) {
    (void)id;
    return GreenDialogColors(kind);
}

// --- the possible final tables ------------------------------------------------------------

PossibleTablesDialog::PossibleTablesDialog(platform::Window& parent, Session& session)
    : Dialog(parent, t::kName), session_(session), group_(ClampedGroup(session.analysisGroup)) {
    OnCommand(t::kShow, &PossibleTablesDialog::CmShow);
    OnNotify(t::kTable, &PossibleTablesDialog::OnTable);
    OnNotify(t::kPossibleTables, &PossibleTablesDialog::OnPossibleTables);
    OnCommand(t::kHelp, &PossibleTablesDialog::CmHelp);
}

void PossibleTablesDialog::SetupWindow() {
    platform::WindowHost& host = Host();
    const model::Tournament& tournament = session_.tournament;
    host.SetText(t::kTableTitle, GroupTitle(kCurrentTableTitle, group_));
    host.SetText(t::kPossibleTitle, GroupTitle(kPossibleTablesTitle, group_));
    for (int n = 1; n <= 4; ++n) {
        host.SetText(t::TeamHeading(n),
                     tournament.Schedule().TeamAt(model::TeamAtPosition(group_, n - 1)).name);
    }
    const RowBuilder rows(session_);
    for (int r = 0; r < 4; ++r) AddRow(host, t::kTable, rows.ShortTableRow(r, group_));

    const auto tables = tournament.Analysis().ListPossibleTables(group_);
    lastTable_ = static_cast<int>(tables.size()) - 1;
    for (const model::PossibleTable& table : tables) {
        AddRow(host, t::kPossibleTables,
               RowBuilder::PossibleTableRow(table.places[0], table.places[1], table.places[2],
                                            table.places[3]));
    }
    host.SetCurSel(t::kPossibleTables, 0);
}

void PossibleTablesDialog::CmShow() {
    platform::WindowHost& host = Host();
    const int selected = host.CurSel(t::kPossibleTables);
    const int shown = selected >= 0 ? selected : 0;
    if (!session_.tournament.Analysis().HasPossibleTables(group_)) {
        Sys().MessageBox(this, LoadString(kTextNoTables), LoadString(kCaptionNoTables),
                         platform::kMbOk);
        return;
    }
    ExampleTableDialog example(*this, session_, group_, shown, lastTable_);
    example.Execute();
    host.SetCurSel(t::kPossibleTables, example.ShownTable());
}

void PossibleTablesDialog::OnTable(int code) {
    (void)code;
    Host().SetCurSel(t::kTable, -1);
}

void PossibleTablesDialog::OnPossibleTables(int code) {
    if (code == platform::kListDblClick) CmShow();
}

void PossibleTablesDialog::CmHelp() {
    Sys().Help(session_.helpFile, platform::HelpCommand::Context, resources::help::kAnalysisTables);
}

platform::ControlColors PossibleTablesDialog::OnCtlColor(platform::ControlKind kind, int id) {
    (void)id;
    return GreenDialogColors(kind);
}

// --- one possible final table ------------------------------------------------------------

ExampleTableDialog::ExampleTableDialog(platform::Window& parent, Session& session, int group,
                                       int shownTable, int lastTable)
    : Dialog(parent, e::kName),
      session_(session),
      group_(ClampedGroup(group)),
      shownTable_(shownTable),
      lastTable_(lastTable) {
    OnCommand(e::kHelp, &ExampleTableDialog::CmHelp);
    OnCommand(e::kPrevious, &ExampleTableDialog::CmPrevious);
    OnCommand(e::kNext, &ExampleTableDialog::CmNext);
    OnCommand(e::kExample, &ExampleTableDialog::CmToggleExample);
    OnNotify(e::kTable, &ExampleTableDialog::OnTable);
}

void ExampleTableDialog::SetupWindow() {
    showExample_ = false;
    Refresh();
}

void ExampleTableDialog::Refresh() {
    platform::WindowHost& host = Host();
    const model::Tournament& tournament = session_.tournament;
    host.ResetContent(e::kTable);
    for (int id : {e::kFirstTeam1, e::kFirstTeam2, e::kSecondTeam1, e::kSecondTeam2,
                   e::kFirstGoals1, e::kFirstGoals2, e::kSecondGoals1, e::kSecondGoals2}) {
        host.SetText(id, "");
    }
    host.SetText(e::kTitle, GroupTitle(kExampleTitle, group_) + ' ' +
                                std::string(LoadString(kExampleTitleEnd)));

    // The tables may have changed since the opener counted them.
    const auto tables = tournament.Analysis().ListPossibleTables(group_);
    if (shownTable_ < 0 || shownTable_ >= static_cast<int>(tables.size())) return;
    const model::PossibleTable& table = tables[static_cast<std::size_t>(shownTable_)];
    const model::ExampleView example = tournament.Analysis().GetExample(group_, shownTable_);
    const RowBuilder rows(session_);
    for (int r = 0; r < 4; ++r) {
        const int place = table.places[static_cast<std::size_t>(r)];
        if (!showExample_) {
            AddRow(host, e::kTable, rows.ExampleRow(group_, r, place));
            continue;
        }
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
        AddRow(host, e::kTable, rows.ExampleResultRow(place, group_, r, own, other));
    }
    if (!showExample_) return;

    auto name = [&](int position) {
        return tournament.Schedule().TeamAt(model::TeamAtPosition(group_, position)).name;
    };
    auto goals = [](int value) { return value >= 0 ? std::to_string(value) : std::string(); };
    if (example.firstPosition1 >= 0) {
        host.SetText(e::kFirstTeam1, name(example.firstPosition1));
        host.SetText(e::kFirstTeam2, name(example.firstPosition2));
        host.SetText(e::kFirstGoals1, goals(example.firstGoals1));
        host.SetText(e::kFirstGoals2, goals(example.firstGoals2));
    }
    if (example.secondPosition1 >= 0) {
        host.SetText(e::kSecondTeam1, name(example.secondPosition1));
        host.SetText(e::kSecondTeam2, name(example.secondPosition2));
        host.SetText(e::kSecondGoals1, goals(example.secondGoals1));
        host.SetText(e::kSecondGoals2, goals(example.secondGoals2));
    }
}

void ExampleTableDialog::OnTable(int code) {
    (void)code;
    Host().SetCurSel(e::kTable, -1);
}

void ExampleTableDialog::CmHelp() {
    Sys().Help(session_.helpFile, platform::HelpCommand::Context,
               resources::help::kAnalysisExample);
}

void ExampleTableDialog::CmPrevious() {
    shownTable_ = shownTable_ - 1 < 0 ? lastTable_ : shownTable_ - 1;
    showExample_ = false;
    Refresh();
}

void ExampleTableDialog::CmNext() {
    shownTable_ = shownTable_ + 1 > lastTable_ ? 0 : shownTable_ + 1;
    showExample_ = false;
    Refresh();
}

void ExampleTableDialog::CmToggleExample() {
    showExample_ = !showExample_;
    Refresh();
}

platform::ControlColors ExampleTableDialog::OnCtlColor(platform::ControlKind kind, int id) {
    (void)id;
    return OpaqueGreenLabels(kind);
}

}  // namespace views
