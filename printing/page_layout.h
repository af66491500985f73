#pragma once
// What the printouts share: the unit of a page, their three fonts, the match
// rows with the widened time column, and the logo in the lowest part of a page.

#include <span>
#include <string_view>
#include <vector>

#include "data/pictures/picture_files.h"
#include "platform/canvas.h"
#include "platform/geometry.h"
#include "views/rows.h"

namespace printing {

// The unit of a page of w × h device units: a 320th of the width upright,
// and on a landscape page (h / 320) · (h / w), so that a landscape page prints
// at h / w of the upright size.
double PageUnit(int w, int h);

struct PrintFonts {
    platform::Font normal, bold, large;
};
// Times New Roman, normal and bold round(10u), large round(15u).
PrintFonts MakePrintFonts(double unit);

// The tab scale factor of the bold font selected in dc.
double TabScale(platform::Canvas& dc);

// The height of a line of the font selected in dc.
int LineHeight(platform::Canvas& dc);

// The time column of a match row printed 1.3 times as wide: the stops after it
// move on by the difference.
std::vector<int> WidenTimeColumn(const views::Row& row);

// A table of matches: the bold heading row, underlined, then one normal line a
// match with the widened time column, then an empty line. y is the top of the
// next line, as the layout counts, and moves on; nothing for no matches.
void PrintMatchTable(platform::Canvas& dc, const PrintFonts& fonts, const views::RowBuilder& rows,
                     std::span<const int> matches, int x0, int& y, double tabScale);

// Plays the ball, the printouts' logo, of the current directory into the area from (left,
// top) to the page's right bottom corner, square at its centre when wider than
// high; a missing file draws nothing.
void PlayLogo(platform::Canvas& dc, int left, int top, const platform::Rect& page);
inline constexpr std::string_view kLogoFile = pictures::kBall;
bool LogoFileExists();

}  // namespace printing
