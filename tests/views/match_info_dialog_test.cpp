// The match information dialog on the scripted backend: what it shows, every
// refusal and confirmation of the entry check, the warnings before a change
// removes lots or later results, the wait cursor, and what ends up stored.

#include "views/match_info_dialog.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../model/fixtures.h"
#include "platform/headless/headless_services.h"
#include "platform/headless/window_host.h"
#include "resources/dialogs/wmuu01_spiele_alle_info.h"
#include "resources/resources.h"
#include "tests/views/dialog_run.h"

namespace {

using model::MatchResult;
using platform::headless::HeadlessServices;
using platform::headless::HeadlessWindowHost;
using platform::headless::Script;
using views::MatchInfoDialog;
using views::Session;
namespace id = resources::ids::wmuu01;

// Shadows views::testing::DialogRun, which is therefore written out in full where it is needed.
// The tests compare events and turn to the transcript for box texts and failure messages.
struct DialogRun {
    int status = 0;
    std::string transcript;
    // The boxes with their answers, the cursor changes, help and the end code,
    // one short line each.
    std::vector<std::string> events;
};

// Filters the transcript line by line and keeps the order. Lines of other kinds, such as the
// output of a dump step, are dropped, so a test can look at the fields without changing its
// expected list.
std::vector<std::string> Events(const std::string& transcript) {
    std::vector<std::string> events;
    std::istringstream in(transcript);
    std::string line;
    while (std::getline(in, line)) {
        // A box takes one transcript line because line breaks in its text are written as visible
        // escapes. The title starts at index 5, right after `box "`, and ends at the next quote.
        // The answer is cut at the last arrow, so an arrow within the message would not matter:
        // `box "Ergebniseingabe" "..." OKCANCEL -> OK` becomes "Ergebniseingabe -> OK".
        if (line.starts_with("box \"")) {
            const std::size_t end = line.find('"', 5);
            events.push_back(line.substr(5, end - 5) + " -> " + line.substr(line.rfind("-> ") + 3));
        } else if (line.starts_with("closed ")) {
            // Only the last word of the line is kept, which is the end code: 1 after a stored
            // entry, 2 when the dialog ends without storing.
            events.push_back("closed " + line.substr(line.rfind(' ') + 1));
        } else if (line.starts_with("cursor ") || line.starts_with("help ") ||
                   line.starts_with("error")) {
            // Taken over whole, so the expected lists spell these out as the transcript does, for
            // example "help CONTEXT 620".
            events.push_back(line);
        }
    }
    return events;
}

// Opens the dialog for a match as a list would and runs the steps in it.
DialogRun RunDialog(Session& session, int match, const std::string& steps) {
    // The dialog lives only inside the callback, while the session belongs to the caller and is
    // passed by reference. What the dialog stored can therefore be checked in the session after
    // the run.
    const views::testing::DialogRun headless =
        views::testing::RunHeadless(steps, [&](platform::Window& owner) {
            MatchInfoDialog dialog(owner, session, match);
            dialog.Execute();
        });
    return {headless.status, headless.transcript, Events(headless.transcript)};
}

// Builds one script step, ended by a newline so that steps can be joined with +. The text goes
// between the quotes unescaped. Typing replaces the field's content: 3 typed over a stored 2 gives
// 3, and an empty text clears the field, which is how the tests ask for a deletion.
std::string Type(int control, const std::string& text) {
    return "type " + std::to_string(control) + " \"" + text + "\"\n";
}

using views::testing::Press;

// Types a score (and a shoot-out when given) and presses OK.
std::string Enter(const std::string& g1, const std::string& g2, const std::string& p1 = "-",
                  const std::string& p2 = "-") {
    // A "-" for a shoot-out field means that no step is written for it, while "" types an empty
    // text into it. Group matches need the first form, because typing into their hidden shoot-out
    // fields is an error. Enter("1", "1", "4", "") fills one shoot-out field and clears the other.
    std::string steps = Type(id::kGoals1, g1) + Type(id::kGoals2, g2);
    if (p1 != "-") steps += Type(id::kPenalties1, p1);
    if (p2 != "-") steps += Type(id::kPenalties2, p2);
    // OK is the last step, so the caller appends one answer for each box it expects, in the order
    // in which the boxes appear.
    return steps + Press(id::kOk);
}

// Reads the model and not the dialog's fields. A missing value is -1, so "-1:-1 -1:-1" is a match
// without a result and "1:1 0:3" a draw decided by a shoot-out.
std::string Stored(const Session& s, int match) {
    const MatchResult& r = s.tournament.Schedule().MatchAt(match).result;
    return std::to_string(r.goals1) + ":" + std::to_string(r.goals2) + " " +
           std::to_string(r.penalties1) + ":" + std::to_string(r.penalties2);
}

using EventList = std::vector<std::string>;

// --- entering, changing and deleting a group result --------------------------------------

TEST(MatchInfoEntry, GroupMatchConfirmationsAndRefusals) {
    // One row per dialog run on match 1: the result stored beforehand, the steps, the expected
    // events and the stored text expected afterwards.
    struct Case {
        const char* name;
        MatchResult before;
        std::string steps;
        EventList events;
        const char* after;
    };
    // Stands for no stored result. The loop below recognises it by its negative goals1 and then
    // leaves the match untouched.
    const MatchResult none{};
    const MatchResult twoOne{2, 1, -1, -1};
    // A refusal or a cancelled box leaves the dialog open, so those rows need a further step:
    // "close", or a second entry. The title of the box follows from old and new state: none to
    // score is an entry, score to other score a change, score to empty fields a deletion. When
    // fields and stored result agree, OK closes with code 2 and asks nothing.
    const Case cases[] = {
        {"new result",
         none,
         Enter("2", "1") + "answer OK\n",
         {"Ergebniseingabe -> OK", "closed 1"},
         "2:1 -1:-1"},
        {"a draw is a group result",
         none,
         Enter("1", "1") + "answer OK\n",
         {"Ergebniseingabe -> OK", "closed 1"},
         "1:1 -1:-1"},
        {"confirmation cancelled",
         none,
         Enter("2", "1") + "answer CANCEL\nclose\n",
         {"Ergebniseingabe -> CANCEL", "closed 2"},
         "-1:-1 -1:-1"},
        {"one goal field only",
         none,
         Enter("2", "") + "answer OK\nclose\n",
         {"Fehlende Eingabe -> OK", "closed 2"},
         "-1:-1 -1:-1"},
        {"empty fields end without a box", none, Press(id::kOk), {"closed 2"}, "-1:-1 -1:-1"},
        {"the stored result again", twoOne, Press(id::kOk), {"closed 2"}, "2:1 -1:-1"},
        {"change",
         twoOne,
         Enter("3", "1") + "answer OK\n",
         {"Ergebnisveränderung -> OK", "closed 1"},
         "3:1 -1:-1"},
        {"change cancelled",
         twoOne,
         Enter("0", "0") + "answer CANCEL\nclose\n",
         {"Ergebnisveränderung -> CANCEL", "closed 2"},
         "2:1 -1:-1"},
        {"deletion",
         twoOne,
         Enter("", "") + "answer OK\n",
         {"Ergebnis löschen -> OK", "closed 1"},
         "-1:-1 -1:-1"},
        {"deletion cancelled",
         twoOne,
         Enter("", "") + "answer CANCEL\nclose\n",
         {"Ergebnis löschen -> CANCEL", "closed 2"},
         "2:1 -1:-1"},
        {"a refusal leaves the fields for a second try",
         none,
         Enter("2", "") + "answer OK\n" + Type(id::kGoals2, "0") + Press(id::kOk) + "answer OK\n",
         {"Fehlende Eingabe -> OK", "Ergebniseingabe -> OK", "closed 1"},
         "2:0 -1:-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh session for each row, so no result carries over from the row before.
        Session s;
        if (c.before.goals1 >= 0)
            s.tournament.SetResult(1, c.before.goals1, c.before.goals2, -1, -1);
        // Read after the preparing SetResult, so that only changes made by the dialog are counted.
        const std::uint64_t changes = s.tournament.ResultChangeCount();
        const DialogRun run = RunDialog(s, 1, c.steps);
        EXPECT_EQ(run.status, 0) << run.transcript;
        EXPECT_EQ(run.events, c.events) << run.transcript;
        EXPECT_EQ(Stored(s, 1), c.after);
        // Only a confirmed entry reaches the model.
        const bool stored = c.events.back() == "closed 1";
        // The counter catches what the score comparison cannot: a cancelled entry that wrote the
        // old result back would leave the text the same but raise the count.
        EXPECT_EQ(s.tournament.ResultChangeCount(), changes + (stored ? 1 : 0));
    }
}

// The three runs share one session and depend on their order. The 2:1 stored by the first turns
// the second into a change, and the 10:0 stored by that gives the third something to delete.
TEST(MatchInfoEntry, ConfirmationTextsNameTheTeamsAndTheScore) {
    Session s;
    DialogRun run = RunDialog(s, 1, Enter("2", "1") + "answer OK\n");
    EXPECT_NE(run.transcript.find("box \"Ergebniseingabe\" \"Das Ergebnis des Spiels ist"
                                  "\\r\\n\\r\\nGER - BOL   2 : 1\" OKCANCEL -> OK\n"),
              std::string::npos)
        << run.transcript;

    // A two-digit score shows that the numbers are printed in full in the message.
    run = RunDialog(s, 1, Enter("10", "0") + "answer OK\n");
    EXPECT_NE(run.transcript.find("\"Das Ergebnis des Spiels wird\\nverändert. Neues Resultat:"
                                  "\\r\\n\\r\\nGER - BOL   10 : 0\" OKCANCEL"),
              std::string::npos)
        << run.transcript;

    // The deletion names only the teams.
    run = RunDialog(s, 1, Enter("", "") + "answer OK\n");
    EXPECT_NE(run.transcript.find("box \"Ergebnis löschen\" \"Das Ergebnis des Spiels"
                                  "\\r\\n\\r\\nGER - BOL\\r\\n\\r\\nwird gelöscht.\" OKCANCEL"),
              std::string::npos)
        << run.transcript;
}

TEST(MatchInfoEntry, FieldsTakeTwoDigitsOnly) {
    Session s;
    // In "1x23" the x is dropped and the 3 no longer fits the limit of two characters, which
    // leaves 12. In "-7" the minus is dropped, so a negative score cannot be entered and 7 is
    // stored.
    const DialogRun run = RunDialog(
        s, 1, Type(id::kGoals1, "1x23") + Type(id::kGoals2, "-7") + Press(id::kOk) + "answer OK\n");
    EXPECT_EQ(run.events, (EventList{"Ergebniseingabe -> OK", "closed 1"})) << run.transcript;
    EXPECT_EQ(Stored(s, 1), "12:7 -1:-1");
}

TEST(MatchInfoEntry, GroupMatchHasNoShootOutFields) {
    Session s;
    // Match 1 belongs to a group, so its shoot-out fields are hidden and the script's attempt to
    // type into one is reported as an error. That error is the only event; no "closed" line
    // follows.
    const DialogRun run = RunDialog(s, 1, Type(id::kPenalties1, "1"));
    EXPECT_EQ(run.events,
              (EventList{"error: 2: control " + std::to_string(id::kPenalties1) + " is hidden"}))
        << run.transcript;
}

// --- knockout results -------------------------------------------------------------------

TEST(MatchInfoEntry, KnockoutMatchNeedsAShootOutWinner) {
    // No column for an earlier result here: match 37 starts each row with its teams known and
    // nothing stored.
    struct Case {
        const char* name;
        std::string steps;
        EventList events;
        const char* after;
    };
    // The goals are looked at before the shoot-out. With 2:1 a shoot-out entry is needless even
    // when half filled, so "3" and "" lead to the offer to drop it and not to the complaint about
    // missing input. That row needs two answers, one for dropping the shoot-out and one for the
    // usual confirmation. At 1:1 the shoot-out must be complete and have a winner: 4:4 is refused,
    // 0:3 is accepted.
    const Case cases[] = {
        {"win",
         Enter("2", "1") + "answer OK\n",
         {"Ergebniseingabe -> OK", "closed 1"},
         "2:1 -1:-1"},
        {"draw without shoot-out",
         Enter("1", "1") + "answer OK\nclose\n",
         {"Fehlendes Elfmeterergebnis -> OK", "closed 2"},
         "-1:-1 -1:-1"},
        {"shoot-out level",
         Enter("1", "1", "4", "4") + "answer OK\nclose\n",
         {"Falsches Elfmeterergebnis -> OK", "closed 2"},
         "-1:-1 -1:-1"},
        {"half a shoot-out",
         Enter("1", "1", "4", "") + "answer OK\nclose\n",
         {"Fehlende Eingabe -> OK", "closed 2"},
         "-1:-1 -1:-1"},
        {"shoot-out decides",
         Enter("1", "1", "0", "3") + "answer OK\n",
         {"Ergebniseingabe -> OK", "closed 1"},
         "1:1 0:3"},
        {"needless shoot-out dropped",
         Enter("2", "1", "3", "") + "answer OK\nanswer OK\n",
         {"Überflüssiges Elfmeterergebnis -> OK", "Ergebniseingabe -> OK", "closed 1"},
         "2:1 -1:-1"},
        {"needless shoot-out cancelled",
         Enter("2", "1", "5", "4") + "answer CANCEL\nclose\n",
         {"Überflüssiges Elfmeterergebnis -> CANCEL", "closed 2"},
         "-1:-1 -1:-1"},
        {"shoot-out without score",
         Enter("", "", "5", "4") + "answer OK\nclose\n",
         {"Fehlende Eingabe -> OK", "closed 2"},
         "-1:-1 -1:-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        // Match 37 gets its teams from the group results. Without them every entry would be
        // refused as too early, and none of the shoot-out rules would be reached.
        s.tournament = model::testing::DecidedGroupStage();
        const DialogRun run = RunDialog(s, 37, c.steps);
        EXPECT_EQ(run.events, c.events) << run.transcript;
        // A dropped shoot-out must also be gone from the model: the row that typed 3 next to a 2:1
        // expects -1:-1 for the penalties.
        EXPECT_EQ(Stored(s, 37), c.after);
    }
}

// Checks a shoot-out at both ends: in the confirmation text and in the model, where the winner of
// match 37 becomes the second team of match 47 although the goals were level.
TEST(MatchInfoEntry, ShootOutStandsInParenthesesAfterTheScore) {
    Session s;
    s.tournament = model::testing::DecidedGroupStage();
    const DialogRun run = RunDialog(s, 37, Enter("1", "1", "0", "3") + "answer OK\n");
    EXPECT_NE(run.transcript.find("\\r\\n\\r\\nGER - HOL   1 : 1 (0 : 3)\" OKCANCEL"),
              std::string::npos)
        << run.transcript;
    // Team 2 won the shoot-out and goes on.
    EXPECT_EQ(s.tournament.Schedule().MatchAt(47).team2, s.tournament.Schedule().MatchAt(37).team2);
}

TEST(MatchInfoEntry, TeamsNotYetKnownTakeNoResult) {
    // A session without any results, so the teams of the final, match 52, are still open.
    Session s;
    // Anything typed is refused and wiped; OK on the empty fields then just closes.
    const DialogRun run =
        RunDialog(s, 52, Enter("1", "0", "", "2") + "answer OK\ndump\n" + Press(id::kOk));
    // The second OK ends with code 2 and without a box. Had any field kept its text, that OK would
    // have raised another refusal.
    EXPECT_EQ(run.events, (EventList{"Zu frühe Ergebniseingabe -> OK", "closed 2"}))
        << run.transcript;
    // The dump step writes the fields with their number and content, and each of the four must
    // appear there as empty. It has to come before the second OK, which closes the dialog.
    for (int field : {id::kGoals1, id::kGoals2, id::kPenalties1, id::kPenalties2}) {
        const std::string empty = "  " + std::to_string(field) + " edit \"\"\n";
        EXPECT_NE(run.transcript.find(empty), std::string::npos) << empty << run.transcript;
    }
    // Confirms in the model that the refused 1:0 was not stored.
    EXPECT_FALSE(s.tournament.Schedule().MatchAt(52).HasResult());
}

// A confirmation followed by a cancelled warning must not let a later refused
// entry through on the next OK.
TEST(MatchInfoEntry, RefusedEntryAfterCancelledWarningStoresNothing) {
    // Both results are needed: 37 must have a winner to change, and 47 a result that would be
    // lost, or the warning to be cancelled would not come up.
    Session s;
    s.tournament = model::testing::DecidedGroupStage();
    s.tournament.SetResult(37, 2, 1, -1, -1);
    s.tournament.SetResult(47, 1, 0, -1, -1);
    // The first entry, 1:2, is confirmed and then cancelled at the warning. The second, 1:1
    // without a shoot-out, goes through the same open dialog and must be checked from the start.
    const DialogRun run = RunDialog(
        s, 37,
        Enter("1", "2") + "answer OK\nanswer CANCEL\n" + Enter("1", "1") + "answer OK\nclose\n");
    EXPECT_EQ(run.events,
              (EventList{"Ergebnisveränderung -> OK", "Warnung vor Ergebnisveränderung -> CANCEL",
                         "Fehlendes Elfmeterergebnis -> OK", "closed 2"}))
        << run.transcript;
    EXPECT_EQ(Stored(s, 37), "2:1 -1:-1");
    EXPECT_EQ(Stored(s, 47), "1:0 -1:-1");
}

// --- warnings before a change ------------------------------------------------------------------

// Results 2:1 for every knockout match up to `last`, and for `also`.
std::vector<std::pair<int, MatchResult>> Through(int last, int also) {
    // The list is in ascending order because later matches take their teams from earlier ones, so
    // it has to be stored in that order.
    std::vector<std::pair<int, MatchResult>> results;
    // `also` is added after the run up to `last` and may leave a gap: Through(50, 52) has the
    // final played while match 51 is open, Through(50, 51) the reverse.
    for (int m = model::kFirstKnockoutMatch; m <= last; ++m) results.push_back({m, {2, 1, -1, -1}});
    results.push_back({also, {2, 1, -1, -1}});
    return results;
}

TEST(MatchInfoWarnings, LaterKnockoutResults) {
    // `before` is stored in the given order before the dialog opens. A nullptr in `warning` skips
    // only the check of the text; whether a warning box comes up is settled by the events.
    struct Case {
        const char* name;
        int match;
        std::vector<std::pair<int, MatchResult>> before;
        std::string steps;
        EventList events;
        const char* warning;  // the text of the warning, or nullptr
    };
    const MatchResult win1{2, 1, -1, -1};
    // The sentence shared by the warnings that name a match number. It stops right before the
    // number, which is why the rows below start with a space, as in " 47".
    const std::string laterNo =
        "Sie haben für nachfolgende Spiele\\nschon Ergebnisse eingegeben. "
        "Die Ergebnisse\\nvon Spiel Nr.";
    // What counts is whether another team goes on, not whether the score differs. From 2:1 to 3:1
    // the first team still wins and match 47 keeps its result without a question; from 2:1 to 1:2
    // the winner changes. A shoot-out turned from 5:4 to 3:4 does the same while the goals stay
    // 1:1, and a deletion leaves no winner at all. The warning comes after the ordinary
    // confirmation and only when a later result would be lost.
    const Case cases[] = {
        {"same winner keeps the later results",
         37,
         {{37, win1}, {47, win1}},
         Enter("3", "1") + "answer OK\n",
         {"Ergebnisveränderung -> OK", "closed 1"},
         nullptr},
        {"other winner",
         37,
         {{37, win1}, {47, win1}},
         Enter("1", "2") + "answer OK\nanswer OK\n",
         {"Ergebnisveränderung -> OK", "Warnung vor Ergebnisveränderung -> OK", "closed 1"},
         " 47 und den folgenden Spielen\\nwerden gelöscht und die Mannschaften neu bestimmt."},
        {"other winner, warning cancelled",
         37,
         {{37, win1}, {47, win1}},
         Enter("1", "2") + "answer OK\nanswer CANCEL\nclose\n",
         {"Ergebnisveränderung -> OK", "Warnung vor Ergebnisveränderung -> CANCEL", "closed 2"},
         nullptr},
        {"deletion",
         37,
         {{37, win1}, {47, win1}},
         Enter("", "") + "answer OK\nanswer OK\n",
         {"Ergebnis löschen -> OK", "Warnung vor Ergebnisveränderung -> OK", "closed 1"},
         " 47 und den folgenden"},
        {"shoot-out reversed",
         37,
         {{37, {1, 1, 5, 4}}, {47, win1}},
         Enter("1", "1", "3", "4") + "answer OK\nanswer OK\n",
         {"Ergebnisveränderung -> OK", "Warnung vor Ergebnisveränderung -> OK", "closed 1"},
         " 47 und den folgenden"},
        {"no later result",
         37,
         {{37, win1}},
         Enter("1", "2") + "answer OK\n",
         {"Ergebnisveränderung -> OK", "closed 1"},
         nullptr},
        {"semi-final before the final",
         49,
         Through(50, 52),
         Enter("0", "1") + "answer OK\nanswer OK\n",
         {"Ergebnisveränderung -> OK", "Warnung vor Ergebnisveränderung -> OK", "closed 1"},
         "vom Finale (und dem Spiel um Platz 3)"},
        {"semi-final before the match for third place",
         49,
         Through(50, 51),
         Enter("0", "1") + "answer OK\nanswer OK\n",
         {"Ergebnisveränderung -> OK", "Warnung vor Ergebnisveränderung -> OK", "closed 1"},
         "vom Spiel um Platz 3 wird gelöscht"},
        {"the final never warns",
         52,
         Through(50, 52),
         Enter("0", "1") + "answer OK\n",
         {"Ergebnisveränderung -> OK", "closed 1"},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session s;
        s.tournament = model::testing::DecidedGroupStage();
        // Stored in list order, so the teams of a later match are settled before its own result
        // goes in.
        for (const auto& [m, r] : c.before) {
            s.tournament.SetResult(m, r.goals1, r.goals2, r.penalties1, r.penalties2);
        }
        // Taken after the preparation, as the reference for the rows that end without storing.
        const std::string beforeAll = Stored(s, c.match);
        const DialogRun run = RunDialog(s, c.match, c.steps);
        EXPECT_EQ(run.events, c.events) << run.transcript;
        if (c.warning != nullptr) {
            EXPECT_NE(run.transcript.find(c.warning), std::string::npos) << run.transcript;
            // Only the rows that name match 47 use the shared sentence; joining both parts shows
            // that the number stands directly behind it. The semi-final rows have a wording of
            // their own and are covered by the plain search above.
            if (std::string(c.warning).starts_with(" 47")) {
                EXPECT_NE(run.transcript.find(laterNo + c.warning), std::string::npos);
            }
        }
        if (c.events.back() == "closed 2") {
            EXPECT_EQ(Stored(s, c.match), beforeAll);
        }
    }
}

// Looks at the model after an accepted warning: the new 1:2 is stored, the result of match 47 is
// gone, and its second team is now the former loser of match 37.
TEST(MatchInfoWarnings, ReversedRoundOf16WinnerRemovesTheLaterResult) {
    Session s;
    s.tournament = model::testing::DecidedGroupStage();
    s.tournament.SetResult(37, 2, 1, -1, -1);
    s.tournament.SetResult(47, 1, 0, -1, -1);
    RunDialog(s, 37, Enter("1", "2") + "answer OK\nanswer OK\n");
    EXPECT_EQ(Stored(s, 37), "1:2 -1:-1");
    EXPECT_FALSE(s.tournament.Schedule().MatchAt(47).HasResult());
    EXPECT_EQ(s.tournament.Schedule().MatchAt(47).team2, s.tournament.Schedule().MatchAt(37).team2);
}

// Group A (teams 1..4) after lots in every group; match 38 (runners-up of C
// and A) then has its teams.
Session LotsSession() {
    Session s;
    // The fixture also has a result for match 3, so the tests that enter 1:0 there are asked about
    // a change and not about a new result.
    s.tournament = model::testing::LevelThirds();
    return s;
}

TEST(MatchInfoWarnings, GroupChangesAfterLotsAndRoundOf16Results) {
    // Beginnings of the three warnings, in the order in which the dialog raises them: lots within
    // the group, lots among the third-placed teams, results from the round of 16 on.
    const std::string lots37 = "In dieser Gruppe wurde schon ein Losentscheid";
    const std::string thirds38 = "Es wurde unter den Gruppendritten schon";
    const std::string phase39 = "Sie haben in Spielen ab Phase 2 (Achtelfinale)";
    // `answers` has one answer more than `warnings` has entries, because the first one confirms
    // the change itself. A cancelled warning is the last box of its row, and "close" then ends the
    // dialog.
    struct Case {
        const char* name;
        bool thirdLot;
        bool roundOf16Result;
        std::string answers;
        std::vector<std::string> warnings;  // beginnings, in order
        bool stored;
    };
    const Case cases[] = {
        {"group lots", false, false, "answer OK\nanswer OK\n", {lots37}, true},
        {"group lots cancelled",
         false,
         false,
         "answer OK\nanswer CANCEL\nclose\n",
         {lots37},
         false},
        {"group and third lots",
         true,
         false,
         "answer OK\nanswer OK\nanswer OK\n",
         {lots37, thirds38},
         true},
        {"third lots cancelled",
         true,
         false,
         "answer OK\nanswer OK\nanswer CANCEL\nclose\n",
         {lots37, thirds38},
         false},
        {"lots and a round-of-16 result",
         true,
         true,
         "answer OK\nanswer OK\nanswer OK\nanswer OK\n",
         {lots37, thirds38, phase39},
         true},
        {"round-of-16 warning cancelled",
         false,
         true,
         "answer OK\nanswer OK\nanswer CANCEL\nclose\n",
         {lots37, phase39},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Session s = LotsSession();
        // A reference into the session that the dialog works on, so the checks after the run see
        // its changes.
        model::Tournament& t = s.tournament;
        if (c.thirdLot) t.ThirdWinsLot(3);  // the third of group A
        if (c.roundOf16Result) {
            // Match 38 needs both teams before it can be given a result; asserted so that a
            // fixture without them stops the test here.
            ASSERT_GT(t.Schedule().MatchAt(38).team1, 0);
            ASSERT_GT(t.Schedule().MatchAt(38).team2, 0);
            t.SetResult(38, 1, 0, -1, -1);
        }
        // The group must really rest on lots at this point, or the first warning would have no
        // cause.
        ASSERT_EQ(t.Standings().RankStateOf(1), model::RankState::ByLot);
        const DialogRun run = RunDialog(s, 3, Enter("1", "0") + c.answers);  // USA - Schweiz
        // The search text runs up to the opening quote of the message, so skipping its length
        // lands on the first character of the warning. Matching the title leaves out the
        // confirmation box, which is called "Ergebnisveränderung" alone.
        const std::string box = "box \"Warnung vor Ergebnisveränderung\" \"";
        std::vector<std::string> texts;
        for (std::size_t at = run.transcript.find(box); at != std::string::npos;
             at = run.transcript.find(box, at + 1)) {
            // Each piece runs on to the end of the transcript, so only its beginning can be
            // compared.
            texts.push_back(run.transcript.substr(at + box.size()));
        }
        // An ASSERT because the loop below uses the same index for both lists.
        ASSERT_EQ(texts.size(), c.warnings.size()) << run.transcript;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_TRUE(texts[i].starts_with(c.warnings[i])) << texts[i];
        }
        // A result alone proves nothing, since match 3 had one before the run. The first goal
        // count tells the new 1:0 from the old score.
        EXPECT_EQ(t.Schedule().MatchAt(3).HasResult() && t.Schedule().MatchAt(3).result.goals1 == 1,
                  c.stored);
        // Storing the change discards the lots: the ranks are computed again and no lot among the
        // thirds remains.
        if (c.stored) {
            EXPECT_EQ(t.Standings().RankStateOf(1), model::RankState::Computed);
            EXPECT_FALSE(t.Thirds().AnyThirdLot());
        } else {
            // After a cancelled warning everything prepared above must still be there, including
            // lots whose own warning had already been answered with OK.
            EXPECT_EQ(t.Standings().RankStateOf(1), model::RankState::ByLot);
            EXPECT_EQ(t.Thirds().AnyThirdLot(), c.thirdLot);
            EXPECT_EQ(t.Schedule().MatchAt(38).HasResult(), c.roundOf16Result);
        }
    }
}

// Starts from the setup that raises all three warnings in the test above and then marks the places
// as set by the user. That mark replaces the questions with a single notice, and the change is
// stored.
TEST(MatchInfoWarnings, PlacesSetByTheUserOnlyAnnounceThatNoRecalculationFollows) {
    Session s = LotsSession();
    model::Tournament& t = s.tournament;
    t.ThirdWinsLot(3);
    t.SetResult(38, 1, 0, -1, -1);
    // Set last, after the lot and the result, so that the other warnings would have their causes
    // if the mark did not suppress them.
    t.SetRankState(1, model::RankState::SetByUser);
    const DialogRun run = RunDialog(s, 3, Enter("1", "0") + "answer OK\nanswer OK\n");
    // One box without Cancel, none of the other warnings.
    EXPECT_EQ(run.events,
              (EventList{"Ergebnisveränderung -> OK", "Hinweis auf Setzen -> OK", "closed 1"}))
        << run.transcript;
    EXPECT_NE(run.transcript.find("\"In dieser Gruppe wurden die Ränge von Ihnen\\r\\ngesetzt. "
                                  "Es wird keine Neuberechnung vorgenommen!\" OK -> OK"),
              std::string::npos);
    EXPECT_EQ(Stored(s, 3), "1:0 -1:-1");
}

TEST(MatchInfoWarnings, NewGroupResultWarnsOfNothingButLots) {
    // Without a stored result there is no winner to change: straight to SetResult.
    Session s;
    s.tournament = model::testing::DecidedGroupStage();
    // Group C open again; match 39 (runners-up of F and B) keeps its teams.
    s.tournament.SetResult(1, -1, -1, -1, -1);
    s.tournament.SetResult(39, 2, 1, -1, -1);
    ASSERT_EQ(s.tournament.Schedule().FindDependentResult(1), 1);
    const DialogRun run = RunDialog(s, 1, Enter("1", "0") + "answer OK\n");
    // The wait cursor belongs here: match 1 is the one open match of its group, so the entry sets
    // off the recalculation. No warning stands between the confirmation and the cursor.
    EXPECT_EQ(run.events,
              (EventList{"Ergebniseingabe -> OK", "cursor wait", "cursor normal", "closed 1"}))
        << run.transcript;
    // The teams of match 39 come from groups F and B, so a result in group C must leave its score
    // alone.
    EXPECT_EQ(Stored(s, 39), "2:1 -1:-1");
}

// --- the wait cursor -----------------------------------------------------------------------------

TEST(MatchInfoCursor, WaitCursorWhileAGroupWithOneToThreeOpenMatchesIsRecomputed) {
    // Group C: matches 1, 2, 12, 17, 27, 28 in the order they are played.
    const int groupC[] = {1, 2, 12, 17, 27, 28};
    // The open matches are counted before the new result goes in. With 3 played, 6 - 3 = 3 are
    // open and the cursor appears; with 2 played there are 4 and it does not. With all 6 played
    // the entry is a change with nothing open, and no cursor is shown either.
    struct Case {
        int played;  // results stored before
        bool wait;
    };
    const Case cases[] = {{0, false}, {1, false}, {2, false}, {3, true},
                          {4, true},  {5, true},  {6, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.played);
        Session s;
        for (int i = 0; i < c.played; ++i) s.tournament.SetResult(groupC[i], 1, 0, -1, -1);
        // With six played there is no next match, and groupC[6] would lie past the end of the
        // array. The first match is entered again instead, which turns the confirmation into the
        // one for a change.
        const int m = c.played < 6 ? groupC[c.played] : groupC[0];
        const DialogRun run = RunDialog(s, m, Enter("3", "3") + "answer OK\n");
        EventList expected{c.played < 6 ? "Ergebniseingabe -> OK" : "Ergebnisveränderung -> OK"};
        // The two cursor events come as a pair between the confirmation and the close, so the
        // normal cursor is back before the dialog ends.
        if (c.wait) expected.insert(expected.end(), {"cursor wait", "cursor normal"});
        expected.push_back("closed 1");
        EXPECT_EQ(run.events, expected) << run.transcript;
    }
}

TEST(MatchInfoCursor, KnockoutMatchesNeedNoWaitCursorAndHelpOpensItsTopic) {
    Session s;
    s.tournament = model::testing::DecidedGroupStage();
    // The second team must be known, or the entry would be refused and the missing cursor would
    // prove nothing.
    ASSERT_GT(s.tournament.Schedule().MatchAt(40).team2, 0);
    // Help leaves the dialog open, so the entry can follow in the same run.
    const DialogRun run = RunDialog(s, 40, Press(id::kHelp) + Enter("1", "0") + "answer OK\n");
    EXPECT_EQ(run.events, (EventList{"help CONTEXT 620", "Ergebniseingabe -> OK", "closed 1"}))
        << run.transcript;
}

// --- what the dialog shows
// -------------------------------------------------------------------------

// The dialog realised on a host of its own, without a script.
struct Shown {
    // Builds the dialog without running Execute. Attach must come before SetupWindow, because
    // SetupWindow fills the host's controls that Text and Visible read. The session is passed by
    // reference and is declared before the Shown object in each test, so it outlives the dialog.
    explicit Shown(Session& s, int match)
        : script(""),
          services(script, out, "/prog/"),
          frame(services, "Test", 0, ""),
          host(*resources::FindDialog(id::kName)) {
        dialog = std::make_unique<MatchInfoDialog>(frame, s, match);
        dialog->Attach(&host);
        dialog->SetupWindow();
    }
    // Takes the host away from the dialog while both still exist; the members are destroyed only
    // after this body.
    ~Shown() { dialog->Attach(nullptr); }
    std::string Text(int id) const { return host.Text(id); }
    bool Visible(int id) const { return host.IsVisible(id); }

    // The order of these members matters, as they are initialised from top to bottom: services
    // needs script and out, frame needs services. Destruction runs the other way, so the dialog
    // goes first, before the host and its owner frame.
    Script script;
    std::ostringstream out;
    HeadlessServices services;
    platform::FrameWindow frame;
    HeadlessWindowHost host;
    std::unique_ptr<MatchInfoDialog> dialog;
};

TEST(MatchInfoSetup, HeadingByRound) {
    // Takes the first and last match of the knockout rounds, so a limit that is off by one shows
    // up: 44 is still the Achtelfinale, 45 already the Viertelfinale.
    const std::pair<int, const char*> cases[] = {
        {1, "Spiel in Gruppe C"},
        {3, "Spiel in Gruppe A"},
        {34, "Spiel in Gruppe F"},
        {37, "Spiel im Achtelfinale"},
        {44, "Spiel im Achtelfinale"},
        {45, "Spiel im Viertelfinale"},
        {48, "Spiel im Viertelfinale"},
        {49, "Spiel im Halbfinale"},
        {50, "Spiel im Halbfinale"},
        {51, "Spiel um Platz 3"},
        {52, "Endspiel der Fußballweltmeisterschaft 1994"},
    };
    for (const auto& [match, heading] : cases) {
        SCOPED_TRACE(match);
        // No results are stored, so the heading has to come from the match alone and not from
        // known teams.
        Session s;
        Shown shown(s, match);
        // Compares both the computed text and the control, so a correct heading that is never put
        // into the window also fails.
        EXPECT_EQ(shown.dialog->HeadingText(), heading);
        EXPECT_EQ(shown.Text(id::kHeading), heading);
    }
}

TEST(MatchInfoSetup, TeamsScoresAndVenue) {
    Session s;
    s.tournament.SetResult(1, 2, 1, -1, -1);
    Shown group(s, 1);
    EXPECT_EQ(group.Text(id::kTeam1), "Deutschland");
    EXPECT_EQ(group.Text(id::kTeam2), "Bolivien");
    EXPECT_EQ(group.Text(id::kCode1), "GER");
    EXPECT_EQ(group.Text(id::kCode2), "BOL");
    EXPECT_EQ(group.Text(id::kGoals1), "2");
    EXPECT_EQ(group.Text(id::kGoals2), "1");
    EXPECT_EQ(group.Text(id::kShootOutLabel), "");
    EXPECT_FALSE(group.Visible(id::kPenalties1));
    EXPECT_FALSE(group.Visible(id::kPenalties2));
    // The leading space is part of the control's text here and in the other venue fields.
    EXPECT_EQ(group.Text(id::kCity), " Chicago");
    EXPECT_EQ(group.Text(id::kStadium), " Soldier Field");
    EXPECT_EQ(group.Text(id::kCapacity), " 66814");
    // The limit and the digit filter are set on the shoot-out fields too, even while they are
    // hidden. They are what turns "1x23" into 12 in the entry test.
    for (int field : {id::kGoals1, id::kGoals2, id::kPenalties1, id::kPenalties2}) {
        EXPECT_EQ(group.host.Find(field)->limit, 2);
        EXPECT_TRUE(group.host.Find(field)->digitsOnly);
    }

    // A final still to be reached: labels, no codes, empty shoot-out fields shown.
    Session k;
    // The labels name the matches that the finalists come from, with the winner of 50 as the first
    // team and the winner of 49 as the second.
    Shown final(k, 52);
    EXPECT_EQ(final.Text(id::kTeam1), "Sieger aus 50");
    EXPECT_EQ(final.Text(id::kTeam2), "Sieger aus 49");
    EXPECT_EQ(final.Text(id::kCode1), "");
    EXPECT_EQ(final.Text(id::kCode2), "");
    EXPECT_EQ(final.Text(id::kGoals1), "");
    EXPECT_EQ(final.Text(id::kPenalties1), "");
    EXPECT_EQ(final.Text(id::kShootOutLabel), "Elfmeterschießen");
    EXPECT_TRUE(final.Visible(id::kPenalties1));
    EXPECT_TRUE(final.Visible(id::kPenalties2));
    EXPECT_EQ(final.Text(id::kCity), " Los Angeles");
    EXPECT_EQ(final.Text(id::kCapacity), " 102083");

    // A stored shoot-out is shown with the score.
    Session d;
    d.tournament = model::testing::DecidedGroupStage();
    d.tournament.SetResult(37, 0, 0, 5, 4);
    // Goals of 0 must appear as "0", unlike the empty text of a match without a result.
    Shown shootOut(d, 37);
    EXPECT_EQ(shootOut.Text(id::kGoals1), "0");
    EXPECT_EQ(shootOut.Text(id::kPenalties1), "5");
    EXPECT_EQ(shootOut.Text(id::kPenalties2), "4");
}

TEST(MatchInfoSetup, KickoffInTheReferenceZoneAndAtTheVenue) {
    // `date` and `time` are in the reference zone, `local` is the time at the venue. The venue's
    // date is shown only when it differs from the reference date.
    struct Case {
        int match;
        int offset;  // of the reference zone from New York
        bool clock24h;
        const char* date;
        const char* time;
        const char* local;
        const char* localDate;  // nullptr: hidden
    };
    // The offset is added to the New York time. Match 2 starts at 18:30 in Dallas, 19:30 in New
    // York: plus 6 gives 25:30, so 01:30 on the 18th, and the local date 17.06 appears. Plus 4
    // gives 23:30 on the same day and the date stays hidden. Match 3 goes furthest: 11:30 plus 17
    // is 28:30, so 04:30 the next morning.
    const Case cases[] = {
        {1, 0, true, " 17.06", " 15:00 Uhr", "14:00 Uhr", nullptr},
        // Deutschland: Spanien - Südkorea in Dallas at 19:30 is 01:30 the next morning.
        {2, 6, true, " 18.06", " 01:30 Uhr", "18:30 Uhr", "17.06"},
        {2, 4, true, " 17.06", " 23:30 Uhr", "18:30 Uhr", nullptr},
        {52, 6, true, " 17.07", " 21:30 Uhr", "12:30 Uhr", nullptr},
        // West of New York: never a day later.
        {2, -6, false, " 17.06", " 01:30pm Uhr", "06:30pm Uhr", nullptr},
        {3, 17, true, " 19.06", " 04:30 Uhr", "11:30 Uhr", "18.06"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.match) + " at " + std::to_string(c.offset));
        Session s;
        // Both settings must be in place before Shown is built, because its constructor already
        // writes the times into the controls.
        s.referenceOffsetHours = c.offset;
        s.regional.clock24h = c.clock24h;
        Shown shown(s, c.match);
        EXPECT_EQ(shown.Text(id::kReferenceDate), c.date);
        EXPECT_EQ(shown.Text(id::kReferenceTime), c.time);
        EXPECT_EQ(shown.Text(id::kLocalTime), c.local);
        // The text of the local date is compared only when the field is visible; for a hidden one
        // its content does not matter.
        EXPECT_EQ(shown.Visible(id::kLocalDate), c.localDate != nullptr);
        if (c.localDate != nullptr) {
            EXPECT_EQ(shown.Text(id::kLocalDate), c.localDate);
        }
    }
}

}  // namespace
