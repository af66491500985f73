#pragma once
// The system as a script sees it. HeadlessServices realises the program's
// windows on HeadlessWindowHost objects, reads the user's actions from a
// Script and writes what the user would see as a transcript, one line per
// event. RunScript is the entry point: it applies the steps before and after
// the program runs and starts the program at each `start` step; every modal
// loop (Run for the main window, RunModal for each dialog) then reads the
// steps that act on its own window: the rows of the window step table.
//
// A script that ends, or a step that cannot be applied, while the program
// still waits in its loops is unwound with an exception internal to this
// backend and caught in RunScript, so that every window object is destroyed
// on the way out. From then on the services answer without the script.
//
// A step acts like a user: it reaches only controls that are shown and
// enabled, a list box notifies only with the notify style, RETURN goes to the
// default push button (the OK id when there is none) and is swallowed by a
// disabled one. `dump`, `paint` and `tabstops` only look at the window.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/headless/script.h"
#include "platform/headless/window_host.h"
#include "platform/services.h"
#include "platform/window.h"

namespace platform::headless {

constexpr std::string_view kProgramDirToken = "<programDir>";

class HeadlessServices : public Services {
  public:
    HeadlessServices(Script& script, std::ostream& transcript, std::string programDir);
    ~HeadlessServices() override;

    // Runs the whole script; each `start` calls program. Returns 0 when the
    // script ran to its end, 1 after an `error:` line.
    int RunScript(const std::function<void(Services&)>& program);

    // --- Services ---------------------------------------------------------------
    int Run(FrameWindow& main) override;
    int RunModal(Dialog& dialog) override;
    int MessageBox(Window* owner, std::string_view text, std::string_view caption,
                   unsigned style) override;
    std::optional<std::string> FileDialog(Window* owner, FileDialogKind kind,
                                          std::string_view caption, std::string_view spec,
                                          std::string_view initialName = {}) override;
    void Help(std::string_view helpFile, HelpCommand command, int context) override;
    int Launch(std::string_view program, std::string_view documentPath,
               LaunchFailed failed = {}) override;
    LocalDateTime Now() override { return now_; }
    std::string ProgramPath() override;
    std::optional<std::string> RegionalSetting(std::string_view key) override;
    void SetCursor(Cursor cursor) override;
    void Log(std::string_view line) override;
    // One printer, "Textausgabe": every page it prints goes to the transcript
    // as `print "TITLE" page N`, its text runs and the number of its figures.
    PrintSystem& Printing() override;
    bool ShowModeless(Dialog& dialog) override;
    void PumpModeless(Dialog& dialog) override;
    void CloseModeless(Dialog& dialog, int code) override;

  private:
    class ScriptPrinter;
    struct Modeless;
    // A realised window and the loop that feeds it steps.
    struct Open {
        Window& window;
        HeadlessWindowHost& host;
        std::string name;    // MAIN or the template's name
        FrameWindow* frame;  // the main window; nullptr for a dialog
    };

    // Writes one line, or several ending in a line break, to the transcript.
    void Emit(const std::string& line);
    void EmitBlock(const std::string& lines);
    // The program directory is new for every run, so the transcript writes
    // it as <programDir>, and a path in the script may use that name for it.
    std::string HideProgramDir(std::string text) const;
    std::string ShowProgramDir(std::string text) const;
    // Prints `error: LINE: why` and unwinds.
    [[noreturn]] void Fail(int line, const std::string& why);
    // The next step; nothing at the end of the script.
    std::optional<Step> NextStep();
    // The answer to a question from the program: the very next step, which
    // must start with the given word.
    Step NextAnswer(std::string_view word, const std::string& question);
    // Applies steps to the window until it ends or is destroyed; returns
    // false when the script ended first.
    bool Loop(Open& open);
    // A step that any loop, and the script outside the program, understands.
    bool ApplyGlobal(const Step& step);
    // A step of the window step table (headless_services.cpp) applied to the
    // window; any other step fails there.
    class WindowStep;
    void ApplyToWindow(Open& open, const Step& step);
    // `paint`: the window paints and its texts are printed.
    void Paint(Open& open);
    // A silent painting when the window has not been painted since its last
    // invalidation, so that what it remembers of its painting is current.
    void PaintIfNeeded(Open& open);

    Script& script_;
    std::ostream& out_;
    std::string programDir_;
    LocalDateTime now_;
    std::map<std::string, std::string, std::less<>> intl_;
    int launchResult_ = 33;
    Cursor cursor_ = Cursor::Normal;
    bool running_ = false;  // between a `start` and the program's return
    bool aborted_ = false;  // unwinding: nothing more is read or printed
    std::vector<Open*> open_;
    std::unique_ptr<ScriptPrinter> printers_;
    std::vector<std::unique_ptr<Modeless>> modeless_;
    // `abort-print N`: the abort dialog of the next job is pressed after page N.
    int abortAfterPage_ = 0;
};

// The weekday (0 Sunday .. 6 Saturday) of a date of the Gregorian calendar.
int Weekday(int year, int month, int day);

}  // namespace platform::headless
