/*
 * Supplies the windows that the headless scripts operate: a main window, dialog A opened from it
 * and dialog B opened from A, together with their registered templates. Each handler writes what
 * it received into a caption or into control 100 of dialog A, where the transcript makes it
 * visible. The tests compare these texts literally, so wording, control ids and the order of
 * controls belong to the expected results. Constructors and destructors of the three window
 * classes keep the count in Live(), which shows whether all of them were destroyed.
 */
#include "test_windows.h"

#include "platform/canvas.h"
#include "resources/dialog_registry.h"

namespace test {
namespace {

using platform::HelpCommand;
using resources::Control;
using resources::ControlTemplate;
using resources::DialogTemplate;
namespace st = resources::style;

// The OK button is the default button with id 1, so RETURN closes the logo with result 1.
constexpr ControlTemplate kLogoControls[] = {
    {Control::Static, -1, "Willkommen", 10, 10, 80, 8},
    {Control::DefPushButton, 1, "OK", 30, 40, 40, 14},
};
constexpr DialogTemplate kLogo{"TLOGO", "Logo", 0, 0, 100, 60, "System", 10, kLogoControls};
// Constructing this object makes the template available under its name; the dialogs below pass
// just that name.
const resources::Registration registerLogo(kLogo);

// A dump lists the controls in this order. The styles carry test cases: 102 notifies and 103 does
// not, 108 is disabled and 109 hidden, so a command step on either of the last two must fail.
constexpr ControlTemplate kAControls[] = {
    {Control::Static, 100, "", 4, 4, 200, 8},
    {Control::Edit, 101, "", 4, 16, 30, 12, st::kTabStop},
    {Control::ListBox, 102, "", 4, 32, 80, 40, st::kSort | st::kNotify},
    {Control::ListBox, 103, "", 90, 32, 80, 40},
    {Control::ComboBox, 104, "", 4, 76, 80, 44},
    {Control::CheckBox, 105, "Mit Logo", 90, 76, 60, 10},
    {Control::ScrollBar, 106, "", 90, 90, 60, 10, st::kHScroll},
    {Control::PushButton, 107, "&Weiter", 4, 124, 40, 14},
    {Control::PushButton, 108, "&Aus", 50, 124, 40, 14, st::kDisabled},
    {Control::DefPushButton, 1, "OK", 96, 124, 40, 14},
    {Control::PushButton, 2, "Abbrechen", 142, 124, 40, 14},
    {Control::GroupBox, 109, "Gruppe", 0, 0, 210, 140, st::kHidden},
};
constexpr DialogTemplate kA{"TDLG_A", "Dialog A", 0, 0, 210, 145, "System", 10, kAControls};
const resources::Registration registerA(kA);

// Button 201 is the default, so RETURN runs DialogB::Go, while ESC acts like the cancel button
// with id 2.
constexpr ControlTemplate kBControls[] = {
    {Control::DefPushButton, 201, "&Los", 4, 4, 40, 14},
    {Control::CheckBox, 202, "Sperre", 4, 20, 60, 10},
    {Control::PushButton, 2, "Zurück", 50, 4, 40, 14},
    {Control::PushButton, 203, "&Hilfe", 50, 20, 40, 14},
};
// The name is in lower case although DialogB asks for TDLG_B, which checks that the lookup ignores
// case.
constexpr DialogTemplate kB{"tdlg_b", "Dialog B", 0, 0, 100, 40, "System", 10, kBControls};
const resources::Registration registerB(kB);

// The names are those the key step of a script uses, so a caption repeats the step that caused it.
// OTHER has no such step.
std::string KeyName(platform::Key key) {
    switch (key) {
        case platform::Key::F1:
            return "F1";
        case platform::Key::Escape:
            return "ESC";
        case platform::Key::Return:
            return "RETURN";
        case platform::Key::Up:
            return "UP";
        case platform::Key::Down:
            return "DOWN";
        case platform::Key::Left:
            return "LEFT";
        case platform::Key::Right:
            return "RIGHT";
        case platform::Key::Tab:
            return "TAB";
        case platform::Key::Other:
            return "OTHER";
    }
    // Reached only by a value that matches none of the enumerators above.
    return "?";
}

std::string PointText(const char* what, platform::Point p) {
    return std::string(what) + " " + std::to_string(p.x) + "," + std::to_string(p.y);
}

}  // namespace

// Returns a reference so that a test can reset the count as well as read it.
int& Live() {
    static int live = 0;
    return live;
}

// --- main window ----------------------------------------------------------------

TestMain::TestMain(platform::Services& services) : FrameWindow(services, " Test", 100, "icon") {
    ++Live();
    // The ids 10 to 20 are the numbers that scripts give after the word command.
    OnCommand(10, &TestMain::OpenDialog);
    OnCommand(11, &TestMain::AskQuestion);
    OnCommand(12, &TestMain::OpenFile);
    OnCommand(13, &TestMain::SaveFile);
    OnCommand(14, &TestMain::ShowHelp);
    OnCommand(15, &TestMain::LaunchEditor);
    OnCommand(16, &TestMain::BusyWork);
    OnCommand(17, &TestMain::Report);
    OnCommand(18, &TestMain::ShowSettings);
    OnCommand(19, &TestMain::OpenMissing);
    OnCommand(20, &TestMain::StartTimer);
}

TestMain::~TestMain() {
    --Live();
}

// The logo runs its own modal loop inside the set-up. The caption is therefore set only once the
// logo has closed, and not at all if the script ends before that.
void TestMain::SetupWindow() {
    platform::Dialog logo(*this, "tlogo");
    logo.Execute();
    SetCaption("Test [neu]");
}

// YES and NO both let the window close, and only cancel keeps it open. Nothing is asked until
// AskQuestion has run.
bool TestMain::CanClose() {
    if (!askOnClose_) return true;
    return Sys().MessageBox(this, "Sichern?", "Ende", platform::kMbYesNoCancel) !=
           platform::kIdCancel;
}

// Gives the transcript its final help QUIT line when the program closes normally.
void TestMain::OnDestroy() {
    Sys().Help("t.hlp", HelpCommand::Quit, 0);
}

void TestMain::Command(int id, int code) {
    // Help mode lasts for one command. It is switched off first, then the id goes to the help
    // system and the return keeps the command itself from running, so an id without a handler,
    // such as 203, works too.
    if (helpMode_) {
        helpMode_ = false;
        Sys().Help("t.hlp", HelpCommand::Context, id);
        return;
    }
    FrameWindow::Command(id, code);
}

void TestMain::OnKeyDown(platform::Key key, bool shift) {
    SetCaption("key " + KeyName(key) + (shift ? " shift" : ""));
}
void TestMain::OnMouseMove(platform::Point p) {
    SetCaption(PointText("move", p));
}
void TestMain::OnLButtonDown(platform::Point p) {
    SetCaption(PointText("down", p));
}
void TestMain::OnLButtonDblClk(platform::Point p) {
    // Adds to the present caption instead of replacing it. A double click sends the button-down
    // first, so the result is "down 3,4 / dbl 3,4".
    SetCaption(Host().Caption() + " / " + PointText("dbl", p));
}
void TestMain::OnTimer(int timerId) {
    SetCaption("tick " + std::to_string(timerId));
}
void TestMain::OnMenuIdle(bool f1Down) {
    // Only remembers the state of F1; the next call of Command uses it up.
    helpMode_ = f1Down;
}

void TestMain::Paint(platform::Canvas& dc) {
    dc.TextOut(10, 20, "Ball");
    // From here on 100 logical units cover 200 device units and the origin moves 320 to the right,
    // so the point 5,50 below is drawn at 330,100. The text above still uses the default mapping.
    dc.SetMapMode(platform::MapMode::Isotropic);
    dc.SetWindowExt(100, 100);
    dc.SetViewportExt(200, 200);
    dc.SetViewportOrg(320, 0);
    dc.TextOut(5, 50, "Globus \"94\"");
}

void TestMain::OpenDialog() {
    DialogA dialog(*this);
    // Returns only when A has closed, with the id or code that ended it, for example 2 after ESC
    // or the close box.
    int code = dialog.Execute();
    SetCaption("A returned " + std::to_string(code));
}

void TestMain::AskQuestion() {
    int answer = Sys().MessageBox(this, "Wirklich?\nJa oder nein", "Frage",
                                  platform::kMbYesNo | platform::kMbIconExclamation);
    SetCaption("answer " + std::to_string(answer));
    // From now on CanClose asks its own question, so a script that uses this command needs one
    // more answer for close.
    askOnClose_ = true;
}

void TestMain::OpenFile() {
    // The result is empty when the user cancels, and the caption then says so.
    auto path = Sys().FileDialog(this, platform::FileDialogKind::Open, "Öffnen", "/d/*.dat");
    // The script names the program directory <programDir>; the program gets the real one.
    SetCaption(path ? "opened " + *path + (path->starts_with("/prog/") ? " (real)" : "")
                    : "not opened");
}

void TestMain::SaveFile() {
    auto path = Sys().FileDialog(this, platform::FileDialogKind::Save, "Sichern", "/d/*.dat");
    SetCaption(path ? "saved " + *path : "not saved");
}

void TestMain::ShowHelp() {
    Sys().Help("t.hlp", HelpCommand::Index, 0);
    Sys().Help("t.hlp", HelpCommand::HelpOnHelp, 0);
    Sys().Help("t.hlp", HelpCommand::Context, 600);
}

void TestMain::LaunchEditor() {
    int code = Sys().Launch("NOTEPAD", "/d/README.TXT");
    SetCaption("launched " + std::to_string(code));
}

void TestMain::BusyWork() {
    Sys().SetCursor(platform::Cursor::Wait);
    // Each shape is set twice in a row on purpose: the transcript must show one line for wait and
    // one for normal, since only changes are printed.
    Sys().SetCursor(platform::Cursor::Wait);
    Sys().SetCursor(platform::Cursor::Normal);
    Sys().SetCursor(platform::Cursor::Normal);
}

void TestMain::Report() {
    // Only /prog/a and the program path lie in the program directory. /programm merely begins with
    // the same letters and must stay as it is.
    Sys().Log("Spiel 37:\tfalsch /prog/a /programm " + Sys().ProgramPath());
}

void TestMain::ShowSettings() {
    // Read once, so that all parts of the caption belong to the same moment.
    platform::LocalDateTime now = Sys().Now();
    auto sDate = Sys().RegionalSetting("sDate");
    auto iTime = Sys().RegionalSetting("iTime");
    // Numbers are written without leading zeros, so 12:30:05 appears as 12:30:5. A regional
    // setting the script did not give appears as none.
    SetCaption(std::to_string(now.year) + "-" + std::to_string(now.month) + "-" +
               std::to_string(now.day) + " " + std::to_string(now.hour) + ":" +
               std::to_string(now.minute) + ":" + std::to_string(now.second) + " wd" +
               std::to_string(now.weekday) + " sDate=" + sDate.value_or("none") +
               " iTime=" + iTime.value_or("none") + " path=" + Sys().ProgramPath());
}

void TestMain::OpenMissing() {
    platform::Dialog missing(*this, "NO_SUCH_DIALOG");
    // No template has this name, so Execute returns -1 and no open line is printed.
    SetCaption("missing " + std::to_string(missing.Execute()));
}

void TestMain::StartTimer() {
    // Scripts fire the timer with a tick step, which makes the caption "tick 3".
    Host().SetTimer(3, 1000);
}

// --- dialog A --------------------------------------------------------------------

DialogA::DialogA(platform::Window& parent) : Dialog(parent, "TDLG_A") {
    ++Live();
    OnNotify(101, &DialogA::Edited);
    OnNotify(102, &DialogA::ListNotified);
    // Registered although list 103 lacks the notify style: if the handler were ever called, its
    // text would show up in control 100.
    OnNotify(103, &DialogA::SilentListNotified);
    OnNotify(104, &DialogA::ComboNotified);
    OnCommand(105, &DialogA::Checked);
    OnNotify(106, &DialogA::Scrolled);
    OnCommand(107, &DialogA::OpenB);
}

DialogA::~DialogA() {
    --Live();
}

void DialogA::SetupWindow() {
    platform::WindowHost& h = Host();
    // Together these two lines turn a typed 1x234 into 123.
    h.LimitText(101, 3);
    h.SetDigitsOnly(101, true);
    // Added unsorted; the sort style of the list puts Bolivien first.
    for (const char* team : {"Schweiz", "brasilien", "USA", "Bolivien"}) h.AddString(102, team);
    // Only the stops set last count.
    const int firstStops[] = {0, 8, 16};
    const int stops[] = {0, 24};
    h.SetTabStops(103, firstStops);
    for (const char* row : {"1\tA", "2\tB"}) h.AddString(103, row);
    h.SetTabStops(103, stops);
    for (const char* place : {"Boston", "Dallas", "Detroit"}) h.AddString(104, place);
    // Row 0 is counted after sorting. Selecting it from the program sends no notification, so
    // control 100 is still empty when the script takes over.
    h.SetCurSel(102, 0);
    h.SetTimer(1, 1000);
    h.SetTimer(2, 500);
    // Set before the dialog is reported as open, so the open line already shows this caption.
    SetCaption("Dialog A (4)");
}

void DialogA::OnTimer(int timerId) {
    ++ticks_;
    // The first timer stops the second, so that a tick sees it only once.
    if (timerId == 1) Host().KillTimer(2);
    Show("tick " + std::to_string(timerId) + " #" + std::to_string(ticks_));
}

void DialogA::OnKeyDown(platform::Key key, bool shift) {
    Show("key " + KeyName(key) + (shift ? " shift" : ""));
}

void DialogA::OnDestroy() {
    Host().KillTimer(1);
}

void DialogA::Edited(int code) {
    ++edits_;
    Show("edit " + std::to_string(code) + " #" + std::to_string(edits_) + " " + Host().Text(101));
}

void DialogA::ListNotified(int code) {
    Show("list " + std::to_string(code) + " sel " + std::to_string(Host().CurSel(102)));
}

// No expected transcript contains this text.
void DialogA::SilentListNotified(int code) {
    Show("silent list notified " + std::to_string(code));
}

void DialogA::ComboNotified(int code) {
    // After a selection the text is already that of the new row. After typing it is what was
    // typed, as in "combo 1 de".
    Show("combo " + std::to_string(code) + " " + Host().Text(104));
}

void DialogA::Checked() {
    Show(Host().IsChecked(105) ? "check on" : "check off");
}

void DialogA::Scrolled(int code) {
    // Line up adds 1, line down takes 1 away and any other code adds 100, so up, up, down gives 1
    // and code 5 alone gives 100.
    scroll_ += code == platform::kScrollLineUp ? 1 : code == platform::kScrollLineDown ? -1 : 100;
    Show("scroll " + std::to_string(scroll_));
}

void DialogA::OpenB() {
    DialogB b(*this);
    // The report is written only after B has closed; if the script ends inside B, it is never
    // written.
    Show("B returned " + std::to_string(b.Execute()));
}

void DialogA::Show(const std::string& text) {
    // Replaces the previous report, so a dump shows only the latest one.
    Host().SetText(100, text);
}

// --- dialog B --------------------------------------------------------------------

DialogB::DialogB(platform::Window& parent) : Dialog(parent, "TDLG_B") {
    ++Live();
    OnCommand(201, &DialogB::Go);
    static const std::string helpFile = "test.hlp";
    // F1 and button 203 both lead to help CONTEXT 42. Dialog A has no such button and receives F1
    // as an ordinary key.
    OnHelpButton(203, helpFile, 42);
}

DialogB::~DialogB() {
    --Live();
}

bool DialogB::CanClose() {
    // While box 202 is checked, ESC and the close box leave B open.
    return !Host().IsChecked(202);
}

void DialogB::Go() {
    // The result 77 is no control id of B, so it cannot be confused with a result from a button.
    EndDialog(77);
}

}  // namespace test
