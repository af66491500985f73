#pragma once
// A drawing surface with the semantics the program's painting code was written
// for: a current pen, brush and font; logical coordinates mapped to device
// pixels by a mapping mode (MM_TEXT or MM_ISOTROPIC with window and viewport
// extents and origins); text placed by the bottom of its character cell; tabbed
// text with a tab origin; a stack of saved states.
//
// Canvas keeps all of that state and does every coordinate transformation
// itself; a backend only implements the Device* primitives in device pixels.
// So Qt painting, the recording canvas of the tests and the metafile player all
// share one mapping rule.

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/geometry.h"

namespace platform {

enum class MapMode { Text, Isotropic };
enum class BkMode { Transparent, Opaque };

enum class PenStyle { Solid, Dash, Dot, Null };
struct Pen {
    PenStyle style = PenStyle::Solid;
    int width = 0;  // logical units; 0 is one device pixel
    Color color = kBlack;
    friend bool operator==(const Pen&, const Pen&) = default;
};
inline Pen BlackPen() {
    return {};
}
inline Pen WhitePen() {
    return {PenStyle::Solid, 0, kWhite};
}
inline Pen NullPen() {
    return {PenStyle::Null, 0, kBlack};
}

struct Brush {
    bool null = false;
    Color color = kWhite;
    friend bool operator==(const Brush&, const Brush&) = default;
};
inline Brush SolidBrush(Color c) {
    return {false, c};
}
inline Brush NullBrush() {
    return {true, kWhite};
}

struct Font {
    std::string face = "Sans Serif";
    int height = 0;    // logical units; 0 is the default height of the surface
    int weight = 400;  // 400 normal, 700 bold
    bool italic = false;
    bool underline = false;
    int escapement = 0;            // tenths of a degree, counter-clockwise
    bool characterHeight = false;  // height is the characters' (em) height, not the cell's
    friend bool operator==(const Font&, const Font&) = default;
};

// Horizontal alignment of text output relative to the reference point.
enum class TextAlign { Left, Center, Right };

// A picture that a backend has drawn ahead, off the windows' thread, for a
// window's coming Paint (Services::PreparePicture); only a canvas of the
// backend that made it can put it on its surface.
class PreparedPicture {
  public:
    virtual ~PreparedPicture() = default;
};

class Canvas {
  public:
    virtual ~Canvas() = default;

    // --- mapping -----------------------------------------------------------
    void SetMapMode(MapMode mode);
    MapMode GetMapMode() const { return state_.mapMode; }
    void SetWindowOrg(int x, int y);
    void SetWindowExt(int cx, int cy);
    void SetViewportOrg(int x, int y);
    void SetViewportExt(int cx, int cy);
    Point ToDevice(Point logical) const;
    int ToDeviceX(int dx) const;  // a length along x
    int ToDeviceY(int dy) const;  // a length along y (signed)

    // --- objects and modes -------------------------------------------------
    void SelectPen(const Pen& pen) { state_.pen = pen; }
    void SelectBrush(const Brush& brush) { state_.brush = brush; }
    void SelectFont(const Font& font) { state_.font = font; }
    const Pen& CurrentPen() const { return state_.pen; }
    const Brush& CurrentBrush() const { return state_.brush; }
    const Font& CurrentFont() const { return state_.font; }
    void SetBkMode(BkMode mode) { state_.bkMode = mode; }
    void SetBkColor(Color c) { state_.bkColor = c; }
    void SetTextColor(Color c) { state_.textColor = c; }
    void SetTextAlign(TextAlign align) { state_.textAlign = align; }
    void SetPolyFillWinding(bool winding) { state_.winding = winding; }

    // Save pushes the whole state (objects, modes, mapping); Restore pops it.
    void Save();
    void Restore();

    // --- drawing (logical coordinates) --------------------------------------
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Polyline(std::span<const Point> points);
    void Polygon(std::span<const Point> points);
    void PolyPolygon(std::span<const std::vector<Point>> polygons);
    // The rectangle covers the pixels from its left and top edges up to, not
    // including, its right and bottom edges: the outline runs on the outermost
    // of them, on every backend.
    void Rectangle(int left, int top, int right, int bottom);
    void RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
    void Ellipse(int left, int top, int right, int bottom);
    // Arc, Pie and Chord run counter-clockwise (as seen on the logical plane)
    // from the ray towards (xStart, yStart) to the ray towards (xEnd, yEnd) on
    // the ellipse inscribed in the bounding box.
    void Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
    void Pie(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
    void Chord(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
               int yEnd);
    void FillRect(const Rect& r, const Brush& brush);

    // Text: (x, y) is the bottom of the character cell at the text's start
    // (or centre or end, by the text alignment).
    void TextOut(int x, int y, std::string_view utf8);
    // Tabs jump to the next stop; stops are in logical units from tabOrigin.
    // An empty list of stops means a stop every eight average characters.
    void TabbedTextOut(int x, int y, std::string_view utf8, std::span<const int> tabStops,
                       int tabOrigin);
    // Width and height of a text in logical units with the current font.
    Size TextExtent(std::string_view utf8);
    Size TabbedTextExtent(std::string_view utf8, std::span<const int> tabStops);
    // The average character width of the current font, logical units.
    int AverageCharWidth();
    // Puts a prepared picture on the area it was prepared for; false when this
    // canvas cannot (another backend, another size or background), and then
    // the caller draws the picture itself.
    bool DrawPrepared(const PreparedPicture& picture, const Rect& area);

  protected:
    // Device-level primitives, in device pixels. Polygons are closed by the
    // backend. Null pens and null brushes have been sorted out already: a call
    // with pen.style == Null draws no outline, with brush.null no fill.
    virtual void DevicePolyline(std::span<const Point> points, const Pen& pen) = 0;
    virtual void DevicePolygons(std::span<const std::vector<Point>> polygons, const Pen& pen,
                                const Brush& brush, bool winding) = 0;
    virtual void DeviceEllipse(const Rect& box, const Pen& pen, const Brush& brush) = 0;
    // A rectangle by two opposite corners, right and bottom edges excluded; by
    // default the polygon of its four corners (which is how it is recorded).
    virtual void DeviceRectangle(Point from, Point to, const Pen& pen, const Brush& brush);
    // Text whose cell's bottom-left corner lies at origin, in a device-sized
    // font (font.height in pixels, positive).
    virtual void DeviceText(Point origin, std::string_view utf8, const Font& font, Color color,
                            BkMode mode, Color bkColor) = 0;
    // Width and height in pixels of a text in a device-sized font.
    virtual Size DeviceTextExtent(std::string_view utf8, const Font& font) = 0;
    // Height in pixels of the surface's default font (Font::height == 0).
    virtual int DefaultFontHeight() const = 0;
    // Average character width in pixels of a device-sized font (the default
    // tab stops are eight of these); by default the width of an "x".
    virtual int DeviceAverageCharWidth(const Font& font);
    // A prepared picture on the device rectangle; by default none can be drawn.
    virtual bool DeviceDrawPrepared(const PreparedPicture& picture, const Rect& device);

  private:
    struct State {
        Pen pen;
        Brush brush;
        Font font;
        BkMode bkMode = BkMode::Opaque;
        Color bkColor = kWhite;
        Color textColor = kBlack;
        TextAlign textAlign = TextAlign::Left;
        bool winding = false;
        MapMode mapMode = MapMode::Text;
        Point windowOrg;
        Size windowExt{1, 1};
        Point viewportOrg;
        Size viewportExt{1, 1};
        Point position;  // current position for LineTo, logical
    };
    // The current scale from logical to device units along x and y, signed.
    double ScaleX() const;
    double ScaleY() const;
    Point ToDeviceExact(double x, double y) const;
    Pen DevicePen() const;
    Font DeviceFont() const;
    // Appends the device points of the arc from the start ray to the end ray.
    void ArcPoints(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
                   int yEnd, std::vector<Point>& out) const;
    void DrawPolygons(std::span<const std::vector<Point>> devicePolygons);
    // Device x positions of the runs of a tabbed text starting at device x 0;
    // returns the total width in pixels.
    int LayoutTabs(std::string_view utf8, std::span<const int> tabStops, int originOffset,
                   const Font& deviceFont, std::vector<std::pair<std::string_view, int>>* runs);

    State state_;
    std::vector<State> saved_;
};

}  // namespace platform
