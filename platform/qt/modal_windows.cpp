#include "platform/qt/modal_windows.h"

#include <QApplication>
#include <QEvent>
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
    // Runs twice for each FocusReturn, so it must do no harm when the window is already active,
    // hidden or gone.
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
    // Shrinking first keeps the upper bound of each clamp from falling below the lower one, which
    // std::clamp does not allow. In an area from 0 to 1023, a frame 300 wide can start at 724 at
    // most.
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
    // With window as the context, the call is dropped if the window is destroyed first. An owner
    // destroyed meanwhile reads as null, and the window is then centred on the primary screen.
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
        // If neither side has room, r stays the right-hand place and KeptInside pushes it back,
        // possibly over the owner.
        if (left.left() >= area.left()) r = left;
    }
    return KeptInside(r, area).topLeft();
}

QRect FittedInside(const QRect& frame, const QMargins& margins, const QSize& minimum,
                   const QRect& area) {
    const QSize extra(margins.left() + margins.right(), margins.top() + margins.bottom());
    const QSize client = (frame.size() - extra).boundedTo(area.size() - extra).expandedTo(minimum);
    QRect r(frame.topLeft(), client + extra);
    // Too big even at its minimum: its top left corner, with the title, shows.
    r.moveLeft(std::max(area.left(), std::min(r.left(), area.right() - r.width() + 1)));
    r.moveTop(std::max(area.top(), std::min(r.top(), area.bottom() - r.height() + 1)));
    return r;
}

namespace {

QMargins FrameMargins(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

void Fit(QWidget* window, const QWidget* owner) {
    QMargins margins = FrameMargins(window);
    // Until the window system has framed the window, the owner's frame is the
    // best guess of what it will add.
    if (margins.isNull() && owner != nullptr) margins = FrameMargins(owner->window());
    const QRect client = window->geometry();
    const QRect frame = client.marginsAdded(margins);
    const QRect fitted = FittedInside(frame, margins, window->minimumSize(), ScreenArea(owner));
    const QSize size = fitted.size().shrunkBy(margins);
    if (size != window->size()) window->resize(size);
    if (fitted.topLeft() != frame.topLeft()) window->move(fitted.topLeft());
}

// Fits the window once more when the window system has put its frame round it,
// which it may do a while after the window is shown.
class FrameWatch final : public QObject {
  public:
    FrameWatch(QWidget* window, const QWidget* owner) : QObject(window), owner_(owner) {
        window->installEventFilter(this);
        QTimer::singleShot(2000, this, [this] { deleteLater(); });
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWidget*>(watched);
        if (window != nullptr &&
            (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
            !FrameMargins(window).isNull()) {
            window->removeEventFilter(this);
            deleteLater();
            Fit(window, owner_);
        }
        return false;
    }

  private:
    QPointer<const QWidget> owner_;
};

}  // namespace

void FitOnScreenWhenShown(QWidget* window, const QWidget* owner) {
    Fit(window, owner);
    if (FrameMargins(window).isNull()) new FrameWatch(window, owner);
    QTimer::singleShot(0, window,
                       [window, owner = QPointer<const QWidget>(owner)] { Fit(window, owner); });
}

FocusReturn::FocusReturn(QWidget* owner) {
    QWidget* focus = QApplication::focusWidget();
    QWidget* window = focus != nullptr ? focus->window() : QApplication::activeWindow();
    if (window == nullptr && owner != nullptr) window = owner->window();
    // Both pointers stay null, and the destructor then does nothing.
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
