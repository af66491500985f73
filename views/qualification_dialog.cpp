/*
 * Fills the lists of two dialogs with formatted rows and connects their controls. The first dialog
 * works from one outlook that its constructor builds from the session's tournament: the rows, the
 * state of the two example buttons and the examples come from it. Teams are added in number order,
 * so a row's index plus one is the team's number. A button press asks the outlook for an example
 * and hands it to the second dialog, which takes its own copy and lists the scores first, then the
 * lots.
 */
#include "views/qualification_dialog.h"

#include <array>
#include <utility>

#include "resources/dialogs/wmuu31_wer_kommt_weiter.h"
#include "resources/dialogs/wmuu32_beispiel_weiter.h"
#include "resources/format.h"
#include "resources/help_contexts.h"
#include "resources/resources.h"
#include "resources/string_ids.h"
#include "views/colors.h"

namespace views {

using resources::Format;
using resources::LoadString;

namespace {

namespace d = resources::ids::wmuu31;
namespace e = resources::ids::wmuu32;
namespace strings = resources::strings;

// Columns in dialog units: group letter, team, status, ways; and match,
// team1, team2, result.
constexpr std::array<int, 4> kTeamStops{0, 12, 80, 132};
constexpr std::array<int, 4> kResultStops{0, 24, 88, 152};

std::string TeamName(const model::Tournament& t, int team) {
    return std::string(t.Schedule().TeamAt(team).name);
}

// "A, B und C"; a third its group's lot has yet to name stands as −group.
std::string NameList(const model::Tournament& t, const std::vector<int>& teams) {
    std::string text;
    // With three names the second has the list separator before it and the third the word for
    // "and"; with two names only that word appears, and an empty list gives an empty text.
    for (std::size_t i = 0; i < teams.size(); ++i) {
        if (i > 0)
            text += i + 1 == teams.size() ? ' ' + std::string(LoadString(strings::kThirdsAnd)) + ' '
                                          : std::string(LoadString(strings::kWhoWaysSeparator));
        // A negative entry is no team number and must not reach TeamAt: -3 becomes the text for
        // the third of group 3.
        const int team = teams[i];
        text += team > 0 ? TeamName(t, team)
                         : Format(LoadString(strings::kWhoThirdOfGroup),
                                  {static_cast<long long>(model::GroupLetter(-team))});
    }
    return text;
}

std::string StatusWord(model::Status status) {
    switch (status) {
        case model::Status::Qualified:
            return std::string(LoadString(strings::kStatusQualified));
        case model::Status::Eliminated:
            return std::string(LoadString(strings::kStatusEliminated));
        // Open is the default, so a status without a case of its own would read as open too.
        default:
            return std::string(LoadString(strings::kStatusOpen));
    }
}

}  // namespace

// Lists the places open to the team in the order first, second, third. A team with asFirst and
// asThird but not asSecond gets those two words with one separator between them.
std::string QualificationRow(const model::Tournament& t, const model::QualificationOutlook& o,
                             int team) {
    const model::TeamOutlook& outlook = o.Of(team);
    std::string ways;
    const std::array<std::pair<bool, int>, 3> kWays{{{outlook.asFirst, strings::kWhoFirst},
                                                     {outlook.asSecond, strings::kWhoSecond},
                                                     {outlook.asThird, strings::kWhoThird}}};
    // An eliminated team keeps an empty ways column, whatever its place flags say.
    if (outlook.status != model::Status::Eliminated)
        for (const auto& [open, word] : kWays) {
            if (!open) continue;
            if (!ways.empty()) ways += LoadString(strings::kWhoWaysSeparator);
            ways += LoadString(word);
        }
    const std::string name = TeamName(t, team);
    const std::string status = StatusWord(outlook.status);
    return Format(LoadString(strings::kWhoRow),
                  {static_cast<long long>(model::GroupLetter(model::GroupOfTeam(team))),
                   std::string_view(name), std::string_view(status), std::string_view(ways)});
}

// The teams come from the schedule but the goals from the example, so the row shows the assumed
// result, not the one stored with the match.
std::string ExampleResultRow(const model::Tournament& t, const model::ExampleScore& score) {
    const model::Match& match = t.Schedule().MatchAt(score.match);
    const std::string team1 = TeamName(t, match.team1), team2 = TeamName(t, match.team2);
    return Format(
        LoadString(strings::kWhoResultRow),
        {static_cast<long long>(score.match), std::string_view(team1), std::string_view(team2),
         static_cast<long long>(score.goals1), static_cast<long long>(score.goals2)});
}

// Chooses one of three texts: a lot inside a group names the place, a lot among the thirds says
// whether the team wins or loses it. The level goes through NameList because it may hold thirds
// not yet named; lot.team must be a real team number.
std::string ExampleLotRow(const model::Tournament& t, const model::ExampleLot& lot) {
    const std::string level = NameList(t, lot.level);
    const std::string name = TeamName(t, lot.team);
    if (!lot.amongThirds)
        return Format(
            LoadString(strings::kWhoGroupLot),
            {std::string_view(level), std::string_view(name), static_cast<long long>(lot.place)});
    return Format(LoadString(lot.wins ? strings::kWhoThirdsLotWins : strings::kWhoThirdsLotLoses),
                  {std::string_view(level), std::string_view(name)});
}

// --- who goes through -----------------------------------------------------------------------

QualificationDialog::QualificationDialog(platform::Window& parent, Session& session)
    : Dialog(parent, d::kName),
      session_(session),
      outlook_(session.tournament),
      team_(session.currentTeam >= 1 && session.currentTeam <= model::kTeamCount
                ? session.currentTeam
                : 1) {
    OnNotify(d::kTeams, &QualificationDialog::OnTeams);
    OnCommand(d::kThroughExample, &QualificationDialog::CmThroughExample);
    OnCommand(d::kOutExample, &QualificationDialog::CmOutExample);
    OnHelpButton(d::kHelp, session_.helpFile, resources::help::kWhoGoesThrough);
}

void QualificationDialog::SetupWindow() {
    platform::WindowHost& host = Host();
    host.SetTabStops(d::kTeams, kTeamStops);
    for (int team = 1; team <= model::kTeamCount; ++team)
        host.AddString(d::kTeams, QualificationRow(session_.tournament, outlook_, team));
    // The constructor replaced a current team outside 1..kTeamCount by 1, so this row exists. A
    // Windows list box sends no selection notice when code selects a row, hence the direct call
    // that sets the buttons.
    host.SetCurSel(d::kTeams, team_ - 1);
    UpdateButtons();
}

void QualificationDialog::OnTeams(int code) {
    if (code != platform::kListSelChange) return;
    const int row = Host().CurSel(d::kTeams);
    // Without a selected row the last team stays chosen, so team_ remains a valid number for Of
    // and Example.
    if (row < 0) return;
    team_ = row + 1;
    UpdateButtons();
}

void QualificationDialog::CmThroughExample() {
    ShowExample(true);
}

void QualificationDialog::CmOutExample() {
    ShowExample(false);
}

void QualificationDialog::ShowExample(bool through) {
    const auto example = outlook_.Example(team_, through);
    // When the outlook has no example for this outcome, nothing opens.
    if (example) OpenExample(team_, through, *example);
}

void QualificationDialog::OpenExample(int team, bool through,
                                      const model::QualificationExample& example) {
    ExampleCompletionDialog dialog(*this, session_, team, through, example);
    dialog.Execute();
}

void QualificationDialog::UpdateButtons() {
    // A team already through or out has only one outcome left, so both buttons are enabled only
    // for an open team.
    const bool open = outlook_.Of(team_).status == model::Status::Open;
    Host().Enable(d::kThroughExample, open);
    Host().Enable(d::kOutExample, open);
}

platform::ControlColors QualificationDialog::OnCtlColor(platform::ControlKind kind, int id) {
    (void)id;
    return GreenDialogColors(kind);
}

// --- an example -----------------------------------------------------------------------------

ExampleCompletionDialog::ExampleCompletionDialog(platform::Window& parent, Session& session,
                                                 int team, bool through,
                                                 model::QualificationExample example)
    : Dialog(parent, e::kName),
      session_(session),
      team_(team),
      through_(through),
      example_(std::move(example)) {
    OnNotify(e::kResults, &ExampleCompletionDialog::OnResults);
    OnHelpButton(e::kHelp, session_.helpFile, resources::help::kWhoGoesThrough);
}

void ExampleCompletionDialog::SetupWindow() {
    platform::WindowHost& host = Host();
    const model::Tournament& t = session_.tournament;
    const std::string name = TeamName(t, team_);
    host.SetText(e::kTitle,
                 Format(LoadString(through_ ? strings::kWhoThroughTitle : strings::kWhoOutTitle),
                        {std::string_view(name)}));
    host.SetTabStops(e::kResults, kResultStops);
    // Scores and lots share one list box, whose tab stops are those of the score columns.
    for (const model::ExampleScore& score : example_.results)
        host.AddString(e::kResults, ExampleResultRow(t, score));
    for (const model::ExampleLot& lot : example_.lots)
        host.AddString(e::kResults, ExampleLotRow(t, lot));
}

// The list is for reading only.
void ExampleCompletionDialog::OnResults(int code) {
    (void)code;
}

platform::ControlColors ExampleCompletionDialog::OnCtlColor(platform::ControlKind kind, int id) {
    (void)id;
    return GreenDialogColors(kind);
}

}  // namespace views
