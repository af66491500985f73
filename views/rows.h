#pragma once
// The rows of every list and printout: one line of text with tab-separated
// columns and the tab stops (dialog units, or printer units when scaled) that
// line them up. Each builder returns its row by value, so a caller can keep as
// many rows as it likes.
//
// Number columns are right-aligned in two characters and empty for negative
// values; a team that is not yet known shows its label in match rows and
// "........" elsewhere.

#include <array>
#include <span>
#include <string>

#include "model/tournament.h"
#include "timezones/regional_format.h"

namespace views {

struct Session;

inline constexpr int kMaxTabStops = 13;

struct Row {
    std::string text;
    std::array<int, kMaxTabStops> tabStops{};  // tabStops[0] is always 0
    int tabStopCount = 0;                      // columns + 1
    std::span<const int> Stops() const {
        return {tabStops.data(), static_cast<std::size_t>(tabStopCount)};
    }
};

class RowBuilder {
  public:
    RowBuilder(const model::Tournament& tournament, const timezones::RegionalFormat& regional,
               int referenceOffsetHours, int referenceOffsetMinutes);
    explicit RowBuilder(const Session& session);

    Row MatchRow(int match, double scaleFactor = 1.0) const;
    Row ShortTableRow(int row, int group, double scaleFactor = 1.0) const;
    Row TableRow(int row, int group, double scaleFactor = 1.0) const;
    Row TeamRow(int team) const;

    Row AnalysisRow(int row, int group) const;
    Row ThirdRow(int group) const;
    static Row PossibleTableRow(int p1, int p2, int p3, int p4);
    Row ExampleRow(int group, int row, int newPlace) const;
    // ownGoals −1: the team has no open match in the example.
    Row ExampleResultRow(int newPlace, int group, int row, int ownGoals, int otherGoals) const;

  private:
    const model::Tournament& tournament_;
    const timezones::RegionalFormat& regional_;
    int offsetHours_;
    int offsetMinutes_;
};

// The text that stands for team 1 or 2 (side) of a match while that team is not
// known: for a group match its group and position, for a knockout match where
// the team comes from ("Sieger aus 43", "1. Gruppe C", "3. Gruppe ABF").
std::string SlotLabel(const model::Tournament& tournament, int match, int side);
// The team's name, or the slot label while it is not known.
std::string TeamOrSlotLabel(const model::Tournament& tournament, int match, int side);
// The consistency report line for a knockout update that found no slot.
std::string SourceMismatchLine(const model::SourceMismatch& report);

// "17.06" for tournament day 1 (day 0 and days past the final count on from it).
std::string MatchDateText(int tournamentDay, const timezones::RegionalFormat& format);
// The index of a status word (5025 + index).
constexpr int StatusIndex(model::Status status) {
    return static_cast<int>(status);
}

// The position, from 0, of a match in a list of matches; −1 when absent.
int MatchListPosition(std::span<const int> matchList, int match);

}  // namespace views
