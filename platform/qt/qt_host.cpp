#include "platform/qt/qt_host.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "platform/control_rules.h"
#include "platform/qt/accessibility.h"
#include "platform/qt/conversions.h"
#include "platform/qt/fonts.h"
#include "platform/qt/list_rows.h"
#include "platform/qt/text_child.h"

namespace platform::qt {
namespace {

using resources::Control;
namespace st = resources::style;

// Rounded a · b / c, as dialog units have always been converted.
int MulDiv(int a, int b, int c) {
    // The product is taken in double so that it cannot overflow int. lround rounds halves away
    // from zero: 50 · 7 / 4 = 87.5 gives 88.
    const double exact = static_cast<double>(a) * b / c;
    // Absurd template values give absurd but defined sizes.
    return static_cast<int>(std::lround(std::clamp(exact, -1e9, 1e9)));
}

// Rows that fit into a list at once; a list shows whole rows only.
int VisibleRows(const QListWidget& list) {
    const int row = QFontMetrics(list.font()).height();
    return std::max(1, (list.height() - 2 * list.frameWidth()) / std::max(1, row));
}

// A disabled edit reads as the platform's do: its text dark grey on the window
// colour. The style's own disabled text, pale grey on a pale field, can hardly
// be read. The grey lies 40 % of the way from the text to the window colour,
// so that a dark palette gets a light grey.
void ReadableWhenDisabled(QPalette& palette) {
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    auto mix = [](int from, int to) { return from + (to - from) * 2 / 5; };
    const QColor grey(mix(text.red(), window.red()), mix(text.green(), window.green()),
                      mix(text.blue(), window.blue()));
    palette.setColor(QPalette::Disabled, QPalette::Text, grey);
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
}

}  // namespace

// The widget that takes the keyboard for a control: a combo box's edit field.
QWidget* FocusTarget(const ControlEntry& c) {
    // The order matters for a combo box, whose entry has both an edit field and a list inside a
    // plain frame: the field must win. The frame itself would be of no use for typing.
    if (c.edit != nullptr) return c.edit;
    if (c.list != nullptr) return c.list;
    return c.widget;
}

// "&Datei" without its mnemonic marker, for labels that have no control to lead to.
QString WithoutMnemonic(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The marker is dropped and the character after it copied unseen, so "&&" leaves one "&".
        // An ampersand at the very end has nothing to mark and stays.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
        }
        out += text[i];
    }
    return out;
}

// MakeStatic turns such a static into a QFrame line instead of a QLabel. PlaceControl and
// ApplyColors ask here because the line has a fixed height and takes no colours from the window.
bool IsSunkenLine(const ControlEntry& c) {
    return c.kind == Control::Static && (c.style & st::kSunken) != 0;
}

// --- DialogBase ---------------------------------------------------------------------

DialogBase DialogBase::Of(const QFont& font) {
    QFontMetrics metrics(font);
    // The average width of the 52 letters, rounded as the old system rounded it.
    int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Dividing by 26 first gives twice the average, and the + 1 rounds the halving: 364 pixels
    // give 14 and then 7, 390 give 15 and then 8. At least 1 keeps the unit usable with an empty
    // font.
    const int average = std::max(1, (letters / 26 + 1) / 2);
    // The templates were laid out in the old system font's square units (a cell
    // twice as high as wide). Other fonts have other proportions; one unit for
    // both directions keeps what the templates draw in proportion, and taking
    // the larger need of width and height keeps every text inside its control.
    return OfUnit(std::max(average, (metrics.height() + 1) / 2));
}

// With the height twice the width, X and Y scale alike: for a charWidth of 8, X(50) = 50 · 8 / 4
// and Y(50) = 50 · 16 / 8 are both 100.
DialogBase DialogBase::OfUnit(int charWidth) {
    DialogBase base;
    base.charWidth = std::max(1, charWidth);
    base.charHeight = 2 * base.charWidth;
    return base;
}

// Four horizontal units make one character width, as eight vertical ones in Y make one character
// height.
int DialogBase::X(int units) const {
    return MulDiv(units, charWidth, 4);
}
int DialogBase::Y(int units) const {
    return MulDiv(units, charHeight, 8);
}

QFont DialogFont(std::string_view face, int pointSize) {
    QFont font = FontOf(KindOfFace(face));
    // Qt accepts only point sizes above zero, so a template that gives none gets 10.
    font.setPointSize(pointSize > 0 ? pointSize : 10);
    return font;
}

// Both push button kinds become Button, so a window asked for colours cannot tell the default
// button by its kind.
ControlKind KindOf(Control kind) {
    switch (kind) {
        case Control::Static:
            return ControlKind::Static;
        case Control::PushButton:
        case Control::DefPushButton:
            return ControlKind::Button;
        case Control::CheckBox:
            return ControlKind::Check;
        case Control::Edit:
            return ControlKind::Edit;
        case Control::ListBox:
            return ControlKind::List;
        case Control::ComboBox:
            return ControlKind::Combo;
        case Control::ScrollBar:
            return ControlKind::Scroll;
        case Control::GroupBox:
            return ControlKind::Group;
    }
    return ControlKind::Static;
}

// The keypad's Enter counts as Return, and Backtab, which Qt sends for Shift+Tab, as Tab. Keys
// without a case become Other, which ClientWidget passes on to its window and DialogWidget hands
// to Qt.
Key ToKey(int qtKey) {
    switch (qtKey) {
        case Qt::Key_F1:
            return Key::F1;
        case Qt::Key_Escape:
            return Key::Escape;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return Key::Return;
        case Qt::Key_Up:
            return Key::Up;
        case Qt::Key_Down:
            return Key::Down;
        case Qt::Key_Left:
            return Key::Left;
        case Qt::Key_Right:
            return Key::Right;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return Key::Tab;
        default:
            return Key::Other;
    }
}

// --- QtWindowHost -----------------------------------------------------------------------

QtWindowHost::QtWindowHost(Window& window, QWidget* top, QWidget* surface, const QFont& font)
    : window_(window), top_(top), surface_(surface), font_(font), base_(DialogBase::Of(font)) {}

// The timers are children of the top widget and may outlive the host, yet their handlers hold this
// host's address. Stopping them keeps a late timeout from reaching it; a timer that went with its
// widget has left a null QPointer.
QtWindowHost::~QtWindowHost() {
    for (auto& [id, timer] : timers_) {
        if (timer) timer->stop();
    }
}

void QtWindowHost::SetCaption(std::string_view text) {
    if (top_) top_->setWindowTitle(FromUtf8(text));
}

std::string QtWindowHost::Caption() const {
    return top_ ? top_->windowTitle().toStdString() : std::string();
}

Rect QtWindowHost::ClientRect() const {
    if (!surface_) return {};
    return {0, 0, surface_->width(), surface_->height()};
}

void QtWindowHost::Invalidate(const Rect* rect, bool erase) {
    (void)erase;  // the client area is always painted whole, background first
    if (!surface_) return;
    // Controls take their colours from their palettes, which repainting the surface would not
    // change. So a window that invalidates itself after a change of state is asked for its control
    // colours again here.
    ApplyColors();
    // No rectangle means the whole client area.
    if (rect == nullptr) {
        surface_->update();
    } else {
        surface_->update(QRect(rect->left, rect->top, rect->Width(), rect->Height()));
    }
}

// There is one QTimer for an id: setting a running timer again restarts it with the new interval
// and adds no second one. Without a top widget nothing is started and the result is false.
bool QtWindowHost::SetTimer(int id, int milliseconds) {
    if (!top_) return false;
    QPointer<QTimer>& timer = timers_[id];
    if (!timer) {
        timer = new QTimer(top_);
        QObject::connect(timer, &QTimer::timeout, top_, [this, id] { window_.OnTimer(id); });
    }
    // Qt fires a timer with interval 0 on every pass of the event loop, so 1 ms is the least.
    timer->start(std::max(1, milliseconds));
    return true;
}

void QtWindowHost::KillTimer(int id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    if (it->second) {
        it->second->stop();
        // The window may kill a timer from inside OnTimer, while that very timer is still emitting
        // its signal. So it is stopped now and deleted by the event loop later; erasing the entry
        // lets the next SetTimer make a new one.
        it->second->deleteLater();
    }
    timers_.erase(it);
}

// The right and bottom edges are converted as positions, not as sizes, so rectangles that share an
// edge in units share it in pixels too. With a charWidth of 7, an edge at 6 is 10.5 and lands on
// 11 for both neighbours.
Rect QtWindowHost::DialogUnitsToPixels(const Rect& units) const {
    return {base_.X(units.left), base_.Y(units.top), base_.X(units.right), base_.Y(units.bottom)};
}

void QtWindowHost::EndModal(int code) {
    // Ended twice before the loop returns: the last code counts.
    if (ended) {
        if (onEndModal) onEndModal(code);
        return;
    }
    // Set before the callback runs, so that whatever the controls report while the dialog is being
    // closed no longer reaches the window.
    ended = true;
    for (auto& [id, timer] : timers_) {
        if (timer) timer->stop();
    }
    if (onEndModal) onEndModal(code);
}

void QtWindowHost::Destroy() {
    // A second Destroy, or one after EndModal, does nothing, so onDestroy is not called for a
    // window that has already ended.
    if (ended) return;
    ended = true;
    for (auto& [id, timer] : timers_) {
        if (timer) timer->stop();
    }
    if (onDestroy) onDestroy();
}

// The order of adding is the template's order, and DefaultButtonId, AfterShow and the tab order
// depend on it. Adding may move the entries in memory, so a pointer from Find must not be kept
// across this call.
void QtWindowHost::AddControl(ControlEntry entry) {
    controls_.push_back(std::move(entry));
}

const ControlEntry* QtWindowHost::Find(int id) const {
    // -1 stands for no id, so entries that carry it cannot be reached from the window. Among
    // entries with the same id the first one added is found.
    if (id == -1) return nullptr;
    for (const ControlEntry& c : controls_) {
        if (c.id == id) return &c;
    }
    return nullptr;
}

ControlEntry* QtWindowHost::FindMutable(int id) {
    // The const_cast only takes back the const added by as_const, so that the search is written
    // once for both uses.
    return const_cast<ControlEntry*>(std::as_const(*this).Find(id));
}

bool QtWindowHost::HasControl(int id) const {
    return Find(id) != nullptr;
}

void QtWindowHost::SetText(int id, std::string_view text) {
    ControlEntry* c = FindMutable(id);
    if (c == nullptr) return;
    c->text = std::string(text);
    const QString q = FromUtf8(text);
    if (auto* label = qobject_cast<QLabel*>(c->widget)) {
        label->setText(label->buddy() != nullptr ? q : WithoutMnemonic(q));
    } else if (auto* button = qobject_cast<QAbstractButton*>(c->widget)) {
        button->setText(q);
    } else if (auto* group = qobject_cast<QGroupBox*>(c->widget)) {
        group->setTitle(q);
    } else if (c->edit != nullptr) {
        QSignalBlocker block(c->edit);
        c->edit->setText(q);
    }
    // The fields a text names are named anew with it.
    if (c->kind == Control::Static || c->kind == Control::GroupBox) NameControls(controls_);
}

std::string QtWindowHost::Text(int id) const {
    const ControlEntry* c = Find(id);
    if (c == nullptr) return {};
    // What the user can change is read from the widget, since c->text knows only what the template
    // or SetText put there.
    if (c->edit != nullptr) return c->edit->text().toStdString();
    if (auto* button = qobject_cast<QAbstractButton*>(c->widget)) {
        return button->text().toStdString();
    }
    // Labels and group boxes answer from the stored text, so the marker is still in it.
    return c->text;
}

void QtWindowHost::Enable(int id, bool enabled) {
    // The widget of a combo box is the frame around its field and list, and Qt disables the
    // children together with it. Show works on the same widget.
    if (const ControlEntry* c = Find(id)) c->widget->setEnabled(enabled);
}

// An unknown id also gives false, which is why DialogKey asks HasControl before it takes a default
// button for disabled.
bool QtWindowHost::IsEnabled(int id) const {
    const ControlEntry* c = Find(id);
    return c != nullptr && c->widget->isEnabled();
}

void QtWindowHost::Show(int id, bool visible) {
    if (const ControlEntry* c = Find(id)) c->widget->setVisible(visible);
}

bool QtWindowHost::IsVisible(int id) const {
    // Whether the control itself is shown, also while its dialog is still being set up.
    const ControlEntry* c = Find(id);
    return c != nullptr && !c->widget->isHidden();
}

void QtWindowHost::SetFocus(int id) {
    const ControlEntry* c = Find(id);
    if (c == nullptr) return;
    // Before the dialog is shown the id is only noted, a later call replacing an earlier one, and
    // AfterShow gives it the focus.
    if (shown_) {
        FocusTarget(*c)->setFocus(Qt::OtherFocusReason);
    } else {
        pendingFocus_ = id;
    }
}

void QtWindowHost::SetCheck(int id, bool checked) {
    const ControlEntry* c = Find(id);
    if (c == nullptr) return;
    if (auto* box = qobject_cast<QCheckBox*>(c->widget)) {
        // The window hears of the user's clicks alone: setChecked emits toggled, not clicked, and
        // the blocker silences that too.
        QSignalBlocker block(box);
        box->setChecked(checked);
    }
}

bool QtWindowHost::IsChecked(int id) const {
    const ControlEntry* c = Find(id);
    if (c == nullptr) return false;
    auto* box = qobject_cast<QCheckBox*>(c->widget);
    return box != nullptr && box->isChecked();
}

// Works for edit fields, a combo box's included. A negative limit counts as 0, and 32767 is
// QLineEdit's own default. Text already longer than a new limit is cut by Qt.
void QtWindowHost::LimitText(int id, int maxChars) {
    const ControlEntry* c = Find(id);
    if (c == nullptr || c->edit == nullptr) return;
    // 0 lifts the limit, as it always did.
    c->edit->setMaxLength(maxChars > 0 ? maxChars : 32767);
}

void QtWindowHost::SetDigitsOnly(int id, bool digitsOnly) {
    const ControlEntry* c = Find(id);
    if (c == nullptr || c->edit == nullptr) return;
    if (digitsOnly) {
        // The star lets the field be empty. The validator holds back typing and pasting, not text
        // put in with SetText.
        static const QRegularExpression digits(QStringLiteral("[0-9]*"));
        // The field is the validator's parent, since setValidator does not take ownership.
        c->edit->setValidator(new QRegularExpressionValidator(digits, c->edit));
    } else {
        c->edit->setValidator(nullptr);
    }
}

int QtWindowHost::AddString(int id, std::string_view text) {
    const ControlEntry* c = Find(id);
    if (c == nullptr || c->list == nullptr) return -1;
    QListWidget* list = c->list;
    int pos = list->count();
    if ((c->style & st::kSort) != 0) {
        pos = rules::SortedPosition(pos, text,
                                    [list](int i) { return list->item(i)->text().toStdString(); });
    }
    QSignalBlocker block(list);
    list->insertItem(pos, FromUtf8(text));
    return pos;
}

void QtWindowHost::ResetContent(int id) {
    ControlEntry* c = FindMutable(id);
    if (c == nullptr || c->list == nullptr) return;
    QSignalBlocker block(c->list);
    c->list->clear();
    // A scroll position still waiting for AfterShow was meant for the rows just removed.
    c->pendingTop = -1;
}

int QtWindowHost::Count(int id) const {
    const ControlEntry* c = Find(id);
    return c != nullptr && c->list != nullptr ? c->list->count() : 0;
}

std::string QtWindowHost::RowText(int id, int index) const {
    const ControlEntry* c = Find(id);
    // A missing list and a row number out of range both give an empty string.
    if (c == nullptr || c->list == nullptr || index < 0 || index >= c->list->count()) return {};
    return c->list->item(index)->text().toStdString();
}

void QtWindowHost::SetCurSel(int id, int index) {
    ControlEntry* c = FindMutable(id);
    if (c == nullptr || c->list == nullptr) return;
    QSignalBlocker block(c->list);
    if (rules::SelectionOf(index, c->list->count()) < 0) {
        c->list->clearSelection();
        c->list->setCurrentRow(-1);
        return;
    }
    // As a list box: the top row moves only as far as shows the selected row,
    // so a top row set just before stands whenever the row is visible from it.
    const int top = TopIndex(id);
    c->list->setCurrentRow(index);
    const int rows = VisibleRows(*c->list);
    c->pendingTop = rules::ClampTop(rules::TopShowing(top, index, rows), c->list->count(), rows);
    if (shown_) ApplyScroll(*c);
    if (c->edit != nullptr) {
        QSignalBlocker blockEdit(c->edit);
        c->edit->setText(c->list->item(index)->text());
    }
}

int QtWindowHost::CurSel(int id) const {
    const ControlEntry* c = Find(id);
    if (c == nullptr || c->list == nullptr) return -1;
    // Asks for the selection and not for the current row, because Qt can have a current row that
    // is not selected.
    const QList<QListWidgetItem*> selected = c->list->selectedItems();
    return selected.isEmpty() ? -1 : c->list->row(selected.front());
}

void QtWindowHost::SetTopIndex(int id, int index) {
    ControlEntry* c = FindMutable(id);
    if (c == nullptr || c->list == nullptr) return;
    c->pendingTop = rules::ClampTop(index, c->list->count(), VisibleRows(*c->list));
    if (shown_) ApplyScroll(*c);
}

int QtWindowHost::TopIndex(int id) const {
    const ControlEntry* c = Find(id);
    if (c == nullptr || c->list == nullptr) return 0;
    // Until the scroll has been carried out, the window reads back the position it asked for and
    // not what happens to be on top.
    if (c->pendingTop >= 0) return c->pendingTop;
    // The row under the first pixels of the viewport is the top one. An empty list has none there
    // and reports 0.
    QListWidgetItem* item = c->list->itemAt(QPoint(1, 1));
    return item != nullptr ? c->list->row(item) : 0;
}

void QtWindowHost::ApplyScroll(ControlEntry& c) {
    if (c.list == nullptr || c.pendingTop < 0) return;
    // The scroll bar's range comes from the layout, which Qt otherwise does later. Without this,
    // rows just added would not count yet and setValue would be cut to the old range.
    c.list->doItemsLayout();
    // The value is a row number because MakeList chose ScrollPerItem; scrolling by pixels would
    // make this wrong. Near the end Qt stops at the last full page.
    c.list->verticalScrollBar()->setValue(c.pendingTop);
    c.pendingTop = -1;
}

void QtWindowHost::SetTabStops(int id, std::span<const int> dialogUnits) {
    const ControlEntry* c = Find(id);
    if (c == nullptr || c->rowDelegate == nullptr) return;
    std::vector<int> stops;
    for (int units : dialogUnits) stops.push_back(base_.X(units));
    c->rowDelegate->SetStops(std::move(stops));
    // The delegate is no widget and cannot repaint by itself, so the rows are drawn anew with the
    // new stops.
    c->list->viewport()->update();
}

void QtWindowHost::OpenTextChild(Window& child, std::string_view name, const Rect& rect,
                                 const Rect& textRect, std::string_view text) {
    (void)name;
    // A window has at most one widget here, so opening it again replaces the earlier one.
    CloseTextChild(child);
    if (!surface_) return;
    auto* widget = new TextChildWidget(
        child, surface_, QRect(rect.left, rect.top, rect.Width(), rect.Height()),
        QRect(textRect.left, textRect.top, textRect.Width(), textRect.Height()), FromUtf8(text));
    widget->setFont(font_);
    widget->show();
    children_[&child] = widget;
}

void QtWindowHost::CloseTextChild(Window& child) {
    auto it = children_.find(&child);
    if (it == children_.end()) return;
    // Hidden at once, deleted by the loop: the close may come from the child's
    // own mouse handler, and the window may open the next one before that.
    if (QWidget* widget = it->second.data()) {
        widget->hide();
        widget->deleteLater();
    }
    // Removed at once, though the widget is still waiting for deletion, so that a following
    // OpenTextChild finds no old entry.
    children_.erase(it);
}

// The first default push button of the template counts. The fallback kIdOk need not belong to a
// control of this dialog, and DialogKey allows for that.
int QtWindowHost::DefaultButtonId() const {
    for (const ControlEntry& c : controls_) {
        if (c.kind == Control::DefPushButton) return c.id;
    }
    return kIdOk;
}

void QtWindowHost::AfterShow() {
    shown_ = true;
    for (ControlEntry& c : controls_) {
        if (c.list == nullptr) continue;
        if (c.pendingTop >= 0) {
            ApplyScroll(c);
        } else if (QListWidgetItem* current = c.list->currentItem()) {
            c.list->scrollToItem(current);
        }
    }
    int focus = pendingFocus_;
    pendingFocus_ = -1;
    if (focus == -1) {
        // Without a choice of the window's own, the first control one can tab to.
        for (const ControlEntry& c : controls_) {
            if ((c.style & st::kTabStop) != 0 && c.widget->isEnabled() && !c.widget->isHidden()) {
                focus = c.id;
                break;
            }
        }
    }
    const ControlEntry* first = Find(focus);
    if (first == nullptr) return;
    FocusTarget(*first)->setFocus(Qt::OtherFocusReason);
    // As a dialog opens, the text of the field with the focus is selected, so
    // that typing replaces it.
    if (first->edit != nullptr) first->edit->selectAll();
}

void QtWindowHost::ApplyColors() {
    if (!top_) return;
    for (ControlEntry& c : controls_) {
        if (c.kind == Control::PushButton || c.kind == Control::DefPushButton ||
            c.kind == Control::ScrollBar || IsSunkenLine(c)) {
            continue;  // push buttons and scroll bars draw their own face
        }
        const ControlColors colors = window_.OnCtlColor(KindOf(c.kind), c.id);
        QWidget* target = c.widget;
        QPalette palette = top_->palette();
        bool fill = false;
        if (colors.handled) {
            const bool textLike = c.kind == Control::Static || c.kind == Control::CheckBox ||
                                  c.kind == Control::GroupBox;
            if (colors.textColor) {
                palette.setColor(textLike ? QPalette::WindowText : QPalette::Text,
                                 ToQColor(*colors.textColor));
                palette.setColor(QPalette::WindowText, ToQColor(*colors.textColor));
            }
            if (textLike) {
                // The brush fills the control; without one an opaque text still has its
                // background colour behind it, a transparent one shows the dialog.
                if (!colors.brush.null) {
                    palette.setColor(QPalette::Window, ToQColor(colors.brush.color));
                    fill = true;
                } else if (colors.bkMode == BkMode::Opaque && colors.bkColor) {
                    palette.setColor(QPalette::Window, ToQColor(*colors.bkColor));
                    fill = true;
                }
            } else if (!colors.brush.null) {
                palette.setColor(QPalette::Base, ToQColor(colors.brush.color));
            }
        }
        if (c.kind == Control::Edit) ReadableWhenDisabled(palette);
        if (target->palette() != palette) target->setPalette(palette);
        if (target->autoFillBackground() != fill) target->setAutoFillBackground(fill);
    }
}

}  // namespace platform::qt
