/*
 * Joins the Qt widgets of the main window to the platform's Window and FrameWindow. ClientWidget
 * hands painting, keys and the mouse to its window, converted to platform types. FrameWidget
 * builds the menu bar from the menu resource, and a chosen item arrives as window.Command. F1 in
 * an open menu is caught by eventFilter, which FillMenu installs on the menus it fills. Both
 * widgets hold their window by reference, so it has to outlive their use of it.
 */
#include "platform/qt/frame_widget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/conversions.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_host.h"

namespace platform::qt {

ClientWidget::ClientWidget(Window& window, QWidget* parent) : QWidget(parent), window_(window) {
    // Without a focus policy a plain widget gets no focus from a click or Tab, and so no keys.
    setFocusPolicy(Qt::StrongFocus);
    // Lets OnMouseMove hear of moves made with no button held.
    setMouseTracking(true);
}

void ClientWidget::paintEvent(QPaintEvent* event) {
    (void)event;
    QPainter painter(this);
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
    // Only Shift is passed along, so Ctrl+A arrives like A. As the base class is not called, the
    // event stays accepted and an unwanted key does not go on to the frame.
    window_.OnKeyDown(ToKey(event->key()), (event->modifiers() & Qt::ShiftModifier) != 0);
}

void ClientWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) window_.OnLButtonDown(ToPoint(event->pos()));
}

void ClientWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends the second press of a double click here instead of to mousePressEvent, so the
    // window gets one OnLButtonDown and then one OnLButtonDblClk.
    if (event->button() == Qt::LeftButton) window_.OnLButtonDblClk(ToPoint(event->pos()));
}

void ClientWidget::mouseMoveEvent(QMouseEvent* event) {
    window_.OnMouseMove(ToPoint(event->pos()));
}

namespace {

void FillMenu(QMenu* menu, std::span<const resources::MenuItem> items, FrameWindow& window,
              QObject* filter) {
    // Submenus pass through here too by recursion, so F1 is also caught in a nested menu.
    menu->installEventFilter(filter);
    for (const resources::MenuItem& item : items) {
        if (item.IsSeparator()) {
            menu->addSeparator();
        } else if (!item.popup.empty()) {
            FillMenu(menu->addMenu(FromUtf8(item.text)), item.popup, window, filter);
        } else {
            // Copied, because the action fires long after the loop's item is gone.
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
            // The opposite of the true that F1 reports, so opening a top-level menu starts from
            // the ordinary state.
            QObject::connect(menu, &QMenu::aboutToShow, this,
                             [this] { window_.OnMenuIdle(false); });
        } else {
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
        // Fetched before the popups close, since a closed menu has no highlighted item.
        QAction* action = menu->activeAction();
        // With no item, a submenu or a disabled item, F1 is still consumed but triggers nothing.
        if (action != nullptr && action->menu() == nullptr && action->isEnabled()) {
            // Closing a submenu makes its parent the active popup, so the loop asks again until
            // none is left.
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
    // Comes last, as the call may end the window this widget belongs to; the ignored event keeps
    // Qt from hiding the frame by itself.
    window_.Close();
}

}  // namespace platform::qt
