// The groups overview, the group dialog and the lots in a group on the
// headless backend, against states that the scenarios would need long
// scripts for: the real group stage of 1994, lots among the thirds and
// results in the round of 16.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/headless_services.h"
#include "resources/dialogs/wmuu05_spiele_einer_gruppe.h"
#include "resources/dialogs/wmuu10_losen_in_gruppe.h"
#include "resources/resources.h"
#include "tests/model/fixtures.h"
#include "tests/views/tournament_1994.h"
#include "views/group_dialog.h"
#include "views/group_lots_dialog.h"

namespace views {
namespace {

using platform::headless::HeadlessServices;
using platform::headless::Script;
namespace g05 = resources::ids::wmuu05;
namespace g10 = resources::ids::wmuu10;

std::string Str(int id) {
    return std::string(resources::LoadString(id));
}

Session MakeSession(model::Tournament tournament) {
    Session session;
    session.tournament = std::move(tournament);
    return session;
}

// Runs the program's part with a window to own the dialog; the steps drive it.
std::string Run(const std::string& steps, const std::function<void(platform::Window&)>& open) {
    Script script("start\n" + steps);
    std::ostringstream out;
    HeadlessServices services(script, out, "/prog/");
    EXPECT_EQ(services.RunScript([&](platform::Services& s) {
        platform::Window owner(s, nullptr);
        open(owner);
    }),
              0)
        << out.str();
    return out.str();
}

// The lines of a transcript that begin with the prefix.
std::vector<std::string> Lines(const std::string& transcript, const std::string& prefix) {
    std::vector<std::string> out;
    std::istringstream in(transcript);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with(prefix)) out.push_back(line);
    }
    return out;
}

// The team column of a table row.
std::string TeamOf(const std::string& row) {
    const std::size_t from = row.find('\t') + 1;
    return row.substr(from, row.find('\t', from) - from);
}

// The group dialog as it stands after set-up; the match and lots dialogs are
// only counted.
struct Seen {
    std::vector<std::string> table;
    std::string line1, line2, title;
    int lotsOpened = 0;
    int lotsGroup = 0;  // the group the lots dialog was opened on last
};

class GroupProbe : public GroupDialog {
  public:
    GroupProbe(platform::Window& parent, Session& session, int group, Seen& seen)
        : GroupDialog(parent, session, group), seen_(seen) {}
    void SetupWindow() override {
        GroupDialog::SetupWindow();
        for (int i = 0; i < Host().Count(g05::kTable); ++i) {
            seen_.table.push_back(Host().RowText(g05::kTable, i));
        }
        seen_.title = Host().Text(g05::kTableTitle);
        seen_.line1 = Host().Text(g05::kStatusLine1);
        seen_.line2 = Host().Text(g05::kStatusLine2);
    }

  protected:
    void OpenMatch(int) override {}
    void OpenLots(int group) override {
        ++seen_.lotsOpened;
        seen_.lotsGroup = group;
    }

  private:
    Seen& seen_;
};

std::string OpenGroup(Session& session, int group, Seen& seen, const std::string& steps) {
    return Run(steps + "command 2\n", [&](platform::Window& owner) {
        GroupProbe dialog(owner, session, group, seen);
        dialog.Execute();
    });
}

// --- the real group stage -----------------------------------------------------------------

TEST(GroupDialog, TheTablesOf1994) {
    struct Case {
        int group;
        std::vector<std::string> order;
        int thirdLine;  // the third's fate, moved up into the first line
    };
    const Case cases[] = {
        {1, {"Rumänien", "Schweiz", "USA", "Kolumbien"}, 85},
        {2, {"Brasilien", "Schweden", "Rußland", "Kamerun"}, 86},
        {3, {"Deutschland", "Spanien", "Südkorea", "Bolivien"}, 86},
        // Three teams on 6 points: Nigeria on goal difference, then Bulgarien
        // ahead of Argentinien on their match.
        {4, {"Nigeria", "Bulgarien", "Argentinien", "Griechenland"}, 85},
        // All four on 4 points and goal difference 0: Mexiko on goals scored,
        // then Irland ahead of Italien on their match.
        {5, {"Mexiko", "Irland", "Italien", "Norwegen"}, 85},
        {6, {"Niederlande", "Saudi-Arabien", "Belgien", "Marokko"}, 85},
    };
    model::Tournament t;
    testing::PlayGroupStage1994(t);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        Session session = MakeSession(t);
        Seen seen;
        OpenGroup(session, c.group, seen, "");
        ASSERT_EQ(seen.table.size(), 4u);
        for (int place = 1; place <= 4; ++place) {
            const std::string& row = seen.table[static_cast<std::size_t>(place - 1)];
            EXPECT_EQ(row.substr(0, 2), " " + std::to_string(place)) << row;
            EXPECT_EQ(TeamOf(row), c.order[static_cast<std::size_t>(place - 1)]);
        }
        EXPECT_EQ(seen.title, std::string(" Tabelle der Gruppe ") + char('A' + c.group - 1));
        EXPECT_EQ(seen.line1, ' ' + Str(c.thirdLine));
        EXPECT_EQ(seen.line2, " ");
    }
}

TEST(GroupDialog, StatusLines) {
    model::Tournament fresh;
    model::Tournament decided = model::testing::DecidedGroupStage();
    model::Tournament drawn = model::testing::LevelThirds();
    model::Tournament undrawn = drawn;
    undrawn.ClearGroupLots(1);  // all 0:0: the four share place 1
    model::Tournament thirdByLot = drawn;
    thirdByLot.ThirdWinsLot(model::TeamAtPosition(1, 2));
    model::Tournament incomplete = decided;
    incomplete.SetResult(1, -1, -1, -1, -1);  // group C loses a result

    struct Case {
        const char* what;
        const model::Tournament& t;
        int group;
        int line1, line2;  // string ids; 0: empty
    };
    const Case cases[] = {
        {"nothing played", fresh, 1, 0, 0},
        {"third eliminated, no lots", decided, 1, 86, 0},
        {"third qualified, no lots", decided, 3, 85, 0},
        {"drawn, thirds level", drawn, 1, 84, 0},
        {"to be drawn", undrawn, 1, 83, 0},
        {"drawn, third qualified by lot", thirdByLot, 1, 84, 85},
        {"incomplete group", incomplete, 3, 85, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const GroupStatusLines lines = StatusLinesOf(c.t, c.group);
        EXPECT_EQ(lines.line1, c.line1 != 0 ? Str(c.line1) : "");
        EXPECT_EQ(lines.line2, c.line2 != 0 ? Str(c.line2) : "");
    }

    // Places set by the user are final, even two on one place: no lots line.
    model::StoredResults stored = decided.Stored();
    stored.groups[1].rankState = static_cast<std::uint8_t>(model::RankState::SetByUser);
    stored.groups[1].places = {1, 1, 3, 4};
    model::Tournament setByUser;
    setByUser.LoadStored(stored);
    ASSERT_TRUE(setByUser.Standings().GroupAwaitsLots(1));
    const GroupStatusLines lines = StatusLinesOf(setByUser, 1);
    for (const std::string& line : {lines.line1, lines.line2}) {
        EXPECT_NE(line, Str(83));
        EXPECT_NE(line, Str(84));
    }
}

// --- the questions before lots ----------------------------------------------------------

// Lots among the thirds exist and the round of 16 has a result: both are
// announced, and a Cancel on either leaves every lot where it was.
struct LotsCase {
    const char* answers;
    std::vector<std::string> boxes;  // captions and the first words of the texts
    bool opens;
};

std::vector<std::string> Boxes(const std::string& transcript) {
    std::vector<std::string> out;
    for (const std::string& line : Lines(transcript, "box ")) {
        out.push_back(line.substr(0, line.find("\\n")));
    }
    return out;
}

const std::string kThirdsBox = "box \"Losverfahren\" \"Es wurde unter den Gruppendritten schon";
const std::string kRoundOf16Box =
    "box \"Losverfahren\" \"Sie haben in Spielen ab Phase 2 (Achtelfinale)";
const std::string kDrawAgainBox =
    "box \"Losverfahren\" \"Die Rangfolge wurde durch Losen bestimmt.";

TEST(GroupDialog, QuestionsBeforeDrawingAGroupAgain) {
    model::Tournament t = model::testing::LevelThirds();
    t.ThirdWinsLot(model::TeamAtPosition(2, 2));
    ASSERT_NE(t.Schedule().MatchAt(38).team1, 0);
    t.SetResult(38, 1, 0, -1, -1);
    const LotsCase cases[] = {
        {"answer CANCEL\n", {kDrawAgainBox}, false},
        {"answer OK\nanswer CANCEL\n", {kDrawAgainBox, kThirdsBox}, false},
        {"answer OK\nanswer OK\nanswer CANCEL\n",
         {kDrawAgainBox, kThirdsBox, kRoundOf16Box},
         false},
        {"answer OK\nanswer OK\nanswer OK\n", {kDrawAgainBox, kThirdsBox, kRoundOf16Box}, true},
    };
    for (const LotsCase& c : cases) {
        SCOPED_TRACE(c.answers);
        Session session = MakeSession(t);
        Seen seen;
        const std::string transcript =
            OpenGroup(session, 1, seen, "command " + std::to_string(g05::kLots) + "\n" + c.answers);
        EXPECT_EQ(Boxes(transcript), c.boxes);
        EXPECT_EQ(seen.lotsOpened, c.opens ? 1 : 0);
        // The drawn places go only when the lots dialog is opened on them.
        EXPECT_EQ(session.tournament.Standings().RankStateOf(1),
                  c.opens ? model::RankState::Computed : model::RankState::ByLot);
        EXPECT_EQ(session.tournament.Thirds().AnyThirdLot(), !c.opens);
        EXPECT_EQ(seen.lotsGroup, c.opens ? 1 : 0);
    }
}

TEST(GroupDialog, QuestionsBeforeAFirstDraw) {
    model::Tournament t = model::testing::LevelThirds();
    t.ClearGroupLots(2);  // group B: all four level again
    t.ThirdWinsLot(model::TeamAtPosition(1, 2));
    t.SetResult(38, 1, 0, -1, -1);
    ASSERT_TRUE(t.Standings().GroupAwaitsLots(2));
    const LotsCase cases[] = {
        {"answer CANCEL\n", {kThirdsBox}, false},
        {"answer OK\nanswer CANCEL\n", {kThirdsBox, kRoundOf16Box}, false},
        {"answer OK\nanswer OK\n", {kThirdsBox, kRoundOf16Box}, true},
    };
    for (const LotsCase& c : cases) {
        SCOPED_TRACE(c.answers);
        Session session = MakeSession(t);
        Seen seen;
        const std::string transcript =
            OpenGroup(session, 2, seen, "command " + std::to_string(g05::kLots) + "\n" + c.answers);
        EXPECT_EQ(Boxes(transcript), c.boxes);
        EXPECT_EQ(seen.lotsOpened, c.opens ? 1 : 0);
        // Only the draw itself changes lots; the questions change nothing.
        EXPECT_TRUE(session.tournament.Thirds().AnyThirdLot());
        EXPECT_EQ(seen.lotsGroup, c.opens ? 2 : 0);
    }
}

TEST(GroupDialog, ClosingRefillsTheRoundOf16) {
    // Group A decided by lot behind the model's back: only the closing group
    // dialog brings its winner into match 40.
    model::Tournament t;
    for (int m : t.Schedule().ListGroupMatches(1, false)) t.SetResult(m, 0, 0, -1, -1);
    for (int position = 0; position < 3; ++position) {
        t.DrawLotPlace(model::TeamAtPosition(1, position), position + 1);
    }
    ASSERT_EQ(t.Schedule().MatchAt(40).team1, 0);
    Session session = MakeSession(t);
    Seen seen;
    OpenGroup(session, 1, seen, "");
    EXPECT_EQ(session.tournament.Schedule().MatchAt(40).team1, model::TeamAtPosition(1, 0));
}

// --- the lots dialog --------------------------------------------------------------------

std::string Lots(Session& session, int group, const std::string& steps) {
    return Run(steps, [&](platform::Window& owner) {
        GroupLotsDialog dialog(owner, session, group);
        dialog.Execute();
    });
}

model::Tournament AllDrawn(int group) {
    model::Tournament t;
    for (int m : t.Schedule().ListGroupMatches(group, false)) t.SetResult(m, 0, 0, -1, -1);
    return t;
}

TEST(GroupLotsDialog, FourLevelTeamsNeedThreeChoices) {
    Session session = MakeSession(AllDrawn(4));
    const std::string draw = "command 1\nanswer OK\ndump\n";
    const std::string transcript =
        Lots(session, 4, "dump\n" + draw + draw + draw + "command 2012\n");
    const std::vector<std::string> expected = {
        "  2033 static \" In der Gruppe D gibt es 4 Bewerber um Platz 1\"",
        "  2033 static \" In der Gruppe D gibt es 3 Bewerber um Platz 2\"",
        "  2033 static \" In der Gruppe D gibt es 2 Bewerber um Platz 3\"",
        "  2033 static \" Losen beendet\"",
    };
    EXPECT_EQ(Lines(transcript, "  2033 "), expected);
    // The first candidate each time: the teams in the group's order.
    EXPECT_EQ(Lines(transcript, "box "),
              (std::vector<std::string>{
                  "box \" Ihre Wahl \" \"Argentinien kommt auf Rang 1.\" OKCANCEL -> OK",
                  "box \" Ihre Wahl \" \"Griechenland kommt auf Rang 2.\" OKCANCEL -> OK",
                  "box \" Ihre Wahl \" \"Nigeria kommt auf Rang 3.\" OKCANCEL -> OK"}));
    const model::Tournament& t = session.tournament;
    EXPECT_EQ(t.Standings().RankStateOf(4), model::RankState::ByLot);
    for (int position = 0; position < 4; ++position) {
        EXPECT_EQ(t.Standings().Standing(4, position).place, position + 1);
    }
    // Finished: the winner and runner-up are in the round of 16 at once.
    EXPECT_EQ(t.Standings().GroupWinner(4), model::TeamAtPosition(4, 0));
    EXPECT_EQ(t.Standings().GroupRunnerUp(4), model::TeamAtPosition(4, 1));
}

TEST(GroupLotsDialog, WaysOut) {
    struct Case {
        const char* steps;
        bool open;   // the dialog is still open when the script ends
        bool drawn;  // the group keeps drawn places
        int boxes;
    };
    const Case cases[] = {
        // Nothing drawn: neither way out asks.
        {"command 2\n", false, false, 0},
        {"command 2012\n", false, false, 0},
        {"key ESC\n", false, false, 0},
        // One choice made: "&Beenden" refuses, "&Abbrechen" asks and undoes.
        {"command 1\nanswer OK\ncommand 2012\nanswer OK\n", true, true, 2},
        {"command 1\nanswer OK\ncommand 2\nanswer CANCEL\n", true, true, 2},
        {"command 1\nanswer OK\nclose\nanswer OK\n", false, false, 2},
        // A cancelled choice draws nothing.
        {"command 1\nanswer CANCEL\ncommand 2\n", false, false, 1},
        // Annulled: back to the start, and out without a question.
        {"command 1\nanswer OK\ncommand 2013\nanswer YES\ncommand 2\n", false, false, 2},
        {"command 1\nanswer OK\ncommand 2013\nanswer NO\ncommand 2012\nanswer OK\n", true, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        Session session = MakeSession(AllDrawn(1));
        const std::string transcript = Lots(session, 1, c.steps);
        EXPECT_EQ(Lines(transcript, "closed ").empty(), c.open);
        EXPECT_EQ(session.tournament.Standings().RankStateOf(1),
                  c.drawn ? model::RankState::ByLot : model::RankState::Computed);
        EXPECT_EQ(Lines(transcript, "box ").size(), static_cast<std::size_t>(c.boxes));
        EXPECT_TRUE(session.tournament.Standings().GroupNeedsLots(1));
    }
}

TEST(GroupLotsDialog, TheTableCannotBeSelected) {
    Session session = MakeSession(AllDrawn(1));
    const std::string transcript =
        Lots(session, 1, "select " + std::to_string(g10::kTable) + " 2\ndump\ncommand 2\n");
    EXPECT_EQ(Lines(transcript, "  2001 list"),
              (std::vector<std::string>{"  2001 list \"\" sel=-1 top=0 count=4"}));
}

}  // namespace
}  // namespace views
