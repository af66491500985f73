#pragma once
// The schedule facet of the tournament: the built-in tables, the matches with
// their teams and results and the selection helpers over the match table.

#include <span>
#include <string_view>

#include "model/state.h"

namespace model {

class Schedule {
  public:
    explicit Schedule(const TournamentState& state) : s_(state) {}

    const Team& TeamAt(int team) const { return s_.teams[static_cast<std::size_t>(team)]; }
    const Venue& VenueAt(int venue) const { return s_.venues[static_cast<std::size_t>(venue)]; }
    const TimeZonePlace& PlaceAt(int place) const {
        return s_.places[static_cast<std::size_t>(place)];
    }
    int LastPlaceIndex() const { return s_.lastPlaceIndex; }
    // Teams, sources, kickoff and result of match 1..52.
    const Match& MatchAt(int match) const { return s_.matches[static_cast<std::size_t>(match)]; }
    // The flag file name of a team; empty outside 1..24.
    std::string_view TeamFlagFile(int team) const;
    int GroupOfMatch(int match) const { return GroupOfTeam(MatchAt(match).team1); }
    TeamList ListGroupTeams(int group) const;
    MatchList ListGroupMatches(int group, bool openOnly) const;
    MatchList ListTeamMatches(int team, bool openOnly) const;
    MatchList ListTeamGroupMatches(int team, bool openOnly) const;
    // The first match of the list without a result, else the last; 0 for an empty list.
    int PickInitialMatch(std::span<const int> list) const;

    // The winner and the loser of a knockout match; 0 while it has no result.
    int WinnerOf(int match) const;
    int LoserOf(int match) const;
    // 0, 1 (a round-of-16 result exists) or the number of a later match with a result.
    int FindDependentResult(int match) const;

  private:
    const TournamentState& s_;
};

}  // namespace model
