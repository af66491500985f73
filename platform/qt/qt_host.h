#pragma once
// The Qt realisation of a program window: QtWindowHost is the WindowHost a
// window or dialog talks to; DialogWidget and FrameWidget are the Qt windows
// that carry it. BuildDialog turns a dialog template into a DialogWidget with
// its controls; the controls report back through Window::Command.

#include <QDialog>
#include <QFont>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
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

// The Qt window of a modal dialog: paints the client area through the
// window, turns Return, Escape and the close box into commands.
class DialogWidget final : public QDialog {
  public:
    DialogWidget(Window& window, QWidget* parent);
    void SetHost(QtWindowHost* host) { host_ = host; }
    QtWindowHost* Host() const { return host_; }

    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    // Return and Escape as a dialog treats them; true when consumed.
    bool DialogKey(QKeyEvent* event, QObject* target);

    Window& window_;
    QtWindowHost* host_ = nullptr;
};

// Builds the Qt dialog for a template with all its controls, wired to the
// window. The host is created alongside and owned by the returned pair.
struct BuiltDialog {
    std::unique_ptr<DialogWidget> widget;
    std::unique_ptr<QtWindowHost> host;
};
BuiltDialog BuildDialog(Window& window, const resources::DialogTemplate& t, QWidget* parent);

// The client area of the main window.
class ClientWidget final : public QWidget {
  public:
    explicit ClientWidget(Window& window, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    Window& window_;
};

class FrameWidget final : public QMainWindow {
  public:
    explicit FrameWidget(FrameWindow& window);
    ClientWidget* Client() const { return client_; }
    bool eventFilter(QObject* watched, QEvent* event) override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    FrameWindow& window_;
    ClientWidget* client_;
};

// Key codes as the windows receive them.
Key ToKey(int qtKey);

}  // namespace platform::qt
