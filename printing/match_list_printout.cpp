#include "printing/match_list_printout.h"

#include <cmath>

#include "printing/logo_printer.h"
#include "printing/page_layout.h"
#include "resources/resources.h"
#include "resources/string_ids.h"
#include "views/rows.h"

namespace printing {
namespace {

namespace strings = resources::strings;

constexpr int kAllMatches = 100, kGroupMatchList = 101, kFinals = 105, kFinalsBuilt = 106;

}  // namespace

// The finals are stored as 106: the match for third place first, then the
// final, on one page.
MatchListPrintout::MatchListPrintout(std::string title, int kind, LogoPrinter& printer,
                                     std::span<const int> matches)
    : Printout(std::move(title)),
      kind_(kind == kFinals ? kFinalsBuilt : kind),
      printer_(printer),
      session_(printer.Session()),
      matches_(matches.begin(), matches.end()) {}

std::vector<MatchListPrintout::Section> MatchListPrintout::SectionsOf(int page) const {
    switch (kind_) {
        case kAllMatches:
            if (page == 1) return {{strings::kSectionGroupMatches, 1, 36}};
            if (page == 2)
                return {{strings::kSectionRoundOf16, 37, 44},
                        {strings::kSectionQuarterFinals, 45, 48}};
            return {{strings::kSectionSemiFinals, 49, 50},
                    {strings::kSectionThirdPlace, 51, 51},
                    {strings::kSectionFinal, 52, 52}};
        case kGroupMatchList:
            return {{strings::kSectionGroupMatches, 1, 36}};
        case 102:
            return {{strings::kSectionRoundOf16, 1, 8}};
        case 103:
            return {{strings::kSectionQuarterFinals, 1, 4}};
        case 104:
            return {{strings::kSectionSemiFinals, 1, 2}};
        case kFinalsBuilt:
        case kFinals:
            return {{strings::kSectionThirdPlace, 1, 1}, {strings::kSectionFinal, 2, 2}};
        default:
            return {};
    }
}

bool MatchListPrintout::HasNextPage(int page) const {
    (void)page;
    return morePages_ && printer_.Confirmed();
}

// The 36 group matches fill their page; every other page has room for the logo.
bool MatchListPrintout::WithLogo(int page) const {
    if ((kind_ == kAllMatches && page == 1) || kind_ == kGroupMatchList) return false;
    return session_.printWithLogo && printer_.Confirmed() && LogoFileExists();
}

// y is the top of the next line, as the layout counts; the canvas places text
// by the bottom of its cell, one line height further down.
void MatchListPrintout::PrintSection(platform::Canvas& dc, const Section& section,
                                     const PrintFonts& fonts, int x0, int& y,
                                     double tabScale) const {
    const views::RowBuilder rows(session_);
    auto matchAt = [&](int position) {
        const auto index = static_cast<std::size_t>(position - 1);
        return index < matches_.size() ? matches_[index] : 0;
    };
    if (matchAt(section.first) == 0) return;

    dc.SelectFont(fonts.large);
    const int large = LineHeight(dc);
    y += large;
    dc.TextOut(x0, y + large, resources::LoadString(section.headingId));
    y += 2 * large;

    std::vector<int> listed;
    for (int position = section.first; position <= section.last && matchAt(position) != 0;
         ++position)
        listed.push_back(matchAt(position));
    PrintMatchTable(dc, fonts, rows, listed, x0, y, tabScale);
}

void MatchListPrintout::PrintPage(platform::Canvas& dc, int page, const platform::Rect& pageRect) {
    const double unit = PageUnit(pageRect.Width(), pageRect.Height());
    const PrintFonts fonts = MakePrintFonts(unit);
    const int x0 = static_cast<int>(std::lround(30 * unit));

    dc.SelectFont(fonts.bold);
    const double tabScale = TabScale(dc);
    int y = 0;
    for (const Section& section : SectionsOf(page))
        PrintSection(dc, section, fonts, x0, y, tabScale);

    dc.SelectFont(fonts.normal);
    y += LineHeight(dc);
    const int top = std::max(y, pageRect.bottom - static_cast<int>(pageRect.Height() / 2.5));
    if (WithLogo(page)) PlayLogo(dc, pageRect.left, top, pageRect);

    morePages_ = page < 3 && kind_ == kAllMatches;
}

}  // namespace printing
