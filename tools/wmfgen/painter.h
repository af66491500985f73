#pragma once
// Drawing on top of the metafile writer for the picture definitions: shapes in
// floating-point coordinates, a current fill and outline that create, select
// and delete their objects as they change (so no picture holds more than a
// few objects at once), and the geometry the flags keep needing: stars,
// regular polygons, bands clipped to a rectangle.

#include <numbers>
#include <optional>
#include <vector>

#include "tools/wmfgen/wmf_writer.h"

namespace wmfgen {

struct P {
    double x = 0;
    double y = 0;
};
inline P operator+(P a, P b) {
    return {a.x + b.x, a.y + b.y};
}
inline P operator-(P a, P b) {
    return {a.x - b.x, a.y - b.y};
}
inline P operator*(P a, double k) {
    return {a.x * k, a.y * k};
}

using Path = std::vector<P>;

constexpr double kPi = std::numbers::pi;
inline double Rad(double degrees) {
    return degrees * kPi / 180.0;
}

// Colours used in more than one picture.
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};

class Painter {
  public:
    explicit Painter(Metafile& file) : file_(file) {}

    // Current fill and outline; nothing is written while they stay the same.
    void Fill(Rgb color);
    void NoFill();
    void Outline(Rgb color, double width = 0);
    void NoOutline();
    // Fill with an outline of the same colour, the usual state for the areas
    // of a flag. (Some players drop a filled ellipse that has no pen at all.)
    void Solid(Rgb color) {
        Outline(color);
        Fill(color);
    }

    void Rect(double left, double top, double right, double bottom);
    void RoundRect(double left, double top, double right, double bottom, double corner);
    void Ellipse(P centre, double rx, double ry);
    void Circle(P centre, double r) { Ellipse(centre, r, r); }
    void Polygon(const Path& points);
    void PolyPolygon(const std::vector<Path>& polygons);
    void Polyline(const Path& points);
    void Line(P from, P to);
    // Arcs, pies and chords of the ellipse around centre, counter-clockwise on
    // the page from angle `from` to angle `to` (degrees, 0 = right, 90 = up).
    void Arc(P centre, double rx, double ry, double from, double to);
    void Pie(P centre, double rx, double ry, double from, double to);
    void Chord(P centre, double rx, double ry, double from, double to);
    void Text(P at, const FontSpec& font, Rgb color, TextAlign align, std::string_view text);

    Metafile& file() { return file_; }

  private:
    void SelectPen(PenStyle style, double width, Rgb color);
    void SelectBrush(BrushStyle style, Rgb color);
    Point16 Round(P p) const;
    std::vector<Point16> Round(const Path& path) const;

    Metafile& file_;
    struct PenState {
        PenStyle style;
        int width;
        Rgb color;
        int slot;
    };
    struct BrushState {
        BrushStyle style;
        Rgb color;
        int slot;
    };
    std::optional<PenState> pen_;
    std::optional<BrushState> brush_;
    std::optional<int> font_;
};

// --- geometry --------------------------------------------------------------

// A star with `points` tips of radius `outer` and notches of radius `inner`,
// the first tip pointing in direction `angle` (degrees, 90 = up on the page).
Path Star(P centre, int points, double outer, double inner, double angle = 90);
// The usual five-pointed star, notches at the radius that makes its edges straight.
Path Star5(P centre, double outer, double angle = 90);
Path RegularPolygon(P centre, int corners, double radius, double angle = 90);
// Points along an ellipse from angle `from` to `to` (degrees, counter-clockwise on the page).
Path ArcPoints(P centre, double rx, double ry, double from, double to, int steps);
// The band of the given width along the line through a and b, long enough to
// cross anything within `reach` of a.
Path Band(P a, P b, double width, double reach);
// The part of a polygon inside an axis-parallel rectangle.
Path ClipToRect(const Path& polygon, double left, double top, double right, double bottom);
// The part of a polygon on the left of the directed line from a to b (page coordinates).
Path ClipToHalfPlane(const Path& polygon, P a, P b);
Path Transform(const Path& path, P offset, double scale, double angleDegrees = 0);

}  // namespace wmfgen
