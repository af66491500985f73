#pragma once
// What the program asks of the system, apart from its windows' own surfaces:
// modal dialogs, the message loop, message boxes, file dialogs, the help
// viewer, starting an editor, the clock, the program's own path, the regional
// settings and the text output window. One Services object per run, made by
// the backend (QtServices for the desktop, HeadlessServices for scripts).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Canvas;
class Dialog;
class FrameWindow;
class PreparedPicture;
class PrintSystem;
class Window;

// Message-box styles and answers.
constexpr unsigned kMbOk = 0x00;
constexpr unsigned kMbOkCancel = 0x01;
constexpr unsigned kMbYesNoCancel = 0x03;
constexpr unsigned kMbYesNo = 0x04;
constexpr unsigned kMbButtonMask = 0x0F;
constexpr unsigned kMbIconExclamation = 0x30;
constexpr int kIdYes = 6;
constexpr int kIdNo = 7;

enum class Cursor { Normal, Wait, Help };

enum class FileDialogKind { Open, Save };

enum class HelpCommand { Context, Index, HelpOnHelp, Quit };

struct LocalDateTime {
    int year = 1994;
    int month = 6;
    int day = 17;
    int hour = 12;
    int minute = 0;
    int second = 0;
    int weekday = 5;  // 0 Sunday .. 6 Saturday
};

// A start of an external program reports like the old program starter:
// a value above 32 is success; 2 means the file (document or program) was not found.
constexpr int kLaunchFileNotFound = 2;
// How a start that seemed to succeed ended after all, when it did not: called
// once, later, from the message loop, with a value of 32 or less.
using LaunchFailed = std::function<void(int result)>;

class Services {
  public:
    virtual ~Services() = default;

    // Creates the main window, runs its set-up and the message loop until the
    // window is destroyed; returns the exit code.
    virtual int Run(FrameWindow& main) = 0;
    // Builds the dialog from its template, runs its set-up and a nested modal
    // loop until it ends; returns its code, or -1 when the template is missing.
    virtual int RunModal(Dialog& dialog) = 0;

    virtual int MessageBox(Window* owner, std::string_view text, std::string_view caption,
                           unsigned style) = 0;
    // Returns the chosen full path, or nothing when cancelled. spec is
    // directory + "*" + extension: the starting folder and the filter;
    // initialName the name the dialog offers (empty: none).
    virtual std::optional<std::string> FileDialog(Window* owner, FileDialogKind kind,
                                                  std::string_view caption, std::string_view spec,
                                                  std::string_view initialName = {}) = 0;

    virtual void Help(std::string_view helpFile, HelpCommand command, int context) = 0;

    // Starts "NOTEPAD" or "WRITE" with a document, the path passed as one
    // argument (never through a shell). A start that fails only later, once
    // the program has gone on, reports through failed.
    virtual int Launch(std::string_view program, std::string_view documentPath,
                       LaunchFailed failed = {}) = 0;

    virtual LocalDateTime Now() = 0;
    // Full path of the program file.
    virtual std::string ProgramPath() = 0;
    // A regional setting by its old key ("sDate", "sTime", "sShortDate",
    // "iTime", "sLongDate"); nothing when the system states none.
    virtual std::optional<std::string> RegionalSetting(std::string_view key) = 0;

    virtual void SetCursor(Cursor cursor) = 0;
    // One line of the text output window (the consistency report).
    virtual void Log(std::string_view line) = 0;

    // The printers and their jobs; a system without any by default.
    virtual PrintSystem& Printing();
    // A dialog shown while the program goes on working (the abort dialog of
    // printing): Show builds it and runs its set-up, Pump lets the user act on
    // it, Close takes it away with a code. Show is false when it cannot be shown.
    virtual bool ShowModeless(Dialog& dialog);
    virtual void PumpModeless(Dialog& dialog);
    virtual void CloseModeless(Dialog& dialog, int code);

    // Starts drawing, off the windows' thread, what `draw` paints on the client
    // area of the realised `window` before its first Paint, so that the Paint
    // need only put it on screen (Canvas::DrawPrepared). draw runs on another
    // thread: it may touch nothing but its canvas and what it owns. Returns
    // nullptr where the backend does not (the window then draws as ever).
    virtual std::shared_ptr<const PreparedPicture> PreparePicture(
        Window& window, std::function<void(Canvas&)> draw);
};

}  // namespace platform
