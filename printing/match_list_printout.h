#pragma once
// The printout of a match list: the sections of its kind with their headings,
// a heading row and one row per match, and the logo below where room is left.

#include <span>
#include <string>
#include <vector>

#include "platform/printing.h"

namespace views {
struct Session;
}

namespace printing {

class LogoPrinter;
struct PrintFonts;

class MatchListPrintout final : public platform::Printout {
  public:
    // kind: 100 all matches, 101 group matches, 102 round of 16,
    // 103 quarter-finals, 104 semi-finals, 105 finals; matches: the list the
    // caller shows, whose positions the sections name.
    MatchListPrintout(std::string title, int kind, LogoPrinter& printer,
                      std::span<const int> matches);

    int Kind() const { return kind_; }
    bool HasNextPage(int page) const override;
    void PrintPage(platform::Canvas& dc, int page, const platform::Rect& pageRect) override;

  private:
    struct Section {
        int headingId;
        int first, last;  // list positions, from 1
    };
    std::vector<Section> SectionsOf(int page) const;
    void PrintSection(platform::Canvas& dc, const Section& section, const PrintFonts& fonts, int x0,
                      int& y, double tabScale) const;
    bool WithLogo(int page) const;

    int kind_;
    LogoPrinter& printer_;
    views::Session& session_;
    std::vector<int> matches_;
    bool morePages_ = true;
};

}  // namespace printing
