#pragma once
// A Canvas that paints with a QPainter: the backend half of the drawing code.
// The mapping, the objects and the text placement rules live in Canvas; this
// class only turns the device primitives into QPainter calls.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <optional>

#include "platform/canvas.h"

namespace platform::qt {

// The Qt font for a canvas font of a given cell height in pixels; a serif face
// is drawn in serifFamily when one is given (paper: see QtCanvas::ForPaper).
QFont ToQFont(const Font& font, int cellHeight, const QString& serifFamily = {});

class QtCanvas final : public Canvas {
  public:
    // defaultFont is what Font::height == 0 stands for (the window's own font).
    QtCanvas(QPainter& painter, const QFont& defaultFont);
    // Printouts are laid out for the widths of a Times face: on paper the serif
    // face is Nimbus Roman (fonts-urw-base35), whose widths are those, where the
    // screen's DejaVu Serif is a fifth wider and would run off the page.
    void ForPaper();
    // The painter's surface has just been filled with this colour (a window's
    // background): a prepared picture of that background may be put on it.
    void SetBackground(const QColor& colour) { background_ = colour; }

  protected:
    void DevicePolyline(std::span<const Point> points, const Pen& pen) override;
    void DevicePolygons(std::span<const std::vector<Point>> polygons, const Pen& pen,
                        const Brush& brush, bool winding) override;
    void DeviceEllipse(const Rect& box, const Pen& pen, const Brush& brush) override;
    void DeviceRectangle(Point from, Point to, const Pen& pen, const Brush& brush) override;
    void DeviceText(Point origin, std::string_view utf8, const Font& font, Color color, BkMode mode,
                    Color bkColor) override;
    Size DeviceTextExtent(std::string_view utf8, const Font& font) override;
    int DefaultFontHeight() const override;
    bool DeviceDrawPrepared(const PreparedPicture& picture, const Rect& device) override;

  private:
    void UsePen(const Pen& pen);
    void UseBrush(const Brush& brush);
    // The Qt font for a device font; the last one is kept, as text comes in runs.
    const QFont& QtFont(const Font& font);

    QPainter& painter_;
    QFont defaultFont_;
    QString serifFamily_;
    std::optional<Font> lastFont_;
    QFont lastQtFont_;
    std::optional<QColor> background_;
};

}  // namespace platform::qt
