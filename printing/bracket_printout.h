#pragma once
// The printout of the final rounds on one page: the title "Spiele der
// Finalrunden", the bracket as DrawBracket prints it (headings, and beside
// each match its kickoff or its result), and the logo below the bracket.

#include <string>

#include "platform/printing.h"

namespace views {
struct Session;
}

namespace printing {

class BracketPrintout final : public platform::Printout {
  public:
    BracketPrintout(std::string title, views::Session& session);

    bool HasNextPage(int page) const override;
    void PrintPage(platform::Canvas& dc, int page, const platform::Rect& pageRect) override;

  private:
    views::Session& session_;
    bool morePages_ = true;
};

}  // namespace printing
