#include "views/group_dialog.h"

#include <cmath>
#include <string>
#include <vector>

#include "resources/format.h"
#include "resources/help_contexts.h"
#include "resources/resources.h"
#include "views/analysis_dialog.h"
#include "views/colors.h"
#include "views/group_lots_dialog.h"
#include "views/match_info.h"
#include "views/printouts.h"
#include "views/rows.h"

namespace views {

using platform::kIdOk;
using resources::LoadString;

namespace {

namespace id = resources::ids::wmuu05;

// The statics whose texts change; their rectangles are repainted after a refresh.
constexpr std::array<int, 4> kTextLines = {id::kMatchesTitle, id::kTableTitle, id::kStatusLine1,
                                           id::kStatusLine2};

constexpr int kStrMatchesTitle = 80;      // "Spiele der Gruppe %c"
constexpr int kStrTableTitle = 81;        // "Tabelle der Gruppe %c"
constexpr int kStrMustDraw = 83;          // "In dieser Gruppe muß gelost werden"
constexpr int kStrDrawn = 84;             // "Die Rangfolge dieser Gruppe wurde ausgelost"
constexpr int kStrThirdQualified = 85;    // "Die drittplazierte Mannschaft ist qualifiziert"
constexpr int kStrThirdEliminated = 86;   // "Die drittplazierte Mannschaft ist ausgeschieden"
constexpr int kStrDrawAgain = 88;         // "Die Rangfolge wurde durch Losen bestimmt. ..."
constexpr int kCaptionLots = 89;          // "Losverfahren"
constexpr int kStrUnambiguous = 90;       // "Die Rangfolge ist eindeutig. ..."
constexpr int kStrNotComplete = 91;       // "Es sind noch nicht alle Spiele gespielt. ..."
constexpr int kStrThirdLots = 38;         // a lot among the thirds is deleted
constexpr int kStrRoundOf16Results = 39;  // results from the round of 16 on may be deleted

std::string Titled(int format, int group) {
    const long long letter = model::GroupLetter(group);
    return ' ' + resources::Format(LoadString(format), {letter});
}

}  // namespace

GroupStatusLines StatusLinesOf(const model::Tournament& t, int group) {
    GroupStatusLines lines;
    if (t.Standings().GroupComplete(group)) {
        const model::RankState state = t.Standings().RankStateOf(group);
        if (state == model::RankState::ByLot) {
            lines.line1 = LoadString(kStrDrawn);
        } else if (state == model::RankState::Computed && t.Standings().GroupNeedsLots(group)) {
            lines.line1 = LoadString(kStrMustDraw);
        }
    }
    switch (t.Thirds().ShownThirdStatus(group)) {
        case model::Status::Qualified:
            lines.line2 = LoadString(kStrThirdQualified);
            break;
        case model::Status::Eliminated:
            lines.line2 = LoadString(kStrThirdEliminated);
            break;
        default:
            break;
    }
    if (lines.line1.empty()) std::swap(lines.line1, lines.line2);
    return lines;
}

// --- construction -------------------------------------------------------------------

GroupDialog::GroupDialog(platform::Window& parent, Session& session)
    : Dialog(parent, id::kName), session_(session) {
    // Whatever opened it, the dialog shows a group.
    if (session_.currentGroup < 1 || session_.currentGroup > model::kGroupCount) {
        session_.currentGroup = 1;
    }
    OnCommand(id::kEdit, &GroupDialog::CmEdit);
    OnNotify(id::kMatches, &GroupDialog::OnMatchList);
    OnNotify(id::kTable, &GroupDialog::OnTable);
    OnCommand(id::kHelp, &GroupDialog::CmHelp);
    OnCommand(id::kLots, &GroupDialog::CmLots);
    OnCommand(id::kAnalysis, &GroupDialog::CmAnalysis);
    OnCommand(id::kPrevious, &GroupDialog::CmPrevious);
    OnCommand(id::kNext, &GroupDialog::CmNext);
    OnCommand(id::kPrint, &GroupDialog::CmPrint);
}

GroupDialog::~GroupDialog() {
    session_.tournament.RefreshAfterGroupChange(session_.currentGroup);
}

// --- set-up and refresh -------------------------------------------------------------------

void GroupDialog::SetupWindow() {
    // The text lines are the statics' rectangles, scaled as the window is.
    const resources::DialogTemplate* dialog = Template();
    const double unit = static_cast<double>(ClientRect().Width()) / dialog->cx;
    auto scaled = [unit](int units) { return static_cast<int>(std::lround(units * unit)); };
    for (std::size_t i = 0; i < kTextLines.size(); ++i) {
        const resources::ControlTemplate* c = resources::FindControl(*dialog, kTextLines[i]);
        textLineAreas_[i] = {scaled(c->x), scaled(c->y), scaled(c->x + c->cx),
                             scaled(c->y + c->cy)};
    }
    EmptyLists();
    FillTexts();
    FillTable();
    FillMatchList();
}

void GroupDialog::Refresh() {
    EmptyLists();
    FillTable();
    FillMatchList();
    FillTexts();
    InvalidateTextLines();
}

void GroupDialog::EmptyLists() {
    Host().ResetContent(id::kTable);
    Host().ResetContent(id::kMatches);
}

void GroupDialog::FillTexts() {
    platform::WindowHost& host = Host();
    const int g = session_.currentGroup;
    host.SetText(id::kMatchesTitle, Titled(kStrMatchesTitle, g));
    host.SetText(id::kTableTitle, Titled(kStrTableTitle, g));
    const GroupStatusLines lines = StatusLinesOf(session_.tournament, g);
    host.SetText(id::kStatusLine1, ' ' + lines.line1);
    host.SetText(id::kStatusLine2, ' ' + lines.line2);
}

// The sorted list puts the rows in order of place, level places by team name.
void GroupDialog::FillTable() {
    platform::WindowHost& host = Host();
    const int g = session_.currentGroup;
    const model::MatchList matches = session_.tournament.Schedule().ListGroupMatches(g, false);
    session_.matchList.assign(matches.begin(), matches.end());
    const RowBuilder rows(session_);
    for (int position = 0; position < 4; ++position) {
        const Row row = rows.TableRow(position, g);
        host.SetTabStops(id::kTable, row.Stops());
        host.AddString(id::kTable, row.text);
    }
}

// Rows begin with the match number, so the sorted list keeps the order of
// session.matchList and a row's position is its index there.
void GroupDialog::FillMatchList() {
    platform::WindowHost& host = Host();
    const RowBuilder rows(session_);
    for (int match : session_.matchList) {
        const Row row = rows.MatchRow(match);
        host.SetTabStops(id::kMatches, row.Stops());
        host.AddString(id::kMatches, row.text);
    }
    const int selected = session_.tournament.Schedule().PickInitialMatch(session_.matchList);
    const int position = MatchListPosition(session_.matchList, selected);
    if (position >= 0) {
        host.SetCurSel(id::kMatches, position);
        host.SetTopIndex(id::kMatches, position);
    }
}

void GroupDialog::InvalidateTextLines() {
    for (const platform::Rect& area : textLineAreas_) Host().Invalidate(&area, true);
}

// --- opening the others ---------------------------------------------------------------

void GroupDialog::OpenMatch() {
    ShowMatchInfo(*this, session_);
}

void GroupDialog::OpenLots() {
    GroupLotsDialog dialog(*this, session_);
    dialog.Execute();
}

void GroupDialog::EditSelected() {
    const int position = Host().CurSel(id::kMatches);
    if (position < 0 || position >= static_cast<int>(session_.matchList.size())) return;
    session_.currentMatch = session_.matchList[static_cast<std::size_t>(position)];
    OpenMatch();
    Refresh();
}

bool GroupDialog::ConfirmLots() {
    auto confirmed = [this](int text) {
        return Sys().MessageBox(this, LoadString(text), LoadString(kCaptionLots),
                                platform::kMbOkCancel) == kIdOk;
    };
    if (session_.tournament.Thirds().AnyThirdLot() && !confirmed(kStrThirdLots)) return false;
    const model::MatchRange roundOf16 = model::MatchesOf(model::Round::RoundOf16);
    for (int m = roundOf16.first; m <= roundOf16.last; ++m) {
        if (session_.tournament.Schedule().MatchAt(m).HasResult())
            return confirmed(kStrRoundOf16Results);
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
    Host().SetCurSel(id::kTable, -1);
}

void GroupDialog::CmHelp() {
    Sys().Help(session_.helpFile, platform::HelpCommand::Context, resources::help::kGroup);
}

void GroupDialog::CmLots() {
    model::Tournament& t = session_.tournament;
    const int g = session_.currentGroup;
    auto tell = [this](int text) {
        Sys().MessageBox(this, LoadString(text), LoadString(kCaptionLots), platform::kMbOk);
    };
    if (!t.Standings().GroupComplete(g)) {
        tell(kStrNotComplete);
        return;
    }
    if (t.Standings().GroupNeedsLots(g)) {
        if (!ConfirmLots()) return;
        session_.lotsGroup = g;
    } else if (t.Standings().RankStateOf(g) != model::RankState::ByLot) {
        tell(kStrUnambiguous);
        return;
    } else {
        if (Sys().MessageBox(this, LoadString(kStrDrawAgain), LoadString(kCaptionLots),
                             platform::kMbOkCancel) != kIdOk ||
            !ConfirmLots()) {
            return;
        }
        session_.lotsGroup = g;
        t.ClearGroupLots(g);
    }
    OpenLots();
    Refresh();
}

void GroupDialog::CmAnalysis() {
    session_.analysisGroup = session_.currentGroup;
    AnalysisDialog analysis(*this, session_);
    analysis.Execute();
    Refresh();
}

void GroupDialog::CmPrevious() {
    session_.currentGroup =
        session_.currentGroup == 1 ? model::kGroupCount : session_.currentGroup - 1;
    Refresh();
}

void GroupDialog::CmNext() {
    session_.currentGroup =
        session_.currentGroup == model::kGroupCount ? 1 : session_.currentGroup + 1;
    Refresh();
}

// The table is printed as the list shows it, in order of place.
void GroupDialog::CmPrint() {
    if (session_.printouts == nullptr) return;
    std::vector<std::string> table;
    for (int row = 0; row < Host().Count(id::kTable); ++row)
        table.push_back(Host().RowText(id::kTable, row));
    session_.printouts->PrintGroup(*this, session_.currentGroup, session_.matchList, table);
}

// --- colours --------------------------------------------------------------------------

platform::ControlColors GroupDialog::OnCtlColor(platform::ControlKind kind, int id) {
    (void)id;
    return GroupDialogColors(kind);
}

}  // namespace views
