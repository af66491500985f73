/*
 * Turns the Qt events of a dialog into calls on its Window, which decides what happens. Keys
 * pressed in a control come in through eventFilter, keys that reach the dialog itself through
 * keyPressEvent, and both try DialogKey first. SetHost has to run before Escape, Return, F1 or
 * closing have any effect, and once the host has ended DialogKey and reject send no more commands.
 * Painting fills the background and then lets the window draw over it.
 */
#include "platform/qt/dialog_widget.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "platform/qt/conversions.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_host.h"

namespace platform::qt {

DialogWidget::DialogWidget(Window& window, QWidget* parent) : QDialog(parent), window_(window) {}

// QDialog::reject is not called, so the dialog stays open until the window acts on the cancel
// command.
void DialogWidget::reject() {
    if (host_ != nullptr && !host_->ended) window_.Command(kIdCancel, kNotifyClicked);
}

void DialogWidget::closeEvent(QCloseEvent* event) {
    // An accepted event would let Qt close the widget before the window has answered.
    event->ignore();
    reject();
}

// True means the key is used up; false lets it go on to the control or to keyPressEvent.
bool DialogWidget::DialogKey(QKeyEvent* event, QObject* target) {
    if (host_ == nullptr || host_->ended) return false;
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        window_.Command(kIdCancel, kNotifyClicked);
        return true;
    }
    if (key == Qt::Key_F1) {
        // F1 presses the help button, as long as the user could press it.
        const std::optional<int> help = window_.HelpButtonId();
        if (!help || !host_->HasControl(*help) || !host_->IsEnabled(*help) ||
            !host_->IsVisible(*help)) {
            return false;
        }
        window_.Command(*help, kNotifyClicked);
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // A push button with the focus is pressed itself; anything else presses the
        // default button.
        if (auto* button = qobject_cast<QPushButton*>(target)) {
            // The click signal carries the button's own id to the window through its Notifier.
            if (button->isEnabled()) button->click();
            return true;
        }
        // A disabled default button swallows the key.
        const int id = host_->DefaultButtonId();
        // An id without a control is still sent, so a window can answer Return with no such button
        // in its template.
        if (!host_->HasControl(id) || host_->IsEnabled(id)) window_.Command(id, kNotifyClicked);
        return true;
    }
    return false;
}

bool DialogWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Combinations with Alt or Ctrl go to the control first.
        if (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) return false;
        if (DialogKey(key, watched)) return true;
    }
    return QDialog::eventFilter(watched, event);
}

void DialogWidget::keyPressEvent(QKeyEvent* event) {
    if (DialogKey(event, this)) return;
    const Key key = ToKey(event->key());
    // Tab stays with QDialog, which moves the focus.
    if (key != Key::Other && key != Key::Tab) {
        window_.OnKeyDown(key, (event->modifiers() & Qt::ShiftModifier) != 0);
        return;
    }
    QDialog::keyPressEvent(event);
}

QColor DialogWidget::Background() const {
    const ControlColors colors = window_.OnCtlColor(ControlKind::Dialog, 0);
    // An unhandled answer or a null brush falls back to the palette's window colour.
    if (colors.handled && !colors.brush.null) return ToQColor(colors.brush.color);
    return palette().color(QPalette::Window);
}

void DialogWidget::paintEvent(QPaintEvent* event) {
    (void)event;
    QPainter painter(this);
    const QColor background = Background();
    painter.fillRect(rect(), background);
    QtCanvas canvas(painter, font());
    canvas.SetBackground(background);
    window_.Paint(canvas);
}

void DialogWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) window_.OnLButtonDown(ToPoint(event->pos()));
    QDialog::mousePressEvent(event);
}

void DialogWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) window_.OnLButtonDblClk(ToPoint(event->pos()));
    QDialog::mouseDoubleClickEvent(event);
}

void DialogWidget::mouseMoveEvent(QMouseEvent* event) {
    // BuildDialog turns mouse tracking on, so moves arrive with no button held too.
    window_.OnMouseMove(ToPoint(event->pos()));
    QDialog::mouseMoveEvent(event);
}

}  // namespace platform::qt
