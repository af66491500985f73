// The three analysis dialogs on the headless backend, opened as the group
// dialog opens the first: worked group states (one open match whose outcomes
// separate on points, two open matches, complete groups, too many open
// matches), the example switch, stepping round the tables and the table
// handed back to the list.

#include "views/analysis_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/headless_services.h"
#include "resources/dialogs/wmuu12_prognose_in_gruppe.h"
#include "resources/dialogs/wmuu13_prognose_in_gruppe_tab.h"
#include "resources/dialogs/wmuu16_beispiel_fuer_musterer.h"
#include "tests/model/fixtures.h"
#include "tests/views/dialog_run.h"

namespace views {
namespace {

using model::testing::PlayRows;
using platform::headless::HeadlessServices;
using platform::headless::Script;
namespace analysis_id = resources::ids::wmuu12;
namespace tables_id = resources::ids::wmuu13;
namespace example_id = resources::ids::wmuu16;

using testing::DialogRun;
using testing::Press;

// Drives the analysis dialogs with scripted steps and checks the text they leave behind. A session
// is filled with match results, RunAnalysis plays the steps against the dialog for one group, and
// the run returns a status and a transcript. Dumps cuts the transcript into the pictures of one
// window, and Rows and Line pick list rows or single controls out of such a picture. The dialogs
// nest, so a script has to close them from the innermost outwards. Status and number of dumps are
// checked before a dump is indexed in most tests, because a script that failed early leaves fewer
// of them.
DialogRun RunAnalysis(Session& session, int group, const std::string& steps) {
    return testing::RunDialog<AnalysisDialog>(steps, session, group);
}

// The dumps of one window in a transcript, each as its lines.
std::vector<std::vector<std::string>> Dumps(const std::string& transcript,
                                            const std::string& window) {
    // One entry per dump, in script order, so a test's index into the result is the number of
    // earlier dumps of that same window.
    std::vector<std::vector<std::string>> dumps;
    std::istringstream in(transcript);
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (line.starts_with("window ")) {
            // The blank after the name keeps a window whose name merely begins with the wanted one
            // from matching.
            inside = line.starts_with("window " + window + " ");
            if (inside) dumps.emplace_back();
        } else if (inside && line.starts_with("  ")) {
            dumps.back().push_back(line);
        } else {
            // A line without indentation ends the dump, so help, box or tab stop lines that follow
            // are not taken for controls.
            inside = false;
        }
    }
    return dumps;
}

// A row as the transcript writes it, with \t, \" and \\ for what they stand for.
std::string Unescape(const std::string& text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            ++i;
            plain += text[i] == 't' ? '\t' : text[i];
        } else {
            plain += text[i];
        }
    }
    return plain;
}

// The rows of a list in one dump.
std::vector<std::string> Rows(const std::vector<std::string>& dump, int list) {
    std::vector<std::string> rows;
    bool inside = false;
    for (const std::string& line : dump) {
        // Controls are indented by two blanks and list rows by four, so the number right after two
        // blanks can only belong to a control. The next control's line ends the list.
        if (line.starts_with("  " + std::to_string(list) + " list ")) {
            inside = true;
        } else if (inside && line.starts_with("    ")) {
            const std::size_t quote = line.find('"');
            // Cuts between the first quote and the line's last character, which is the closing
            // quote. For four blanks and "ab" the size is 8 and the quote is at 4, so 8 - 4 - 2 =
            // 2 characters are taken from index 5.
            rows.push_back(Unescape(line.substr(quote + 1, line.size() - quote - 2)));
        } else {
            inside = false;
        }
    }
    return rows;
}

// The text of a static or the head line of a list in one dump.
std::string Line(const std::vector<std::string>& dump, int id) {
    // The blank after the number keeps 220 from matching 2201. The result loses its two blanks of
    // indentation, so expectations start with the control's number; a control that is not in the
    // dump gives an empty string.
    for (const std::string& line : dump)
        if (line.starts_with("  " + std::to_string(id) + " ")) return line.substr(2);
    return {};
}

// Group A with only USA - Schweiz (match 3) open: USA 2 points, Schweiz 0,
// Kolumbien 7, Rumänien 3. Each outcome of the open match leaves four
// different point totals.
Session OneOpenSeparatedOnPoints() {
    // The rows are 0 USA, 1 Schweiz, 2 Kolumbien and 3 Rumänien. Rumänien draws with USA, beats
    // Schweiz and loses to Kolumbien, which makes 1 + 3 + 0 = 4 points. The open match then gives
    // 7, 5, 4, 0 if USA wins, 7, 4, 3, 1 for a draw and 7, 4, 3, 2 if Schweiz wins, so goals never
    // have to decide.
    Session s;
    PlayRows(s.tournament, 1, 0, 2, 0, 0);
    PlayRows(s.tournament, 1, 0, 3, 0, 0);
    PlayRows(s.tournament, 1, 1, 2, 0, 1);
    PlayRows(s.tournament, 1, 1, 3, 0, 1);
    PlayRows(s.tournament, 1, 2, 3, 1, 0);
    return s;
}

// Group E as it stood before its last two matches in 1994 (Irland - Norwegen
// and Italien - Mexiko open): every team on 3 points.
Session GroupEBeforeItsLastMatches() {
    // Every team has one win and one defeat, and the goals are level too: 1:1 for Italien and
    // Norwegen, 2:2 for Irland and Mexiko. The two open matches involve all four teams, so no row
    // of the table is settled yet.
    Session s;
    s.tournament.SetResult(4, 0, 1, -1, -1);   // Italien - Irland
    s.tournament.SetResult(7, 1, 0, -1, -1);   // Norwegen - Mexiko
    s.tournament.SetResult(16, 1, 0, -1, -1);  // Italien - Norwegen
    s.tournament.SetResult(18, 2, 1, -1, -1);  // Mexiko - Irland
    return s;
}

// The expected places follow from the three outcomes of the open match. USA ends second with a
// win, third with a draw and fourth with a defeat, hence 2 and 4 as the outer numbers of its row;
// Rumänien can only be second or third, Schweiz only third or fourth, and Kolumbien stays first.
TEST(AnalysisDialog, MatchesTableAndLines) {
    Session s = OneOpenSeparatedOnPoints();
    const DialogRun run = RunAnalysis(
        s, 1, "dump\ntabstops 2202\n" + Press(analysis_id::kHelp) + Press(analysis_id::kClose));
    ASSERT_EQ(run.status, 0) << run.transcript;
    const auto dumps = Dumps(run.transcript, analysis_id::kName);
    ASSERT_EQ(dumps.size(), 1u);
    const auto& d = dumps[0];
    EXPECT_EQ(Line(d, analysis_id::kMatchesTitle), "2231 static \" Spiele der Gruppe A\"");
    EXPECT_EQ(Line(d, analysis_id::kTableTitle), "2232 static \" Tabelle der Gruppe A\"");
    EXPECT_EQ(Line(d, analysis_id::kStatusLine), "2233 static \"\"");
    // Open because each outcome makes another team third: Rumänien if USA wins, USA after a draw,
    // Schweiz if it wins itself.
    EXPECT_EQ(Line(d, analysis_id::kThirdLine),
              "2234 static \" Der Drittplazierte dieser Gruppe ist noch offen\"");
    // The six matches in number order, the open one without a score.
    const auto matches = Rows(d, analysis_id::kMatches);
    ASSERT_EQ(matches.size(), 6u);
    EXPECT_TRUE(matches[0].starts_with(" 3\tUSA\tSchweiz\t")) << matches[0];
    // Both goal cells are empty, leaving only the colon between its tabs.
    EXPECT_TRUE(matches[0].ends_with("\t\t:\t")) << matches[0];
    EXPECT_TRUE(matches[5].starts_with("26\tSchweiz\tKolumbien\t")) << matches[5];
    // By place; the teams that have played all three show aeK = min.
    EXPECT_EQ(
        Rows(d, analysis_id::kTable),
        (std::vector<std::string>{" 1\tKolumbien\t 3\t 2\t:\t 0\t 7\t 1\t 1\t 1\tqualifiziert",
                                  " 2\tRumänien\t 3\t 1\t:\t 1\t 4\t 2\t 3\t 3\tnoch offen",
                                  " 3\tUSA\t 2\t 0\t:\t 0\t 2\t 2\t 2\t 4\tnoch offen",
                                  " 4\tSchweiz\t 2\t 0\t:\t 2\t 0\t 3\t 3\t 4\tnoch offen"}));
    // Eleven positions for the eleven cells of a table row; the line break at the end makes sure
    // that no further stop follows.
    EXPECT_NE(run.transcript.find("tabs 2202 0 20 75 100 110 114 137 167 187 207 232\n"),
              std::string::npos)
        << run.transcript;
    EXPECT_NE(run.transcript.find("help CONTEXT 730\n"), std::string::npos);
}

TEST(AnalysisDialog, StatusLineAboutLots) {
    // Every match 0:0: all four share first place.
    Session draws;
    // With six equal draws, points, goals and direct matches all fail to separate the teams, so
    // only lots can.
    for (int m : draws.tournament.Schedule().ListGroupMatches(2, false))
        draws.tournament.SetResult(m, 0, 0, -1, -1);
    DialogRun run = RunAnalysis(draws, 2, "dump\n" + Press(analysis_id::kClose));
    EXPECT_EQ(Line(Dumps(run.transcript, analysis_id::kName)[0], analysis_id::kStatusLine),
              "2233 static \" In dieser Gruppe muß gelost werden\"");

    // Drawn places.
    draws.tournament.DrawLotPlace(5, 1);
    draws.tournament.DrawLotPlace(6, 2);
    draws.tournament.DrawLotPlace(7, 3);
    // Three drawn places are enough, since the fourth team can only take the one left over. The
    // refresh comes after the last lot and before the next dialog is opened, so that the dialog
    // reads the new order.
    draws.tournament.RefreshAfterGroupChange(2);
    run = RunAnalysis(draws, 2, "dump\n" + Press(analysis_id::kClose));
    EXPECT_EQ(Line(Dumps(run.transcript, analysis_id::kName)[0], analysis_id::kStatusLine),
              "2233 static \" Die Rangfolge dieser Gruppe wurde ausgelost\"");

    // A complete group without ties, and an open one: no line.
    Session ordered = Session();
    ordered.tournament = model::testing::DecidedGroupStage();
    run = RunAnalysis(ordered, 3, "dump\n" + Press(analysis_id::kClose));
    const auto dumps = Dumps(run.transcript, analysis_id::kName);
    ASSERT_FALSE(dumps.empty()) << run.transcript;
    const auto& d = dumps[0];
    EXPECT_EQ(Line(d, analysis_id::kStatusLine), "2233 static \"\"");
    EXPECT_EQ(Line(d, analysis_id::kThirdLine),
              "2234 static \" Der Drittplazierte dieser Gruppe ist qualifiziert\"");
    // The same decided stage shows both endings of the line: the third of group 3 is through, the
    // third of group 1 is out.
    run = RunAnalysis(ordered, 1, "dump\n" + Press(analysis_id::kClose));
    EXPECT_EQ(Line(Dumps(run.transcript, analysis_id::kName)[0], analysis_id::kThirdLine),
              "2234 static \" Der Drittplazierte dieser Gruppe ist ausgeschieden\"");
}

// The script tries to select a row in each list, and the dump after it must still show no
// selection, which the transcript writes as sel=-1.
TEST(AnalysisDialog, ListsAreForReadingOnly) {
    Session s = OneOpenSeparatedOnPoints();
    const DialogRun run =
        RunAnalysis(s, 1, "select 2201 2\nselect 2202 1\ndump\n" + Press(analysis_id::kClose));
    ASSERT_EQ(run.status, 0) << run.transcript;
    const auto dumps = Dumps(run.transcript, analysis_id::kName);
    ASSERT_FALSE(dumps.empty()) << run.transcript;
    const auto& d = dumps[0];
    EXPECT_NE(Line(d, analysis_id::kMatches).find("sel=-1"), std::string::npos);
    EXPECT_NE(Line(d, analysis_id::kTable).find("sel=-1"), std::string::npos);
}

TEST(AnalysisDialog, FinalTablesRefusals) {
    struct Case {
        const char* name;
        std::function<void(model::Tournament&)> setUp;
        const char* box;
    };
    // Each set-up gets the tournament by reference, so it can add results or replace the whole
    // tournament. The box texts are as the transcript writes them, with a line break inside a
    // message as a backslash and an n.
    const Case cases[] = {
        {"complete, order decided",
         [](model::Tournament& t) { t = model::testing::DecidedGroupStage(); },
         "box \"Endtabellen\" \"Die Rangfolge steht schon fest.\" OK -> OK\n"},
        {"complete, lots pending",
         [](model::Tournament& t) {
             // Six times 1:1 leaves all four teams level in everything: the group is complete, yet
             // it has no order.
             for (int m : t.Schedule().ListGroupMatches(1, false)) t.SetResult(m, 1, 1, -1, -1);
         },
         "box \"Analyse\" \"In dieser Gruppe fanden schon alle Spiele statt.\\nDie Rangfolge muß "
         "noch ausgelost werden.\" OK -> OK\n"},
        {"three open matches",
         [](model::Tournament& t) {
             const model::MatchList all = t.Schedule().ListGroupMatches(1, false);
             // Three of the six matches are played, so three stay open, one more than the two that
             // the final tables can still be worked out for.
             for (int i = 0; i < 3; ++i) t.SetResult(all[i], 1, 0, -1, -1);
         },
         "box \"Endtabellen\" \"In dieser Gruppe fanden zu wenige Spiele statt,\\num sinnvolle "
         "Aussagen über mögliche\\nTabellenendstände zu machen.\" OK -> OK\n"},
        {"no result", [](model::Tournament&) {},
         "box \"Endtabellen\" \"In dieser Gruppe fanden zu wenige Spiele statt,\\num sinnvolle "
         "Aussagen über mögliche\\nTabellenendstände zu machen.\" OK -> OK\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        c.setUp(s.tournament);
        // Read after the set-up, so that only changes made by the dialog itself would show in the
        // comparison below.
        const std::uint64_t changes = s.tournament.ResultChangeCount();
        const DialogRun run = RunAnalysis(
            s, 1, Press(analysis_id::kFinalTables) + "answer OK\n" + Press(analysis_id::kClose));
        ASSERT_EQ(run.status, 0) << run.transcript;
        EXPECT_NE(run.transcript.find(c.box), std::string::npos) << run.transcript;
        // The refusal must come instead of the tables dialog, not in addition to it.
        EXPECT_EQ(run.transcript.find("open " + std::string(tables_id::kName)), std::string::npos);
        EXPECT_EQ(s.tournament.ResultChangeCount(), changes);
    }
}

// The script goes through the three tables with the example switched on for each, then once past
// the end and once back. Example has to be pressed again after every Next, because stepping to
// another table switches it off. Closing the inner dialog returns to the tables dialog, whose
// second dump shows what was handed back.
TEST(AnalysisDialog, OneOpenMatchThreeTablesWithClassMinimalExamples) {
    Session s = OneOpenSeparatedOnPoints();
    const std::string steps = Press(analysis_id::kFinalTables) + "dump\n" +
                              Press(tables_id::kShow) + "dump\n" + Press(example_id::kExample) +
                              "dump\n" + Press(example_id::kNext) + Press(example_id::kExample) +
                              "dump\n" + Press(example_id::kNext) + Press(example_id::kExample) +
                              "dump\n" + Press(example_id::kNext) + "dump\n" +
                              Press(example_id::kPrevious) + "dump\n" + Press(example_id::kClose) +
                              "dump\n" + Press(tables_id::kClose) + Press(analysis_id::kClose);
    const DialogRun run = RunAnalysis(s, 1, steps);
    ASSERT_EQ(run.status, 0) << run.transcript;

    const auto tables = Dumps(run.transcript, tables_id::kName);
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(Line(tables[0], tables_id::kTableTitle),
              "2331 static \" Aktuelle Tabelle der Gruppe A\"");
    EXPECT_EQ(Line(tables[0], tables_id::kPossibleTitle),
              "2332 static \" Mögliche Endtabellen der Gruppe A\"");
    EXPECT_EQ(Line(tables[0], tables_id::TeamHeading(1)), "2341 static \"USA\"");
    EXPECT_EQ(Line(tables[0], tables_id::TeamHeading(4)), "2344 static \"Rumänien\"");
    EXPECT_EQ(Rows(tables[0], tables_id::kTable).front(), " 1\tKolumbien\t 3\t 2\t:\t 0\t 7");
    // One row per outcome, one column per team in the order of the headings USA, Schweiz,
    // Kolumbien, Rumänien, each cell a final place. USA winning gives 2 4 1 3, a draw 3 4 1 2, and
    // Schweiz winning 4 3 1 2.
    EXPECT_EQ(
        Rows(tables[0], tables_id::kPossibleTables),
        (std::vector<std::string>{"\t 2\t 4\t 1\t 3", "\t 3\t 4\t 1\t 2", "\t 4\t 3\t 1\t 2"}));
    EXPECT_NE(Line(tables[0], tables_id::kPossibleTables).find("sel=0"), std::string::npos);

    const auto shown = Dumps(run.transcript, example_id::kName);
    // One dump before the example, three with it, one after the step past the end and one after
    // the step back.
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(Line(shown[0], example_id::kTitle),
              "2631 static \" Eine mögliche Endtabelle der Gruppe A ist :\"");
    // Without the example: new place, current place, team.
    EXPECT_EQ(Rows(shown[0], example_id::kTable),
              (std::vector<std::string>{" 1\t(1)\tKolumbien", " 2\t(3)\tUSA", " 3\t(2)\tRumänien",
                                        " 4\t(4)\tSchweiz"}));
    EXPECT_EQ(Line(shown[0], example_id::kFirstTeam1), "2641 static \"\"");
    // With it: three matches for all, the example added to the open match's teams only.
    EXPECT_EQ(Rows(shown[1], example_id::kTable),
              (std::vector<std::string>{
                  " 1\t(1)\tKolumbien\t 3\t 2\t:\t 0\t 7", " 2\t(3)\tUSA\t 3\t 1\t:\t 0\t 5",
                  " 3\t(2)\tRumänien\t 3\t 1\t:\t 1\t 4", " 4\t(4)\tSchweiz\t 3\t 0\t:\t 3\t 0"}));
    // The smallest scores that bring about each outcome, in the order of the rows of possible
    // tables.
    const std::string examples[][4] = {
        {"USA", "1", "0", "Schweiz"}, {"USA", "0", "0", "Schweiz"}, {"USA", "0", "1", "Schweiz"}};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // Shifted by one, because dump 0 was taken before the example was switched on.
        const auto& d = shown[static_cast<std::size_t>(k + 1)];
        EXPECT_EQ(Line(d, example_id::kFirstTeam1), "2641 static \"" + examples[k][0] + "\"");
        EXPECT_EQ(Line(d, example_id::kFirstGoals1), "2651 static \"" + examples[k][1] + "\"");
        EXPECT_EQ(Line(d, example_id::kFirstGoals2), "2652 static \"" + examples[k][2] + "\"");
        EXPECT_EQ(Line(d, example_id::kFirstTeam2), "2642 static \"" + examples[k][3] + "\"");
        // With a single open match the controls for a second one stay empty.
        EXPECT_EQ(Line(d, example_id::kSecondTeam1), "2643 static \"\"");
        EXPECT_EQ(Line(d, example_id::kSecondGoals1), "2653 static \"\"");
    }
    // The third example is a 0:1 for USA: still 2 points from three matches, now with 0:1 goals,
    // and down from third to fourth.
    EXPECT_EQ(Rows(shown[3], example_id::kTable)[3], " 4\t(3)\tUSA\t 3\t 0\t:\t 1\t 2");
    // "&Nächste" on the last table shows the first, without the example.
    EXPECT_EQ(Rows(shown[4], example_id::kTable), Rows(shown[0], example_id::kTable));
    // "&Vorherige" on the first shows the last.
    EXPECT_EQ(Rows(shown[5], example_id::kTable),
              (std::vector<std::string>{" 1\t(1)\tKolumbien", " 2\t(2)\tRumänien",
                                        " 3\t(4)\tSchweiz", " 4\t(3)\tUSA"}));
    // The table shown last is selected in the list.
    EXPECT_NE(Line(tables[1], tables_id::kPossibleTables).find("sel=2"), std::string::npos);
}

// A double click on a row opens its table directly, without the Show button. The expected teams
// and goals come from the model's own example, so this checks that the dialog puts them into the
// right controls, not how the model finds them.
TEST(AnalysisDialog, TwoOpenMatchesAndDoubleClick) {
    Session s = GroupEBeforeItsLastMatches();
    const model::GroupAnalysis& analysis = s.tournament.Analysis().AnalysisOf(5);
    // Makes sure that index 2 exists, and that there are more tables than the three outcomes of a
    // single match could give.
    ASSERT_GT(analysis.possibleTableCount, 3);
    const int k = 2;
    const DialogRun run =
        RunAnalysis(s, 5,
                    Press(analysis_id::kFinalTables) + "dblclick 2302 " + std::to_string(k) + "\n" +
                        Press(example_id::kExample) + "dump\n" + Press(example_id::kHelp) +
                        Press(example_id::kClose) + "dump\n" + Press(tables_id::kHelp) +
                        Press(tables_id::kClose) + Press(analysis_id::kClose));
    ASSERT_EQ(run.status, 0) << run.transcript;
    const auto shown = Dumps(run.transcript, example_id::kName);
    ASSERT_EQ(shown.size(), 1u);
    const model::ExampleView ex = s.tournament.Analysis().GetExample(5, k);
    const auto& d = shown[0];
    auto nameAt = [&](int position) {
        // Teams are numbered through the groups in fours, so group 5 starts at 4 * 4 + 1 = 17 and
        // positions 0 to 3 give 17 to 20.
        return std::string(s.tournament.Schedule().TeamAt(17 + position).name);
    };
    EXPECT_EQ(Line(d, example_id::kFirstTeam1),
              "2641 static \"" + nameAt(ex.firstPosition1) + "\"");
    EXPECT_EQ(Line(d, example_id::kFirstTeam2),
              "2642 static \"" + nameAt(ex.firstPosition2) + "\"");
    EXPECT_EQ(Line(d, example_id::kSecondTeam1),
              "2643 static \"" + nameAt(ex.secondPosition1) + "\"");
    EXPECT_EQ(Line(d, example_id::kSecondTeam2),
              "2644 static \"" + nameAt(ex.secondPosition2) + "\"");
    EXPECT_EQ(Line(d, example_id::kFirstGoals1),
              "2651 static \"" + std::to_string(ex.firstGoals1) + "\"");
    EXPECT_EQ(Line(d, example_id::kSecondGoals2),
              "2654 static \"" + std::to_string(ex.secondGoals2) + "\"");
    // Every team has played all three in the example, and the rows are in the table's order.
    const auto rows = Rows(d, example_id::kTable);
    ASSERT_EQ(rows.size(), 4u);
    const model::PossibleTable& table = analysis.possibleTables[k];
    for (int r = 0; r < 4; ++r) {
        const std::string name = std::string(s.tournament.Schedule().TeamAt(17 + r).name);
        bool found = false;
        for (const std::string& row : rows) {
            // The tab after the name is there only when the example's figures follow it, so a
            // table shown without the example would find no team at all.
            if (row.find("\t" + name + "\t") == std::string::npos) continue;
            found = true;
            const std::string current =
                std::to_string(s.tournament.Standings().Standing(5, r).place);
            // The new place is indexed by the team's position in the group, not by the row; the
            // place in brackets is the one in the current standings.
            EXPECT_TRUE(row.starts_with(" " + std::to_string(table.places[r]) + "\t(" + current +
                                        ")\t" + name + "\t 3\t"))
                << row;
        }
        // Without this a team missing from the list would go unnoticed, as the checks above run
        // only for rows that were found.
        EXPECT_TRUE(found) << name;
    }
    EXPECT_NE(
        Line(Dumps(run.transcript, tables_id::kName)[0], tables_id::kPossibleTables).find("sel=2"),
        std::string::npos);
    EXPECT_NE(run.transcript.find("help CONTEXT 734\n"), std::string::npos);
    EXPECT_NE(run.transcript.find("help CONTEXT 732\n"), std::string::npos);
}

// The dialogs are only constructed, never run, and asked for their colours directly, so the script
// can be empty and the session without results.
TEST(AnalysisDialog, ThirdDialogLabelsOnGreen) {
    Session s;
    Script script("");
    std::ostringstream out;
    HeadlessServices services(script, out, "/prog/");
    platform::Window owner(services, nullptr);
    ExampleTableDialog example(owner, s, 1, 0, 0);
    const platform::ControlColors label =
        example.OnCtlColor(platform::ControlKind::Static, example_id::kTitle);
    EXPECT_TRUE(label.handled);
    EXPECT_EQ(label.textColor, platform::kBlack);
    EXPECT_EQ(label.bkColor, platform::kGreen);
    // The brush fills the label around its text and has to match the text's background, or the
    // text would stand in a box of another colour.
    EXPECT_EQ(label.brush, platform::SolidBrush(platform::kGreen));
    AnalysisDialog analysis(owner, s, 1);
    const platform::ControlColors plain =
        analysis.OnCtlColor(platform::ControlKind::Static, analysis_id::kTableTitle);
    // The first dialog serves as the contrast: its labels are transparent and bring no brush of
    // their own.
    EXPECT_EQ(plain.bkMode, platform::BkMode::Transparent);
    EXPECT_TRUE(plain.brush.null);
}

}  // namespace
}  // namespace views
