#include "platform/qt/dialog_builder.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>
#include <functional>
#include <optional>

#include "platform/control_rules.h"
#include "platform/qt/accessibility.h"
#include "platform/qt/conversions.h"
#include "platform/qt/list_rows.h"

namespace platform::qt {
namespace {

using resources::Control;
namespace st = resources::style;

// The platform's focus mark: a frame of single dots.
void DrawFocusFrame(QPainter& painter, const QRect& rect, const QColor& color) {
    QPen pen(color);
    pen.setStyle(Qt::DotLine);
    pen.setWidth(0);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
}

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
        if (!index.isValid()) return QItemSelectionModel::NoUpdate;
        if (flags & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle)) {
            return selectionModel()->isSelected(index)
                       ? QItemSelectionModel::NoUpdate
                       : QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
        }
        return flags;
    }

    void focusInEvent(QFocusEvent* event) override {
        QListWidget::focusInEvent(event);
        viewport()->update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QListWidget::focusOutEvent(event);
        viewport()->update();
    }

    // The focus shows as a dotted frame on the current row, or on the first
    // row's place while there is none; the rows themselves draw no focus.
    void paintEvent(QPaintEvent* event) override {
        QListWidget::paintEvent(event);
        if (!hasFocus()) return;
        QListWidgetItem* current = currentItem();
        const QRect row = current != nullptr
                              ? visualItemRect(current)
                              : QRect(0, 0, viewport()->width(), fontMetrics().height());
        const bool selected = current != nullptr && current->isSelected();
        QPainter painter(viewport());
        DrawFocusFrame(painter, row.adjusted(0, 0, -1, -1),
                       palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
    }
};

// A scroll bar with the focus is marked by a dotted frame inside its edge,
// since the style draws none.
class ScrollBarWidget final : public QScrollBar {
  public:
    using QScrollBar::QScrollBar;

  protected:
    void focusInEvent(QFocusEvent* event) override {
        QScrollBar::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QScrollBar::focusOutEvent(event);
        update();
    }
    void paintEvent(QPaintEvent* event) override {
        QScrollBar::paintEvent(event);
        if (!hasFocus()) return;
        QPainter painter(this);
        DrawFocusFrame(painter, rect().adjusted(1, 1, -2, -2), palette().color(QPalette::Text));
    }
};

QListWidget* MakeList(QWidget* parent, const DialogBase& base, ControlEntry& entry) {
    auto* list = new ListBoxWidget(parent);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* delegate = new TabbedRowDelegate(list);
    delegate->SetDefaultStep(base.X(32));  // a stop every eight average characters
    list->setItemDelegate(delegate);
    SpeakRows(list);
    entry.list = list;
    entry.rowDelegate = delegate;
    return list;
}

// Passes a control's notification to its window. Once the dialog has ended its
// controls have nothing more to say, also not while they are taken down.
struct Notifier {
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
    const resources::ControlTemplate& ct;
    QString text;
    QRect rect;
    QDialog* dialog;
    const DialogBase& base;
    Notifier notify;
};

void MakeStatic(const ControlSource& s, ControlEntry& entry) {
    if ((s.ct.style & st::kSunken) != 0) {
        auto* line = new QFrame(s.dialog);
        line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        line->setLineWidth(1);
        entry.widget = line;
        return;
    }
    auto* label = new QLabel(s.dialog);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    Qt::Alignment align = Qt::AlignLeft;
    if ((s.ct.style & st::kCenter) != 0) align = Qt::AlignHCenter;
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
    QObject::connect(button, &QPushButton::clicked, s.dialog,
                     [notify = s.notify] { notify(kNotifyClicked); });
    entry.widget = button;
}

void MakeCheckBox(const ControlSource& s, ControlEntry& entry) {
    auto* box = new QCheckBox(s.text, s.dialog);
    QObject::connect(box, &QCheckBox::clicked, s.dialog,
                     [notify = s.notify] { notify(kNotifyClicked); });
    entry.widget = box;
}

void MakeEdit(const ControlSource& s, ControlEntry& entry) {
    auto* edit = new QLineEdit(s.dialog);
    edit->setText(s.text);
    edit->setReadOnly((s.ct.style & st::kReadOnly) != 0);
    QObject::connect(edit, &QLineEdit::textEdited, s.dialog,
                     [notify = s.notify] { notify(kEditChange); });
    entry.widget = edit;
    entry.edit = edit;
}

// Whether the user moved the focus: the window system's own moves (a window
// over the dialog opening or closing, the program's calls) are not told.
bool UserFocusMove(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason;
}

// One user action, one notification. A window may answer a new selection by
// selecting another row (the groups overview passes over its separator); the
// item view then reports the row of the key once more before it is done with
// it. That report belongs to the same action: the window's answer stands.
class SelectionReport final : public QObject {
  public:
    SelectionReport(QListWidget* list, std::function<void(int)> notify)
        : QObject(list), list_(list), notify_(std::move(notify)) {
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
    }

    void Changed() {
        if (action_ == reportedAction_ && answered_ != reported_) {
            if (Selected() != answered_) {
                QSignalBlocker block(list_);
                if (answered_ >= 0) {
                    list_->setCurrentRow(answered_);
                } else {
                    list_->clearSelection();
                }
            }
            return;
        }
        reportedAction_ = action_;
        reported_ = Selected();
        notify_(kListSelChange);
        answered_ = Selected();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == list_ &&
            (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) &&
            UserFocusMove(static_cast<QFocusEvent*>(event)->reason())) {
            notify_(event->type() == QEvent::FocusIn ? kListSetFocus : kListKillFocus);
        }
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
            case QEvent::Wheel:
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
    std::uint64_t action_ = 1;  // counts the user's input to the list
    std::uint64_t reportedAction_ = 0;
    int reported_ = -1;  // the row the last report told of
    int answered_ = -1;  // the row the window left selected in answer
};

void MakeListBox(const ControlSource& s, ControlEntry& entry) {
    QListWidget* list = MakeList(s.dialog, s.base, entry);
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
    const int frame = 2 * list.frameWidth();
    const int row = QFontMetrics(list.font()).height();
    const int rows = std::max(1, (list.height() - frame) / row);
    list.resize(list.width(), frame + rows * row);
}

// The keys of a simple combo box's edit that move its list.
std::optional<rules::ListKey> ListKeyOf(const QKeyEvent& key) {
    if (key.modifiers() & ~Qt::KeypadModifier) return std::nullopt;
    switch (key.key()) {
        case Qt::Key_Up:
            return rules::ListKey::Up;
        case Qt::Key_Down:
            return rules::ListKey::Down;
        case Qt::Key_PageUp:
            return rules::ListKey::PageUp;
        case Qt::Key_PageDown:
            return rules::ListKey::PageDown;
        case Qt::Key_Home:
            return rules::ListKey::Home;
        case Qt::Key_End:
            return rules::ListKey::End;
        default:
            return std::nullopt;
    }
}

// A simple combo box: an edit field over a list that is always open. A choice
// in the list shows in the field; typing selects the first row that begins
// with the text and leaves the text as typed; the arrow and page keys, Home
// and End in the field move the list's selection. The focus stays in the
// field, also when the list is clicked. It always notifies.
class SimpleCombo final : public QObject {
  public:
    SimpleCombo(QLineEdit* edit, QListWidget* list, Notifier notify)
        : QObject(edit), edit_(edit), list_(list), notify_(notify) {
        list->setFocusPolicy(Qt::NoFocus);
        edit->installEventFilter(this);
        list->viewport()->installEventFilter(this);
        QObject::connect(list, &QListWidget::itemSelectionChanged, this,
                         [this] { SelectionChanged(); });
        QObject::connect(list, &QAbstractItemView::doubleClicked, this,
                         [this] { notify_(kListDblClick); });
        QObject::connect(edit, &QLineEdit::textEdited, this, [this] { Typed(); });
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A click into the list moves the focus into the field, as the user's
        // click into the box does (and a list that loses it is told so).
        if (watched != edit_) {
            if (event->type() == QEvent::MouseButtonPress) edit_->setFocus(Qt::MouseFocusReason);
            return QObject::eventFilter(watched, event);
        }
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const std::optional<rules::ListKey> key = ListKeyOf(*static_cast<QKeyEvent*>(event));
        if (!key) return false;
        const int row =
            rules::SelectionAfterKey(Selected(*list_), list_->count(), VisibleRows(), *key);
        if (row >= 0 && row != Selected(*list_)) {
            list_->setCurrentRow(row);
        } else if (row >= 0) {
            ShowRow(row);  // the text may have been typed over
        }
        return true;
    }

  private:
    static int Selected(const QListWidget& list) {
        const QList<QListWidgetItem*> selected = list.selectedItems();
        return selected.isEmpty() ? -1 : list.row(selected.front());
    }

    int VisibleRows() const {
        const int row = std::max(1, list_->sizeHintForRow(0));
        return std::max(1, list_->viewport()->height() / row);
    }

    void ShowRow(int row) {
        QSignalBlocker block(edit_);
        edit_->setText(list_->item(row)->text());
        edit_->selectAll();
    }

    void SelectionChanged() {
        const int row = Selected(*list_);
        if (row >= 0 && !typing_) ShowRow(row);
        notify_(kListSelChange);
    }

    void Typed() {
        notify_(kEditChange);
        const int row = rules::FirstRowBeginningWith(
            list_->count(), edit_->text().toStdString(),
            [this](int i) { return list_->item(i)->text().toStdString(); });
        if (row < 0 || row == Selected(*list_)) return;
        typing_ = true;
        list_->setCurrentRow(row);
        typing_ = false;
    }

    QLineEdit* edit_;
    QListWidget* list_;
    Notifier notify_;
    bool typing_ = false;  // the selection follows the text, not the text the selection
};

void MakeComboBox(const ControlSource& s, ControlEntry& entry) {
    auto* frame = new QWidget(s.dialog);
    auto* edit = new QLineEdit(frame);
    const int editHeight = s.base.Y(8) + 8;
    edit->setGeometry(0, 0, s.rect.width(), editHeight);
    QListWidget* list = MakeList(frame, s.base, entry);
    list->setGeometry(0, editHeight, s.rect.width(), std::max(0, s.rect.height() - editHeight));
    FitWholeRows(*list);
    new SimpleCombo(edit, list, s.notify);
    entry.widget = frame;
    entry.edit = edit;
}

// The bar does not move by itself: the window keeps the value and only hears
// of the arrows.
void MakeScrollBar(const ControlSource& s, ControlEntry& entry) {
    auto* bar = new ScrollBarWidget(
        (s.ct.style & st::kHScroll) != 0 ? Qt::Horizontal : Qt::Vertical, s.dialog);
    bar->setRange(0, 2);
    bar->setValue(1);
    bar->setPageStep(1);
    QObject::connect(bar, &QAbstractSlider::actionTriggered, s.dialog,
                     [notify = s.notify, bar](int action) {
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
    group->setAttribute(Qt::WA_TransparentForMouseEvents);
    group->setFocusPolicy(Qt::NoFocus);
    entry.widget = group;
}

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
        widget->setGeometry(s.rect.x(), s.rect.y(), s.rect.width(), 2);
    } else {
        widget->setGeometry(s.rect);
    }
    if (s.ct.kind == Control::ListBox) FitWholeRows(*entry.list);
    if ((s.ct.style & st::kHidden) != 0) widget->hide();
    if ((s.ct.style & st::kDisabled) != 0) widget->setEnabled(false);
    QWidget* focus = FocusTarget(entry);
    if (s.ct.kind == Control::Static || s.ct.kind == Control::GroupBox) {
        focus->setFocusPolicy(Qt::NoFocus);
    } else {
        focus->setFocusPolicy((s.ct.style & st::kTabStop) != 0 ? Qt::StrongFocus : Qt::ClickFocus);
    }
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
    dialog->setFont(font);
    built.host = std::make_unique<QtWindowHost>(window, dialog, dialog, font);
    QtWindowHost* host = built.host.get();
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
    NameControls(host->Controls());
    return built;
}

}  // namespace platform::qt
