// The program's logo for the start-up dialog: the name, a ball under an arc
// of nine stars (one for each venue) and the tournament in a band of stars
// and stripes. The dialog's buttons run along its bottom edge, so the lowest
// eighth of the picture stays empty.

#include <cmath>

#include "tools/wmfgen/painter.h"
#include "tools/wmfgen/pictures.h"
#include "tools/wmfgen/sphere.h"

namespace wmfgen {

namespace {

constexpr int kSize = 1000;
constexpr int kUnitsPerInch = 720;
constexpr double kBottom = 870;  // below this the dialog has its buttons

constexpr Rgb kNavy{0, 40, 104};
constexpr Rgb kRed{191, 10, 48};
constexpr Rgb kGold{240, 180, 20};

Metafile Logo() {
    Metafile f(kSize, kSize, kUnitsPerInch);
    Painter p(f);
    const double mid = kSize / 2.0;

    p.Outline(kNavy, 12);
    p.Fill(kWhite);
    p.RoundRect(10, 10, kSize - 10, kBottom, 80);

    p.Text({mid, 48}, {"Arial", 112, 700, false}, kNavy, TextAlign::Center, "Turnierwart");
    p.Solid(kRed);
    p.Rect(150, 196, kSize - 150, 204);

    // Motion lines behind the ball, then the ball under its arc of stars.
    const P ball{mid, 470};
    const double r = 150;
    p.Outline({150, 150, 150}, 10);
    for (int i = -1; i <= 1; ++i) {
        double y = ball.y + i * 60;
        double len = 150 - std::abs(i) * 40;
        p.Line({ball.x - r - 30 - len, y + 20}, {ball.x - r - 30, y});
    }
    DrawFootball(p, ball, r, 6, 20);
    std::vector<Path> stars;
    for (int i = 0; i < 9; ++i) {
        double a = 160 - i * 140.0 / 8;
        stars.push_back(Star5(ball + P{std::cos(Rad(a)), -std::sin(Rad(a))} * 225, 26));
    }
    p.Outline({150, 100, 0}, 2);
    p.Fill(kGold);
    p.PolyPolygon(stars);

    // A stylised trophy: two figures' arms rising from a base to hold a globe.
    const double tx = 815, base = 640;
    const Rgb darkGold{150, 100, 0}, green{0, 110, 60};
    p.Outline(darkGold, 3);
    p.Fill(kGold);
    p.Polygon({{tx - 48, base - 40},
               {tx - 30, base - 120},
               {tx - 18, base - 180},
               {tx - 45, base - 250},
               {tx - 30, base - 275},
               {tx, base - 215},
               {tx + 30, base - 275},
               {tx + 45, base - 250},
               {tx + 18, base - 180},
               {tx + 30, base - 120},
               {tx + 48, base - 40}});
    p.Circle({tx, base - 305}, 52);
    p.Outline(darkGold, 3);
    p.NoFill();
    p.Arc({tx, base - 305}, 52, 20, 180, 360);
    p.Arc({tx, base - 305}, 20, 52, 270, 450);
    p.Outline(darkGold, 3);
    p.Fill(green);
    p.Rect(tx - 55, base - 40, tx + 55, base - 25);
    p.Rect(tx - 55, base - 12, tx + 55, base + 3);
    p.Fill(kGold);
    p.Rect(tx - 55, base - 25, tx + 55, base - 12);

    // Stars and stripes: red and white stripes over a navy band with the title.
    for (int i = 0; i < 5; ++i) {
        p.Solid(i % 2 == 0 ? kRed : kWhite);
        p.Rect(60, 668 + i * 12, kSize - 60, 680 + i * 12);
    }
    p.Solid(kNavy);
    p.RoundRect(60, 728, kSize - 60, 830, 40);
    p.Text({mid, 744}, {"Arial", 64, 700, false}, kWhite, TextAlign::Center, "Fußball-WM 1994 USA");
    return f;
}

constexpr Picture kLogos[] = {{pictures::kProgramLogo, Logo}};

}  // namespace

std::span<const Picture> LogoPictures() {
    return kLogos;
}

}  // namespace wmfgen
