/*
 * Turns shapes given in fractional page units into metafile records with whole coordinates, and
 * builds the point lists that such shapes need. The drawing methods share the pen, brush and font
 * last selected: a pen or brush is replaced only when it changes, and it applies to every shape
 * drawn until then. The geometry functions keep no state and return unrounded paths, which can be
 * cut or transformed before Polygon or Polyline rounds them. Angles are in degrees and run
 * counter-clockwise as seen on the page, although y grows downwards.
 */
#include "tools/wmfgen/painter.h"

#include <cmath>

namespace wmfgen {

namespace {
// Halves go away from zero: 2.5 becomes 3 and −2.5 becomes −3.
int RoundInt(double v) {
    return static_cast<int>(std::lround(v));
}
}  // namespace

Point16 Painter::Round(P p) const {
    return {RoundInt(p.x), RoundInt(p.y)};
}

// Only neighbours are compared, so a last point equal to the first one stays. The result can be
// shorter than the path, which is why callers count points afterwards.
std::vector<Point16> Painter::Round(const Path& path) const {
    std::vector<Point16> out;
    out.reserve(path.size());
    for (const auto& p : path) {
        auto q = Round(p);
        // Rounding can put neighbours on one point; a repeated point draws nothing.
        if (!out.empty() && out.back().x == q.x && out.back().y == q.y) continue;
        out.push_back(q);
    }
    return out;
}

// A new object is selected before the old one is deleted, so that no
// selected object is ever deleted.
void Painter::SelectPen(PenStyle style, double width, Rgb color) {
    // Rounded before the comparison, so widths of 1 and 1.2 count as the same pen and add no
    // record.
    int w = RoundInt(width);
    if (pen_ && pen_->style == style && pen_->width == w && pen_->color == color) return;
    int slot = file_.CreatePenIndirect(style, w, color);
    file_.SelectObject(slot);
    if (pen_) file_.DeleteObject(pen_->slot);
    pen_ = PenState{style, w, color, slot};
}

void Painter::SelectBrush(BrushStyle style, Rgb color) {
    if (brush_ && brush_->style == style && brush_->color == color) return;
    int slot = file_.CreateBrushIndirect(style, color);
    file_.SelectObject(slot);
    if (brush_) file_.DeleteObject(brush_->slot);
    brush_ = BrushState{style, color, slot};
}

void Painter::Fill(Rgb color) {
    SelectBrush(BrushStyle::Solid, color);
}
void Painter::NoFill() {
    // A null brush paints nothing, but its colour is still compared; a fixed one lets a second
    // call find the brush already selected.
    SelectBrush(BrushStyle::Null, kBlack);
}
void Painter::Outline(Rgb color, double width) {
    SelectPen(PenStyle::Solid, width, color);
}
void Painter::NoOutline() {
    SelectPen(PenStyle::Null, 0, kBlack);
}

void Painter::Rect(double left, double top, double right, double bottom) {
    file_.Rectangle(RoundInt(left), RoundInt(top), RoundInt(right), RoundInt(bottom));
}

void Painter::RoundRect(double left, double top, double right, double bottom, double corner) {
    file_.RoundRect(RoundInt(left), RoundInt(top), RoundInt(right), RoundInt(bottom),
                    RoundInt(corner), RoundInt(corner));
}

void Painter::Ellipse(P c, double rx, double ry) {
    // The edges are rounded, not the radius, so the size can vary with the place: radius 2.3 gives
    // 8 to 12 around 10, but 8 to 13 around 10.3.
    file_.Ellipse(RoundInt(c.x - rx), RoundInt(c.y - ry), RoundInt(c.x + rx), RoundInt(c.y + ry));
}

void Painter::Polygon(const Path& points) {
    auto pts = Round(points);
    // Counted after rounding: a tiny polygon can shrink to one or two points, and one clipped away
    // entirely has none. Neither is recorded.
    if (pts.size() >= 3) file_.Polygon(pts);
}

void Painter::PolyPolygon(const std::vector<Path>& polygons) {
    std::vector<std::vector<Point16>> rounded;
    for (const auto& poly : polygons) {
        auto pts = Round(poly);
        // Each part is judged alone, so one that collapses does not take the others with it.
        if (pts.size() >= 3) rounded.push_back(std::move(pts));
    }
    if (!rounded.empty()) file_.PolyPolygon(rounded);
}

void Painter::Polyline(const Path& points) {
    auto pts = Round(points);
    if (pts.size() >= 2) file_.Polyline(pts);
}

void Painter::Line(P from, P to) {
    // LineTo draws from the position that MoveTo sets, so the two must stay together.
    file_.MoveTo(RoundInt(from.x), RoundInt(from.y));
    file_.LineTo(RoundInt(to.x), RoundInt(to.y));
}

namespace {
// The radial points that name the start and end of an arc; far enough out
// that rounding does not turn the ray.
P RayPoint(P c, double rx, double ry, double angle) {
    // The angle is that of the stretched circle, as in ArcPoints, not the one seen on the page:
    // with radii 20 and 10, 45° gives a ray at about 27°. It still meets the ellipse at the point
    // ArcPoints gives for 45°.
    return {c.x + 2 * rx * std::cos(Rad(angle)), c.y - 2 * ry * std::sin(Rad(angle))};
}
}  // namespace

void Painter::Arc(P c, double rx, double ry, double from, double to) {
    auto a = Round(RayPoint(c, rx, ry, from));
    auto b = Round(RayPoint(c, rx, ry, to));
    file_.Arc(RoundInt(c.x - rx), RoundInt(c.y - ry), RoundInt(c.x + rx), RoundInt(c.y + ry), a.x,
              a.y, b.x, b.y);
}

void Painter::Pie(P c, double rx, double ry, double from, double to) {
    auto a = Round(RayPoint(c, rx, ry, from));
    auto b = Round(RayPoint(c, rx, ry, to));
    file_.Pie(RoundInt(c.x - rx), RoundInt(c.y - ry), RoundInt(c.x + rx), RoundInt(c.y + ry), a.x,
              a.y, b.x, b.y);
}

void Painter::Chord(P c, double rx, double ry, double from, double to) {
    auto a = Round(RayPoint(c, rx, ry, from));
    auto b = Round(RayPoint(c, rx, ry, to));
    file_.Chord(RoundInt(c.x - rx), RoundInt(c.y - ry), RoundInt(c.x + rx), RoundInt(c.y + ry), a.x,
                a.y, b.x, b.y);
}

void Painter::Text(P at, const FontSpec& font, Rgb color, TextAlign align, std::string_view text) {
    // Unlike pens and brushes, fonts are not compared with the last one; each call makes its own.
    int slot = file_.CreateFontIndirect(font);
    file_.SelectObject(slot);
    file_.SetBkMode(BkMode::Transparent);
    file_.SetTextColor(color);
    file_.SetTextAlign(align);
    auto p = Round(at);
    file_.TextOut(p.x, p.y, text);
    // A font stays selected until the next one replaces it; the player frees it
    // with the table at the end, so it is deleted only when another follows.
    if (font_) file_.DeleteObject(*font_);
    font_ = slot;
}

// --- geometry --------------------------------------------------------------

Path Star(P c, int points, double outer, double inner, double angle) {
    Path out;
    // Tips and notches alternate, starting with a tip at angle; five points give ten corners 36°
    // apart.
    for (int i = 0; i < 2 * points; ++i) {
        double a = Rad(angle + 180.0 * i / points);
        double r = i % 2 == 0 ? outer : inner;
        out.push_back({c.x + r * std::cos(a), c.y - r * std::sin(a)});
    }
    return out;
}

// The ratio is about 0.382, so an outer radius of 10 puts the notches at 3.82.
Path Star5(P c, double outer, double angle) {
    // cos 72° / cos 36° puts each notch on the line between two tips.
    return Star(c, 5, outer, outer * std::cos(Rad(72)) / std::cos(Rad(36)), angle);
}

Path RegularPolygon(P c, int corners, double radius, double angle) {
    Path out;
    for (int i = 0; i < corners; ++i) {
        double a = Rad(angle + 360.0 * i / corners);
        out.push_back({c.x + radius * std::cos(a), c.y - radius * std::sin(a)});
    }
    return out;
}

Path ArcPoints(P c, double rx, double ry, double from, double to, int steps) {
    Path out;
    // Both ends are included, which makes steps + 1 points. steps must be at least 1, as it is the
    // divisor.
    for (int i = 0; i <= steps; ++i) {
        double a = Rad(from + (to - from) * i / steps);
        out.push_back({c.x + rx * std::cos(a), c.y - ry * std::sin(a)});
    }
    return out;
}

Path Band(P a, P b, double width, double reach) {
    P d = b - a;
    double len = std::hypot(d.x, d.y);
    // a and b must differ, since their distance is the divisor. With u and n of length 1, reach
    // and width are in page units however far apart the two points are.
    P u = d * (1.0 / len);
    P n{-u.y, u.x};
    P far = u * reach;
    P side = n * (width / 2);
    return {a - far + side, a + far + side, a + far - side, a - far - side};
}

namespace {
// Walks the closed ring edge by edge and keeps the inside part, adding a point wherever an edge
// crosses the line. A shape cut into several pieces comes back as one ring, joined along the line.
template <typename Inside, typename Cut>
Path ClipEdge(const Path& in, Inside inside, Cut cut) {
    Path out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        P cur = in[i];
        P prev = in[(i + in.size() - 1) % in.size()];
        bool ci = inside(cur), pi = inside(prev);
        if (ci) {
            if (!pi) out.push_back(cut(prev, cur));
            out.push_back(cur);
        } else if (pi) {
            out.push_back(cut(prev, cur));
        }
    }
    return out;
}

// Called only for an edge with one end on each side, so the divisor is not zero. x is returned as
// given, which puts the new point exactly on the line.
P AtX(P a, P b, double x) {
    return {x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)};
}
P AtY(P a, P b, double y) {
    return {a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y};
}
}  // namespace

Path ClipToRect(const Path& polygon, double left, double top, double right, double bottom) {
    Path p = polygon;
    // Each pass cuts the result of the one before. With left = 0, the square (−10, 10), (10, 10),
    // (10, 30), (−10, 30) becomes (0, 10), (10, 10), (10, 30), (0, 30).
    p = ClipEdge(
        p, [&](P q) { return q.x >= left; }, [&](P a, P b) { return AtX(a, b, left); });
    p = ClipEdge(
        p, [&](P q) { return q.x <= right; }, [&](P a, P b) { return AtX(a, b, right); });
    p = ClipEdge(
        p, [&](P q) { return q.y >= top; }, [&](P a, P b) { return AtY(a, b, top); });
    p = ClipEdge(
        p, [&](P q) { return q.y <= bottom; }, [&](P a, P b) { return AtY(a, b, bottom); });
    return p;
}

Path ClipToHalfPlane(const Path& polygon, P a, P b) {
    // For a = (0, 0) and b = (10, 0), the point (5, −3), above the line on the page, gives −30 and
    // is kept. Points on the line give 0 and are kept too.
    auto side = [&](P q) { return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x); };
    // Left of a→b on a page whose y grows downwards is a negative cross product.
    return ClipEdge(
        polygon, [&](P q) { return side(q) <= 0; },
        [&](P p, P q) {
            double sp = side(p), sq = side(q);
            // The two values lie on different sides of the test, so they differ: −30 and 10 give t
            // = 0.75.
            double t = sp / (sp - sq);
            return p + (q - p) * t;
        });
}

Path Transform(const Path& path, P offset, double scale, double angleDegrees) {
    // Turns and scales around the path's own origin, then shifts: (1, 0) at 90°, scale 2 and
    // offset (5, 5) becomes (5, 3).
    double c = std::cos(Rad(angleDegrees)), s = std::sin(Rad(angleDegrees));
    Path out;
    out.reserve(path.size());
    for (auto p : path) {
        // Counter-clockwise on the page, where y grows downwards.
        out.push_back(
            {offset.x + scale * (p.x * c + p.y * s), offset.y + scale * (-p.x * s + p.y * c)});
    }
    return out;
}

}  // namespace wmfgen
