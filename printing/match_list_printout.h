#pragma once
// The printout of a match list: the sections of its kind with their headings,
// a heading row and one row per match, and the logo below where room is left.

#include <span>
#include <string>
#include <vector>

#include "model/tournament.h"
#include "platform/printing.h"
#include "views/printouts_interface.h"

namespace views {
struct Session;
}

namespace printing {

class LogoPrinter;
struct PrintFonts;

class MatchListPrintout final : public platform::Printout {
  public:
    // matches: the list the caller shows, whose positions the sections name.
    MatchListPrintout(std::string title, views::PrintedList list, LogoPrinter& printer,
                      std::span<const int> matches);

    bool HasNextPage(int page) const override;
    void PrintPage(platform::Canvas& dc, int page, const platform::Rect& pageRect) override;

  private:
    // A section is one round; its matches stand in the list at the positions
    // their numbers have counted from the list's first match.
    std::span<const model::Round> RoundsOf(int page) const;
    void PrintSection(platform::Canvas& dc, model::Round round, const PrintFonts& fonts, int x0,
                      int& y, double tabScale) const;
    bool WithLogo(int page) const;

    views::PrintedList list_;
    LogoPrinter& printer_;
    views::Session& session_;
    std::vector<int> matches_;
    bool morePages_ = true;
};

}  // namespace printing
