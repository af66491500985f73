#pragma once
// What the tournament keeps, in one place: the built-in tables, the entered
// results and everything derived from them. The tournament alone changes it;
// the facets (schedule.h, standings.h, thirds.h, analysis.h) read it.

#include <array>

#include "model/records.h"

namespace model {

struct TournamentState {
    std::array<Team, kTeamCount + 1> teams{};
    std::array<Venue, kVenueCount + 1> venues{};
    std::array<TimeZonePlace, kLastPlaceIndex + 1> places{};
    int lastPlaceIndex = kLastPlaceIndex;
    std::array<Match, kMatchCount + 1> matches{};
    std::array<Group, kGroupCount + 1> groups{};
    // The teams the round of 16 was last filled from.
    std::array<int, kGroupCount + 1> groupWinners{};
    std::array<int, kGroupCount + 1> groupRunnersUp{};
    std::array<int, kGroupCount + 1> groupThirds{};
    std::array<GroupAnalysis, kGroupCount + 1> analysis{};
};

}  // namespace model
