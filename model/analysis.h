#pragma once
// The analysis facet of the tournament: the final tables a group can still
// reach (built in analysis.cpp) and, per team, the places it can still reach
// and its qualification status (places.cpp).

#include <span>

#include "model/state.h"

namespace model {

class Analysis {
  public:
    explicit Analysis(const TournamentState& state) : s_(state) {}

    const GroupAnalysis& AnalysisOf(int group) const {
        return s_.analysis[static_cast<std::size_t>(group)];
    }
    bool HasPossibleTables(int group) const { return AnalysisOf(group).possibleTableCount > 0; }
    std::span<const PossibleTable> ListPossibleTables(int group) const;
    ExampleView GetExample(int group, int entry) const;
    PlaceRange PossiblePlaces(int position, int group) const;
    Status QualificationStatus(int position, int group) const;
    // Whether the team at the position qualifies by winning all its remaining
    // matches (only meaningful while it has matches to play).
    bool QualifiesByWinning(int position, int group) const;

  private:
    struct PointsOutlook {
        PlaceRange range;
        bool eliminated = false;
        bool qualifiesByWinning = false;
        bool qualified = false;
    };

    PointsOutlook EnumeratePoints(int position, int group) const;
    PlaceRange PlacesFromTables(int position, int group) const;
    void ThirdRecordOfTeam(int position, int group, ThirdRecord& best, ThirdRecord& worst) const;

    const TournamentState& s_;
};

}  // namespace model
