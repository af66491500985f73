#pragma once
// A window realised without a screen: the main window with its fixed client
// area, or a dialog built from its template with one ControlState per control
// in template order. The host keeps everything the program can ask back (texts,
// check marks, list rows, selection) and what a script step needs to act like a
// user (input filters, the default button, running timers). It prints nothing
// itself except through the caption callback and Dump.

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/window.h"
#include "resources/resources.h"

namespace platform::headless {

// Pixels per dialog unit, in both directions.
constexpr int kPixelsPerDialogUnit = 2;
constexpr Size kMainClientSize{640, 480};

struct ControlState {
    resources::Control kind = resources::Control::Static;
    int id = -1;
    std::uint32_t style = 0;
    Rect units;  // position and size in dialog units
    std::string text;
    bool enabled = true;
    bool visible = true;
    bool checked = false;
    int limit = 0;  // characters; 0: no limit
    bool digitsOnly = false;
    std::vector<std::string> rows;
    int sel = -1;
    int top = 0;
    std::vector<int> tabStops;  // dialog units, as the window set them last

    bool IsList() const {
        return kind == resources::Control::ListBox || kind == resources::Control::ComboBox;
    }
    bool TakesText() const {
        return kind == resources::Control::Edit || kind == resources::Control::ComboBox;
    }
    // Rows that fit into the list part at once.
    int VisibleRows() const;
};

// The word a dump uses for a kind of control.
std::string_view KindName(resources::Control kind);

class HeadlessWindowHost : public WindowHost {
  public:
    // The main window, with its title as the first caption.
    explicit HeadlessWindowHost(std::string caption);
    // A dialog with the controls of its template.
    explicit HeadlessWindowHost(const resources::DialogTemplate& dialog);

    // Called with the new caption whenever it changes.
    void OnCaptionChange(std::function<void(std::string_view)> callback) {
        captionChanged_ = std::move(callback);
    }
    // Called with a transcript line when a child window opens (`NAME "TEXT"`)
    // or closes (`NAME closed`).
    void OnChildChange(std::function<void(const std::string&)> callback) {
        childChanged_ = std::move(callback);
    }

    // --- WindowHost ------------------------------------------------------------
    void SetCaption(std::string_view text) override;
    std::string Caption() const override { return caption_; }
    Rect ClientRect() const override { return {0, 0, client_.cx, client_.cy}; }
    void Invalidate(const Rect* rect, bool erase) override {
        (void)rect, (void)erase;
        needsPaint_ = true;
    }
    bool SetTimer(int id, int milliseconds) override;
    void KillTimer(int id) override { timers_.erase(id); }
    Rect DialogUnitsToPixels(const Rect& units) const override;
    void EndModal(int code) override;
    void Destroy() override;

    bool HasControl(int id) const override { return Find(id) != nullptr; }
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

    // --- for the script ------------------------------------------------------------
    bool IsDialog() const { return isDialog_; }
    bool Ended() const { return ended_; }
    int EndCode() const { return endCode_; }
    bool Destroyed() const { return destroyed_; }
    int FocusId() const { return focus_; }
    // The id RETURN sends: the default push button's, else the OK id.
    int DefaultButtonId() const;
    // Focus as a dialog gives it: to the first tab stop that is shown and
    // enabled, unless the dialog has set it itself. TAB moves it on to the
    // control NextTabStop names (the focused one when there is no other).
    void FocusFirstTabStop();
    int NextTabStop(bool backwards) const;
    // RETURN presses the push button that has the focus, else the default one.
    int ReturnButtonId() const;
    const ControlState* Find(int id) const;
    ControlState* Find(int id);
    const std::vector<ControlState>& Controls() const { return controls_; }
    // Ids of the running timers, in ascending order.
    std::vector<int> TimerIds() const;
    bool HasTimer(int id) const { return timers_.contains(id); }

    // Replaces the text as if typed over the selected old text; calls
    // changed() after every change to the text, as an edit field notifies.
    void Type(ControlState& control, std::string_view text, const std::function<void()>& changed);

    // A window is painted before the user sees it and after every
    // invalidation; the script paints it before it points at what it shows.
    bool NeedsPaint() const { return needsPaint_; }
    void MarkPainted() { needsPaint_ = false; }

    // An open child window: where it lies (client pixels) and what it says.
    struct Child {
        Window* window;
        std::string name;
        Rect rect;
        std::string text;
    };
    const std::vector<Child>& Children() const { return children_; }
    // The child window that covers a client point, the last opened first.
    const Child* ChildAt(Point p) const;

    // `window NAME "caption"` and, for a dialog, one line per control, then
    // the window's own dump lines.
    void Dump(std::ostream& out, std::string_view name, const Window* window = nullptr) const;

  private:
    // The program addressed a control the window does not have.
    void Unknown(int id, const char* operation) const;

    bool isDialog_;
    std::string name_;  // for warnings
    std::string caption_;
    Size client_;
    std::vector<ControlState> controls_;
    std::map<int, int> timers_;
    int focus_ = -1;
    bool ended_ = false;
    int endCode_ = 0;
    bool destroyed_ = false;
    std::function<void(std::string_view)> captionChanged_;
    std::function<void(const std::string&)> childChanged_;
    std::vector<Child> children_;
    bool needsPaint_ = true;
};

}  // namespace platform::headless
