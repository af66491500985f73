#pragma once
// A canvas that draws nothing and remembers every device primitive it is
// given, for the headless backend and for tests that check what a painting
// produced. Its metrics are fixed so that layouts come out the same anywhere:
// the default font is 16 pixels high and every character is half as wide as
// its font is high (8 pixels at the default height).
//
// The most important members are Calls(), the primitives in drawing order, and
// TextRuns(), the texts among them.

#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"

namespace platform {

struct TextRun {
    Point origin;  // bottom-left corner of the text's cell, device pixels
    std::string text;
    Font font;  // device-sized: height in pixels
    Color color = kBlack;
    BkMode bkMode = BkMode::Opaque;
    Color bkColor = kWhite;
};

enum class DrawKind { Polyline, Polygons, Ellipse, Text };

struct DrawCall {
    DrawKind kind = DrawKind::Polyline;
    std::vector<Point> points;                 // Polyline
    std::vector<std::vector<Point>> polygons;  // Polygons
    Rect box;                                  // Ellipse
    Pen pen;               // Polyline, Polygons, Ellipse (width in device pixels)
    Brush brush;           // Polygons, Ellipse
    bool winding = false;  // Polygons
    TextRun text;          // Text
};

class RecordingCanvas : public Canvas {
  public:
    static constexpr int kDefaultFontHeight = 16;
    static constexpr int kAverageCharWidth = 8;

    const std::vector<DrawCall>& Calls() const { return calls_; }
    std::vector<TextRun> TextRuns() const;
    void Clear() { calls_.clear(); }

    // The width the recording canvas gives a text: code points × height / 2.
    static int TextWidth(std::string_view utf8, int fontHeight);

  protected:
    void DevicePolyline(std::span<const Point> points, const Pen& pen) override;
    void DevicePolygons(std::span<const std::vector<Point>> polygons, const Pen& pen,
                        const Brush& brush, bool winding) override;
    void DeviceEllipse(const Rect& box, const Pen& pen, const Brush& brush) override;
    void DeviceText(Point origin, std::string_view utf8, const Font& font, Color color, BkMode mode,
                    Color bkColor) override;
    Size DeviceTextExtent(std::string_view utf8, const Font& font) override;
    int DefaultFontHeight() const override { return kDefaultFontHeight; }
    int DeviceAverageCharWidth(const Font& font) override;

  private:
    std::vector<DrawCall> calls_;
};

}  // namespace platform
