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
struct Row;
}  // namespace views

namespace printing {

// The stops of the table's heading over a row of the table: a stop per
// heading, "Tore" over the goals for, the colon and the goals against, and
// "Punkte" over the points, however wide "Tore" is set.
std::vector<int> GroupTableHeadingStops(const views::Row& row);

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
