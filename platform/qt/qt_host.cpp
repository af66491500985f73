/*
 * Lets windows written against the abstract Window interface run on Qt widgets. BuildDialog turns
 * a dialog template into a DialogWidget and a QtWindowHost, whose table of ControlEntry records
 * maps template ids to widgets. A window works on its controls through the host by id, while user
 * input returns to it as Command and On... calls from the notifiers, key filters and event
 * handlers. Focus and scroll requests made before the dialog is on screen are stored and carried
 * out by AfterShow. EndModal and Destroy set the shared ended flag, after which control
 * notifications and dialog keys are dropped. The main window is a FrameWidget, which turns menu
 * choices into commands, around a ClientWidget that paints and takes input.
 */
#include "platform/qt/qt_host.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "platform/qt/conversions.h"
#include "platform/qt/fonts.h"
#include "platform/qt/list_rows.h"
#include "platform/qt/qt_canvas.h"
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

// The widget that takes the keyboard for a control: a combo box's edit field.
QWidget* FocusTarget(const ControlEntry& c) {
    // The order matters for a combo box, whose entry has both an edit field and a list inside a
    // plain frame: the field must win. The frame itself would be of no use for typing.
    if (c.edit != nullptr) return c.edit;
    if (c.list != nullptr) return c.list;
    return c.widget;
}

Point ToPoint(const QPoint& p) {
    return {p.x(), p.y()};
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

}  // namespace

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
    // Kept with its mnemonic marker, because a label without a buddy shows the text stripped of it
    // and Text must still return what was set.
    c->text = std::string(text);
    const QString q = FromUtf8(text);
    if (auto* label = qobject_cast<QLabel*>(c->widget)) {
        // QLabel treats "&" as a marker only when it has a buddy; otherwise "&Name" would show the
        // ampersand, so it is set as "Name".
        label->setText(label->buddy() != nullptr ? q : WithoutMnemonic(q));
    } else if (auto* button = qobject_cast<QAbstractButton*>(c->widget)) {
        button->setText(q);
    } else if (auto* group = qobject_cast<QGroupBox*>(c->widget)) {
        group->setTitle(q);
    } else if (c->edit != nullptr) {
        // MakeEdit and MakeComboBox listen to textEdited, which setText does not emit. The blocker
        // holds back the field's other signals as well.
        QSignalBlocker block(c->edit);
        c->edit->setText(q);
    }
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
    const QString row = FromUtf8(text);
    // Without kSort the row goes to the end.
    int pos = c->list->count();
    if ((c->style & st::kSort) != 0) {
        // After the last row that does not sort behind the new one, so that equal
        // rows keep the order in which they came.
        int lo = 0;
        // A binary search for the first row that sorts behind the new one, which needs the rows to
        // be in order already. Adding "C" to a, c, c, e: mid 2 is "c", so lo becomes 3; mid 3 is
        // "e", so hi becomes 3; the row goes in at 3, after its equals.
        int hi = c->list->count();
        while (lo < hi) {
            int mid = (lo + hi) / 2;
            if (QString::compare(c->list->item(mid)->text(), row, Qt::CaseInsensitive) <= 0) {
                lo = mid + 1;
            } else {
                hi = mid;
            }
        }
        pos = lo;
    }
    QSignalBlocker block(c->list);
    c->list->insertItem(pos, row);
    // In a sorted list this need not be the last row, and the rows behind it have moved down by
    // one, so a row number obtained earlier may now mean another row.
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
    // A selection made by the window must not come back to it as kListSelChange.
    QSignalBlocker block(c->list);
    // Any index outside the rows, such as -1, takes the selection away. The field of a combo box
    // keeps its text then.
    if (index < 0 || index >= c->list->count()) {
        c->list->clearSelection();
        c->list->setCurrentRow(-1);
        return;
    }
    c->list->setCurrentRow(index);
    c->pendingTop = -1;  // the selected row is to be visible, whatever was asked before
    // Before showing there is no final layout to scroll in; AfterShow then scrolls to the current
    // row itself.
    if (shown_) c->list->scrollToItem(c->list->item(index));
    // With the list's signals blocked, the handler from MakeComboBox that copies the row into the
    // field does not run, so it is done here.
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
    // Kept within the rows: 9 in a list of five becomes 4. The inner max gives clamp a valid upper
    // bound when the list is empty, where the count less one would be -1.
    c->pendingTop = std::clamp(index, 0, std::max(0, c->list->count() - 1));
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
    // Must come first: SetFocus below looks at it and would otherwise store the id again instead
    // of moving the focus.
    shown_ = true;
    for (ControlEntry& c : controls_) {
        if (c.list == nullptr) continue;
        // A top row the window asked for goes before showing the selected row. SetCurSel clears
        // pendingTop, so whichever of the two was called last decides.
        if (c.pendingTop >= 0) {
            ApplyScroll(c);
        } else if (QListWidgetItem* current = c.list->currentItem()) {
            c.list->scrollToItem(current);
        }
    }
    int focus = pendingFocus_;
    pendingFocus_ = -1;
    if (focus != -1) {
        SetFocus(focus);
        return;
    }
    // Without a choice of the window's own, the first control one can tab to.
    for (const ControlEntry& c : controls_) {
        // Disabled and hidden controls are passed over, as they could not use the keyboard.
        if ((c.style & st::kTabStop) != 0 && c.widget->isEnabled() && !c.widget->isHidden()) {
            FocusTarget(c)->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
}

void QtWindowHost::ApplyColors() {
    if (!top_) return;
    for (ControlEntry& c : controls_) {
        if (c.kind == Control::PushButton || c.kind == Control::DefPushButton ||
            c.kind == Control::ScrollBar || IsSunkenLine(c)) {
            continue;  // push buttons and scroll bars draw their own face
        }
        // The window is asked afresh on each run, so its answer may depend on its present state.
        const ControlColors colors = window_.OnCtlColor(KindOf(c.kind), c.id);
        QWidget* target = c.widget;
        // Starting from the dialog's palette, not the control's, leaves no trace of colours given
        // in an earlier answer.
        QPalette palette = top_->palette();
        bool fill = false;
        if (colors.handled) {
            // These kinds draw their text straight on the dialog, in the WindowText and Window
            // colours. Edit fields and lists have a ground of their own and use Text and Base.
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
        // Setting a palette brings on events and a repaint, so unchanged controls are left alone;
        // this runs with every Invalidate.
        if (target->palette() != palette) target->setPalette(palette);
        if (target->autoFillBackground() != fill) target->setAutoFillBackground(fill);
    }
}

// --- building a dialog ---------------------------------------------------------------------

namespace {

// A list box whose selected row stays selected until another row is chosen:
// neither Ctrl+click nor a click below the last row takes it away.
class ListBoxWidget final : public QListWidget {
  public:
    using QListWidget::QListWidget;

  protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override {
        const QItemSelectionModel::SelectionFlags flags =
            QListWidget::selectionCommand(index, event);
        // An invalid index is a click on the empty area, for which Qt would clear the selection.
        if (!index.isValid()) return QItemSelectionModel::NoUpdate;
        // A Ctrl+click asks to toggle. On the selected row it changes nothing; on another row it
        // becomes a plain choice of that row.
        if (flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)) {
            return selectionModel()->isSelected(index)
                       ? QItemSelectionModel::NoUpdate
                       : QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
        }
        return flags;
    }
};

QListWidget* MakeList(QWidget* parent, const DialogBase& base, ControlEntry& entry) {
    auto* list = new ListBoxWidget(parent);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // ApplyScroll relies on this: the scroll bar then counts rows, not pixels.
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Owned by the list as its parent, since setItemDelegate does not take ownership.
    auto* delegate = new TabbedRowDelegate(list);
    // With a charWidth of 7, X(32) is 56 pixels, which is eight characters.
    delegate->SetDefaultStep(base.X(32));  // a stop every eight average characters
    list->setItemDelegate(delegate);
    entry.list = list;
    entry.rowDelegate = delegate;
    return list;
}

// Passes a control's notification to its window. Once the dialog has ended its
// controls have nothing more to say, also not while they are taken down.
struct Notifier {
    // Copies of this are held by the signal connections. The host must still exist when a signal
    // arrives, because ended is read from it at that moment and not when the connection is made.
    QtWindowHost* host;
    Window* window;
    int id;
    void operator()(int code) const {
        if (!host->ended) window->Command(id, code);
    }
};

// What the maker of one control works from: the template entry with its text
// and its rectangle in pixels, the dialog to build into and the way back to
// the window. Each maker creates the control's widgets and fills in the entry.
struct ControlSource {
    // The template entry and the base are references for use while the control is built. A handler
    // that runs later must copy what it needs, as the makers do with notify.
    const resources::ControlTemplate& ct;
    QString text;
    QRect rect;
    QDialog* dialog;
    const DialogBase& base;
    Notifier notify;
};

void MakeStatic(const ControlSource& s, ControlEntry& entry) {
    // A sunken static is drawn as an etched horizontal line, and its text is not shown.
    if ((s.ct.style & st::kSunken) != 0) {
        auto* line = new QFrame(s.dialog);
        line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        line->setLineWidth(1);
        entry.widget = line;
        return;
    }
    auto* label = new QLabel(s.dialog);
    // Keeps Qt from reading a text with angle brackets as HTML.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    Qt::Alignment align = Qt::AlignLeft;
    if ((s.ct.style & st::kCenter) != 0) align = Qt::AlignHCenter;
    // Tested after kCenter, so it wins when a template sets both.
    if ((s.ct.style & st::kRight) != 0) align = Qt::AlignRight;
    label->setAlignment(align | Qt::AlignTop);
    label->setText(WithoutMnemonic(s.text));  // shown with it once it has a buddy
    entry.widget = label;
}

void MakePushButton(const ControlSource& s, ControlEntry& entry) {
    auto* button = new QPushButton(s.text, s.dialog);
    // Return is the dialog's to handle: see DialogWidget::DialogKey.
    button->setAutoDefault(false);
    if (s.ct.kind == Control::DefPushButton) button->setDefault(true);
    // The signal also comes from button->click(), which is how DialogKey presses a focused button,
    // so keyboard and mouse share one path.
    QObject::connect(button, &QPushButton::clicked, s.dialog,
                     [notify = s.notify] { notify(kNotifyClicked); });
    entry.widget = button;
}

void MakeCheckBox(const ControlSource& s, ControlEntry& entry) {
    auto* box = new QCheckBox(s.text, s.dialog);
    // Qt has switched the box before it emits clicked, so the window already reads the new state
    // with IsChecked.
    QObject::connect(box, &QCheckBox::clicked, s.dialog,
                     [notify = s.notify] { notify(kNotifyClicked); });
    entry.widget = box;
}

void MakeEdit(const ControlSource& s, ControlEntry& entry) {
    auto* edit = new QLineEdit(s.dialog);
    edit->setText(s.text);
    edit->setReadOnly((s.ct.style & st::kReadOnly) != 0);
    // textEdited comes from the user's editing only, so SetText does not report back to the window
    // that called it.
    QObject::connect(edit, &QLineEdit::textEdited, s.dialog,
                     [notify = s.notify] { notify(kEditChange); });
    entry.widget = edit;
    entry.edit = edit;
}

// One user action, one notification. A window may answer a new selection by
// selecting another row (the groups overview passes over its separator); the
// item view then reports the row of the key once more before it is done with
// it. That report belongs to the same action: the window's answer stands.
class SelectionReport final : public QObject {
  public:
    SelectionReport(QListWidget* list, std::function<void(int)> notify)
        : QObject(list), list_(list), notify_(std::move(notify)) {
        // Both are watched because keys go to the list itself but mouse events to its viewport.
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
    }

    void Changed() {
        // Key Down lands on separator row 3 and reported_ is 3; the window selects 4, so answered_
        // is 4. When the view then selects 3 again within the same action, this branch puts 4 back
        // and notifies nobody. If the window left the selection alone, the two values are equal
        // and a further change is reported as usual.
        if (action_ == reportedAction_ && answered_ != reported_) {
            if (Selected() != answered_) {
                // Putting the row back must not call Changed again.
                QSignalBlocker block(list_);
                if (answered_ >= 0) {
                    list_->setCurrentRow(answered_);
                } else {
                    list_->clearSelection();
                }
            }
            return;
        }
        // Noted before the window is told, so that a report arriving afterwards is known to belong
        // to the same action.
        reportedAction_ = action_;
        reported_ = Selected();
        notify_(kListSelChange);
        // Read after the notification, since the window may have changed the selection while
        // handling it.
        answered_ = Selected();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::Wheel:
                // The filter sees an event before the list handles it, so the count has gone up by
                // the time the selection changes. The event itself is not held back.
                ++action_;
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    int Selected() const {
        const QList<QListWidgetItem*> selected = list_->selectedItems();
        return selected.isEmpty() ? -1 : list_->row(selected.front());
    }

    QListWidget* list_;
    std::function<void(int)> notify_;
    // Starts ahead of reportedAction_, so that the first change is reported even if no input came
    // before it.
    std::uint64_t action_ = 1;  // counts the user's input to the list
    std::uint64_t reportedAction_ = 0;
    int reported_ = -1;  // the row the last report told of
    int answered_ = -1;  // the row the window left selected in answer
};

void MakeListBox(const ControlSource& s, ControlEntry& entry) {
    QListWidget* list = MakeList(s.dialog, s.base, entry);
    // Without kNotify nothing is connected: the window has to ask for the selection itself.
    if ((s.ct.style & st::kNotify) != 0) {
        auto* report = new SelectionReport(list, s.notify);
        QObject::connect(list, &QListWidget::itemSelectionChanged, report,
                         [report] { report->Changed(); });
        QObject::connect(list, &QAbstractItemView::doubleClicked, s.dialog,
                         [notify = s.notify] { notify(kListDblClick); });
    }
    entry.widget = list;
}

// A list box shows whole rows only, as the old list boxes did: it gives up the
// part of its height that would show half a row at the bottom.
void FitWholeRows(QListWidget& list) {
    // The list must have its size before this is called. With a frame width of 1, rows of 17 and a
    // height of 100: (100 - 2) / 17 gives 5 rows, and the height becomes 2 + 85 = 87. At least one
    // row is kept.
    const int frame = 2 * list.frameWidth();
    const int row = QFontMetrics(list.font()).height();
    const int rows = std::max(1, (list.height() - frame) / row);
    list.resize(list.width(), frame + rows * row);
}

// A simple combo box: an edit field over a list that is always open; a choice
// in the list shows in the field. It always notifies.
void MakeComboBox(const ControlSource& s, ControlEntry& entry) {
    // The frame is the control's widget, so placing, hiding and disabling it covers the field and
    // the list together.
    auto* frame = new QWidget(s.dialog);
    auto* edit = new QLineEdit(frame);
    // Eight units are one character height, and 8 pixels are added: with a charHeight of 14 the
    // field is 22 high. The list gets the rest, or 0 when the template's rectangle is lower than
    // the field.
    const int editHeight = s.base.Y(8) + 8;
    edit->setGeometry(0, 0, s.rect.width(), editHeight);
    QListWidget* list = MakeList(frame, s.base, entry);
    list->setGeometry(0, editHeight, s.rect.width(), std::max(0, s.rect.height() - editHeight));
    FitWholeRows(*list);
    QObject::connect(list, &QListWidget::itemSelectionChanged, s.dialog,
                     [notify = s.notify, list, edit] {
                         if (QListWidgetItem* item = list->currentItem()) {
                             // The field is filled before the window is told, so that Text gives
                             // the new choice inside the handler. The blocker keeps the change
                             // from being signalled as one of the field's own.
                             QSignalBlocker block(edit);
                             edit->setText(item->text());
                         }
                         notify(kListSelChange);
                     });
    QObject::connect(list, &QAbstractItemView::doubleClicked, s.dialog,
                     [notify = s.notify] { notify(kListDblClick); });
    QObject::connect(edit, &QLineEdit::textEdited, s.dialog,
                     [notify = s.notify] { notify(kEditChange); });
    entry.widget = frame;
    entry.edit = edit;
}

// The bar does not move by itself: the window keeps the value and only hears
// of the arrows.
void MakeScrollBar(const ControlSource& s, ControlEntry& entry) {
    auto* bar =
        new QScrollBar((s.ct.style & st::kHScroll) != 0 ? Qt::Horizontal : Qt::Vertical, s.dialog);
    // With the value in the middle there is room for a step either way. At an end of the range,
    // the arrow pointing outward would have nowhere to go.
    bar->setRange(0, 2);
    bar->setValue(1);
    bar->setPageStep(1);
    QObject::connect(bar, &QAbstractSlider::actionTriggered, s.dialog,
                     [notify = s.notify, bar](int action) {
                         // Qt emits actionTriggered after moving the slider position but before
                         // taking it over as the value. Setting it back here leaves the bar at 1,
                         // ready for the next step; paging and dragging are undone as well,
                         // without a notification.
                         bar->setSliderPosition(1);
                         if (action == QAbstractSlider::SliderSingleStepSub) {
                             notify(kScrollLineUp);
                         } else if (action == QAbstractSlider::SliderSingleStepAdd) {
                             notify(kScrollLineDown);
                         }
                     });
    entry.widget = bar;
    entry.bar = bar;
}

void MakeGroupBox(const ControlSource& s, ControlEntry& entry) {
    auto* group = new QGroupBox(s.text, s.dialog);
    // A click inside the box goes to what lies beneath it instead of ending at the frame.
    group->setAttribute(Qt::WA_TransparentForMouseEvents);
    group->setFocusPolicy(Qt::NoFocus);
    entry.widget = group;
}

// The makers for these kinds all set entry.widget, which PlaceControl and the host use without a
// test for null.
void MakeControl(const ControlSource& s, ControlEntry& entry) {
    switch (s.ct.kind) {
        case Control::Static:
            return MakeStatic(s, entry);
        case Control::PushButton:
        case Control::DefPushButton:
            return MakePushButton(s, entry);
        case Control::CheckBox:
            return MakeCheckBox(s, entry);
        case Control::Edit:
            return MakeEdit(s, entry);
        case Control::ListBox:
            return MakeListBox(s, entry);
        case Control::ComboBox:
            return MakeComboBox(s, entry);
        case Control::ScrollBar:
            return MakeScrollBar(s, entry);
        case Control::GroupBox:
            return MakeGroupBox(s, entry);
    }
}

// What every kind shares: name, place, the template's hidden and disabled
// styles, whether it takes the focus, and the dialog watching its keys.
void PlaceControl(const ControlSource& s, const ControlEntry& entry) {
    QWidget* widget = entry.widget;
    widget->setObjectName(QStringLiteral("control_%1").arg(s.ct.id));
    if (IsSunkenLine(entry)) {
        // The line is 2 pixels high whatever height the template gives.
        widget->setGeometry(s.rect.x(), s.rect.y(), s.rect.width(), 2);
    } else {
        widget->setGeometry(s.rect);
    }
    // Only possible now that the list has its size. A combo box has fitted its list already in
    // MakeComboBox.
    if (s.ct.kind == Control::ListBox) FitWholeRows(*entry.list);
    if ((s.ct.style & st::kHidden) != 0) widget->hide();
    if ((s.ct.style & st::kDisabled) != 0) widget->setEnabled(false);
    QWidget* focus = FocusTarget(entry);
    if (s.ct.kind == Control::Static || s.ct.kind == Control::GroupBox) {
        focus->setFocusPolicy(Qt::NoFocus);
    } else {
        // Without the tab stop a click still gives the focus, but Tab passes the control by.
        focus->setFocusPolicy((s.ct.style & st::kTabStop) != 0 ? Qt::StrongFocus : Qt::ClickFocus);
    }
    // The parts of a combo box need the filter themselves, as they and not the frame receive the
    // keys. For a plain edit field or list the same object is named twice; Qt keeps one filter
    // then.
    if (entry.edit != nullptr) entry.edit->installEventFilter(s.dialog);
    if (entry.list != nullptr) entry.list->installEventFilter(s.dialog);
    widget->installEventFilter(s.dialog);
}

// Tab order as in the template; a label's mnemonic leads to the control after
// it that can take the focus.
void LinkTabOrderAndMnemonics(const std::vector<ControlEntry>& controls) {
    QWidget* previous = nullptr;
    for (const ControlEntry& c : controls) {
        QWidget* focus = FocusTarget(c);
        // Labels, lines and group boxes take no focus and have no place in the chain; the next
        // control links to the one before them.
        if (focus->focusPolicy() == Qt::NoFocus) continue;
        if (previous != nullptr) QWidget::setTabOrder(previous, focus);
        previous = focus;
    }
    for (auto label = controls.begin(); label != controls.end(); ++label) {
        auto* widget = qobject_cast<QLabel*>(label->widget);
        if (widget == nullptr || !FromUtf8(label->text).contains(QLatin1Char('&'))) continue;
        auto next = std::find_if(label + 1, controls.end(), [](const ControlEntry& c) {
            return FocusTarget(c)->focusPolicy() != Qt::NoFocus;
        });
        if (next == controls.end()) continue;
        // The buddy comes first, then the full text: MakeStatic had removed the marker, and QLabel
        // gives it a meaning only with a buddy. A label before a combo box leads to its edit
        // field.
        widget->setBuddy(FocusTarget(*next));
        widget->setText(FromUtf8(label->text));
    }
}

}  // namespace

BuiltDialog BuildDialog(Window& window, const resources::DialogTemplate& t, QWidget* parent) {
    BuiltDialog built;
    built.widget = std::make_unique<DialogWidget>(window, parent);
    DialogWidget* dialog = built.widget.get();
    const QFont font = DialogFont(t.fontFace, t.fontSize);
    // Must precede the controls, which inherit this font; FitWholeRows measures its rows with it.
    dialog->setFont(font);
    built.host = std::make_unique<QtWindowHost>(window, dialog, dialog, font);
    QtWindowHost* host = built.host.get();
    // DialogKey and reject do nothing until the dialog knows its host.
    dialog->SetHost(host);
    const DialogBase& base = host->Base();

    dialog->setWindowTitle(FromUtf8(t.caption));
    dialog->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::CustomizeWindowHint);
    if (t.sizable) {
        // Never smaller than the template, so that its controls keep their places.
        dialog->setWindowFlag(Qt::WindowMaximizeButtonHint);
        dialog->setMinimumSize(base.X(t.cx), base.Y(t.cy));
        dialog->resize(base.X(t.cx), base.Y(t.cy));
    } else {
        dialog->setFixedSize(base.X(t.cx), base.Y(t.cy));
    }
    // Lets OnMouseMove hear of moves while no button is held.
    dialog->setMouseTracking(true);

    for (const resources::ControlTemplate& ct : t.controls) {
        const ControlSource source{ct,
                                   FromUtf8(ct.text),
                                   QRect(base.X(ct.x), base.Y(ct.y), base.X(ct.cx), base.Y(ct.cy)),
                                   dialog,
                                   base,
                                   Notifier{host, &window, ct.id}};
        ControlEntry entry;
        entry.id = ct.id;
        entry.kind = ct.kind;
        entry.style = ct.style;
        entry.text = std::string(ct.text);
        MakeControl(source, entry);
        PlaceControl(source, entry);
        host->AddControl(std::move(entry));
    }

    // Group boxes lie behind what they group.
    for (const ControlEntry& c : host->Controls()) {
        if (c.kind == Control::GroupBox) c.widget->lower();
    }
    LinkTabOrderAndMnemonics(host->Controls());
    // The dialog is returned unshown. Focus and scroll requests made until then wait in the host
    // for AfterShow.
    return built;
}

// --- DialogWidget ---------------------------------------------------------------------

DialogWidget::DialogWidget(Window& window, QWidget* parent) : QDialog(parent), window_(window) {}

// Does not close anything: the window gets the cancel command and decides. After the end it is not
// asked again.
void DialogWidget::reject() {
    if (host_ != nullptr && !host_->ended) window_.Command(kIdCancel, kNotifyClicked);
}

void DialogWidget::closeEvent(QCloseEvent* event) {
    // Qt must not hide the dialog on its own, so the close box goes the same way as Escape.
    event->ignore();
    reject();
}

bool DialogWidget::DialogKey(QKeyEvent* event, QObject* target) {
    // True means that the key is used up. After the end, keys are left to whoever else handles
    // them.
    if (host_ == nullptr || host_->ended) return false;
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        window_.Command(kIdCancel, kNotifyClicked);
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // A push button with the focus is pressed itself; anything else presses the
        // default button.
        if (auto* button = qobject_cast<QPushButton*>(target)) {
            if (button->isEnabled()) button->click();
            return true;
        }
        // A disabled default button swallows the key.
        const int id = host_->DefaultButtonId();
        // A default id without a control, such as the fallback kIdOk, is still sent to the window
        // as a command.
        if (!host_->HasControl(id) || host_->IsEnabled(id)) window_.Command(id, kNotifyClicked);
        return true;
    }
    return false;
}

bool DialogWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Combinations with Alt or Ctrl go on to the control, so that Ctrl+Return does not press
        // the default button.
        if (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) return false;
        // The filter runs before the control sees the key, so Return in an edit field or a list
        // reaches the dialog's default button.
        if (DialogKey(key, watched)) return true;
    }
    return QDialog::eventFilter(watched, event);
}

void DialogWidget::keyPressEvent(QKeyEvent* event) {
    // Reached when the dialog itself has the focus or a control let the key pass. The target is
    // then no push button, so Return goes to the default button.
    if (DialogKey(event, this)) return;
    const Key key = ToKey(event->key());
    // Tab stays with QDialog, which moves the focus, and so do keys that have no name in Key.
    if (key != Key::Other && key != Key::Tab) {
        window_.OnKeyDown(key, (event->modifiers() & Qt::ShiftModifier) != 0);
        return;
    }
    QDialog::keyPressEvent(event);
}

void DialogWidget::paintEvent(QPaintEvent* event) {
    (void)event;
    QPainter painter(this);
    const ControlColors colors = window_.OnCtlColor(ControlKind::Dialog, 0);
    QColor background = palette().color(QPalette::Window);
    // The window's brush wins over the palette. The ground is filled before Paint, so the window
    // draws on a fresh surface each time.
    if (colors.handled && !colors.brush.null) background = ToQColor(colors.brush.color);
    painter.fillRect(rect(), background);
    // The dialog's font is what a canvas font of height 0 stands for.
    QtCanvas canvas(painter, font());
    window_.Paint(canvas);
}

void DialogWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) window_.OnLButtonDown(ToPoint(event->pos()));
    QDialog::mousePressEvent(event);
}

void DialogWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends this in place of the second press, so a double click reaches the window as one
    // OnLButtonDown and one OnLButtonDblClk.
    if (event->button() == Qt::LeftButton) window_.OnLButtonDblClk(ToPoint(event->pos()));
    QDialog::mouseDoubleClickEvent(event);
}

void DialogWidget::mouseMoveEvent(QMouseEvent* event) {
    window_.OnMouseMove(ToPoint(event->pos()));
    QDialog::mouseMoveEvent(event);
}

// --- main window -------------------------------------------------------------------------

ClientWidget::ClientWidget(Window& window, QWidget* parent) : QWidget(parent), window_(window) {
    // A plain QWidget takes no focus by default and would get no keys.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

void ClientWidget::paintEvent(QPaintEvent* event) {
    (void)event;
    QPainter painter(this);
    // Unlike a dialog, the client area does not ask OnCtlColor and uses its palette's window
    // colour.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    QtCanvas canvas(painter, font());
    window_.Paint(canvas);
}

void ClientWidget::keyPressEvent(QKeyEvent* event) {
    // Every key press belongs to the window, which ignores what it does not want;
    // a modifier alone is not a key of its own here.
    const int key = event->key();
    if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
        key == Qt::Key_Meta) {
        return;
    }
    window_.OnKeyDown(ToKey(event->key()), (event->modifiers() & Qt::ShiftModifier) != 0);
}

void ClientWidget::mousePressEvent(QMouseEvent* event) {
    // The base handler is not called, as it would ignore the event and send it on to the frame.
    if (event->button() == Qt::LeftButton) window_.OnLButtonDown(ToPoint(event->pos()));
}

void ClientWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) window_.OnLButtonDblClk(ToPoint(event->pos()));
}

void ClientWidget::mouseMoveEvent(QMouseEvent* event) {
    window_.OnMouseMove(ToPoint(event->pos()));
}

namespace {

void FillMenu(QMenu* menu, std::span<const resources::MenuItem> items, FrameWindow& window,
              QObject* filter) {
    // Installed on each submenu too, by the recursion below, because an open popup receives the
    // keys itself.
    menu->installEventFilter(filter);
    for (const resources::MenuItem& item : items) {
        if (item.IsSeparator()) {
            menu->addSeparator();
        } else if (!item.popup.empty()) {
            FillMenu(menu->addMenu(FromUtf8(item.text)), item.popup, window, filter);
        } else {
            // Copied for the handler, which runs long after this loop. The window is held by
            // reference and must outlive the menu.
            const int command = item.command;
            QAction* action = menu->addAction(FromUtf8(item.text));
            QObject::connect(action, &QAction::triggered, menu,
                             [&window, command] { window.Command(command, 0); });
        }
    }
}

}  // namespace

FrameWidget::FrameWidget(FrameWindow& window) : window_(window) {
    client_ = new ClientWidget(window, this);
    setCentralWidget(client_);
    setWindowTitle(FromUtf8(window.Title()));
    QMenuBar* bar = menuBar();
    for (const resources::MenuItem& item : resources::LoadMenu(window.MenuId())) {
        if (item.IsSeparator()) {
            bar->addSeparator();
        } else if (!item.popup.empty()) {
            QMenu* menu = bar->addMenu(FromUtf8(item.text));
            FillMenu(menu, item.popup, window, this);
            // Opening a menu from the bar tells the window false, where F1 in eventFilter tells it
            // true. Submenus opened from it do not report.
            QObject::connect(menu, &QMenu::aboutToShow, this,
                             [this] { window_.OnMenuIdle(false); });
        } else {
            // An entry on the bar without a popup is a command of its own.
            const int command = item.command;
            QAction* action = bar->addAction(FromUtf8(item.text));
            QObject::connect(action, &QAction::triggered, this,
                             [this, command] { window_.Command(command, 0); });
        }
    }
}

bool FrameWidget::eventFilter(QObject* watched, QEvent* event) {
    auto* menu = qobject_cast<QMenu*>(watched);
    if (menu != nullptr && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        // F1 on a highlighted item: the window enters its help mode, then the item
        // is chosen as Return would choose it, and arrives as a command.
        window_.OnMenuIdle(true);
        // Fetched before the popups are closed, since a closed menu need not keep its highlighted
        // item.
        QAction* action = menu->activeAction();
        // On a submenu's title, a disabled item or no item, F1 leaves the menus open and sends no
        // command.
        if (action != nullptr && action->menu() == nullptr && action->isEnabled()) {
            // Each pass closes the popup now active, until none is left, so nested menus are all
            // gone before the command runs.
            for (QWidget* open = QApplication::activePopupWidget(); open != nullptr;
                 open = QApplication::activePopupWidget()) {
                open->close();
            }
            action->trigger();
        }
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void FrameWidget::closeEvent(QCloseEvent* event) {
    // The close box asks the window; it destroys itself when it agrees.
    event->ignore();
    window_.Close();
}

}  // namespace platform::qt
