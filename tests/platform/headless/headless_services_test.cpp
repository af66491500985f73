/*
 * Feeds short text scripts to the headless services and compares the transcript they print with
 * the expected text. A script step stands for a user action or a system reply; the windows from
 * test_windows.h react to it, and their dialogs, captions and service calls come back as
 * transcript lines. Small helpers run a script on a new service object and cut the transcript down
 * to the lines a case is about. The counter test::Live() is shared by all runs, so a test that
 * checks it sets it to zero first. Further cases cover error lines, unwinding when a script stops
 * early, and the weekday calculation.
 */
#include "platform/headless/headless_services.h"

#include <gtest/gtest.h>

#include <sstream>

#include "test_windows.h"

namespace platform::headless {
namespace {

// The status is 0 when the script ran to its end, even with windows still open, and 1 when a step
// failed; the error line is then the last line of the transcript.
struct Outcome {
    int status;
    std::string transcript;
};

// Script, services and windows live only inside this call, so no clock, setting or window is
// carried from one scenario to the next.
Outcome RunScenario(std::string_view text) {
    Script script(text);
    std::ostringstream out;
    // The directory ends in a slash here, yet the program path prints as <programDir>/turnierwart
    // with a single one.
    HeadlessServices services(script, out, "/prog/");
    // The lambda runs once for each start step. Because the main window is a local of the lambda,
    // it is destroyed both when the program closes and when the script stops early, and that is
    // what the Live() checks rely on.
    int status = services.RunScript([](Services& s) {
        test::TestMain main(s);
        s.Run(main);
    });
    return {status, out.str()};
}

// Gives the text after the last line break, once a final one has been removed. A transcript with a
// single line has no break left and is returned whole, an empty one as an empty string.
std::string LastLine(const std::string& transcript) {
    std::string t = transcript;
    if (!t.empty() && t.back() == '\n') t.pop_back();
    return t.substr(t.rfind('\n') == std::string::npos ? 0 : t.rfind('\n') + 1);
}

// The transcript without the start-up of the test program and dialog A, and of
// every dump only the window line and the report line of control 100.
std::string Digest(const std::string& transcript) {
    std::istringstream in(transcript);
    std::string line, out;
    int skipped = 0;
    while (std::getline(in, line)) {
        // The four lines are open TLOGO, closed TLOGO, the main window's caption and open TDLG_A.
        // A change that prints more or fewer lines during start-up must change this number too.
        if (skipped < 4) {
            ++skipped;
            continue;
        }
        // The rows of a list are indented by four spaces, so they go as well. Lines without an
        // indent, such as open, closed, tabs and help, stay.
        if (line.starts_with("  ") && !line.starts_with("  100 ")) continue;
        out += line + '\n';
    }
    return out;
}

constexpr const char* kOpenA = "start\nkey RETURN\ncommand 10\n";

TEST(HeadlessServices, NestedDialogsOpenAndCloseInScriptOrder) {
    // The counter outlives a test; without the reset, a window left over from an earlier failure
    // would be blamed on this one.
    test::Live() = 0;
    Outcome run = RunScenario(
        "start          # the logo dialog comes first\n"
        "key RETURN\n"
        "command 10\n"
        "command 107\n"
        "key ESC\n"
        "check 105 1\n"
        "dump\n"
        "close\n"
        "close\n");
    // ESC ends B with 2, the first close ends A with 2, and the second close ends the main window,
    // which asks for help QUIT as it goes.
    EXPECT_EQ(run.status, 0);
    // The rows of list 102 show a sort that ignores case: brasilien comes after Bolivien and
    // before Schweiz. Control 100 says "check on" because the check step came after B's result and
    // overwrote it.
    EXPECT_EQ(run.transcript,
              "open TLOGO \"Logo\"\n"
              "closed TLOGO 1\n"
              "caption \"Test [neu]\"\n"
              "open TDLG_A \"Dialog A (4)\"\n"
              "open tdlg_b \"Dialog B\"\n"
              "closed tdlg_b 2\n"
              "window TDLG_A \"Dialog A (4)\"\n"
              "  100 static \"check on\"\n"
              "  101 edit \"\"\n"
              "  102 list \"\" sel=0 top=0 count=4\n"
              "    0 \"Bolivien\"\n"
              "    1 \"brasilien\"\n"
              "    2 \"Schweiz\"\n"
              "    3 \"USA\"\n"
              "  103 list \"\" sel=-1 top=0 count=2\n"
              "    0 \"1\\tA\"\n"
              "    1 \"2\\tB\"\n"
              "  104 combo \"\" sel=-1 top=0 count=3\n"
              "    0 \"Boston\"\n"
              "    1 \"Dallas\"\n"
              "    2 \"Detroit\"\n"
              "  105 check \"Mit Logo\" on\n"
              "  106 scroll \"\"\n"
              "  107 button \"&Weiter\"\n"
              "  108 button \"&Aus\" disabled\n"
              "  1 button \"OK\"\n"
              "  2 button \"Abbrechen\"\n"
              "  109 group \"Gruppe\" hidden\n"
              "closed TDLG_A 2\n"
              "caption \"A returned 2\"\n"
              "help QUIT\n");
    EXPECT_EQ(test::Live(), 0);
}

// Each case runs its steps in a newly opened dialog A, whose handlers write what they received
// into control 100. Only the last report survives there, so a case with several steps checks the
// final one.
TEST(HeadlessServices, DialogStepsReachTheirHandlers) {
    struct Case {
        const char* steps;
        const char* digest;
    };
    // In the first case the edit takes digits only and at most three: of 1x234 it keeps 1, 2 and
    // 3, and the #3 shows one notification for each accepted character. Typing an empty text sends
    // none, so control 100 stays empty.
    const Case cases[] = {
        {"type 101 \"1x234\"", "  100 static \"edit 768 #3 123\"\n"},
        {"type 101 \"\"", "  100 static \"\"\n"},
        {"select 102 2", "  100 static \"list 1 sel 2\"\n"},
        {"select 102 -1", "  100 static \"list 1 sel -1\"\n"},
        {"dblclick 102 3", "  100 static \"list 2 sel 3\"\n"},
        {"select 103 1", "  100 static \"\"\n"},  // a list without the notify style is silent
        // Tab takes the focus from the list the selection gave it to: the list tells.
        {"select 102 2\nkey TAB", "  100 static \"list 5 sel 2\"\n"},
        {"select 102 2\nkey TAB shift", "  100 static \"list 5 sel 2\"\n"},
        {"select 103 1\nkey TAB", "  100 static \"\"\n"},
        {"select 104 1", "  100 static \"combo 1 Dallas\"\n"},
        // Typing into the combo box selects the first row that begins with the
        // text and keeps the text; the arrow keys in its edit move the list.
        {"type 104 \"de\"", "  100 static \"combo 1 de\"\n"},
        {"type 104 \"dx\"", "  100 static \"combo 768 dx\"\n"},
        {"select 104 0\nkey DOWN\nkey DOWN", "  100 static \"combo 1 Detroit\"\n"},
        {"select 104 2\nkey DOWN", "  100 static \"combo 1 Detroit\"\n"},
        {"select 104 2\ntype 104 \"x\"\nkey UP", "  100 static \"combo 1 Dallas\"\n"},
        {"check 105 1\ncheck 105 0", "  100 static \"check off\"\n"},
        {"scroll 106 up\nscroll 106 up\nscroll 106 down", "  100 static \"scroll 1\"\n"},
        {"notify 106 5", "  100 static \"scroll 100\"\n"},
        {"key LEFT shift", "  100 static \"key LEFT shift\"\n"},
        {"key DOWN", "  100 static \"key DOWN\"\n"},
        {"key F1", "  100 static \"key F1\"\n"},  // a dialog without a help button
        // F1 presses the help button of a dialog that has one.
        {"command 107\nkey F1\nkey ESC",
         "open tdlg_b \"Dialog B\"\nhelp CONTEXT 42\nclosed tdlg_b 2\n"
         "window TDLG_A \"Dialog A (4)\"\n  100 static \"B returned 2\"\n"},
        // Timer 1 stops timer 2 in the first tick, before its turn.
        {"tick", "  100 static \"tick 1 #1\"\n"},
        {"tick\ntick", "  100 static \"tick 1 #2\"\n"},
        {"command 107\nkey RETURN",
         "open tdlg_b \"Dialog B\"\nclosed tdlg_b 77\n"
         "window TDLG_A \"Dialog A (4)\"\n  100 static \"B returned 77\"\n"},
        // CanClose keeps B open against ESC and the close box.
        {"command 107\ncheck 202 1\nkey ESC\nclose\ndump\ncheck 202 0\nclose",
         "open tdlg_b \"Dialog B\"\nwindow tdlg_b \"Dialog B\"\nclosed tdlg_b 2\n"
         "window TDLG_A \"Dialog A (4)\"\n  100 static \"B returned 2\"\n"},
    };
    for (const Case& c : cases) {
        test::Live() = 0;
        // The script ends right after this dump, with dialog A still open, so every case also
        // passes through the unwinding.
        Outcome run = RunScenario(std::string(kOpenA) + c.steps + "\ndump\n");
        EXPECT_EQ(run.status, 0) << c.steps;
        std::string expected = std::string(c.digest);
        // A case that gives only the report line gets A's window line put in front. Cases that
        // open B spell out the whole digest, because other lines come before that window line.
        if (!expected.starts_with("open") && !expected.starts_with("window")) {
            expected = "window TDLG_A \"Dialog A (4)\"\n" + expected;
        }
        EXPECT_EQ(Digest(run.transcript), expected) << c.steps;
        // The script ended inside the dialog: everything was unwound.
        EXPECT_EQ(test::Live(), 0) << c.steps;
    }
}

TEST(HeadlessServices, TabStopsAreTheOnesTheWindowSetLast) {
    // DialogA sets 0 8 16 on list 103 and later 0 24, so only the second set may appear. Controls
    // 102 and 104 never got any stops and print just their number.
    Outcome run = RunScenario(std::string(kOpenA) + "tabstops 103\ntabstops 102\ntabstops 104\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(Digest(run.transcript), "tabs 103 0 24\ntabs 102\ntabs 104\n");
}

// Goes through nearly all commands of TestMain in one run. A step that opens a message box or file
// dialog is followed by its answer, while launch-result, clock and intl stand before the command
// that reads them.
TEST(HeadlessServices, MainWindowEventsAndServicesAppearInTheTranscript) {
    test::Live() = 0;
    // Command 11 also makes the window ask before it closes, which is why the script must end with
    // an answer after close. NO lets it close; only a cancel would keep it open.
    Outcome run = RunScenario(
        "start\n"
        "key RETURN\n"
        "command 11\n"
        "answer YES\n"
        "command 12\n"
        "file \"<programDir>/x.dat\"\n"
        "command 13\n"
        "file cancel\n"
        "command 14\n"
        "launch-result 2\n"
        "command 15\n"
        "command 16\n"
        "command 17\n"
        "clock 1994-07-17 12:30:05\n"
        "intl sDate \".\"\n"
        "command 18\n"
        "command 19\n"
        "key F1 shift\n"
        "mouse move 639 479\n"
        "mouse dblclick 3 4\n"
        "command 20\n"
        "tick\n"
        "key F1 menu\n"
        "command 203\n"
        "paint\n"
        "dump\n"
        "close\n"
        "answer NO\n");
    EXPECT_EQ(run.status, 0);
    // Several lines check the text conversion: the program directory becomes <programDir>,
    // /programm stays because it is a different name, and tabs, line breaks and quotes inside
    // texts are escaped. The second text of the paint step lands at x = 5 * 200 / 100 + 320 = 330
    // and y = 50 * 200 / 100 = 100.
    EXPECT_EQ(run.transcript,
              "open TLOGO \"Logo\"\n"
              "closed TLOGO 1\n"
              "caption \"Test [neu]\"\n"
              "box \"Frage\" \"Wirklich?\\nJa oder nein\" YESNO ! -> YES\n"
              "caption \"answer 6\"\n"
              "file open \"Öffnen\" \"/d/*.dat\" -> \"<programDir>/x.dat\"\n"
              "caption \"opened <programDir>/x.dat (real)\"\n"
              "file save \"Sichern\" \"/d/*.dat\" -> cancel\n"
              "caption \"not saved\"\n"
              "help INDEX\n"
              "help HELPONHELP\n"
              "help CONTEXT 600\n"
              "launch NOTEPAD \"/d/README.TXT\" -> 2\n"
              "caption \"launched 2\"\n"
              "cursor wait\n"
              "cursor normal\n"
              "log \"Spiel 37:\\tfalsch <programDir>/a /programm <programDir>/turnierwart\"\n"
              "caption \"1994-7-17 12:30:5 wd0 sDate=. iTime=none path=<programDir>/turnierwart\"\n"
              "caption \"missing -1\"\n"
              "caption \"key F1 shift\"\n"
              "caption \"move 639,479\"\n"
              "caption \"down 3,4\"\n"
              "caption \"down 3,4 / dbl 3,4\"\n"
              "caption \"tick 3\"\n"
              "help CONTEXT 203\n"
              "  text 10 20 \"Ball\"\n"
              "  text 330 100 \"Globus \\\"94\\\"\"\n"
              "window MAIN \"tick 3\"\n"
              "box \"Ende\" \"Sichern?\" YESNOCANCEL -> NO\n"
              "help QUIT\n");
    EXPECT_EQ(test::Live(), 0);
}

TEST(HeadlessServices, TheProgramCanBeStartedAgain) {
    // No question was asked in the first run, so its close needs no answer. The intl and clock
    // steps stand between the two runs, with no window open, and must still hold for the second
    // one.
    Outcome run = RunScenario(
        "start\nkey RETURN\nclose\n"
        "intl iTime \"1\"\nclock 2026-12-18 08:05:00\n"
        "start\nkey RETURN\ncommand 18\n");
    EXPECT_EQ(run.status, 0);
    // The date is a Friday, hence wd5. The setting sDate was not given in this script and falls
    // back to none.
    EXPECT_EQ(LastLine(run.transcript),
              "caption \"2026-12-18 8:5:0 wd5 sDate=none iTime=1 path=<programDir>/turnierwart\"");
}

TEST(HeadlessServices, FailingStepsPrintAnErrorLineAndUnwind) {
    const std::string a = kOpenA;                    // steps from line 4 act on dialog A
    const std::string main = "start\nkey RETURN\n";  // steps from line 3 act on the main window
    // The row cases sit at the edges: list 102 has rows 0 to 3, so 4 is the first bad one, and -1
    // is refused for dblclick although select accepts it to clear the selection. If the script
    // ends while a box waits, the line after the last step is reported, 4 for a script of three
    // lines.
    const std::pair<std::string, std::string> cases[] = {
        {a + "frobnicate 1", "error: 4: unknown step \"frobnicate\""},
        {a + "command 555", "error: 4: no control 555 in TDLG_A"},
        {a + "command 108", "error: 4: control 108 is disabled"},
        {a + "command 109", "error: 4: control 109 is hidden"},
        {a + "command x", "error: 4: number expected instead of \"x\""},
        {a + "answer OK", "error: 4: an answer where no question was asked"},
        {a + "file \"x\"", "error: 4: an answer where no question was asked"},
        {a + "select 102 4", "error: 4: no row 4 in list 102"},
        {a + "dblclick 102 -1", "error: 4: no row -1 in list 102"},
        {a + "select 101 0", "error: 4: control 101 is no list"},
        {a + "type 102 \"x\"", "error: 4: control 102 takes no text"},
        {a + "type 101 abc", "error: 4: type ID \"TEXT\" expected"},
        {a + "check 101 1", "error: 4: control 101 is no check box"},
        {a + "check 105 2", "error: 4: check ID 0|1 expected"},
        {a + "scroll 105 up", "error: 4: control 105 is no scroll bar"},
        {a + "notify 999 1", "error: 4: no control 999 in TDLG_A"},
        // Looking at tab stops is no user action: a disabled control is only no list.
        {a + "tabstops 108", "error: 4: control 108 is no list"},
        {a + "tabstops 555", "error: 4: no control 555 in TDLG_A"},
        {a + "tabstops", "error: 4: tabstops ID expected"},
        {a + "tabstops 103 0", "error: 4: tabstops ID expected"},
        {a + "tabstops \"103\"", "error: 4: number expected instead of \"103\""},
        {a + "start", "error: 4: the program is already running"},
        {a + "key F1 menu", "error: 4: `menu` only with F1 in the main window"},
        {a + "key F13", "error: 4: key F1|ESC|RETURN|UP|DOWN|LEFT|RIGHT|TAB [shift] expected"},
        {a + "mouse click 420 10", "error: 4: point outside the client area of TDLG_A"},
        {a + "type 101 \"open", "error: 4: text without closing quote"},
        {a + "clock 1994-02-29 10:00:00", "error: 4: no such date and time"},
        {a + "clock 1994-06-17", "error: 4: clock YYYY-MM-DD HH:MM:SS expected"},
        {a + "command 107\nnotify 999 0", "error: 5: no control 999 in tdlg_b"},
        {main + "command 11\ndump",
         "error: 4: `answer` expected to answer the message box \"Frage\""},
        {main + "command 11",
         "error: 4: the script ends without an answer to the message box \"Frage\""},
        {main + "command 11\nanswer OK", "error: 4: the message box \"Frage\" offers YESNO"},
        {main + "command 11\nanswer", "error: 4: the message box \"Frage\" offers YESNO"},
        {main + "command 12\nfile", "error: 4: file \"PATH\" or file cancel expected"},
        {main + "command 12\nfile \"\"", "error: 4: file \"PATH\" or file cancel expected"},
        {main + "key F1 menu\ndump",
         "error: 4: `key F1 menu` must be followed by the highlighted item's command"},
        {main + "select 1 1", "error: 3: no control 1 in MAIN"},
        {main + "tabstops 1", "error: 3: no control 1 in MAIN"},
        {main + "mouse click 640 0", "error: 3: point outside the client area of MAIN"},
        {"dump", "error: 1: no window is open"},
        {"tabstops 1", "error: 1: no window is open"},
        {"# nothing yet\nanswer YES", "error: 2: an answer where no question was asked"},
        {"bogus", "error: 1: unknown step \"bogus\""},
        {"launch-result many", "error: 1: launch-result N expected"},
        {"intl sDate .", "error: 1: intl KEY \"VALUE\" expected"},
    };
    // The structured binding names the two strings of a pair; the script is also printed with a
    // failed check, since the loop gives no other hint which case it was.
    for (const auto& [script, error] : cases) {
        test::Live() = 0;
        Outcome run = RunScenario(script);
        EXPECT_EQ(run.status, 1) << script;
        // Nothing is printed after the error, not even while unwinding.
        EXPECT_EQ(LastLine(run.transcript), error) << script;
        // Many cases fail with A or B open, so the windows must be destroyed on the error path as
        // well.
        EXPECT_EQ(test::Live(), 0) << script;
    }
}

// Running out of steps is a normal end, unlike a failing step: the status stays 0 and no error
// line appears.
TEST(HeadlessServices, AScriptEndingInsideNestedDialogsUnwindsEverything) {
    test::Live() = 0;
    Outcome run = RunScenario(std::string(kOpenA) + "command 107\n");
    EXPECT_EQ(run.status, 0);
    // The open line stays last because windows that are merely unwound print no closed line, and
    // the main window's help QUIT is missing too.
    EXPECT_EQ(LastLine(run.transcript), "open tdlg_b \"Dialog B\"");
    EXPECT_EQ(test::Live(), 0);

    // Ending during the logo dialog, inside the main window's set-up.
    run = RunScenario("start\n");
    EXPECT_EQ(run.status, 0);
    // The caption line is missing because SetupWindow sets the caption only after the logo dialog
    // has returned.
    EXPECT_EQ(run.transcript, "open TLOGO \"Logo\"\n");
    EXPECT_EQ(test::Live(), 0);
}

// A window that still asks the system while it goes, as a destructor may.
class AskingDialog : public Dialog {
  public:
    // Lives outside the dialog so that it can be read after the destructor has run. The start
    // values true and 0 of file and nested differ from the expected false and -1, so a destructor
    // that never ran would be noticed.
    struct Seen {
        int box = 0;
        bool file = true;
        int nested = 0;
    };
    // The template is registered as tdlg_b. The name is looked up without regard to case, and the
    // transcript shows the registered spelling.
    AskingDialog(Services& services, Seen& seen) : Dialog(services, "TDLG_B"), seen_(seen) {}
    ~AskingDialog() override {
        // By now the script has ended or failed and cannot supply an answer, so the call has to
        // return by itself instead of waiting for a step.
        seen_.box = Sys().MessageBox(nullptr, "Sichern?", "Ende", kMbYesNoCancel);
        seen_.file = Sys().FileDialog(nullptr, FileDialogKind::Save, "x", "*.dat").has_value();
        Dialog nested(Sys(), "TLOGO");
        // A dialog started at this point must not open: Execute returns -1 and no "open TLOGO"
        // line is printed.
        seen_.nested = nested.Execute();
    }

  private:
    Seen& seen_;
};

TEST(HeadlessServices, WhileUnwindingTheServicesAnswerWithoutTheScript) {
    // One script simply ends while the dialog is open, the other fails on an unknown step. The
    // answers during unwinding must be the same in both.
    const std::pair<const char*, const char*> cases[] = {
        {"start\n", "open tdlg_b \"Dialog B\"\n"},
        {"start\nwhat\n", "open tdlg_b \"Dialog B\"\nerror: 2: unknown step \"what\"\n"},
    };
    for (const auto& [text, transcript] : cases) {
        AskingDialog::Seen seen;
        Script script(text);
        std::ostringstream out;
        HeadlessServices services(script, out, "/prog");
        // The lambda opens the dialog directly from the services, without a main window, so the
        // transcript holds nothing but this dialog and the error.
        services.RunScript([&seen](Services& s) {
            AskingDialog dialog(s, seen);
            dialog.Execute();
        });
        // Neither the box nor the file dialog of the destructor leaves a line, so the transcript
        // ends exactly where the script stopped.
        EXPECT_EQ(out.str(), transcript) << text;
        EXPECT_EQ(seen.box, kIdCancel) << text;
        EXPECT_FALSE(seen.file) << text;
        EXPECT_EQ(seen.nested, -1) << text;
    }
}

TEST(Weekday, GregorianCalendar) {
    struct Case {
        // The weekday counts from 0 for Sunday to 6 for Saturday.
        int year, month, day, weekday;
    };
    // The cases include both century rules: 2000 is a leap year and has a February 29, while 1900
    // is none, so its March 1 follows February 28 directly.
    const Case cases[] = {
        {1994, 6, 17, 5}, {1994, 7, 17, 0}, {2000, 2, 29, 2},
        {1900, 3, 1, 4},  {2026, 1, 1, 4},  {1994, 12, 31, 6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Weekday(c.year, c.month, c.day), c.weekday) << c.year << "-" << c.month;
    }
}

}  // namespace
}  // namespace platform::headless
