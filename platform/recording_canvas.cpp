/*
 * Turns each device primitive into one DrawCall appended to calls_, so the vector order is the
 * drawing order. Fields that a primitive does not use keep their defaults. Text is measured by
 * arithmetic alone, without a font system, and DeviceTextExtent shares TextWidth with outside
 * callers so that both agree.
 */
#include "platform/recording_canvas.h"

#include <algorithm>

namespace platform {

// Halving is integer division and comes before the multiplication: three characters at height 17
// are 3 × 8 = 24 wide, not 25. A negative height gives a negative width.
int RecordingCanvas::TextWidth(std::string_view utf8, int fontHeight) {
    int codePoints = 0;
    for (char c : utf8) {
        // Continuation bytes 10xxxxxx belong to the code point before them.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++codePoints;
    }
    // A picture may ask for absurd fonts; the width saturates instead of overflowing.
    const long long width = static_cast<long long>(codePoints) * (fontHeight / 2);
    constexpr long long kLimit = 1'000'000'000;
    return static_cast<int>(width > kLimit ? kLimit : (width < -kLimit ? -kLimit : width));
}

std::vector<TextRun> RecordingCanvas::TextRuns() const {
    std::vector<TextRun> runs;
    for (const DrawCall& call : calls_) {
        if (call.kind == DrawKind::Text) runs.push_back(call.text);
    }
    return runs;
}

void RecordingCanvas::DevicePolyline(std::span<const Point> points, const Pen& pen) {
    DrawCall& call = calls_.emplace_back();
    call.kind = DrawKind::Polyline;
    // The points are copied because the span only borrows the caller's storage.
    call.points.assign(points.begin(), points.end());
    call.pen = pen;
    // An open line encloses no area, so the record states a null brush.
    call.brush = NullBrush();
}

void RecordingCanvas::DevicePolygons(std::span<const std::vector<Point>> polygons, const Pen& pen,
                                     const Brush& brush, bool winding) {
    DrawCall& call = calls_.emplace_back();
    call.kind = DrawKind::Polygons;
    call.polygons.assign(polygons.begin(), polygons.end());
    call.pen = pen;
    call.brush = brush;
    call.winding = winding;
}

void RecordingCanvas::DeviceEllipse(const Rect& box, const Pen& pen, const Brush& brush) {
    DrawCall& call = calls_.emplace_back();
    call.kind = DrawKind::Ellipse;
    call.box = box;
    call.pen = pen;
    call.brush = brush;
}

void RecordingCanvas::DeviceText(Point origin, std::string_view utf8, const Font& font, Color color,
                                 BkMode mode, Color bkColor) {
    DrawCall& call = calls_.emplace_back();
    call.kind = DrawKind::Text;
    call.text = {origin, std::string(utf8), font, color, mode, bkColor};
}

Size RecordingCanvas::DeviceTextExtent(std::string_view utf8, const Font& font) {
    return {TextWidth(utf8, font.height), font.height};
}

int RecordingCanvas::DeviceAverageCharWidth(const Font& font) {
    // Heights of 0 and 1 halve to 0, so the result is raised to at least 1.
    return std::max(1, font.height / 2);
}

}  // namespace platform
