#pragma once
// Drawing of shapes on a sphere (orthographic, or widened near the rim for the
// ball), shared by the ball, the globe
// and the logo: points behind the sphere are moved onto its rim, so a face or
// a continent that crosses the rim is cut off by the round outline, not by a
// chord.

#include <array>

#include "tools/wmfgen/painter.h"

namespace wmfgen {

using Vec3 = std::array<double, 3>;

// The view: a point on the unit sphere in model space is rotated and drawn at
// centre + radius * (x, -y); z > 0 faces the viewer.
struct SphereView {
    P centre;
    double radius;
    std::array<Vec3, 3> rotation;  // rows
    // 0 draws the sphere as seen from afar; towards 1 the band near the rim is
    // widened (a point's distance from the centre goes from the sine of its
    // angle to the view towards the angle itself), so that no face shows there
    // as a thin crescent nor an edge as a second ring beside the outline.
    double bulge = 0;

    Vec3 Rotate(const Vec3& v) const;
    // Where a rotated point of the unit sphere stands on the page.
    P Page(const Vec3& rotated) const;
    // The page point of a model point on the unit sphere, moved to the rim when hidden.
    P Project(const Vec3& v) const;
    bool Visible(const Vec3& v) const { return Rotate(v)[2] > 0; }
    // The visible part of a closed outline on the sphere, cut at the rim and
    // continued along it the short way round; empty when none is visible.
    Path ClipOutline(const std::vector<Vec3>& outline) const;
};

// A point of the globe from latitude and longitude in degrees.
Vec3 FromLatLon(double lat, double lon);
// A view looking at (lat, lon), north up.
SphereView LookAt(P centre, double radius, double lat, double lon);

// The football: black pentagons and white hexagons on the sphere, its
// outline drawn as a circle; `turn` rotates it about the line of sight.
void DrawFootball(Painter& p, P centre, double radius, double outlineWidth, double turn = 0);

}  // namespace wmfgen
