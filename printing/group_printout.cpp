#include "printing/group_printout.h"

#include <cmath>

#include "model/tournament.h"
#include "printing/page_layout.h"
#include "resources/format.h"
#include "resources/resources.h"
#include "resources/string_ids.h"
#include "views/group_dialog.h"
#include "views/rows.h"
#include "views/session.h"

namespace printing {
namespace {

namespace strings = resources::strings;

std::string Titled(int format, int group) {
    const long long letter = model::GroupLetter(group);
    return resources::Format(resources::LoadString(format), {letter});
}

// The table's stops and the one after them: the heading has fewer columns
// than a row, and a stop of its own past the last changes nothing.
std::span<const int> TableStops(const views::Row& row) {
    const auto count = static_cast<std::size_t>(row.tabStopCount);
    return {row.tabStops.data(), std::min(count + 1, row.tabStops.size())};
}

}  // namespace

std::vector<int> GroupTableHeadingStops(const views::Row& row) {
    constexpr std::size_t kGoalsFor = 6;
    constexpr std::size_t kPoints = 9;
    std::vector<int> stops(row.tabStops.begin(),
                           row.tabStops.begin() + static_cast<std::ptrdiff_t>(kGoalsFor + 1));
    stops.push_back(row.tabStops[kPoints]);
    return stops;
}

GroupPrintout::GroupPrintout(std::string title, int group, views::Session& session,
                             std::span<const int> matches, std::span<const std::string> tableRows)
    : Printout(std::move(title)),
      group_(group),
      session_(session),
      matches_(matches.begin(), matches.end()),
      tableRows_(tableRows.begin(), tableRows.end()) {}

bool GroupPrintout::HasNextPage(int page) const {
    (void)page;
    return morePages_;
}

// y is the top of the next line, as the layout counts; the canvas places text
// by the bottom of its cell, one line height further down.
void GroupPrintout::PrintPage(platform::Canvas& dc, int page, const platform::Rect& pageRect) {
    (void)page;
    morePages_ = false;
    const double unit = PageUnit(pageRect.Width(), pageRect.Height());
    const PrintFonts fonts = MakePrintFonts(unit);
    const int x0 = static_cast<int>(std::lround(30 * unit));
    const views::RowBuilder rows(session_);

    dc.SelectFont(fonts.bold);
    const double tabScale = TabScale(dc);

    // The matches.
    dc.SelectFont(fonts.large);
    const int large = LineHeight(dc);
    int y = large;
    dc.TextOut(x0, y + large, Titled(strings::kGroupMatchesTitle, group_));
    y += 2 * large;

    PrintMatchTable(dc, fonts, rows, matches_, x0, y, tabScale);

    // The table, its rows as the dialog shows them: in order of place.
    dc.SelectFont(fonts.large);
    y += large;
    dc.TextOut(x0, y + large, Titled(strings::kGroupTableTitle, group_));
    y += large;

    dc.SelectFont(fonts.bold);
    const int bold = LineHeight(dc);
    y += bold;
    const views::Row first = rows.TableRow(0, group_, tabScale);
    const std::string_view heading = resources::LoadString(strings::kGroupTableHeading);
    const std::vector<int> headingStops = GroupTableHeadingStops(first);
    dc.TabbedTextOut(x0, y + bold, heading, headingStops, x0);
    const int width = dc.TabbedTextExtent(heading, headingStops).cx;
    y += bold + bold / 2;
    dc.MoveTo(0, y);
    dc.LineTo(2 * x0 + width, y);
    y += bold / 2;

    dc.SelectFont(fonts.normal);
    const int normal = LineHeight(dc);
    for (int r = 0; r < 4; ++r) {
        const views::Row row = rows.TableRow(r, group_, tabScale);
        const auto index = static_cast<std::size_t>(r);
        const std::string& text = index < tableRows_.size() ? tableRows_[index] : row.text;
        dc.TabbedTextOut(x0, y + normal, text, TableStops(row), x0);
        y += normal;
    }

    // The status lines.
    y += normal;
    const views::GroupStatusLines lines = views::StatusLinesOf(session_.tournament, group_);
    dc.TextOut(x0, y + normal, lines.line1);
    y += normal;
    dc.TextOut(x0, y + normal, lines.line2);
    y += 2 * normal;

    if (session_.printWithLogo && LogoFileExists()) PlayLogo(dc, pageRect.left, y, pageRect);
}

}  // namespace printing
