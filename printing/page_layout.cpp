/*
 * Holds the measurements and drawing steps the printouts share. PageUnit turns the page size into
 * a unit, from which MakePrintFonts derives the font heights, while TabScale and LineHeight
 * measure whichever font is selected in the canvas, so callers must select it first.
 * PrintMatchTable draws a whole table and moves the caller's y below it.
 */
#include "printing/page_layout.h"

#include <cmath>
#include <filesystem>
#include <string>

#include "resources/resources.h"
#include "resources/string_ids.h"
#include "views/picture.h"

namespace printing {
namespace {

namespace strings = resources::strings;

}  // namespace

double PageUnit(int w, int h) {
    if (w <= 0 || h <= 0) return 0.0;
    // The unit shrinks further on a wide page: 3200 by 4000 gives 10, but 4000 by 3200 gives 10 *
    // 0.8 = 8.
    if (w < h) return w / 320.0;
    return (h / 320.0) * (static_cast<double>(h) / w);
}

PrintFonts MakePrintFonts(double unit) {
    platform::Font normal;
    normal.face = "Times New Roman";
    normal.weight = 400;
    // A tiny or empty page would round to height 0, so at least 1 is kept.
    normal.height = std::max(1, static_cast<int>(std::lround(10 * unit)));
    platform::Font bold = normal;
    bold.weight = 700;
    platform::Font large = bold;
    large.height = std::max(1, static_cast<int>(std::lround(15 * unit)));
    return {normal, bold, large};
}

double TabScale(platform::Canvas& dc) {
    return dc.AverageCharWidth() * 1.3 * 12.0 / 55.0;
}

int LineHeight(platform::Canvas& dc) {
    return dc.TextExtent("Ag").cy;
}

std::vector<int> WidenTimeColumn(const views::Row& row) {
    std::vector<int> stops(row.Stops().begin(), row.Stops().end());
    // Stops 5 to 7 move together, so the columns after the widened one keep their widths. With
    // stops 4 and 5 at 100 and 140, the gap of 40 becomes 52 and all three move by 12. Shorter
    // rows stay unchanged.
    if (stops.size() < 8) return stops;
    const int time = stops[5] - stops[4];
    const int d = static_cast<int>(std::lround(1.3 * time)) - time;
    for (std::size_t i = 5; i <= 7; ++i) stops[i] += d;
    return stops;
}

bool LogoFileExists() {
    // The overload with an error code reports a failed lookup as false instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(std::string(kLogoFile), error);
}

void PlayLogo(platform::Canvas& dc, int left, int top, const platform::Rect& page) {
    int width = page.right - left;
    const int height = page.bottom - top;
    if (height < width) {
        left = (width - height) / 2;
        width = page.right - left;
    }
    if (width <= 0 || height <= 0) return;
    const platform::MapMode previous = dc.GetMapMode();
    views::PlayPicture(dc, {left, top, left + width, top + height}, std::string(kLogoFile));
    dc.SetViewportOrg(0, 0);
    dc.SetMapMode(previous);
}

// No matches leave y untouched. With both line heights at 20 and three matches, y grows by 30 for
// the heading, 10 before the rows, 60 for them and 20 after, 120 in all.
void PrintMatchTable(platform::Canvas& dc, const PrintFonts& fonts, const views::RowBuilder& rows,
                     std::span<const int> matches, int x0, int& y, double tabScale) {
    if (matches.empty()) return;
    dc.SelectFont(fonts.bold);
    const int bold = LineHeight(dc);
    // The first match's row supplies the stops for the heading, widened like those of the rows so
    // that the columns line up.
    const std::vector<int> stops = WidenTimeColumn(rows.MatchRow(matches.front(), tabScale));
    const std::string_view heading = resources::LoadString(strings::kMatchTableHeading);
    dc.TabbedTextOut(x0, y + bold, heading, stops, x0);
    const int width = dc.TabbedTextExtent(heading, stops).cx;
    y += bold + bold / 2;
    dc.MoveTo(0, y);
    dc.LineTo(2 * x0 + width, y);

    dc.SelectFont(fonts.normal);
    const int normal = LineHeight(dc);
    y += normal / 2;
    for (int match : matches) {
        const views::Row row = rows.MatchRow(match, tabScale);
        dc.TabbedTextOut(x0, y + normal, row.text, WidenTimeColumn(row), x0);
        y += normal;
    }
    y += normal;
}

}  // namespace printing
