/*
 * Keeps a window as plain data instead of drawing it: caption, controls, timers, focus and open
 * text children. A dialog gets its controls from a template, while a main window starts with none.
 * The program's calls look a control up by id and change its state, and methods such as Type and
 * ReturnButtonId work out what a user's action does to that same state. Changes of caption and of
 * text children are passed on through optional callbacks, and Dump writes the current state as
 * text. Ending or destroying a window only sets a flag here, so the loop that runs the window has
 * to look at it.
 */
#include "platform/headless/window_host.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "platform/control_rules.h"
#include "platform/headless/script.h"

namespace platform::headless {
namespace {

using resources::Control;

// Height of a list row and of a simple combo box's edit part, in dialog units
// (one line of the dialog font is eight units high by definition).
constexpr int kRowUnits = 8;
constexpr int kComboEditUnits = 12;

// Lets lengths be counted in characters rather than bytes. The loop advances by the decoded
// length, so it ends only because DecodeAt reports at least one byte for each position.
std::vector<char32_t> CodePoints(std::string_view s) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const rules::Utf8Char d = rules::DecodeAt(s, i);
        out.push_back(d.cp);
        i += d.length;
    }
    return out;
}

// One UTF-8 character per element.
std::vector<std::string> Characters(std::string_view s) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.size();) {
        const rules::Utf8Char d = rules::DecodeAt(s, i);
        out.emplace_back(s.substr(i, d.length));
        i += d.length;
    }
    return out;
}

// The template gives position and size, but units holds edges: x 10 with cx 50 becomes left 10,
// right 60. The style is kept whole because sorting and tab stops are read from it later.
ControlState FromTemplate(const resources::ControlTemplate& t) {
    ControlState c;
    c.kind = t.kind;
    c.id = t.id;
    c.style = t.style;
    c.units = {t.x, t.y, t.x + t.cx, t.y + t.cy};
    // A list box's window text is no row; only the other kinds show theirs.
    if (t.kind != Control::ListBox) c.text = std::string(t.text);
    c.visible = (t.style & resources::style::kHidden) == 0;
    c.enabled = (t.style & resources::style::kDisabled) == 0;
    return c;
}

}  // namespace

// Whole rows only, and never less than one, so that scrolling always has a row to show. A list 40
// units high has 40 / 8 = 5 rows; a combo box of that height loses 12 units to its edit part and
// has 28 / 8 = 3.
int ControlState::VisibleRows() const {
    int height = units.Height() - (kind == Control::ComboBox ? kComboEditUnits : 0);
    return std::max(1, height / kRowUnits);
}

std::string_view KindName(Control kind) {
    switch (kind) {
        case Control::Static:
            return "static";
        // Both kinds read "button", so a dump does not tell which one is the default.
        case Control::PushButton:
        case Control::DefPushButton:
            return "button";
        case Control::CheckBox:
            return "check";
        case Control::Edit:
            return "edit";
        case Control::ListBox:
            return "list";
        case Control::ComboBox:
            return "combo";
        case Control::ScrollBar:
            return "scroll";
        case Control::GroupBox:
            return "group";
    }
    return "static";
}

HeadlessWindowHost::HeadlessWindowHost(std::string caption)
    : isDialog_(false), name_("MAIN"), caption_(std::move(caption)), client_(kMainClientSize) {}

HeadlessWindowHost::HeadlessWindowHost(const resources::DialogTemplate& dialog)
    : isDialog_(true),
      name_(dialog.name),
      caption_(dialog.caption),
      client_{dialog.cx * kPixelsPerDialogUnit, dialog.cy * kPixelsPerDialogUnit} {
    controls_.reserve(dialog.controls.size());
    for (const resources::ControlTemplate& t : dialog.controls)
        controls_.push_back(FromTemplate(t));
}

void HeadlessWindowHost::SetCaption(std::string_view text) {
    // Setting the same caption again is no event. The caption given to the constructor does not
    // pass through here and is not reported either.
    if (text == caption_) return;
    caption_ = std::string(text);
    if (captionChanged_) captionChanged_(caption_);
}

bool HeadlessWindowHost::SetTimer(int id, int milliseconds) {
    // Only the interval is recorded; setting an id again replaces its interval rather than adding
    // a second timer.
    timers_[id] = milliseconds;
    return true;
}

std::vector<int> HeadlessWindowHost::TimerIds() const {
    std::vector<int> ids;
    for (const auto& [id, ms] : timers_) ids.push_back(id);
    return ids;
}

Rect HeadlessWindowHost::DialogUnitsToPixels(const Rect& units) const {
    return {units.left * kPixelsPerDialogUnit, units.top * kPixelsPerDialogUnit,
            units.right * kPixelsPerDialogUnit, units.bottom * kPixelsPerDialogUnit};
}

void HeadlessWindowHost::EndModal(int code) {
    // Ignored for the main window, as Destroy is for a dialog. A second call before the loop looks
    // replaces the earlier code.
    if (!isDialog_) return;
    ended_ = true;
    endCode_ = code;
}

void HeadlessWindowHost::Destroy() {
    if (isDialog_) return;
    destroyed_ = true;
}

const ControlState* HeadlessWindowHost::Find(int id) const {
    if (id == -1) return nullptr;  // the id of labels nobody addresses
    // The first control in template order wins, so a later one with the same id cannot be reached
    // by id.
    for (const ControlState& c : controls_) {
        if (c.id == id) return &c;
    }
    return nullptr;
}

ControlState* HeadlessWindowHost::Find(int id) {
    // Casting const away is sound because this overload runs on a non-const object.
    return const_cast<ControlState*>(std::as_const(*this).Find(id));
}

// A wrong id does not stop the program: the call has no effect beyond this warning, which goes to
// the error stream and not into the dump. Queries such as IsEnabled, IsChecked and Count answer
// with a neutral value and do not warn.
void HeadlessWindowHost::Unknown(int id, const char* operation) const {
    std::cerr << "warning: " << name_ << ": " << operation << " on control " << id
              << ", which is missing or of another kind\n";
}

void HeadlessWindowHost::SetText(int id, std::string_view text) {
    ControlState* c = Find(id);
    if (c == nullptr) return Unknown(id, "SetText");
    c->text = std::string(text);
}

std::string HeadlessWindowHost::Text(int id) const {
    const ControlState* c = Find(id);
    if (c == nullptr) {
        Unknown(id, "Text");
        return {};
    }
    return c->text;
}

void HeadlessWindowHost::Enable(int id, bool enabled) {
    ControlState* c = Find(id);
    if (c == nullptr) return Unknown(id, "Enable");
    // The focus stays where it is even when the focused control is disabled; ReturnButtonId and
    // NextTabStop therefore check the state themselves.
    c->enabled = enabled;
}

bool HeadlessWindowHost::IsEnabled(int id) const {
    const ControlState* c = Find(id);
    return c != nullptr && c->enabled;
}

void HeadlessWindowHost::Show(int id, bool visible) {
    ControlState* c = Find(id);
    if (c == nullptr) return Unknown(id, "Show");
    c->visible = visible;
}

bool HeadlessWindowHost::IsVisible(int id) const {
    const ControlState* c = Find(id);
    return c != nullptr && c->visible;
}

void HeadlessWindowHost::SetFocus(int id) {
    if (Find(id) == nullptr) return Unknown(id, "SetFocus");
    focus_ = id;
}

void HeadlessWindowHost::SetCheck(int id, bool checked) {
    ControlState* c = Find(id);
    if (c == nullptr) return Unknown(id, "SetCheck");
    c->checked = checked;
}

bool HeadlessWindowHost::IsChecked(int id) const {
    const ControlState* c = Find(id);
    return c != nullptr && c->checked;
}

void HeadlessWindowHost::LimitText(int id, int maxChars) {
    ControlState* c = Find(id);
    if (c == nullptr) return Unknown(id, "LimitText");
    // Zero or less means no limit. Text already in the control is not shortened, and SetText does
    // not look at the limit; only Type does.
    c->limit = std::max(0, maxChars);
}

void HeadlessWindowHost::SetDigitsOnly(int id, bool digitsOnly) {
    ControlState* c = Find(id);
    if (c == nullptr) return Unknown(id, "SetDigitsOnly");
    c->digitsOnly = digitsOnly;
}

int HeadlessWindowHost::AddString(int id, std::string_view text) {
    ControlState* c = Find(id);
    if (c == nullptr || !c->IsList()) {
        Unknown(id, "AddString");
        return -1;
    }
    // Without the sort style the row goes to the end. With it, the position is looked up among the
    // rows present before the insertion, so callers must use the returned index and not assume the
    // last one.
    int index = static_cast<int>(c->rows.size());
    if ((c->style & resources::style::kSort) != 0) {
        index = rules::SortedPosition(index, text, [c](int i) -> std::string_view {
            return c->rows[static_cast<std::size_t>(i)];
        });
    }
    c->rows.insert(c->rows.begin() + index, std::string(text));
    // Rows behind the new one have moved by one, so the selection is recomputed from its old value
    // and the insertion point.
    c->sel = rules::SelectionAfterInsert(c->sel, index);
    return index;
}

void HeadlessWindowHost::ResetContent(int id) {
    ControlState* c = Find(id);
    if (c == nullptr || !c->IsList()) return Unknown(id, "ResetContent");
    c->rows.clear();
    // Selection and scroll position would otherwise refer to rows that are gone. A combo box keeps
    // its text.
    c->sel = -1;
    c->top = 0;
}

int HeadlessWindowHost::Count(int id) const {
    const ControlState* c = Find(id);
    return c == nullptr ? 0 : static_cast<int>(c->rows.size());
}

std::string HeadlessWindowHost::RowText(int id, int index) const {
    const ControlState* c = Find(id);
    // An index out of range gives the same empty text as an empty row; compare with Count to tell
    // them apart.
    if (c == nullptr || index < 0 || index >= static_cast<int>(c->rows.size())) return {};
    return c->rows[index];
}

void HeadlessWindowHost::SetCurSel(int id, int index) {
    ControlState* c = Find(id);
    if (c == nullptr || !c->IsList()) return Unknown(id, "SetCurSel");
    c->sel = rules::SelectionOf(index, static_cast<int>(c->rows.size()));
    // With no selection left, the scroll position and a combo box's text stay as they were.
    if (c->sel < 0) return;
    // The selected row is scrolled into view.
    c->top = rules::TopShowing(c->top, index, c->VisibleRows());
    if (c->kind == Control::ComboBox) c->text = c->rows[index];
}

int HeadlessWindowHost::CurSel(int id) const {
    const ControlState* c = Find(id);
    return c == nullptr ? -1 : c->sel;
}

void HeadlessWindowHost::SetTopIndex(int id, int index) {
    ControlState* c = Find(id);
    if (c == nullptr || !c->IsList()) return Unknown(id, "SetTopIndex");
    c->top = rules::ClampTop(index, static_cast<int>(c->rows.size()), c->VisibleRows());
}

int HeadlessWindowHost::TopIndex(int id) const {
    const ControlState* c = Find(id);
    return c == nullptr ? 0 : c->top;
}

void HeadlessWindowHost::SetTabStops(int id, std::span<const int> dialogUnits) {
    ControlState* c = Find(id);
    if (c == nullptr || !c->IsList()) return Unknown(id, "SetTabStops");
    c->tabStops.assign(dialogUnits.begin(), dialogUnits.end());
}

int HeadlessWindowHost::DefaultButtonId() const {
    // Whether the button is shown or enabled is not checked here, and the OK id is returned even
    // if no control has it. The caller has to test the button before pressing it.
    for (const ControlState& c : controls_) {
        if (c.kind == Control::DefPushButton && c.id != -1) return c.id;
    }
    return kIdOk;
}

namespace {
bool TakesTabStop(const ControlState& c) {
    return c.id != -1 && c.visible && c.enabled && (c.style & resources::style::kTabStop) != 0;
}
bool IsPushButton(const ControlState& c) {
    return c.kind == Control::PushButton || c.kind == Control::DefPushButton;
}
}  // namespace

void HeadlessWindowHost::FocusFirstTabStop() {
    // A focus the program has already set is kept. If no control qualifies, the focus stays at -1.
    if (focus_ != -1) return;
    for (const ControlState& c : controls_) {
        if (TakesTabStop(c)) {
            focus_ = c.id;
            return;
        }
    }
}

int HeadlessWindowHost::NextTabStop(bool backwards) const {
    const int n = static_cast<int>(controls_.size());
    int at = -1;
    for (int i = 0; i < n; ++i) {
        if (controls_[static_cast<std::size_t>(i)].id == focus_) at = i;
    }
    for (int step = 1; step <= n; ++step) {
        // Adding n before the second remainder keeps the index in range when stepping backwards:
        // with n = 5 and at = 0, -1 % 5 is -1, which becomes 4. The last step, n, comes back to
        // the starting control, so a lone tab stop keeps the focus.
        const int i = ((at + (backwards ? -step : step)) % n + n) % n;
        if (TakesTabStop(controls_[static_cast<std::size_t>(i)])) {
            return controls_[static_cast<std::size_t>(i)].id;
        }
    }
    return focus_;
}

// A focused push button takes RETURN ahead of the default button, but only while it is shown and
// enabled.
int HeadlessWindowHost::ReturnButtonId() const {
    const ControlState* focused = Find(focus_);
    if (focused != nullptr && IsPushButton(*focused) && focused->visible && focused->enabled) {
        return focused->id;
    }
    return DefaultButtonId();
}

// Works character by character and calls changed after each accepted one, as real typing would.
// With limit 3, typing "12345" over "99" gives "1", "12" and "123" with three calls; the rest is
// dropped. With digitsOnly, "1a2" gives "12" with two calls.
void HeadlessWindowHost::Type(ControlState& control, std::string_view text,
                              const std::function<void()>& changed) {
    bool replaced = false;
    for (const std::string& ch : Characters(text)) {
        if (control.digitsOnly && !(ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9')) continue;
        if (!replaced) {
            // The first keystroke replaces the whole (selected) old text.
            control.text = ch;
            replaced = true;
        } else {
            // The limit counts code points, so an umlaut uses one place although it takes two
            // bytes.
            if (control.limit > 0 &&
                static_cast<int>(CodePoints(control.text).size()) >= control.limit) {
                continue;
            }
            control.text += ch;
        }
        changed();
    }
    if (!replaced && !control.text.empty()) {
        // Nothing got through: the old text is deleted, as a Delete key would.
        control.text.clear();
        changed();
    }
}

void HeadlessWindowHost::OpenTextChild(Window& child, std::string_view name, const Rect& rect,
                                       const Rect& textRect, std::string_view text) {
    (void)textRect;
    // A window has at most one entry. Reopening it first reports the old one as closed, then puts
    // the new one last, which is on top for ChildAt.
    CloseTextChild(child);
    children_.push_back({&child, std::string(name), rect, std::string(text)});
    if (childChanged_) childChanged_(std::string(name) + ' ' + Quote(text));
}

void HeadlessWindowHost::CloseTextChild(Window& child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const Child& c) { return c.window == &child; });
    if (it == children_.end()) return;
    // Copied first because erase destroys the entry; the callback then runs when the child is
    // already gone from the list.
    const std::string name = it->name;
    children_.erase(it);
    if (childChanged_) childChanged_(name + " closed");
}

const HeadlessWindowHost::Child* HeadlessWindowHost::ChildAt(Point p) const {
    // Searched from the newest to the oldest, so where children overlap the one opened last is
    // hit. The result points into the list and must not be kept across opening or closing a child.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        if (it->rect.Contains(p)) return &*it;
    }
    return nullptr;
}

void HeadlessWindowHost::Dump(std::ostream& out, std::string_view name,
                              const Window* window) const {
    out << "window " << name << ' ' << Quote(caption_) << '\n';
    for (const ControlState& c : controls_) {
        // One line per control with its rows indented below, for example: 5 check "Sound" on
        // disabled. Hidden and disabled are written only when they apply.
        out << "  " << c.id << ' ' << KindName(c.kind) << ' ' << Quote(c.text);
        if (c.kind == Control::CheckBox) out << (c.checked ? " on" : " off");
        if (c.IsList()) {
            out << " sel=" << c.sel << " top=" << c.top << " count=" << c.rows.size();
        }
        if (!c.visible) out << " hidden";
        if (!c.enabled) out << " disabled";
        out << '\n';
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            out << "    " << i << ' ' << Quote(c.rows[i]) << '\n';
        }
    }
    if (window == nullptr) return;
    for (const std::string& line : window->DumpLines()) out << "  " << line << '\n';
}

}  // namespace platform::headless
