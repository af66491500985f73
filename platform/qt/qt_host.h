#pragma once
// The Qt realisation of a program window: QtWindowHost is the WindowHost a
// window or dialog talks to, over the controls its dialog was built with
// (dialog_builder.h). The Qt windows that carry it are DialogWidget
// (dialog_widget.h) and FrameWidget (frame_widget.h).

#include <QFont>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/window.h"
#include "resources/resources.h"

class QLineEdit;
class QListWidget;
class QScrollBar;

namespace platform::qt {

class TabbedRowDelegate;

// Pixel sizes of a font's dialog units: x · charWidth / 4, y · charHeight / 8,
// with charHeight = 2 · charWidth, so that a unit is as high as it is wide.
struct DialogBase {
    int charWidth = 8;
    int charHeight = 16;
    static DialogBase Of(const QFont& font);
    // Units of charWidth / 4 pixels each way.
    static DialogBase OfUnit(int charWidth);
    int X(int units) const;
    int Y(int units) const;
};

// The font a template's face and point size stand for.
QFont DialogFont(std::string_view face, int pointSize);

struct ControlEntry {
    int id = -1;
    resources::Control kind = resources::Control::Static;
    std::uint32_t style = 0;
    QWidget* widget = nullptr;                 // the control; for a combo box its frame
    QLineEdit* edit = nullptr;                 // edit fields and the edit part of a combo box
    QListWidget* list = nullptr;               // list boxes and the list part of a combo box
    TabbedRowDelegate* rowDelegate = nullptr;  // draws the rows at the tab stops
    QScrollBar* bar = nullptr;
    std::string text;     // the text as set, mnemonics included
    int pendingTop = -1;  // a top row asked for before the list had its size
};

ControlKind KindOf(resources::Control kind);

// The widget that takes the keyboard for a control: a combo box's edit field.
QWidget* FocusTarget(const ControlEntry& c);
// "&Datei" without its mnemonic marker, for labels that have no control to lead to.
QString WithoutMnemonic(const QString& text);
// A static drawn as a sunken line, which takes no colours.
bool IsSunkenLine(const ControlEntry& c);

class QtWindowHost final : public WindowHost {
  public:
    // top is the Qt window, surface the widget that shows the client area.
    QtWindowHost(Window& window, QWidget* top, QWidget* surface, const QFont& font);
    ~QtWindowHost() override;

    // --- WindowHost -----------------------------------------------------------
    void SetCaption(std::string_view text) override;
    std::string Caption() const override;
    Rect ClientRect() const override;
    void Invalidate(const Rect* rect, bool erase) override;
    bool SetTimer(int id, int milliseconds) override;
    void KillTimer(int id) override;
    Rect DialogUnitsToPixels(const Rect& units) const override;
    void EndModal(int code) override;
    void Destroy() override;

    bool HasControl(int id) const override;
    void SetText(int id, std::string_view text) override;
    std::string Text(int id) const override;
    void Enable(int id, bool enabled) override;
    bool IsEnabled(int id) const override;
    void Show(int id, bool visible) override;
    bool IsVisible(int id) const override;
    void SetFocus(int id) override;
    void SetCheck(int id, bool checked) override;
    bool IsChecked(int id) const override;
    void LimitText(int id, int maxChars) override;
    void SetDigitsOnly(int id, bool digitsOnly) override;
    int AddString(int id, std::string_view text) override;
    void ResetContent(int id) override;
    int Count(int id) const override;
    std::string RowText(int id, int index) const override;
    void SetCurSel(int id, int index) override;
    int CurSel(int id) const override;
    void SetTopIndex(int id, int index) override;
    int TopIndex(int id) const override;
    void SetTabStops(int id, std::span<const int> dialogUnits) override;
    void OpenTextChild(Window& child, std::string_view name, const Rect& rect, const Rect& textRect,
                       std::string_view text) override;
    void CloseTextChild(Window& child) override;

    // --- for the backend ----------------------------------------------------------
    Window& Owner() const { return window_; }
    QWidget* Top() const { return top_; }
    QWidget* Surface() const { return surface_; }
    const QFont& Font() const { return font_; }
    const DialogBase& Base() const { return base_; }
    void AddControl(ControlEntry entry);
    const ControlEntry* Find(int id) const;
    std::vector<ControlEntry>& Controls() { return controls_; }
    // Asks the window for the colours of itself and of every control and applies them.
    void ApplyColors();
    // Focus and list scrolling that had to wait until the window was shown.
    void AfterShow();
    // The id of the default push button: the one of that kind, else 1.
    int DefaultButtonId() const;

    std::function<void(int)> onEndModal;
    std::function<void()> onDestroy;
    bool ended = false;

  private:
    ControlEntry* FindMutable(int id);
    void ApplyScroll(ControlEntry& entry);

    Window& window_;
    QPointer<QWidget> top_;
    QPointer<QWidget> surface_;
    QFont font_;
    DialogBase base_;
    std::vector<ControlEntry> controls_;
    std::map<int, QPointer<QTimer>> timers_;
    std::map<Window*, QPointer<QWidget>> children_;
    int pendingFocus_ = -1;
    bool shown_ = false;
};

// Key codes as the windows receive them.
Key ToKey(int qtKey);

}  // namespace platform::qt
