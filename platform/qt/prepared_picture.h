#pragma once
// A picture drawn on a thread of its own, through a QtCanvas on an image of
// the surfaces' format, filled first with the surface's background: what the
// window's Paint would draw there itself, put on screen with one copy. The
// logo's picture takes longer to draw (its fonts are loaded on first use)
// than the window system takes to map the window it is shown in.

#include <QColor>
#include <QFont>
#include <QImage>
#include <functional>
#include <future>
#include <optional>

#include "platform/canvas.h"

namespace platform::qt {

class QtPreparedPicture final : public PreparedPicture {
  public:
    // Starts drawing at once; font is the surface's own (Font::height == 0).
    QtPreparedPicture(QSize size, QColor background, const QFont& font,
                      std::function<void(Canvas&)> draw);
    // Waits for the drawing, if it is still going on.
    ~QtPreparedPicture() override;

    QColor Background() const { return background_; }
    // The drawn image, waiting for it if need be; null if the drawing failed.
    const QImage& Image() const;

  private:
    QColor background_;
    mutable std::future<QImage> drawing_;
    mutable std::optional<QImage> image_;
};

}  // namespace platform::qt
