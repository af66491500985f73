/*
 * Turns points on a unit sphere into page shapes and draws the football from them. Model points
 * are first rotated into the view's axes, where z points at the viewer, and only then placed on
 * the page, since both the clipping and the placing test the rotated z. ClipOutline cuts closed
 * outlines where z crosses zero and fills the gap with rim points. DrawFootball builds its solid
 * from coordinates, sets up a tilted view and sends each face through that clipping before
 * painting.
 */
#include "tools/wmfgen/sphere.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace wmfgen {

namespace {

// The vector must not have zero length, since its length is the divisor.
Vec3 Normalize(Vec3 v) {
    double len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    return {v[0] / len, v[1] / len, v[2] / len};
}
double Dot(const Vec3& a, const Vec3& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
Vec3 Lerp(const Vec3& a, const Vec3& b, double t) {
    return {a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t};
}

// The three cyclic orders of (a, b, c) with every choice of signs.
void AddCyclic(std::vector<Vec3>& out, double a, double b, double c) {
    for (double sa : {1.0, -1.0})
        for (double sb : {1.0, -1.0})
            for (double sc : {1.0, -1.0}) {
                // Negating a zero coordinate would add the same point twice, so a zero takes only
                // the plus sign: (0, 1, phi) gives 4 sign choices and 12 points, three nonzero
                // values give 24.
                if ((a == 0 && sa < 0) || (b == 0 && sb < 0) || (c == 0 && sc < 0)) continue;
                Vec3 v{sa * a, sb * b, sc * c};
                out.push_back(v);
                out.push_back({v[1], v[2], v[0]});
                out.push_back({v[2], v[0], v[1]});
            }
}

}  // namespace

// The rows are the viewer's right, up and forward axes in model space, so each dot product is one
// view coordinate.
Vec3 SphereView::Rotate(const Vec3& v) const {
    return {Dot(rotation[0], v), Dot(rotation[1], v), Dot(rotation[2], v)};
}

P SphereView::Page(const Vec3& r) const {
    double x = r[0], y = r[1];
    const double len = std::hypot(x, y);
    // A hidden point keeps its direction but moves out to length 1, the rim. The length test
    // avoids dividing by zero on the line of sight.
    if (r[2] < 0 && len > 0) x /= len, y /= len;
    if (bulge > 0 && len > 0) {
        const double sine = std::min(1.0, std::hypot(x, y));
        // The angle to the view as a fraction of a right angle, so the rim is 1 by either measure
        // and stays in place. With bulge 0.85, a point at 30 degrees has sine 0.5 and fraction
        // 0.333 and is shown at 0.358.
        const double angle = std::atan2(len, std::max(0.0, r[2])) / (kPi / 2);
        const double shown = (1 - bulge) * sine + bulge * angle;
        x *= shown / sine;
        y *= shown / sine;
    }
    return {centre.x + radius * x, centre.y - radius * y};
}

P SphereView::Project(const Vec3& v) const {
    return Page(Rotate(v));
}

Path SphereView::ClipOutline(const std::vector<Vec3>& outline) const {
    struct Cut {
        Vec3 v;
        bool onRim;
    };
    std::vector<Cut> kept;
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        Vec3 a = Rotate(outline[i]), b = Rotate(outline[(i + 1) % n]);
        if (a[2] >= 0) kept.push_back({a, false});
        if ((a[2] >= 0) != (b[2] >= 0)) {
            // The signs differ here, so the divisor is never zero. Heights 0.2 and -0.6 give t =
            // 0.25.
            double t = a[2] / (a[2] - b[2]);
            Vec3 q = Lerp(a, b, t);
            // Clears any rounding left in z, so that normalizing puts the cut exactly on the rim.
            q[2] = 0;
            kept.push_back({Normalize(q), true});
        }
    }
    Path out;
    auto page = [&](const Vec3& v) { return Page(v); };
    for (std::size_t i = 0; i < kept.size(); ++i) {
        out.push_back(page(kept[i].v));
        const auto& next = kept[(i + 1) % kept.size()];
        // Two rim cuts in a row are where the outline leaves and comes back, because an entry is
        // always followed by a visible corner.
        if (kept[i].onRim && next.onRim) {
            double from = std::atan2(kept[i].v[1], kept[i].v[0]);
            double to = std::atan2(next.v[1], next.v[0]);
            // The remainder picks the short way round: from 170 to -170 degrees is a sweep of 20,
            // not -340.
            double sweep = std::remainder(to - from, 2 * kPi);
            for (int s = 1; s < 24; ++s) {
                double a = from + sweep * s / 24;
                out.push_back(page({std::cos(a), std::sin(a), 0}));
            }
        }
    }
    return out;
}

Vec3 FromLatLon(double lat, double lon) {
    return {std::cos(Rad(lat)) * std::cos(Rad(lon)), std::cos(Rad(lat)) * std::sin(Rad(lon)),
            std::sin(Rad(lat))};
}

// Crossing the polar axis with the viewing direction gives east, which becomes the page's right.
SphereView LookAt(P centre, double radius, double lat, double lon) {
    Vec3 forward = FromLatLon(lat, lon);
    Vec3 north{0, 0, 1};
    Vec3 right = Normalize(Cross(north, forward));
    Vec3 up = Cross(forward, right);
    return {centre, radius, {right, up, forward}, 0};
}

void DrawFootball(Painter& p, P centre, double radius, double outlineWidth, double turn) {
    const double phi = (1 + std::sqrt(5.0)) / 2;
    // Corners of the truncated icosahedron, all at the same distance from the middle.
    std::vector<Vec3> corners;
    AddCyclic(corners, 0, 1, 3 * phi);
    AddCyclic(corners, 1, 2 + phi, 2 * phi);
    AddCyclic(corners, phi, 2, 2 * phi + 1);
    for (auto& c : corners) c = Normalize(c);
    // Face directions: pentagons over the icosahedron's corners, hexagons over its faces.
    std::vector<Vec3> pentagons, hexagons;
    AddCyclic(pentagons, 0, 1, phi);
    AddCyclic(hexagons, 0, phi, 1 / phi);
    for (double sx : {1.0, -1.0})
        for (double sy : {1.0, -1.0})
            for (double sz : {1.0, -1.0}) hexagons.push_back({sx, sy, sz});

    // Look at one pentagon from a little above and to the side.
    Vec3 front = Normalize(pentagons[0]);
    Vec3 side = Normalize(Cross({0.3, 1, 0.1}, front));
    Vec3 up = Cross(front, side);
    // Turns two perpendicular axes within their own plane, so the three axes stay perpendicular
    // and of unit length.
    auto tilt = [](const Vec3& a, const Vec3& b, double deg) {
        double c = std::cos(Rad(deg)), s = std::sin(Rad(deg));
        return std::pair{Vec3{a[0] * c + b[0] * s, a[1] * c + b[1] * s, a[2] * c + b[2] * s},
                         Vec3{b[0] * c - a[0] * s, b[1] * c - a[1] * s, b[2] * c - a[2] * s}};
    };
    std::tie(up, front) = tilt(up, front, 14);
    std::tie(side, front) = tilt(side, front, -10);
    // Comes last and leaves front alone, so the turn spins the finished view without changing
    // which faces show.
    std::tie(side, up) = tilt(side, up, turn);
    SphereView view{centre, radius, {side, up, front}, 0.85};

    // The corners of a face are the `count` corners nearest its direction, 5 for a pentagon and 6
    // for a hexagon.
    auto face = [&](const Vec3& dir, std::size_t count) {
        Vec3 n = Normalize(dir);
        std::vector<Vec3> near = corners;
        std::partial_sort(near.begin(), near.begin() + static_cast<long>(count), near.end(),
                          [&](const Vec3& a, const Vec3& b) { return Dot(a, n) > Dot(b, n); });
        near.resize(count);
        // The helper axis must not be nearly parallel to n, or the cross product would shrink
        // towards zero.
        Vec3 e1 = Normalize(Cross(n, std::abs(n[0]) < 0.9 ? Vec3{1, 0, 0} : Vec3{0, 1, 0}));
        Vec3 e2 = Cross(n, e1);
        // Sorting by angle around n puts the corners in outline order; by nearness alone the edges
        // could cross.
        std::sort(near.begin(), near.end(), [&](const Vec3& a, const Vec3& b) {
            return std::atan2(Dot(a, e2), Dot(a, e1)) < std::atan2(Dot(b, e2), Dot(b, e1));
        });
        // Edges bent onto the sphere, so the faces bulge as on a real ball.
        std::vector<Vec3> outline;
        bool anyVisible = false;
        for (std::size_t i = 0; i < count; ++i) {
            const int steps = 8;
            for (int s = 0; s < steps; ++s) {
                Vec3 q = Normalize(Lerp(near[i], near[(i + 1) % count], double(s) / steps));
                anyVisible = anyVisible || view.Visible(q);
                outline.push_back(q);
            }
        }
        // A face over the rim is cut there and follows the rim's arc, so that
        // it reaches the outer ring: no chord inside the ring leaves a white
        // crescent or a second outline.
        return anyVisible ? view.ClipOutline(outline) : Path{};
    };

    p.Outline(kBlack, outlineWidth);
    p.Fill(kWhite);
    p.Circle(centre, radius);
    for (const auto& h : hexagons) {
        auto outline = face(h, 6);
        if (!outline.empty()) p.Polygon(outline);
    }
    // Pentagons follow the hexagons, so their fill and outline lie on top along the shared edges.
    p.Fill({20, 20, 20});
    for (const auto& q : pentagons) {
        auto outline = face(q, 5);
        if (!outline.empty()) p.Polygon(outline);
    }
    // Without a fill, the last circle leaves the faces visible, and its wider pen covers their
    // ends at the rim.
    p.NoFill();
    p.Outline(kBlack, outlineWidth * 1.6);
    p.Circle(centre, radius);
}

}  // namespace wmfgen
