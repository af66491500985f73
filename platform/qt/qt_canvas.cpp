#include "platform/qt/qt_canvas.h"

#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygon>
#include <cmath>

#include "platform/qt/conversions.h"
#include "platform/qt/fonts.h"
#include "platform/qt/prepared_picture.h"

namespace platform::qt {

QFont ToQFont(const Font& font, int cellHeight, const QString& serifFamily) {
    const FaceKind kind = KindOfFace(font.face);
    QFont q = FontOf(kind);
    if (kind == FaceKind::Serif && !serifFamily.isEmpty()) q.setFamily(serifFamily);
    q.setWeight(font.weight >= 600 ? QFont::Bold : QFont::Normal);
    q.setItalic(font.italic);
    q.setUnderline(font.underline);
    // Heights are whole character cells; a Qt pixel size is the em height, which
    // is smaller. Scale once by the measured ratio.
    int height = std::max(1, cellHeight);
    q.setPixelSize(height);
    // Here the height already is the em height, so no scaling is wanted.
    if (font.characterHeight) return q;
    int measured = QFontMetrics(q).height();
    if (measured > 0 && measured != height) {
        // For a cell of 20 that measures 25, the size becomes 20 * 20 / 25 = 16. The lower bound
        // of 1 is there because Qt takes only pixel sizes above zero.
        q.setPixelSize(
            std::max(1, static_cast<int>(std::lround(1.0 * height * height / measured))));
    }
    return q;
}

QtCanvas::QtCanvas(QPainter& painter, const QFont& defaultFont)
    : painter_(painter), defaultFont_(defaultFont) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

void QtCanvas::ForPaper() {
    serifFamily_ = QStringLiteral("Nimbus Roman");
    // The cached font may have been built with the former serif family, and the comparison in
    // QtFont looks only at the Font, so it would not notice the change.
    lastFont_.reset();
}

void QtCanvas::UsePen(const Pen& pen) {
    if (pen.style == PenStyle::Null) {
        painter_.setPen(Qt::NoPen);
        return;
    }
    QPen q(ToQColor(pen.color));
    q.setWidth(pen.width);  // 0 is Qt's cosmetic one-pixel pen as well
    switch (pen.style) {
        case PenStyle::Dash:
            q.setStyle(Qt::DashLine);
            break;
        case PenStyle::Dot:
            q.setStyle(Qt::DotLine);
            break;
        default:
            q.setStyle(Qt::SolidLine);
            break;
    }
    // Qt's defaults are bevelled joins and square caps; these give sharp corners and lines that
    // stop at their end points.
    q.setJoinStyle(Qt::MiterJoin);
    q.setCapStyle(Qt::FlatCap);
    painter_.setPen(q);
}

void QtCanvas::UseBrush(const Brush& brush) {
    if (brush.null) {
        painter_.setBrush(Qt::NoBrush);
    } else {
        painter_.setBrush(ToQColor(brush.color));
    }
}

void QtCanvas::DevicePolyline(std::span<const Point> points, const Pen& pen) {
    if (points.size() < 2 || pen.style == PenStyle::Null) return;
    QPolygon poly;
    for (const Point& p : points) poly << QPoint(p.x, p.y);
    UsePen(pen);
    painter_.drawPolyline(poly);
}

void QtCanvas::DevicePolygons(std::span<const std::vector<Point>> polygons, const Pen& pen,
                              const Brush& brush, bool winding) {
    // The polygons share one path so that the fill rule works across them: with odd-even filling,
    // a square inside another leaves a hole; with winding, only if the two run in opposite
    // directions.
    QPainterPath path;
    path.setFillRule(winding ? Qt::WindingFill : Qt::OddEvenFill);
    for (const auto& polygon : polygons) {
        if (polygon.empty()) continue;
        QPolygonF poly;
        for (const Point& p : polygon) poly << QPointF(p.x, p.y);
        path.addPolygon(poly);
        path.closeSubpath();
    }
    UsePen(pen);
    UseBrush(brush);
    painter_.drawPath(path);
}

void QtCanvas::DeviceEllipse(const Rect& box, const Pen& pen, const Brush& brush) {
    UsePen(pen);
    UseBrush(brush);
    // The box's right and bottom edges are exclusive.
    painter_.drawEllipse(
        QRect(box.left, box.top, std::max(0, box.Width() - 1), std::max(0, box.Height() - 1)));
}

// Qt would draw the outline of the corners' polygon one pixel further right
// and down; the rectangle keeps its right and bottom edges out, as the ellipse
// does.
void QtCanvas::DeviceRectangle(Point from, Point to, const Pen& pen, const Brush& brush) {
    // The two corners may come in any order.
    const int left = std::min(from.x, to.x), right = std::max(from.x, to.x);
    const int top = std::min(from.y, to.y), bottom = std::max(from.y, to.y);
    // A rectangle without width or height draws nothing, not even its outline.
    if (right - left < 1 || bottom - top < 1) return;
    UsePen(pen);
    UseBrush(brush);
    const QRect box(left, top, right - left, bottom - top);
    if (pen.style == PenStyle::Null) {
        // Without an outline the fill alone stops short of the edges as well.
        painter_.fillRect(box.adjusted(0, 0, -1, -1), painter_.brush());
        return;
    }
    painter_.drawRect(box.adjusted(0, 0, -1, -1));
}

// Converting a font means measuring it, so runs of text in one font reuse the result. The
// reference is to the cached font, which the next call with a different font overwrites.
const QFont& QtCanvas::QtFont(const Font& font) {
    if (!lastFont_ || !(*lastFont_ == font)) {
        lastQtFont_ = ToQFont(font, font.height, serifFamily_);
        lastFont_ = font;
    }
    return lastQtFont_;
}

void QtCanvas::DeviceText(Point origin, std::string_view utf8, const Font& font, Color color,
                          BkMode mode, Color bkColor) {
    const QFont& q = QtFont(font);
    QFontMetrics metrics(q);
    QString text = FromUtf8(utf8);
    painter_.save();
    // Moved first and turned afterwards, so the text turns about its origin. Escapement counts
    // tenths of a degree counter-clockwise while Qt turns clockwise: 900 becomes a turn of -90,
    // and the text runs upwards.
    painter_.translate(origin.x, origin.y);
    if (font.escapement != 0) painter_.rotate(-font.escapement / 10.0);
    if (mode == BkMode::Opaque) {
        painter_.fillRect(
            QRect(0, -metrics.height(), metrics.horizontalAdvance(text), metrics.height()),
            ToQColor(bkColor));
    }
    painter_.setFont(q);
    painter_.setPen(ToQColor(color));
    // The origin is the bottom left corner of the character cell. With a height of 16 and a
    // descent of 4, the baseline lies 4 above it and the opaque background reaches from 16 above
    // down to it.
    painter_.drawText(QPoint(0, -metrics.descent()), text);
    painter_.restore();
}

Size QtCanvas::DeviceTextExtent(std::string_view utf8, const Font& font) {
    // The same font and metrics as in DeviceText, so the extent matches the background painted
    // there; escapement is not counted in.
    QFontMetrics metrics(QtFont(font));
    return {metrics.horizontalAdvance(FromUtf8(utf8)), metrics.height()};
}

int QtCanvas::DefaultFontHeight() const {
    return QFontMetrics(defaultFont_).height();
}

// Only where the copy is exactly what drawing here would give: the same
// background, the same kind of pixels, no scaling on the way.
bool QtCanvas::DeviceDrawPrepared(const PreparedPicture& picture, const Rect& device) {
    const auto* prepared = dynamic_cast<const QtPreparedPicture*>(&picture);
    if (prepared == nullptr || !background_ || *background_ != prepared->Background()) return false;
    const QPaintEngine* engine = painter_.paintEngine();
    const QPaintDevice* target = engine != nullptr ? engine->paintDevice() : nullptr;
    if (target == nullptr || target->devType() != QInternal::Image) return false;
    const QTransform& transform = painter_.deviceTransform();
    if (transform.type() > QTransform::TxTranslate ||
        transform.dx() != std::floor(transform.dx()) ||
        transform.dy() != std::floor(transform.dy())) {
        return false;
    }
    // Opaque pixels are the same in both formats of 32 bits (the window
    // system's surfaces use the one with alpha, Qt's offscreen ones the other).
    const auto opaque32 = [](QImage::Format format) {
        return format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32;
    };
    const QImage& image = prepared->Image();
    if (image.isNull() || image.size() != QSize(device.Width(), device.Height()) ||
        !opaque32(static_cast<const QImage*>(target)->format())) {
        return false;
    }
    painter_.drawImage(QPoint(device.left, device.top), image);
    return true;
}

}  // namespace platform::qt
