// The match list dialogs on the headless backend. The match information
// dialog is replaced by an edit of the test's choosing, so that the rebuilt
// list can be checked against results that really changed.

#include "views/match_list_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/headless_services.h"
#include "resources/dialogs/wmuu02_spiele_alle.h"
#include "resources/dialogs/wmuu06_spiele_einer_gruppe_eines_landes.h"
#include "resources/dialogs/wmuu07_spiele_achtelfinale.h"
#include "resources/dialogs/wmuu08_spiele_gruppen.h"
#include "resources/dialogs/wmuu22_spiele_viertelfinale.h"
#include "resources/dialogs/wmuu23_spiele_halbfinale.h"
#include "resources/dialogs/wmuu24_spiele_finale.h"
#include "resources/dialogs/wmuu25_spiele_eines_landes.h"
#include "tests/model/fixtures.h"
#include "views/rows.h"

namespace views {
namespace {

using platform::headless::HeadlessServices;
using platform::headless::Script;
namespace ids = resources::ids;

// Builds one line of the headless script. Each step ends in its own newline, so steps can be
// joined with + and handed on as one string.
std::string Press(int button) {
    return "command " + std::to_string(button) + "\n";
}
// Rows count from 0, so row 5 of the full list is match 6. Row -1 clears the selection, which some
// tests use on purpose.
std::string Select(int list, int row) {
    return "select " + std::to_string(list) + " " + std::to_string(row) + "\n";
}
std::string DoubleClick(int list, int row) {
    return "dblclick " + std::to_string(list) + " " + std::to_string(row) + "\n";
}
// "&Bearbeiten" and "&Schließen" are the OK and cancel ids of every list.
const std::string kEditStep = Press(ids::kOk);
const std::string kCloseStep = Press(ids::kCancel);

// What a match list shows at one moment.
struct Shown {
    // Row texts in list order, so an index here is also the row number that sel and top refer to.
    std::vector<std::string> rows;
    int sel = -1;
    int top = -1;
    int lastTop = 0;  // the list box keeps its last page full: no top row beyond this
    bool visible = false;
    int currentMatch = 0;
    // The dialog's own list of matches, kept beside the row texts so that a test can tell whether
    // the two agree.
    std::vector<int> matchList;
};

// Copies the state of one list box and of the dialog into plain values, which can still be
// compared after the dialog is gone. currentMatch and matchList come from the dialog whichever
// list is asked for, so in a snapshot of the team list they still describe matches.
Shown Snapshot(const platform::WindowHost& host, int list, const MatchListDialog& dialog) {
    Shown s;
    for (int i = 0; i < host.Count(list); ++i) s.rows.push_back(host.RowText(list, i));
    s.sel = host.CurSel(list);
    s.top = host.TopIndex(list);
    // The number of visible rows is known to the headless host only, hence the cast; on another
    // kind of host the reference cast would throw. If the control is not found, lastTop stays 0.
    if (const auto* state =
            dynamic_cast<const platform::headless::HeadlessWindowHost&>(host).Find(list)) {
        // With 10 visible rows, for instance, a list of 52 could scroll to row 42 at most. A list
        // shorter than its box would give a negative number, so the result is held at 0.
        s.lastTop = std::max(0, host.Count(list) - state->VisibleRows());
    }
    s.visible = host.IsVisible(list);
    s.currentMatch = dialog.CurrentMatch();
    s.matchList.assign(dialog.Matches().begin(), dialog.Matches().end());
    return s;
}

// Everything a probe saw: the list after set-up and when it closed, the
// matches it was asked to open and the texts of its statics at set-up.
struct Record {
    Shown atSetup;
    Shown atClose;
    // Both team snapshots keep their defaults, with no rows and a selection of -1, in dialogs that
    // have no team list.
    Shown teamsAtSetup;
    Shown teamsAtClose;
    std::vector<int> opened;
    std::string zoneLine;
    std::string kickoffNote;
};

using Edit = std::function<void(Session&, int match)>;

// Wraps either dialog class, so that the same recording serves the plain match lists and the
// dialog for one team. It looks at the list at set-up and at closing and puts the test's edit in
// the place of the match information dialog.
template <class Base>
class Probe : public Base {
  public:
    // The record is held by reference and must outlive the dialog, since the tests read it after
    // the run. The remaining arguments go unchanged to the constructor of the wrapped dialog.
    template <class... Args>
    Probe(Record& record, Edit edit, Args&&... args)
        : Base(std::forward<Args>(args)...), record_(record), edit_(std::move(edit)) {}

    // The base class has to run first: it fills the controls, and a snapshot taken before that
    // would show an empty list.
    void SetupWindow() override {
        Base::SetupWindow();
        const MatchListKind& kind = this->Kind();
        record_.atSetup = Snapshot(this->Host(), kind.listId, *this);
        record_.zoneLine = this->Host().Text(kind.zoneLineId);
        // An id of 0 means that this kind of list has no such note. The record then keeps its
        // empty string, which is what the time zone test expects for those kinds.
        if (kind.kickoffNoteId != 0) record_.kickoffNote = this->Host().Text(kind.kickoffNoteId);
        if (this->Host().HasControl(kTeamList)) {
            record_.teamsAtSetup = Snapshot(this->Host(), kTeamList, *this);
        }
    }
    // Closing is the last moment at which the controls can still be read, so the final snapshot is
    // taken here. It replaces an earlier one, and the answer is true so that the closing step of
    // the script ends the dialog.
    bool CanClose() override {
        record_.atClose = Snapshot(this->Host(), this->Kind().listId, *this);
        if (this->Host().HasControl(kTeamList)) {
            record_.teamsAtClose = Snapshot(this->Host(), kTeamList, *this);
        }
        return true;
    }

  protected:
    // Notes the match and applies the edit to the session before returning, so the list that is
    // rebuilt afterwards already finds the new results. Without an edit the match is only noted.
    void OpenMatch(int match) override {
        record_.opened.push_back(match);
        if (edit_) edit_(this->session_, match);
    }

  private:
    // Only the dialog for one team has this control, so HasControl with this id tells the two
    // dialogs apart at run time.
    static constexpr int kTeamList = ids::wmuu25::kTeams;
    Record& record_;
    Edit edit_;
};

// Takes the tournament by value and copies both parts of the time offset from the session's
// reference place, so that the offset and the place agree from the start.
Session MakeSession(model::Tournament tournament = {}) {
    Session session;
    session.tournament = std::move(tournament);
    const auto& place = session.tournament.Schedule().PlaceAt(session.referencePlace);
    session.referenceOffsetHours = place.offsetHours;
    session.referenceOffsetMinutes = place.offsetMinutes;
    return session;
}

// Runs the steps on an opened dialog; the script closes it.
struct Outcome {
    // Starts at -1 so that only a script run that really returned 0 passes the status check.
    int status = -1;
    std::string transcript;
};

// Puts "start" before the steps and runs them on the headless services. The callback gets an owner
// window without a parent and opens the dialog on it; the transcript is read once the script has
// ended. The steps must include the one that closes the dialog.
Outcome RunDialog(const std::string& steps, const std::function<void(platform::Window&)>& open) {
    Script script("start\n" + steps);
    std::ostringstream out;
    HeadlessServices services(script, out, "/prog/");
    Outcome run;
    run.status = services.RunScript([&](platform::Services& s) {
        platform::Window owner(s, nullptr);
        open(owner);
    });
    run.transcript = out.str();
    return run;
}

// team: whose group matches a list of given matches shows, as the groups overview passes them.
Outcome RunList(Session& session, const MatchListKind& kind, Record& record,
                const std::string& steps, Edit edit = {}, int team = 0) {
    // Team 0 stands for no given list. For a real team its group matches are looked up in the
    // session's schedule, for example 1, 12 and 28 for team 9.
    const model::MatchList given =
        team != 0 ? session.tournament.Schedule().ListTeamGroupMatches(team, false)
                  : model::MatchList{};
    // The callback runs once, so the edit can be moved out of the parameter. The dialog lives
    // inside the callback, while record and session belong to the caller and carry the results
    // out.
    return RunDialog(steps, [&](platform::Window& owner) {
        Probe<MatchListDialog> dialog(record, std::move(edit), owner, session, kind, given);
        dialog.Execute();
    });
}

// Needs neither a kind nor a list of matches: which team the dialog shows follows from
// session.currentTeam, so a test sets that before calling.
Outcome RunTeams(Session& session, Record& record, const std::string& steps, Edit edit = {}) {
    return RunDialog(steps, [&](platform::Window& owner) {
        Probe<TeamMatchesDialog> dialog(record, std::move(edit), owner, session);
        dialog.Execute();
    });
}

// The match number fills the first two characters of a row. Leading blanks are skipped by
// std::stoi, so " 6" gives 6 and "12" gives 12; a row that starts with no number throws and fails
// the test.
int MatchOfRow(const std::string& row) {
    return std::stoi(row.substr(0, 2));
}

// Reads the numbers from the texts on screen and not from the dialog's match list, so that each
// can be checked on its own.
std::vector<int> MatchesOf(const Shown& shown) {
    std::vector<int> out;
    for (const std::string& row : shown.rows) out.push_back(MatchOfRow(row));
    return out;
}

// Both ends are included: Range(37, 44) gives the eight matches of the round of 16.
std::vector<int> Range(int first, int last) {
    std::vector<int> out;
    for (int m = first; m <= last; ++m) out.push_back(m);
    return out;
}

// Works on its own copy, so the caller's tournament stays as it was and can serve several cases.
// Matches are played upwards by number, which settles 37 to 44 before the quarter-finals that
// depend on their winners.
model::Tournament WithResults(model::Tournament t, int first, int last) {
    for (int m = first; m <= last; ++m) model::testing::Play(t, m, 1, 0);
    return t;
}

// Group C with only match 28, Germany–Südkorea, still open: Spain has 5
// points from its three matches, Germany and Südkorea 4 each, so no place is
// certain yet; a German win makes Germany group winner.
model::Tournament GroupCBeforeTheLastGermanMatch() {
    model::Tournament t;
    model::testing::Play(t, 1, 2, 0);   // Deutschland–Bolivien
    model::testing::Play(t, 12, 1, 1);  // Deutschland–Spanien
    model::testing::Play(t, 2, 0, 0);   // Spanien–Südkorea
    model::testing::Play(t, 17, 1, 0);  // Südkorea–Bolivien
    model::testing::Play(t, 27, 0, 1);  // Bolivien–Spanien
    return t;
}

// Team numbers start at 1 and rows at 0, so Germany stands in row 8 of the team list.
constexpr int kGermany = 9;

// The list opens on the first match without a result, or on the last one when all are played: with
// 1 to 10 played it selects 11, with all group matches played 36.
TEST(MatchListDialog, OpensWithItsMatchesSelectionAndTopRow) {
    struct Case {
        const char* name;
        const MatchListKind& kind;
        model::Tournament tournament;
        int team;  // whose group matches a given list shows
        std::vector<int> listed;
        int selected;  // match
        // Two rows above the selected one, but not below 0: match 11 is in row 10, which gives 8,
        // and match 2 in row 1 gives 0. The list of one team's group matches instead puts the
        // selected row itself on top.
        int top;       // row
    };
    const model::Tournament decided = model::testing::DecidedGroupStage();
    const Case cases[] = {
        {"all, nothing played", lists::kAll, {}, 0, Range(1, 52), 1, 0},
        {"all, ten played", lists::kAll, WithResults({}, 1, 10), 0, Range(1, 52), 11, 8},
        {"all, first open is row 1", lists::kAll, WithResults({}, 1, 1), 0, Range(1, 52), 2, 0},
        {"group matches, all played", lists::kGroupMatches, decided, 0, Range(1, 36), 36, 33},
        {"round of 16, 37 and 38 played", lists::kRoundOf16, WithResults(decided, 37, 38), 0,
         Range(37, 44), 39, 0},
        {"round of 16, all played", lists::kRoundOf16, WithResults(decided, 37, 44), 0,
         Range(37, 44), 44, 5},
        {"quarter-finals", lists::kQuarterFinals, {}, 0, Range(45, 48), 45, 0},
        {"semi-finals", lists::kSemiFinals, {}, 0, Range(49, 50), 49, 0},
        {"finals before any knockout result", lists::kFinals, {}, 0, Range(51, 52), 51, 0},
        {"one team's group matches, first played",
         lists::kTeamGroupMatches,
         WithResults({}, 1, 1),
         kGermany,
         {1, 12, 28},
         12,
         1},
        {"one team's group matches, two played",
         lists::kTeamGroupMatches,
         GroupCBeforeTheLastGermanMatch(),
         12,
         {2, 17, 28},
         28,
         2},
        {"one team's group matches, all played",
         lists::kTeamGroupMatches,
         decided,
         kGermany,
         {1, 12, 28},
         28,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session session = MakeSession(c.tournament);
        Record record;
        const Outcome run = RunList(session, c.kind, record, kCloseStep, {}, c.team);
        ASSERT_EQ(run.status, 0) << run.transcript;
        // The caption comes from the dialog template of this kind, so the transcript must show
        // that the right template was opened and not just any list.
        const std::string caption(resources::FindDialog(c.kind.resource)->caption);
        EXPECT_NE(run.transcript.find("open " + std::string(c.kind.resource) + " \"" + caption),
                  std::string::npos)
            << run.transcript;
        const Shown& s = record.atSetup;
        EXPECT_EQ(MatchesOf(s), c.listed);
        EXPECT_EQ(s.matchList, c.listed);
        // Has to stop the test on failure, because the next check uses the selection as an index
        // and -1 would reach outside the rows.
        ASSERT_GE(s.sel, 0);
        EXPECT_EQ(MatchOfRow(s.rows[static_cast<std::size_t>(s.sel)]), c.selected);
        EXPECT_EQ(s.currentMatch, c.selected);
        // The wanted top row may lie beyond the last page. Match 36 asks for row 33, but a box
        // showing more than three rows cannot scroll that far in a list of 36, so the smaller
        // value counts.
        EXPECT_EQ(s.top, std::min(c.top, s.lastTop));
        EXPECT_TRUE(s.visible);
    }
}

// Two rules are covered. The full list and the group matches keep the edited match selected; the
// knockout lists and one team's group matches go to the first match still open. That can be an
// earlier one: after 28 is edited with only match 1 played, the selection goes back to 12.
TEST(MatchListDialog, RebuildsAfterTheMatchDialogWithItsSelectionRule) {
    struct Case {
        const char* name;
        const MatchListKind& kind;
        model::Tournament tournament;
        int team;           // whose group matches a given list shows
        std::string steps;  // before the closing "command 2"
        int opened;         // the match handed to the match dialog
        int selected;       // after the rebuild
        int top;
    };
    model::Tournament decided = model::testing::DecidedGroupStage();
    // With 37 to 50 played only the two finals are open, so editing 51 must move the selection on
    // to 52.
    const model::Tournament beforeFinals = WithResults(decided, 37, 50);
    const Case cases[] = {
        {"all: the edited match stays selected",
         lists::kAll,
         {},
         0,
         Select(ids::wmuu02::kMatches, 5) + kEditStep,
         6,
         6,
         3},
        {"all: Enter edits as well",
         lists::kAll,
         {},
         0,
         Select(ids::wmuu02::kMatches, 5) + "key RETURN\n",
         6,
         6,
         3},
        {"all: double click",
         lists::kAll,
         {},
         0,
         DoubleClick(ids::wmuu02::kMatches, 30),
         31,
         31,
         28},
        {"all: the initial match without clicking", lists::kAll, WithResults({}, 1, 3), 0,
         kEditStep, 4, 4, 1},
        {"group matches",
         lists::kGroupMatches,
         {},
         0,
         Select(ids::wmuu08::kMatches, 20) + kEditStep,
         21,
         21,
         18},
        {"round of 16: on to the first open match", lists::kRoundOf16, decided, 0, kEditStep, 37,
         38, 0},
        {"round of 16: an earlier match edited", lists::kRoundOf16, WithResults(decided, 37, 43), 0,
         Select(ids::wmuu07::kMatches, 2) + kEditStep, 39, 44, 5},
        {"finals: 52 after 51", lists::kFinals, beforeFinals, 0, kEditStep, 51, 52, 0},
        {"one team's group matches: top row is the selected one", lists::kTeamGroupMatches,
         WithResults({}, 1, 1), kGermany, Select(ids::wmuu06::kMatches, 2) + kEditStep, 28, 12, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session session = MakeSession(c.tournament);
        Record record;
        // The edit gives whichever match was opened a 2:1, even one that already had a result,
        // such as 39 in the case where 37 to 43 are played.
        const Outcome run = RunList(
            session, c.kind, record, c.steps + kCloseStep,
            [](Session& s, int match) { model::testing::Play(s.tournament, match, 2, 1); }, c.team);
        ASSERT_EQ(run.status, 0) << run.transcript;
        // Comparing the whole vector also shows that the button, the Enter key and the double
        // click each open the match exactly once.
        EXPECT_EQ(record.opened, std::vector<int>{c.opened});
        const Shown& s = record.atClose;
        ASSERT_GE(s.sel, 0);
        EXPECT_EQ(MatchOfRow(s.rows[static_cast<std::size_t>(s.sel)]), c.selected);
        EXPECT_EQ(s.currentMatch, c.selected);
        EXPECT_EQ(s.top, std::min(c.top, s.lastTop));
        EXPECT_TRUE(s.visible);
        // The rebuilt row shows the new result.
        const int row = MatchListPosition(s.matchList, c.opened);
        ASSERT_GE(row, 0);
        // Each goal count is padded to two characters and stands in its own tab column, with the
        // colon in a column between them.
        EXPECT_NE(s.rows[static_cast<std::size_t>(row)].find("\t 2\t:\t 1"), std::string::npos)
            << s.rows[static_cast<std::size_t>(row)];
    }
}

TEST(MatchListDialog, RebuiltRowsShowTeamsThatMovedOn) {
    Session session = MakeSession(model::testing::DecidedGroupStage());
    Record record;
    // 45 is "Sieger aus 43" against "Sieger aus 38"; entering 43 and then 38
    // brings both teams in.
    const Outcome run = RunList(session, lists::kQuarterFinals, record, kEditStep + kCloseStep,
                                [](Session& s, int) {
                                    // Ignores the opened match, 45, and plays the two it depends
                                    // on. A 3:0 sends the first team of 43 through and a 0:1 the
                                    // second team of 38, which is why the check below takes team1
                                    // of one and team2 of the other.
                                    model::testing::Play(s.tournament, 43, 3, 0);
                                    model::testing::Play(s.tournament, 38, 0, 1);
                                });
    ASSERT_EQ(run.status, 0) << run.transcript;
    const auto& t = session.tournament;
    // Match 45 is the first quarter-final and therefore row 0, both before and after the rebuild.
    const std::string before = record.atSetup.rows[0];
    const std::string after = record.atClose.rows[0];
    EXPECT_NE(before.find("Sieger aus 43"), std::string::npos) << before;
    // The names are taken from the session after the run. Searching for both with the tab between
    // them also checks that the winner of 43 stands on the left.
    EXPECT_NE(
        after.find(std::string(t.Schedule().TeamAt(t.Schedule().MatchAt(43).team1).name) + "\t" +
                   std::string(t.Schedule().TeamAt(t.Schedule().MatchAt(38).team2).name)),
        std::string::npos)
        << after;
}

TEST(MatchListDialog, SelectionNotificationsSetTheCurrentMatch) {
    Session session = MakeSession();
    Record record;
    // Clearing the selection leaves the current match as it was, and with no
    // row selected there is nothing to open.
    const Outcome run = RunList(session, lists::kRoundOf16, record,
                                Select(ids::wmuu07::kMatches, 4) +
                                    Select(ids::wmuu07::kMatches, -1) + kEditStep + kCloseStep);
    ASSERT_EQ(run.status, 0) << run.transcript;
    EXPECT_TRUE(record.opened.empty());
    // Row 4 of a list that begins with match 37.
    EXPECT_EQ(record.atClose.currentMatch, 41);
}

TEST(MatchListDialog, TimeZoneLinesNameTheReferencePlace) {
    struct Case {
        const MatchListKind& kind;
        int place;
        const char* zone;
        const char* note;
    };
    // Expected only in the full list and the round of 16, the two fixed lists that contain matches
    // 37 and 38.
    const char* kNote = " Anfangszeiten der Spiele 37 und 38: siehe Hilfe";
    const Case cases[] = {
        {lists::kAll, 10, " Zeitangaben: Zeitzone von Deutschland", kNote},
        {lists::kRoundOf16, 10, " Zeitangaben: Zeitzone von Deutschland", kNote},
        {lists::kAll, 38, " Zeitangaben: Zeitzone von Schweden", kNote},
        {lists::kGroupMatches, 38, " Zeitangaben: Zeitzone von Schweden", ""},
        {lists::kFinals, 10, " Zeitangaben: Zeitzone von Deutschland", ""},
        {lists::kTeamGroupMatches, 38, " Zeitangaben: Zeitzone von Schweden", ""},
        {lists::kTeamMatches, 38, " Zeitangaben: Zeitzone von Schweden", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.resource);
        Session session = MakeSession();
        // Only the place changes and the offsets stay those of the default place. That is enough
        // here, since the test looks at the texts of the statics and not at kick-off times.
        session.referencePlace = c.place;
        Record record;
        // Kinds are told apart by address, which works because the case holds a reference to the
        // very object in lists. The kind for one team needs its own dialog class; the others go
        // through RunList.
        const Outcome run = &c.kind == &lists::kTeamMatches
                                ? RunTeams(session, record, kCloseStep)
                                : RunList(session, c.kind, record, kCloseStep, {}, kGermany);
        ASSERT_EQ(run.status, 0) << run.transcript;
        EXPECT_EQ(record.zoneLine, c.zone);
        EXPECT_EQ(record.kickoffNote, c.note);
    }
}

TEST(MatchListDialog, HelpButtonsOpenTheirContext) {
    struct Case {
        const MatchListKind& kind;
        int button;
        int context;
    };
    const Case cases[] = {
        {lists::kAll, ids::wmuu02::kHelp, 610},
        {lists::kGroupMatches, ids::wmuu08::kHelp, 610},
        {lists::kRoundOf16, ids::wmuu07::kHelp, 610},
        {lists::kQuarterFinals, ids::wmuu22::kHelp, 610},
        {lists::kSemiFinals, ids::wmuu23::kHelp, 610},
        {lists::kFinals, ids::wmuu24::kHelp, 610},
        {lists::kTeamGroupMatches, ids::wmuu06::kHelp, 610},
        {lists::kTeamMatches, ids::wmuu25::kHelp, 630},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.resource);
        Session session = MakeSession();
        Record record;
        const std::string steps = Press(c.button) + kCloseStep;
        const Outcome run = &c.kind == &lists::kTeamMatches
                                ? RunTeams(session, record, steps)
                                : RunList(session, c.kind, record, steps, {}, kGermany);
        ASSERT_EQ(run.status, 0) << run.transcript;
        // The newline after the number keeps a longer context number that begins with the same
        // digits from matching.
        EXPECT_NE(run.transcript.find("help CONTEXT " + std::to_string(c.context) + "\n"),
                  std::string::npos)
            << run.transcript;
        // The dialog is still open after help: it closes with the last step only.
        EXPECT_LT(run.transcript.find("help CONTEXT"), run.transcript.find("closed "));
    }
}

// Asks the dialog for its colours directly, without opening it, so the script can be empty.
TEST(MatchListDialog, GreenDialogWithBlackTransparentLabels) {
    Session session = MakeSession();
    Script script("");
    std::ostringstream out;
    HeadlessServices services(script, out, "/prog/");
    platform::Window owner(services, nullptr);
    MatchListDialog dialog(owner, session, lists::kAll);

    const platform::ControlColors dialogColors =
        dialog.OnCtlColor(platform::ControlKind::Dialog, 0);
    EXPECT_TRUE(dialogColors.handled);
    EXPECT_EQ(dialogColors.bkMode, platform::BkMode::Opaque);
    EXPECT_EQ(dialogColors.brush, platform::SolidBrush(platform::kGreen));

    const platform::ControlColors label =
        dialog.OnCtlColor(platform::ControlKind::Static, ids::wmuu02::kZoneLine);
    EXPECT_TRUE(label.handled);
    EXPECT_EQ(label.bkMode, platform::BkMode::Transparent);
    EXPECT_EQ(label.textColor, platform::kBlack);
    EXPECT_TRUE(label.brush.null);

    const platform::ControlColors button =
        dialog.OnCtlColor(platform::ControlKind::Button, ids::wmuu02::kEdit);
    EXPECT_TRUE(button.handled);
    EXPECT_EQ(button.bkMode, platform::BkMode::Opaque);
    EXPECT_TRUE(button.brush.null);

    // Lists and edit fields must be reported as not handled. Both are asked with the same control
    // id, so the answer has to come from the kind of control.
    for (platform::ControlKind kind : {platform::ControlKind::List, platform::ControlKind::Edit}) {
        EXPECT_FALSE(dialog.OnCtlColor(kind, ids::wmuu02::kMatches).handled);
    }
}

// --- the dialog for one team ---------------------------------------------------------------

TEST(TeamMatchesDialog, StartsWithTheCurrentTeamAndKeepsTheLastShown) {
    struct Case {
        const char* name;
        int currentTeam;
        // Follows the same rule as the match list, two rows above the selection: team 9 in row 8
        // gives 6, teams 1 and 2 give 0.
        int setupTop;  // of the team list
        std::string steps;
        // The row, not the team number; -1 after the selection was cleared, although the matches
        // of the last team remain listed.
        int teamSel;  // when the dialog closes
        std::vector<int> listed;
        int currentTeamAfter;
    };
    const Case cases[] = {
        {"as opened", kGermany, 6, "", 8, {1, 12, 28}, kGermany},
        {"first team chosen", kGermany, 6, Select(ids::wmuu25::kTeams, 0), 0, {3, 15, 25}, 1},
        {"last team chosen", 1, 0, Select(ids::wmuu25::kTeams, 23), 23, {10, 22, 34}, 24},
        {"second team at the start", 2, 0, "", 1, {3, 14, 26}, 2},
        {"chosen back and forth",
         kGermany,
         6,
         Select(ids::wmuu25::kTeams, 0) + Select(ids::wmuu25::kTeams, 8),
         8,
         {1, 12, 28},
         kGermany},
        {"selection cleared",
         kGermany,
         6,
         Select(ids::wmuu25::kTeams, -1),
         -1,
         {1, 12, 28},
         kGermany},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session session = MakeSession();
        // Must be set before the dialog opens, because the team selected at set-up is taken from
        // here.
        session.currentTeam = c.currentTeam;
        Record record;
        const Outcome run = RunTeams(session, record, c.steps + kCloseStep);
        ASSERT_EQ(run.status, 0) << run.transcript;
        EXPECT_EQ(record.teamsAtSetup.rows.size(), 24u);
        EXPECT_EQ(record.teamsAtSetup.sel, c.currentTeam - 1);
        EXPECT_EQ(record.teamsAtSetup.top, std::min(c.setupTop, record.teamsAtSetup.lastTop));
        EXPECT_EQ(record.teamsAtClose.sel, c.teamSel);
        EXPECT_EQ(MatchesOf(record.atClose), c.listed);
        EXPECT_EQ(record.atClose.matchList, c.listed);
        // Nothing has been played in this session, so the first open match of any chosen team is
        // its first row.
        EXPECT_EQ(record.atClose.sel, 0);
        EXPECT_EQ(record.atClose.currentMatch, c.listed.front());
        // The choice is written back to the session, where row 23 becomes team 24. Clearing the
        // selection leaves the previous team in place.
        EXPECT_EQ(session.currentTeam, c.currentTeamAfter);
    }
}

// Row 8 is the team already shown. If choosing it again rebuilt the list, the selection would jump
// from match 28 in row 2 back to match 1 in row 0.
TEST(TeamMatchesDialog, ChoosingTheShownTeamAgainKeepsTheMatchSelection) {
    Session session = MakeSession();
    Record record;
    ASSERT_EQ(
        RunTeams(session, record,
                 Select(ids::wmuu25::kMatches, 2) + Select(ids::wmuu25::kTeams, 8) + kCloseStep)
            .status,
        0);
    EXPECT_EQ(record.atClose.sel, 2);
    EXPECT_EQ(record.atClose.currentMatch, 28);
}

TEST(TeamMatchesDialog, RebuildShowsTheKnockoutMatchTheTeamReached) {
    Session session = MakeSession(GroupCBeforeTheLastGermanMatch());
    Record record;
    // Row 2 is match 28. The 1:0 lifts Germany from 4 points to 7, past Spain's 5, so the rebuilt
    // list has a row more than the one that was opened.
    const Outcome run =
        RunTeams(session, record, Select(ids::wmuu25::kMatches, 2) + kEditStep + kCloseStep,
                 [](Session& s, int) { model::testing::Play(s.tournament, 28, 1, 0); });
    ASSERT_EQ(run.status, 0) << run.transcript;
    EXPECT_EQ(record.opened, std::vector<int>{28});
    EXPECT_EQ(MatchesOf(record.atSetup), (std::vector<int>{1, 12, 28}));
    // Group C is decided: its winner plays match 37, the first without a result.
    EXPECT_EQ(MatchesOf(record.atClose), (std::vector<int>{1, 12, 28, 37}));
    // The new match is selected although 28 was the one edited: this dialog also goes on to the
    // first open match.
    EXPECT_EQ(record.atClose.sel, 3);
    // Row 3 less two gives 1, which a box with room for all four rows cuts down to 0.
    EXPECT_EQ(record.atClose.top, std::min(1, record.atClose.lastTop));
    EXPECT_EQ(record.atClose.currentMatch, 37);
}

// Team 0 means that no team is current. Neither list then has a selection to act on, so both the
// edit button and Enter must pass without opening a match, and the session must still hold 0 at
// the end.
TEST(TeamMatchesDialog, WithoutATeamNothingOpens) {
    Session session = MakeSession();
    session.currentTeam = 0;
    Record record;
    ASSERT_EQ(RunTeams(session, record, kEditStep + "key RETURN\n" + kCloseStep).status, 0);
    EXPECT_TRUE(record.opened.empty());
    EXPECT_TRUE(record.atClose.rows.empty());
    EXPECT_EQ(record.teamsAtClose.sel, -1);
    EXPECT_EQ(session.currentTeam, 0);
}

}  // namespace
}  // namespace views
