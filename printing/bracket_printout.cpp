#include "printing/bracket_printout.h"

#include <cmath>

#include "printing/page_layout.h"
#include "resources/resources.h"
#include "resources/string_ids.h"
#include "views/bracket.h"
#include "views/session.h"

namespace printing {
namespace {

namespace strings = resources::strings;

}  // namespace

BracketPrintout::BracketPrintout(std::string title, views::Session& session)
    : Printout(std::move(title)), session_(session) {}

bool BracketPrintout::HasNextPage(int page) const {
    (void)page;
    return morePages_;
}

void BracketPrintout::PrintPage(platform::Canvas& dc, int page, const platform::Rect& pageRect) {
    (void)page;
    morePages_ = false;
    const double unit = PageUnit(pageRect.Width(), pageRect.Height());
    // The bracket's names are smaller than a list's: normal round(8u).
    const PrintFonts fonts = MakePrintFonts(unit);
    views::BracketFonts bracketFonts{fonts.normal, fonts.bold};
    bracketFonts.normal.height = std::max(1, static_cast<int>(std::lround(8 * unit)));
    const int x0 = static_cast<int>(std::lround(15 * unit));

    // The title's top at one line height; the canvas places text by its bottom.
    dc.SelectFont(fonts.large);
    const int large = LineHeight(dc);
    dc.TextOut(x0, 2 * large, resources::LoadString(strings::kFinalRoundsTitle));

    // Across the page: the names beside the final end as far from the right
    // edge as the bracket starts from the left.
    const int right =
        views::PrintedBracketRight(dc, session_, bracketFonts, x0, pageRect.right - x0);
    const platform::Rect bracket{x0, 3 * large, right, pageRect.bottom * 5 / 6};
    dc.SelectFont(bracketFonts.normal);
    views::DrawBracket(dc, bracket, true, session_, nullptr, bracketFonts);

    // The logo in the room below the bracket, no wider than the bracket.
    if (session_.printWithLogo && LogoFileExists()) {
        const platform::Rect area{x0, bracket.bottom, bracket.right, pageRect.bottom};
        PlayLogo(dc, area.left, area.top, area);
    }
}

}  // namespace printing
