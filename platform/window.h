#pragma once
// Windows and dialogs of the program, independent of any backend.
//
// A Window receives messages (set-up, paint, commands, keys, mouse, timer,
// closing) through virtual handlers and dispatches commands and control
// notifications to one registered handler per id. A backend realises the window
// on screen (platform/qt) or in a script (platform/headless) and attaches a
// WindowHost, through which the window reaches its controls and its surface.
//
// A Dialog is built from a named template (resources/dialogs.cpp) and runs
// modally through Services::RunModal; id 1 and id 2 are its OK and cancel
// identifiers. The most important method for a subclass is its constructor,
// where it registers its handlers with OnCommand / OnNotify.

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/geometry.h"
#include "platform/services.h"
#include "resources/resources.h"

namespace platform {

class Services;
class Window;

constexpr int kIdOk = resources::ids::kOk;
constexpr int kIdCancel = resources::ids::kCancel;

// Control notification codes.
constexpr int kNotifyClicked = 0;
constexpr int kListSelChange = 1;
constexpr int kListDblClick = 2;
// A notifying list box also tells when the user moves the focus onto it or
// away from it (Tab, a click, a mnemonic): first the list that loses it, then
// the one that gains it. A focus the program sets, or that comes back when a
// window over the dialog closes, is not told.
constexpr int kListSetFocus = 4;
constexpr int kListKillFocus = 5;
constexpr int kEditChange = 0x300;
// Scroll bars tell only of their arrows: the up (or left) arrow and the down (or
// right) arrow, once per step, repeated while held. They keep no position of
// their own; the window keeps the value it shows.
constexpr int kScrollLineUp = 0;
constexpr int kScrollLineDown = 1;

enum class Key { F1, Escape, Return, Up, Down, Left, Right, Tab, Other };

enum class ControlKind { Dialog, Static, Button, Check, Edit, List, Combo, Scroll, Group };

// The answer of a window to "how is this control painted" (the colour message):
// handled == false means the default look of that kind.
struct ControlColors {
    bool handled = false;
    BkMode bkMode = BkMode::Opaque;
    std::optional<Color> textColor;
    std::optional<Color> bkColor;
    Brush brush = NullBrush();  // the background brush; a null brush shows what lies behind
};

// A part of the client area that a window paints and a screen reader reads:
// where it lies (client pixels) and what it shows. A picture is read as a
// graphic, anything else as a text.
struct AccessibleArea {
    Rect rect;
    std::string name;
    bool picture = false;
};

// What a backend provides for one realised window.
class WindowHost {
  public:
    virtual ~WindowHost() = default;

    virtual void SetCaption(std::string_view text) = 0;
    virtual std::string Caption() const = 0;
    virtual Rect ClientRect() const = 0;
    // Repaint a rectangle of the client area (all of it for nullptr).
    virtual void Invalidate(const Rect* rect, bool erase) = 0;
    virtual bool SetTimer(int id, int milliseconds) = 0;
    virtual void KillTimer(int id) = 0;
    // Pixels of dialog units of this window's font (the Qt backend makes them square).
    virtual Rect DialogUnitsToPixels(const Rect& units) const = 0;
    // Ends a modal dialog with a code (no effect on a frame window).
    virtual void EndModal(int code) = 0;
    // Destroys a frame window (after its CanClose said yes).
    virtual void Destroy() = 0;

    // --- controls by id ------------------------------------------------------
    virtual bool HasControl(int id) const = 0;
    virtual void SetText(int id, std::string_view text) = 0;
    virtual std::string Text(int id) const = 0;
    virtual void Enable(int id, bool enabled) = 0;
    virtual bool IsEnabled(int id) const = 0;
    virtual void Show(int id, bool visible) = 0;
    virtual bool IsVisible(int id) const = 0;
    virtual void SetFocus(int id) = 0;
    virtual void SetCheck(int id, bool checked) = 0;
    virtual bool IsChecked(int id) const = 0;
    virtual void LimitText(int id, int maxChars) = 0;
    // Edit fields: accept digits only from now on.
    virtual void SetDigitsOnly(int id, bool digitsOnly) = 0;

    // List boxes and combo boxes (their list part).
    // AddString inserts in sorted position when the control has the sort style
    // (case-insensitive comparison), else at the end; returns the index.
    virtual int AddString(int id, std::string_view text) = 0;
    virtual void ResetContent(int id) = 0;
    virtual int Count(int id) const = 0;
    virtual std::string RowText(int id, int index) const = 0;
    virtual void SetCurSel(int id, int index) = 0;  // -1: none
    virtual int CurSel(int id) const = 0;           // -1: none
    virtual void SetTopIndex(int id, int index) = 0;
    virtual int TopIndex(int id) const = 0;
    // Tab stops in dialog units, as for a list box with the tab-stop style.
    virtual void SetTabStops(int id, std::span<const int> dialogUnits) = 0;

    // --- child windows ----------------------------------------------------------
    // A child window over this window's client area (rect in client pixels)
    // that shows one static text at textRect (in its own pixels), coloured as
    // the child's OnCtlColor answers for itself (ControlKind::Dialog) and for
    // the text (ControlKind::Static). Mouse moves over it go to the child's
    // OnMouseMove in its own pixels. name is what a test transcript calls it.
    virtual void OpenTextChild(Window& child, std::string_view name, const Rect& rect,
                               const Rect& textRect, std::string_view text) = 0;
    // Closes it; a child that is not open is left alone.
    virtual void CloseTextChild(Window& child) = 0;
};

class Window {
  public:
    Window(Services& services, Window* parent);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Services& Sys() const { return services_; }
    Window* Parent() const { return parent_; }

    // --- called by the backend ------------------------------------------------
    void Attach(WindowHost* host) { host_ = host; }
    bool IsRealised() const { return host_ != nullptr; }
    WindowHost& Host() const;

    virtual void SetupWindow() {}
    virtual void Paint(Canvas& dc) { (void)dc; }
    virtual bool CanClose() { return true; }
    virtual void OnDestroy() {}
    // A command (menu) or a control notification (code).
    virtual void Command(int id, int code);
    virtual void OnKeyDown(Key key, bool shift) { (void)key, (void)shift; }
    virtual void OnMouseMove(Point p) { (void)p; }
    virtual void OnLButtonDown(Point p) { (void)p; }
    virtual void OnLButtonDblClk(Point p) { (void)p; }
    virtual void OnTimer(int timerId) { (void)timerId; }
    // A menu is open and idle; f1Down tells whether F1 is held. After a call with
    // f1Down the backend chooses the highlighted item, as Return would.
    virtual void OnMenuIdle(bool f1Down) { (void)f1Down; }
    virtual ControlColors OnCtlColor(ControlKind kind, int id) {
        (void)kind, (void)id;
        return {};
    }
    // What a test's look at the window (the headless `dump`) lists after the
    // controls: painted things a script must find, one line each (the dump
    // indents them). They describe the last painting.
    virtual std::vector<std::string> DumpLines() const { return {}; }
    // The painted parts a screen reader is told of, as the window shows them now.
    virtual std::vector<AccessibleArea> AccessibleAreas() const { return {}; }

    // The help button registered with OnHelpButton, which F1 presses in a
    // dialog; none when the window has no help button.
    std::optional<int> HelpButtonId() const { return helpButton_; }

    // --- convenience over the host ---------------------------------------------
    void SetCaption(std::string_view text) { Host().SetCaption(text); }
    Rect ClientRect() const { return Host().ClientRect(); }
    void Invalidate(bool erase = true) { Host().Invalidate(nullptr, erase); }

  protected:
    // Registers the handler for a command or control id (one per id).
    template <class W>
    void OnCommand(int id, void (W::*handler)()) {
        handlers_[id] = [this, handler](int) { (static_cast<W*>(this)->*handler)(); };
    }
    template <class W>
    void OnNotify(int id, void (W::*handler)(int code)) {
        handlers_[id] = [this, handler](int code) { (static_cast<W*>(this)->*handler)(code); };
    }
    void OnCommand(int id, std::function<void()> handler) {
        handlers_[id] = [handler = std::move(handler)](int) { handler(); };
    }
    // A help button: opens topic context of helpFile, which outlives the window.
    void OnHelpButton(int id, const std::string& helpFile, int context);
    // What happens to an id without a handler.
    virtual void DefaultCommand(int id, int code) { (void)id, (void)code; }

  private:
    Services& services_;
    Window* parent_;
    WindowHost* host_ = nullptr;
    std::map<int, std::function<void(int)>> handlers_;
    std::optional<int> helpButton_;
};

class Dialog : public Window {
  public:
    Dialog(Window& parent, std::string templateName);
    Dialog(Services& services, std::string templateName);  // without a parent window

    const std::string& TemplateName() const { return templateName_; }
    // The template of that name, for geometry the code takes from it; nullptr
    // when there is none (such a dialog is never realised).
    const resources::DialogTemplate* Template() const;
    // Runs the dialog modally; returns the code it ended with.
    int Execute();
    void EndDialog(int code) { Host().EndModal(code); }

  protected:
    // Id 1 without a handler: CanClose, then end with 1; id 2: CanClose, then
    // end with 2 (Escape and the close box arrive as id 2).
    void DefaultCommand(int id, int code) override;

  private:
    std::string templateName_;
};

// The main window: a frame with a menu and an icon.
class FrameWindow : public Window {
  public:
    FrameWindow(Services& services, std::string title, int menuId, std::string iconName);

    const std::string& Title() const { return title_; }
    int MenuId() const { return menuId_; }
    const std::string& IconName() const { return iconName_; }
    // The close request (WM_CLOSE): CanClose, then the window is destroyed.
    void Close();

  private:
    std::string title_;
    int menuId_;
    std::string iconName_;
};

}  // namespace platform
