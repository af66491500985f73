/*
 * Prints a match list page by page, each page being a fixed sequence of rounds. PrintPage looks up
 * the rounds of its page and lets PrintSection print each one, with y carried from section to
 * section as the running height on the page. It then places the logo below them and records in
 * morePages_ whether another page follows, which HasNextPage reads. The printout keeps its own
 * copy of the match numbers but refers to the printer and its session, which must outlive it.
 */
#include "printing/match_list_printout.h"

#include <algorithm>
#include <cmath>

#include "printing/logo_printer.h"
#include "printing/page_layout.h"
#include "resources/resources.h"
#include "resources/string_ids.h"
#include "views/rows.h"

namespace printing {
namespace {

namespace strings = resources::strings;

using model::Round;
using views::PrintedList;

int HeadingOf(Round round) {
    switch (round) {
        case Round::Group:
            return strings::kSectionGroupMatches;
        case Round::RoundOf16:
            return strings::kSectionRoundOf16;
        case Round::QuarterFinal:
            return strings::kSectionQuarterFinals;
        case Round::SemiFinal:
            return strings::kSectionSemiFinals;
        case Round::ThirdPlace:
            return strings::kSectionThirdPlace;
        case Round::Final:
            return strings::kSectionFinal;
    }
    // Reached only by a value outside the enumeration; the switch has no default, so a compiler
    // can warn when a new round lacks its heading.
    return 0;
}

// The rounds of each list, page by page. All matches take three pages, the
// 36 group matches one of their own; every other list prints on one page.
constexpr Round kAllPage1[] = {Round::Group};
constexpr Round kAllPage2[] = {Round::RoundOf16, Round::QuarterFinal};
constexpr Round kAllPage3[] = {Round::SemiFinal, Round::ThirdPlace, Round::Final};
constexpr Round kRoundOf16Page[] = {Round::RoundOf16};
constexpr Round kQuarterFinalsPage[] = {Round::QuarterFinal};
constexpr Round kSemiFinalsPage[] = {Round::SemiFinal};
// The match for third place first, then the final.
constexpr Round kFinalsPage[] = {Round::ThirdPlace, Round::Final};

using Pages = std::span<const std::span<const Round>>;
// The outer span lists pages, the inner ones the rounds of a page. They only point at the arrays
// above, which have static storage, so the spans handed out stay valid.
constexpr std::span<const Round> kAllPages[] = {kAllPage1, kAllPage2, kAllPage3};
constexpr std::span<const Round> kGroupPages[] = {kAllPage1};
constexpr std::span<const Round> kRoundOf16Pages[] = {kRoundOf16Page};
constexpr std::span<const Round> kQuarterFinalsPages[] = {kQuarterFinalsPage};
constexpr std::span<const Round> kSemiFinalsPages[] = {kSemiFinalsPage};
constexpr std::span<const Round> kFinalsPages[] = {kFinalsPage};

Pages PagesOf(PrintedList list) {
    switch (list) {
        case PrintedList::AllMatches:
            return kAllPages;
        case PrintedList::GroupMatches:
            return kGroupPages;
        case PrintedList::RoundOf16:
            return kRoundOf16Pages;
        case PrintedList::QuarterFinals:
            return kQuarterFinalsPages;
        case PrintedList::SemiFinals:
            return kSemiFinalsPages;
        case PrintedList::Finals:
            return kFinalsPages;
    }
    // No pages for an unknown list: RoundsOf then gives no rounds, PrintPage prints no section,
    // and front() in PrintSection is never called on an empty span.
    return {};
}

}  // namespace

MatchListPrintout::MatchListPrintout(std::string title, PrintedList list, LogoPrinter& printer,
                                     std::span<const int> matches)
    : Printout(std::move(title)),
      list_(list),
      printer_(printer),
      session_(printer.Session()),
      matches_(matches.begin(), matches.end()) {}

// A page past the last prints the last one again.
std::span<const Round> MatchListPrintout::RoundsOf(int page) const {
    const Pages pages = PagesOf(list_);
    if (pages.empty()) return {};
    // Pages count from 1, the array from 0. With three pages, page 0 becomes index 0 and page 5
    // becomes index 2.
    const auto index =
        static_cast<std::size_t>(std::clamp(page, 1, static_cast<int>(pages.size())));
    return pages[index - 1];
}

bool MatchListPrintout::HasNextPage(int page) const {
    (void)page;
    // Before the first PrintPage morePages_ is still true, so the confirmation alone decides
    // whether printing starts; afterwards it holds the answer left by the page just printed.
    return morePages_ && printer_.Confirmed();
}

// The 36 group matches fill their page; every other page has room for the logo.
bool MatchListPrintout::WithLogo(int page) const {
    const auto rounds = RoundsOf(page);
    if (std::find(rounds.begin(), rounds.end(), Round::Group) != rounds.end()) return false;
    return session_.printWithLogo && printer_.Confirmed() && LogoFileExists();
}

// y is the top of the next line, as the layout counts; the canvas places text
// by the bottom of its cell, one line height further down.
void MatchListPrintout::PrintSection(platform::Canvas& dc, Round round, const PrintFonts& fonts,
                                     int x0, int& y, double tabScale) const {
    const views::RowBuilder rows(session_);
    // Positions count from 1, and 0 as a result means that no match stands there. Position 0 wraps
    // round to a huge index and so gives 0 as well.
    auto matchAt = [&](int position) {
        const auto index = static_cast<std::size_t>(position - 1);
        return index < matches_.size() ? matches_[index] : 0;
    };
    // Turns match numbers into positions in matches_. If the list started at match 50, a round
    // holding only match 51 would get first = last = 51 - 50 + 1 = 2.
    const int listStart = model::MatchesOf(RoundsOf(1).front()).first;
    const model::MatchRange range = model::MatchesOf(round);
    const int first = range.first - listStart + 1, last = range.last - listStart + 1;
    // A round whose first match is not in the list gets no heading and leaves y as it was.
    if (matchAt(first) == 0) return;

    dc.SelectFont(fonts.large);
    const int large = LineHeight(dc);
    y += large;
    dc.TextOut(x0, y + large, resources::LoadString(HeadingOf(round)));
    y += 2 * large;

    std::vector<int> listed;
    // The section ends at the first position without a match, so a list that is cut short prints
    // only the rows it has.
    for (int position = first; position <= last && matchAt(position) != 0; ++position)
        listed.push_back(matchAt(position));
    PrintMatchTable(dc, fonts, rows, listed, x0, y, tabScale);
}

void MatchListPrintout::PrintPage(platform::Canvas& dc, int page, const platform::Rect& pageRect) {
    const double unit = PageUnit(pageRect.Width(), pageRect.Height());
    const PrintFonts fonts = MakePrintFonts(unit);
    const int x0 = static_cast<int>(std::lround(30 * unit));

    // Measured in the bold font before any section is printed, so every table on the page shares
    // one scale for its stops.
    dc.SelectFont(fonts.bold);
    const double tabScale = TabScale(dc);
    int y = 0;
    for (const Round round : RoundsOf(page)) PrintSection(dc, round, fonts, x0, y, tabScale);

    dc.SelectFont(fonts.normal);
    y += LineHeight(dc);
    // The logo starts at the lower two fifths of the page, or further down if the text reaches
    // there. With height and bottom 3000 that is 3000 - 1200 = 1800, but a y of 2000 would win.
    const int top = std::max(y, pageRect.bottom - static_cast<int>(pageRect.Height() / 2.5));
    if (WithLogo(page)) PlayLogo(dc, pageRect.left, top, pageRect);

    // Page 2 of 3 leaves this true and page 3 makes it false, which ends the job.
    morePages_ = page < static_cast<int>(PagesOf(list_).size());
}

}  // namespace printing
