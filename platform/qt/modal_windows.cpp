#include "platform/qt/modal_windows.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace platform::qt {
namespace {

QRect ScreenArea(const QWidget* owner) {
    const QScreen* screen = owner != nullptr ? owner->screen() : nullptr;
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void Restore(QWidget* window, QWidget* focus) {
    if (window == nullptr || !window->isVisible()) return;
    // A modal window opened since then keeps the keyboard.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal != window) return;
    if (!window->isActiveWindow()) window->activateWindow();
    if (focus != nullptr && focus->isVisible() && focus->isEnabled()) {
        focus->setFocus(Qt::ActiveWindowFocusReason);
    }
}

}  // namespace

QRect KeptInside(const QRect& frame, const QRect& area) {
    QRect r(frame.topLeft(), frame.size().boundedTo(area.size()));
    r.moveLeft(std::clamp(r.left(), area.left(), area.right() - r.width() + 1));
    r.moveTop(std::clamp(r.top(), area.top(), area.bottom() - r.height() + 1));
    return r;
}

QPoint PlaceOver(const QSize& size, const QWidget* owner, std::optional<QPoint> offset) {
    const QRect area = ScreenArea(owner);
    QRect r(QPoint(0, 0), size);
    if (owner == nullptr || !owner->isVisible()) {
        r.moveCenter(area.center());
    } else if (offset) {
        r.moveTopLeft(owner->mapToGlobal(QPoint(0, 0)) + *offset);
    } else {
        r.moveCenter(owner->frameGeometry().center());
    }
    return KeptInside(r, area).topLeft();
}

void PlaceWhenShown(QWidget* window, const QWidget* owner, std::optional<QPoint> offset) {
    window->move(PlaceOver(window->size(), owner, offset));
    QTimer::singleShot(0, window, [window, owner = QPointer<const QWidget>(owner), offset] {
        const QPoint place = PlaceOver(window->frameGeometry().size(), owner, offset);
        if (place != window->frameGeometry().topLeft()) window->move(place);
    });
}

QPoint PlaceBeside(const QSize& size, const QWidget* owner) {
    const QRect area = ScreenArea(owner);
    if (owner == nullptr || !owner->isVisible()) {
        QRect r(QPoint(0, 0), size);
        r.moveCenter(area.center());
        return KeptInside(r, area).topLeft();
    }
    const QRect o = owner->frameGeometry();
    constexpr int kGap = 8;
    QRect r(QPoint(o.right() + 1 + kGap, o.top()), size);
    if (r.right() > area.right()) {
        const QRect left(QPoint(o.left() - kGap - size.width(), o.top()), size);
        if (left.left() >= area.left()) r = left;
    }
    return KeptInside(r, area).topLeft();
}

FocusReturn::FocusReturn(QWidget* owner) {
    QWidget* focus = QApplication::focusWidget();
    QWidget* window = focus != nullptr ? focus->window() : QApplication::activeWindow();
    if (window == nullptr && owner != nullptr) window = owner->window();
    if (window == nullptr) return;
    // The control that had the focus, or the one its window would give it to.
    if (focus == nullptr || focus->window() != window) focus = window->focusWidget();
    window_ = window;
    focus_ = focus;
}

FocusReturn::~FocusReturn() {
    Restore(window_, focus_);
    // Asked again, the window's control is the one it has now: the program may
    // have moved the focus once the modal window had ended (to a field the
    // message asked for).
    QTimer::singleShot(0, [window = window_] {
        if (window) Restore(window, window->focusWidget());
    });
}

}  // namespace platform::qt
