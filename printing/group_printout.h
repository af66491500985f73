#pragma once
// The printout of one group on one page: its matches under "Spiele der
// Gruppe X", its table under "Tabelle der Gruppe X" in the order the group
// dialog shows it, the two status lines, and the logo in the room below.

#include <span>
#include <string>
#include <vector>

#include "platform/printing.h"

namespace views {
struct Session;
}

namespace printing {

class GroupPrintout final : public platform::Printout {
  public:
    // matches: the group's matches as the dialog lists them; tableRows: the
    // four rows of its table list, in order of place.
    GroupPrintout(std::string title, int group, views::Session& session,
                  std::span<const int> matches, std::span<const std::string> tableRows);

    bool HasNextPage(int page) const override;
    void PrintPage(platform::Canvas& dc, int page, const platform::Rect& pageRect) override;

  private:
    int group_;
    views::Session& session_;
    std::vector<int> matches_;
    std::vector<std::string> tableRows_;
    bool morePages_ = true;
};

}  // namespace printing
