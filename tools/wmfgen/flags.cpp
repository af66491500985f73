// The flags of the 24 teams and of the other time-zone places, as they were
// in 1994, each in its own proportions (height : width) and drawn with
// polygons, rectangles, ellipses and chords only.

#include <algorithm>
#include <cmath>

#include "tools/wmfgen/painter.h"
#include "tools/wmfgen/pictures.h"

namespace wmfgen {

namespace {

// A flag 1350 units wide is close to an inch at this resolution.
constexpr int kFlagUnitsPerInch = 1440;

constexpr Rgb kRed{206, 17, 38};
constexpr Rgb kGreen{0, 146, 70};
constexpr Rgb kYellow{252, 209, 22};

// Bands of equal or given relative size, top to bottom or hoist to fly.
struct Band {
    Rgb color;
    double share = 1;
};

void Stripes(Painter& p, double w, double h, std::initializer_list<Band> bands, bool vertical) {
    double total = 0;
    for (const auto& b : bands) total += b.share;
    double at = 0;
    for (const auto& b : bands) {
        double next = at + b.share / total * (vertical ? w : h);
        p.Solid(b.color);
        // One unit of overlap keeps any player's rounding from leaving a seam;
        // the last band ends at the edge.
        if (vertical)
            p.Rect(at, 0, std::min(next + 1, w), h);
        else
            p.Rect(0, at, w, std::min(next + 1, h));
        at = next;
    }
}

Metafile Horizontal(int w, int h, std::initializer_list<Band> bands) {
    Metafile f(w, h, kFlagUnitsPerInch);
    Painter p(f);
    Stripes(p, w, h, bands, false);
    return f;
}

Metafile Vertical(int w, int h, std::initializer_list<Band> bands) {
    Metafile f(w, h, kFlagUnitsPerInch);
    Painter p(f);
    Stripes(p, w, h, bands, true);
    return f;
}

void Box(Painter& p, double left, double top, double right, double bottom, Rgb color) {
    p.Solid(color);
    p.Rect(left, top, right, bottom);
}

// The Union flag in (x, y)–(x + 2h, y + h): the red saltire is counterchanged,
// lying on the clockwise side of the white in each arm as the flag is flown.
void UnionFlag(Painter& p, double x, double y, double h) {
    const Rgb blue{1, 33, 105};
    const Rgb red{200, 16, 46};
    const double w = 2 * h, u = h / 30;
    const P c{x + w / 2, y + h / 2};
    auto clip = [&](const Path& path) { return ClipToRect(path, x, y, x + w, y + h); };

    Box(p, x, y, x + w, y + h, blue);
    p.Solid(kWhite);
    p.Polygon(clip(wmfgen::Band({x, y}, {x + w, y + h}, 6 * u, 2 * w)));
    p.Polygon(clip(wmfgen::Band({x + w, y}, {x, y + h}, 6 * u, 2 * w)));
    p.Fill(red);
    for (P corner : {P{x, y}, P{x + w, y}, P{x + w, y + h}, P{x, y + h}}) {
        P d = corner - c;
        double len = std::hypot(d.x, d.y);
        d = d * (1 / len);
        P n{d.y, -d.x};
        P far = c + d * (2 * len);
        p.Polygon(clip({c, far, far + n * (2 * u), c + n * (2 * u)}));
    }
    Box(p, c.x - 5 * u, y, c.x + 5 * u, y + h, kWhite);
    Box(p, x, c.y - 5 * u, x + w, c.y + 5 * u, kWhite);
    Box(p, c.x - 3 * u, y, c.x + 3 * u, y + h, red);
    Box(p, x, c.y - 3 * u, x + w, c.y + 3 * u, red);
}

// --- the teams ------------------------------------------------------------

Metafile Usa() {
    const int h = 1000, w = 1900;
    Metafile f(w, h, kFlagUnitsPerInch);
    Painter p(f);
    const Rgb red{178, 34, 52}, blue{60, 59, 110};
    const double stripe = h / 13.0;
    Box(p, 0, 0, w, h, kWhite);
    for (int i = 0; i < 13; i += 2) Box(p, 0, i * stripe, w, (i + 1) * stripe, red);
    const double cantonW = 0.76 * h, cantonH = 7 * stripe;
    Box(p, 0, 0, cantonW, cantonH, blue);
    // Nine rows of six and five stars, offset against each other.
    std::vector<Path> stars;
    for (int row = 0; row < 9; ++row) {
        for (int col = row % 2; col < 11; col += 2) {
            P c{cantonW / 12 * (col + 1), cantonH / 10 * (row + 1)};
            stars.push_back(Star5(c, 0.0308 * h));
        }
    }
    p.Solid(kWhite);
    p.PolyPolygon(stars);
    return f;
}

Metafile Schweiz() {
    const int s = 1000;
    Metafile f(s, s, kFlagUnitsPerInch);
    Painter p(f);
    Box(p, 0, 0, s, s, {218, 41, 28});
    // Arms a sixth longer than wide.
    const double arm = s * 6.0 / 32 / 2, reach = s * 10.0 / 32;
    Box(p, s / 2.0 - arm, s / 2.0 - reach, s / 2.0 + arm, s / 2.0 + reach, kWhite);
    Box(p, s / 2.0 - reach, s / 2.0 - arm, s / 2.0 + reach, s / 2.0 + arm, kWhite);
    return f;
}

Metafile Kolumbien() {
    return Horizontal(1350, 900, {{kYellow, 2}, {{0, 56, 147}, 1}, {kRed, 1}});
}

Metafile Rumaenien() {
    return Vertical(1350, 900, {{{0, 43, 127}}, {kYellow}, {kRed}});
}

Metafile Brasilien() {
    const double m = 70, w = 20 * m, h = 14 * m;
    Metafile f(static_cast<int>(w), static_cast<int>(h), kFlagUnitsPerInch);
    Painter p(f);
    const P c{w / 2, h / 2};
    Box(p, 0, 0, w, h, {0, 156, 59});
    p.Solid({255, 223, 0});
    p.Polygon({{1.7 * m, c.y}, {c.x, 1.7 * m}, {w - 1.7 * m, c.y}, {c.x, h - 1.7 * m}});
    const double r = 3.5 * m;
    p.Solid({0, 39, 118});
    p.Circle(c, r);
    // The band: two arcs around a point on the bottom edge, two modules left
    // of the middle, cut off where they leave the globe.
    const P o{c.x - 2 * m, h};
    auto inside = [&](P q) { return std::hypot(q.x - c.x, q.y - c.y) <= r; };
    Path upper, lower;
    for (int i = 0; i <= 200; ++i) {
        double a = Rad(40 + 100.0 * i / 200);
        P q8{o.x + 8 * m * std::cos(a), o.y - 8 * m * std::sin(a)};
        P q85{o.x + 8.5 * m * std::cos(a), o.y - 8.5 * m * std::sin(a)};
        if (inside(q8) && inside(q85)) {
            lower.push_back(q8);
            upper.push_back(q85);
        }
    }
    Path band = upper;
    band.insert(band.end(), lower.rbegin(), lower.rend());
    p.Solid(kWhite);
    p.Polygon(band);
    // The 27 stars of the sky of 1994 (one for each state and the federal
    // district), Spica alone above the band; simplified positions and sizes,
    // x to the right and y downwards in modules from the disc's centre.
    struct SkyStar {
        double x, y, size;
    };
    const SkyStar starsAt[] = {
        {-2.6, 0.4, 0.16}, {-2.1, 0.9, 0.22},  {-1.9, 0.3, 0.14},  {-2.5, 1.3, 0.14},
        {-1.6, 1.5, 0.12}, {-2.9, -0.2, 0.18}, {-0.9, 1.2, 0.14},  {-0.4, 1.9, 0.18},
        {0.2, 2.5, 0.14},  {-0.9, 2.4, 0.12},  {0.3, 1.5, 0.12},   {0.0, 2.9, 0.20},
        {-0.5, 2.7, 0.12}, {0.6, 2.9, 0.14},   {1.1, 0.4, 0.16},   {1.6, 0.8, 0.12},
        {2.1, 1.1, 0.14},  {2.4, 1.6, 0.12},   {2.0, 2.0, 0.18},   {1.5, 2.3, 0.12},
        {1.1, 1.8, 0.12},  {-1.3, 0.5, 0.12},  {0.6, 0.9, 0.12},   {1.7, 0.3, 0.12},
        {-0.1, 0.6, 0.12}, {-1.5, 2.3, 0.12},  {2.3, -0.85, 0.16},
    };
    std::vector<Path> stars;
    for (SkyStar s : starsAt) stars.push_back(Star5(c + P{s.x, s.y} * m, s.size * m));
    p.PolyPolygon(stars);
    return f;
}

Metafile Russland() {
    return Horizontal(1350, 900, {{kWhite}, {{0, 57, 166}}, {{213, 43, 30}}});
}

Metafile Kamerun() {
    const int w = 1350, h = 900;
    Metafile f(w, h, kFlagUnitsPerInch);
    Painter p(f);
    Stripes(p, w, h, {{{0, 122, 94}}, {kRed}, {kYellow}}, true);
    p.Solid(kYellow);
    p.Polygon(Star5({w / 2.0, h / 2.0}, 0.17 * h));
    return f;
}

Metafile Schweden() {
    const double u = 90;
    Metafile f(static_cast<int>(16 * u), static_cast<int>(10 * u), kFlagUnitsPerInch);
    Painter p(f);
    const Rgb yellow{254, 204, 0};
    Box(p, 0, 0, 16 * u, 10 * u, {0, 106, 167});
    Box(p, 5 * u, 0, 7 * u, 10 * u, yellow);
    Box(p, 0, 4 * u, 16 * u, 6 * u, yellow);
    return f;
}

Metafile Deutschland() {
    return Horizontal(1500, 900, {{kBlack}, {{221, 0, 0}}, {{255, 206, 0}}});
}

Metafile Bolivien() {
    return Horizontal(1350, 900, {{{213, 43, 30}}, {{249, 227, 0}}, {{0, 121, 52}}});
}

Metafile Spanien() {
    const int w = 1350, h = 900;
    Metafile f(w, h, kFlagUnitsPerInch);
    Painter p(f);
    const Rgb red{170, 21, 27}, gold{241, 191, 0}, silver{215, 215, 215}, dark{90, 60, 20};
    Stripes(p, w, h, {{red, 1}, {gold, 2}, {red, 1}}, false);
    // The arms, simplified: a crowned shield of four quarters between the two
    // pillars, half the hoist from the hoist.
    const double cx = h / 2.0, cy = h / 2.0, sw = 110, top = cy - 95, bottom = cy + 120;
    for (double px : {cx - 175, cx + 145}) {
        p.Outline(dark, 2);
        p.Fill(silver);
        p.Rect(px, cy - 95, px + 30, cy + 115);
        p.Fill(gold);
        p.Rect(px - 8, cy - 115, px + 38, cy - 95);
        p.Rect(px - 8, cy + 115, px + 38, cy + 130);
        p.Fill(red);
        p.Rect(px - 15, cy - 20, px + 45, cy + 5);
    }
    // Shield outline: straight sides, round bottom.
    Path shield = {{cx - sw, top}, {cx + sw, top}, {cx + sw, bottom - sw}};
    Path round = ArcPoints({cx, bottom - sw}, sw, sw, 0, -180, 24);
    shield.insert(shield.end(), round.begin(), round.end());
    p.Outline(dark, 3);
    p.Fill(red);
    p.Polygon(shield);
    auto quarter = [&](double l, double t, double r, double b) {
        return ClipToRect(shield, l, t, r, b);
    };
    const double mid = (top + bottom - 30) / 2;
    p.NoOutline();
    p.Fill(kWhite);
    p.Polygon(quarter(cx, top, cx + sw, mid));  // León
    p.Fill(gold);
    p.Polygon(quarter(cx - sw, mid, cx, bottom));  // Aragón
    for (int i = 0; i < 4; ++i) {
        p.Fill(red);
        p.Polygon(quarter(cx - sw + 12 + i * 26, mid, cx - sw + 25 + i * 26, bottom));
    }
    // Castle of Castile, lion of León, chains of Navarre.
    p.Fill(gold);
    p.Rect(cx - 80, top + 45, cx - 30, mid - 15);
    p.Rect(cx - 90, top + 30, cx - 70, top + 50);
    p.Rect(cx - 65, top + 25, cx - 45, top + 50);
    p.Rect(cx - 40, top + 30, cx - 20, top + 50);
    p.Fill({120, 40, 120});
    p.Ellipse({cx + 55, (top + mid) / 2 + 5}, 28, 38);
    p.Outline(gold, 8);
    p.NoFill();
    p.Rect(cx + 20, mid + 20, cx + 85, bottom - 45);
    p.Line({cx + 20, mid + 20}, {cx + 85, bottom - 45});
    p.Line({cx + 85, mid + 20}, {cx + 20, bottom - 45});
    p.Outline(dark, 3);
    p.NoFill();
    p.Polygon(shield);
    p.Line({cx - sw, mid}, {cx + sw, mid});
    p.Line({cx, top}, {cx, bottom});
    // Crown.
    p.Outline(dark, 2);
    p.Fill(gold);
    p.Polygon({{cx - sw, top - 5},
               {cx + sw, top - 5},
               {cx + sw + 5, top - 60},
               {cx + 55, top - 35},
               {cx, top - 80},
               {cx - 55, top - 35},
               {cx - sw - 5, top - 60}});
    p.Fill(red);
    p.Rect(cx - sw + 10, top - 25, cx + sw - 10, top - 10);
    return f;
}

Metafile Suedkorea() {
    const int w = 1350, h = 900;
    Metafile f(w, h, kFlagUnitsPerInch);
    Painter p(f);
    Box(p, 0, 0, w, h, kWhite);
    const P c{w / 2.0, h / 2.0};
    const double d = h / 2.0, r = d / 2;
    const double diagonal = std::atan2(h, w) * 180 / kPi;  // the flag's diagonal
    const Rgb red{205, 46, 58}, blue{0, 71, 160};
    auto along = [&](double angle, double dist) {
        return c + P{std::cos(Rad(angle)), -std::sin(Rad(angle))} * dist;
    };
    // The taegeuk: split along the diagonal from the upper hoist, red above;
    // the two half-size circles turn the split into the wave, red's head at
    // the hoist. The red part is one outline: the upper half circle, then back
    // to the centre round red's head and on round blue's.
    const double ul = 180 - diagonal, lr = -diagonal;
    p.Solid(blue);
    p.Circle(c, r);
    Path red_part = ArcPoints(c, r, r, lr, ul, 72);
    Path head = ArcPoints(along(ul, r / 2), r / 2, r / 2, ul, ul + 180, 36);
    Path tail = ArcPoints(along(lr, r / 2), r / 2, r / 2, ul, ul - 180, 36);
    red_part.insert(red_part.end(), head.begin() + 1, head.end());
    red_part.insert(red_part.end(), tail.begin() + 1, tail.end() - 1);
    p.Solid(red);
    p.Polygon(red_part);

    // Trigrams, bars across the diagonals: 0 = solid, 1 = broken, inner bar first.
    struct Trigram {
        double angle;
        int bars[3];
    };
    const Trigram trigrams[] = {
        {180 - diagonal, {0, 0, 0}},  // geon, upper hoist
        {-diagonal, {1, 1, 1}},       // gon, lower fly
        {diagonal, {1, 0, 1}},        // gam, upper fly
        {180 + diagonal, {0, 1, 0}},  // ri, lower hoist
    };
    const double barLen = d / 2, barW = d / 12, gap = d / 24;
    p.Solid(kBlack);
    for (const auto& t : trigrams) {
        const P u{std::cos(Rad(t.angle)), -std::sin(Rad(t.angle))};
        const P v{-u.y, u.x};
        for (int k = 0; k < 3; ++k) {
            P mid = along(t.angle, d / 2 + d / 4 + barW / 2 + k * (barW + gap));
            auto piece = [&](double from, double to) {
                P a = mid + v * from, b = mid + v * to;
                p.Polygon({a - u * (barW / 2), b - u * (barW / 2), b + u * (barW / 2),
                           a + u * (barW / 2)});
            };
            if (t.bars[k] == 0) {
                piece(-barLen / 2, barLen / 2);
            } else {
                piece(-barLen / 2, -gap / 2);
                piece(gap / 2, barLen / 2);
            }
        }
    }
    return f;
}

Metafile Argentinien() {
    const int w = 1400, h = 900;
    Metafile f(w, h, kFlagUnitsPerInch);
    Painter p(f);
    const Rgb sky{116, 172, 223}, sun{246, 180, 14}, brown{133, 52, 15};
    Stripes(p, w, h, {{sky}, {kWhite}, {sky}}, false);
    // The sun of May: 32 rays, straight and flaming ones in turn.
    const P c{w / 2.0, h / 2.0};
    Path rays;
    for (int i = 0; i < 32; ++i) {
        double a = 90 + i * 360.0 / 32;
        double len = i % 2 == 0 ? 130 : 112;
        for (double da : {-4.0, 0.0, 4.0}) {
            double rr = da == 0 ? len : 52;
            rays.push_back(c + P{std::cos(Rad(a + da)), -std::sin(Rad(a + da))} * rr);
        }
    }
    p.Outline(brown, 2);
    p.Fill(sun);
    p.Polygon(rays);
    p.Circle(c, 55);
    // A plain face: eyes and mouth.
    p.NoOutline();
    p.Fill(brown);
    p.Circle(c + P{-18, -10}, 6);
    p.Circle(c + P{18, -10}, 6);
    p.Outline(brown, 4);
    p.Arc(c + P{0, 10}, 20, 14, 200, 340);
    return f;
}

Metafile Griechenland() {
    const double s = 100;  // one stripe
    Metafile f(1350, 900, kFlagUnitsPerInch);
    Painter p(f);
    const Rgb blue{13, 94, 175};
    Box(p, 0, 0, 1350, 900, kWhite);
    for (int i = 0; i < 9; i += 2) Box(p, 0, i * s, 1350, (i + 1) * s, blue);
    Box(p, 0, 0, 5 * s, 5 * s, blue);
    Box(p, 2 * s, 0, 3 * s, 5 * s, kWhite);
    Box(p, 0, 2 * s, 5 * s, 3 * s, kWhite);
    return f;
}

Metafile Nigeria() {
    const Rgb green{0, 135, 81};
    return Vertical(1800, 900, {{green}, {kWhite}, {green}});
}

Metafile Bulgarien() {
    return Horizontal(1500, 900, {{kWhite}, {{0, 150, 110}}, {{214, 38, 18}}});
}

Metafile Italien() {
    return Vertical(1350, 900, {{kGreen}, {kWhite}, {{206, 43, 55}}});
}

Metafile Irland() {
    return Vertical(1800, 900, {{{22, 155, 98}}, {kWhite}, {{255, 136, 62}}});
}

Metafile Norwegen() {
    const double u = 60;
    Metafile f(static_cast<int>(22 * u), static_cast<int>(16 * u), kFlagUnitsPerInch);
    Painter p(f);
    const Rgb blue{0, 32, 91};
    Box(p, 0, 0, 22 * u, 16 * u, {186, 12, 47});
    Box(p, 6 * u, 0, 10 * u, 16 * u, kWhite);
    Box(p, 0, 6 * u, 22 * u, 10 * u, kWhite);
    Box(p, 7 * u, 0, 9 * u, 16 * u, blue);
    Box(p, 0, 7 * u, 22 * u, 9 * u, blue);
    return f;
}

Metafile Mexiko() {
    const int w = 1400, h = 800;
    Metafile f(w, h, kFlagUnitsPerInch);
    Painter p(f);
    const Rgb green{0, 104, 71}, red{206, 17, 38}, brown{120, 72, 30}, gold{200, 150, 40},
        cactus{40, 130, 60}, water{70, 140, 200};
    Stripes(p, w, h, {{green}, {kWhite}, {red}}, true);
    // The arms, simplified: an eagle facing the hoist on a cactus, a snake in
    // its beak, over water and inside a half wreath.
    const P c{w / 2.0, h / 2.0};
    const double k = 1.45;
    auto at = [&](double x, double y) { return c + P{x * k, y * k}; };
    auto shape = [&](std::initializer_list<P> pts) {
        Path out;
        for (P q : pts) out.push_back(at(q.x, q.y));
        return out;
    };
    p.Outline(cactus, 10 * k);
    p.Arc(at(0, -5), 125 * k, 120 * k, 198, 342);
    p.Outline(green, 2);
    p.Fill(water);
    p.Ellipse(at(0, 112), 70 * k, 12 * k);
    p.Fill(cactus);
    p.Ellipse(at(0, 82), 18 * k, 28 * k);
    p.Ellipse(at(-30, 62), 15 * k, 22 * k);
    p.Ellipse(at(30, 62), 15 * k, 22 * k);
    p.Outline(brown, 2);
    p.Fill(brown);
    // Wings raised behind the body, the near one in front.
    p.Polygon(shape({{5, -5}, {70, -95}, {58, -45}, {92, -62}, {60, 5}, {35, 25}}));
    p.Ellipse(at(5, 0), 32 * k, 42 * k);
    p.Polygon(shape({{-5, -10}, {-70, -100}, {-48, -48}, {-88, -68}, {-30, 15}}));
    p.Polygon(shape({{25, 30}, {72, 60}, {60, 36}, {78, 40}, {40, 18}}));  // tail
    p.Circle(at(-26, -42), 16 * k);                                        // head
    p.Fill(gold);
    p.Polygon(shape({{-38, -48}, {-58, -40}, {-38, -34}}));  // beak
    p.Outline(cactus, 5 * k);
    p.NoFill();
    p.Polyline(shape({{-52, -38}, {-64, -26}, {-52, -12}, {-66, 2}, {-54, 14}}));  // snake
    p.Outline(brown, 6 * k);
    p.Line(at(-8, 38), at(-12, 52));  // legs on the cactus
    p.Line(at(14, 40), at(18, 52));
    p.NoOutline();
    p.Fill(kWhite);
    p.Circle(at(-30, -46), 3 * k);  // eye
    return f;
}

Metafile Belgien() {
    return Vertical(1500, 1300, {{kBlack}, {{253, 218, 36}}, {{239, 51, 64}}});
}

Metafile Marokko() {
    const int w = 1350, h = 900;
    Metafile f(w, h, kFlagUnitsPerInch);
    Painter p(f);
    Box(p, 0, 0, w, h, {193, 39, 45});
    // An interlaced pentagram: a stroked star drawn in one line, tip up.
    Path corners = RegularPolygon({w / 2.0, h / 2.0 + 15}, 5, 0.25 * h, 90);
    Path star;
    for (int i = 0; i < 5; ++i) star.push_back(corners[(i * 2) % 5]);
    p.Outline({0, 98, 51}, 0.05 * h);
    p.NoFill();
    p.file().SetPolyFillMode(PolyFillMode::Winding);
    p.Polygon(star);
    return f;
}

Metafile Niederlande() {
    return Horizontal(1350, 900, {{{174, 28, 40}}, {kWhite}, {{33, 70, 139}}});
}

Metafile SaudiArabien() {
    const int w = 1350, h = 900;
    Metafile f(w, h, kFlagUnitsPerInch);
    Painter p(f);
    Box(p, 0, 0, w, h, {0, 108, 53});
    // The inscription as a stylised line of script: a flowing base line with
    // upright strokes and loops, no letters.
    p.Outline(kWhite, 22);
    p.Polyline({{1040, 430},
                {960, 445},
                {900, 420},
                {840, 448},
                {760, 430},
                {700, 450},
                {620, 425},
                {540, 452},
                {460, 430},
                {380, 448},
                {310, 420}});
    for (double x : {1000.0, 925.0, 810.0, 735.0, 655.0, 575.0, 500.0, 420.0, 345.0})
        p.Line({x, 440}, {x + 8, 240 + std::fmod(x, 3) * 25});
    p.NoFill();
    p.Ellipse({870, 360}, 28, 22);
    p.Ellipse({600, 350}, 28, 22);
    p.Polyline({{1000, 300}, {1050, 260}, {1080, 300}});
    p.Polyline({{455, 330}, {400, 300}, {370, 340}});
    p.Line({720, 290}, {760, 270});
    // The sword under it, blade towards the hoist.
    p.NoOutline();
    p.Fill(kWhite);
    Path blade = {{320, 640}, {1000, 640}, {1000, 670}, {340, 670}};
    Path tip = ArcPoints({340, 600}, 70, 70, 270, 180, 10);
    blade.insert(blade.end(), tip.begin(), tip.end());
    p.Polygon(blade);
    p.Rect(1000, 610, 1020, 700);  // guard
    p.Rect(1020, 642, 1100, 668);  // grip
    p.Circle({1105, 655}, 18);
    return f;
}

// --- the other places -----------------------------------------------------

Metafile Australien() {
    const int w = 1800, h = 900;
    Metafile f(w, h, kFlagUnitsPerInch);
    Painter p(f);
    Box(p, 0, 0, w, h, {1, 33, 105});
    UnionFlag(p, 0, 0, h / 2.0);
    p.Solid(kWhite);
    const double big = h / 14.0;
    std::vector<Path> stars = {
        Star({w / 4.0, h * 0.75}, 7, 0.15 * h, 0.15 * h * 4 / 9),  // the Commonwealth star
        Star({w * 0.75, h * 5 / 6.0}, 7, big, big * 4 / 9),        // Alpha Crucis
        Star({w * 0.75, h / 6.0}, 7, big, big * 4 / 9),            // Gamma
        Star({w * 0.625, h * 0.455}, 7, big, big * 4 / 9),         // Beta
        Star({w * 0.87, h * 0.40}, 7, big, big * 4 / 9),           // Delta
        Star5({w * 0.80, h * 0.56}, h / 24.0),                     // Epsilon
    };
    p.PolyPolygon(stars);
    return f;
}

Metafile Frankreich() {
    return Vertical(1350, 900, {{{0, 35, 149}}, {kWhite}, {{237, 41, 57}}});
}

Metafile Grossbritannien() {
    Metafile f(1800, 900, kFlagUnitsPerInch);
    Painter p(f);
    UnionFlag(p, 0, 0, 900);
    return f;
}

// 7:10, as the flag was proportioned until 1999.
Metafile Japan() {
    Metafile f(1400, 980, kFlagUnitsPerInch);
    Painter p(f);
    Box(p, 0, 0, 1400, 980, kWhite);
    p.Solid({188, 0, 45});
    p.Circle({700, 490}, 0.3 * 980);
    return f;
}

Metafile Kanada() {
    const int w = 1800, h = 900;
    Metafile f(w, h, kFlagUnitsPerInch);
    Painter p(f);
    const Rgb red{216, 6, 33};
    Stripes(p, w, h, {{red, 1}, {kWhite, 2}, {red, 1}}, true);
    // The eleven-pointed maple leaf: its right half from the top point down
    // to the stem, y upwards, mirrored for the left half.
    const P half[] = {{0.00, 1.00},  {0.14, 0.73},  {0.30, 0.82}, {0.24, 0.33}, {0.47, 0.56},
                      {0.55, 0.43},  {0.90, 0.62},  {0.79, 0.31}, {0.94, 0.22}, {0.53, -0.08},
                      {0.58, -0.33}, {0.06, -0.26}, {0.05, -0.80}};
    const P c{w / 2.0, h / 2.0 + 10};
    const double s = 0.39 * h;
    Path leaf;
    for (const auto& q : half) leaf.push_back({c.x + s * q.x, c.y - s * q.y});
    for (int i = static_cast<int>(std::size(half)) - 1; i >= 1; --i)
        leaf.push_back({c.x - s * half[i].x, c.y - s * half[i].y});
    p.Solid(red);
    p.Polygon(leaf);
    return f;
}

Metafile Kuwait() {
    const int w = 1800, h = 900;
    Metafile f(w, h, kFlagUnitsPerInch);
    Painter p(f);
    Stripes(p, w, h, {{{0, 122, 61}}, {kWhite}, {{206, 17, 38}}}, false);
    p.Solid(kBlack);
    p.Polygon({{0, 0}, {w / 4.0, h / 3.0}, {w / 4.0, 2 * h / 3.0}, {0, h}});
    return f;
}

Metafile Neuseeland() {
    const int w = 1800, h = 900;
    Metafile f(w, h, kFlagUnitsPerInch);
    Painter p(f);
    Box(p, 0, 0, w, h, {1, 33, 105});
    UnionFlag(p, 0, 0, h / 2.0);
    // Four red stars with white borders: the Southern Cross.
    struct Sky {
        P at;
        double r;
    };
    const Sky stars[] = {{{0.75 * w, 0.20 * h}, 0.058 * h},
                         {{0.75 * w, 0.80 * h}, 0.066 * h},
                         {{0.655 * w, 0.47 * h}, 0.052 * h},
                         {{0.855 * w, 0.42 * h}, 0.046 * h}};
    std::vector<Path> border, inner;
    for (const auto& s : stars) {
        border.push_back(Star5(s.at, s.r * 1.35));
        inner.push_back(Star5(s.at, s.r));
    }
    p.Solid(kWhite);
    p.PolyPolygon(border);
    p.Fill({200, 16, 46});
    p.PolyPolygon(inner);
    return f;
}

Metafile Oesterreich() {
    const Rgb red{237, 41, 57};
    return Horizontal(1350, 900, {{red}, {kWhite}, {red}});
}

Metafile Portugal() {
    const int w = 1350, h = 900;
    Metafile f(w, h, kFlagUnitsPerInch);
    Painter p(f);
    Stripes(p, w, h, {{{0, 102, 0}, 2}, {{255, 0, 0}, 3}}, true);
    // The armillary sphere on the border of the two colours, with the shield.
    const P c{w * 0.4, h / 2.0};
    const Rgb gold{255, 221, 0}, dark{60, 40, 0};
    p.Outline(gold, 14);
    p.NoFill();
    p.Circle(c, 0.25 * h);
    p.Ellipse(c, 0.25 * h, 0.09 * h);
    p.Ellipse(c, 0.09 * h, 0.25 * h);
    p.Line(c + P{-0.25 * h, 0}, c + P{0.25 * h, 0});
    const double sw = 0.12 * h, top = c.y - 0.13 * h, bottom = c.y + 0.15 * h;
    auto shield = [&](double inset) {
        Path s = {{c.x - sw + inset, top + inset}, {c.x + sw - inset, top + inset}};
        Path round = ArcPoints({c.x, bottom - sw}, sw - inset, sw - inset, 0, -180, 20);
        s.insert(s.end(), round.begin(), round.end());
        return s;
    };
    p.Outline(dark, 2);
    p.Fill({255, 0, 0});
    p.Polygon(shield(0));
    p.Fill(kWhite);
    p.Polygon(shield(22));
    // The seven castles on the red border, the five blue shields on the white.
    p.NoOutline();
    p.Fill(gold);
    for (P q : {P{-0.85, -0.9}, P{0.85, -0.9}, P{0, -0.9}, P{-0.85, 0}, P{0.85, 0}, P{-0.6, 0.75},
                P{0.6, 0.75}})
        p.Rect(c.x + q.x * (sw - 11) - 7, c.y - 0.01 * h + q.y * (sw - 11) - 7,
               c.x + q.x * (sw - 11) + 7, c.y - 0.01 * h + q.y * (sw - 11) + 7);
    p.Fill({0, 56, 168});
    for (P q : {P{0, -1}, P{-1, 0}, P{0, 0}, P{1, 0}, P{0, 1}})
        p.Rect(c.x + q.x * 30 - 11, c.y + q.y * 34 - 14, c.x + q.x * 30 + 11, c.y + q.y * 34 + 14);
    return f;
}

constexpr Picture kFlags[] = {
    {pictures::kUsa, Usa},
    {pictures::kSchweiz, Schweiz},
    {pictures::kKolumbien, Kolumbien},
    {pictures::kRumaenien, Rumaenien},
    {pictures::kBrasilien, Brasilien},
    {pictures::kRussland, Russland},
    {pictures::kKamerun, Kamerun},
    {pictures::kSchweden, Schweden},
    {pictures::kDeutschland, Deutschland},
    {pictures::kBolivien, Bolivien},
    {pictures::kSpanien, Spanien},
    {pictures::kSuedkorea, Suedkorea},
    {pictures::kArgentinien, Argentinien},
    {pictures::kGriechenland, Griechenland},
    {pictures::kNigeria, Nigeria},
    {pictures::kBulgarien, Bulgarien},
    {pictures::kItalien, Italien},
    {pictures::kIrland, Irland},
    {pictures::kNorwegen, Norwegen},
    {pictures::kMexiko, Mexiko},
    {pictures::kBelgien, Belgien},
    {pictures::kMarokko, Marokko},
    {pictures::kNiederlande, Niederlande},
    {pictures::kSaudiArabien, SaudiArabien},
    {pictures::kAustralien, Australien},
    {pictures::kFrankreich, Frankreich},
    {pictures::kGrossbritannien, Grossbritannien},
    {pictures::kJapan, Japan},
    {pictures::kKanada, Kanada},
    {pictures::kKuwait, Kuwait},
    {pictures::kNeuseeland, Neuseeland},
    {pictures::kOesterreich, Oesterreich},
    {pictures::kPortugal, Portugal},
};

}  // namespace

std::span<const Picture> FlagPictures() {
    return kFlags;
}

}  // namespace wmfgen
