#pragma once
// What every window that opens over another one shares: where it goes on the
// screen, and the keyboard going back to where it was once it has ended.

#include <QMargins>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <optional>

namespace platform::qt {

// The rectangle moved (and, if it must, shrunk) so that it lies wholly in area.
QRect KeptInside(const QRect& frame, const QRect& area);

// The place of a window of size `size` over owner: at offset from the owner's
// client origin when the template gives a place, else centred on the owner;
// always on the owner's screen. Without an owner, centred on the primary screen.
QPoint PlaceOver(const QSize& size, const QWidget* owner, std::optional<QPoint> offset);

// Moves window to PlaceOver its owner now, and once it is shown and its frame
// is known, once more with the frame counted in.
void PlaceWhenShown(QWidget* window, const QWidget* owner, std::optional<QPoint> offset);

// The place for a window of size `size` beside owner: right of it if there is
// room, else left of it, else as far right as the screen allows.
QPoint PlaceBeside(const QSize& size, const QWidget* owner);

// The frame of a window that may shrink, made to lie wholly in area: the part
// of it the window system adds (margins round the client) counted in, the
// client shrunk where the whole does not fit, never below minimum, then moved
// inside (a frame too big even so keeps its top left corner on the area).
QRect FittedInside(const QRect& frame, const QMargins& margins, const QSize& minimum,
                   const QRect& area);

// A top-level window of a size of its own (the viewers): now bounded by its
// owner's screen as far as is known before it is shown, and once it is shown
// and its frame is known, shrunk and moved once more so that it opens wholly
// on the screen.
void FitOnScreenWhenShown(QWidget* window, const QWidget* owner);

// Remembers the window that has the keyboard and the control in it that has
// the focus; when it goes out of scope (the modal window on top has ended) that
// window is made active again and the control gets the focus back. The window
// system may hand the activation elsewhere while the modal window goes away,
// so it is asked once more from the event loop, for the control the window
// then gives the focus to.
class FocusReturn {
  public:
    explicit FocusReturn(QWidget* owner);
    ~FocusReturn();
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

  private:
    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;
};

}  // namespace platform::qt
