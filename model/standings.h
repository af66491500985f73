#pragma once
// The standings facet of the tournament: the group tables, their places and
// lots, and the teams the round of 16 was filled from. The ranking itself
// (RankGroup) is in standings.cpp too.

#include "model/state.h"

namespace model {

class Standings {
  public:
    explicit Standings(const TournamentState& state) : s_(state) {}

    const Group& GroupAt(int group) const { return s_.groups[static_cast<std::size_t>(group)]; }
    const StandingRow& Standing(int group, int position) const {
        return GroupAt(group).rows[static_cast<std::size_t>(position)];
    }
    const StandingRow& StandingOfTeam(int team) const {
        return Standing(GroupOfTeam(team), PositionOfTeam(team));
    }
    bool GroupComplete(int group) const;
    // The teams at place p in position order; empty when fewer than two hold it.
    TeamList TeamsAtPlace(int place, int group) const;
    // The teams certain of first and second place and the certain thirds that
    // have qualified, as the round of 16 was last filled from them; 0 while open.
    int GroupWinner(int group) const { return s_.groupWinners[static_cast<std::size_t>(group)]; }
    int GroupRunnerUp(int group) const {
        return s_.groupRunnersUp[static_cast<std::size_t>(group)];
    }
    int GroupThird(int group) const { return s_.groupThirds[static_cast<std::size_t>(group)]; }

    // Whether level teams share a place that lots must decide (a tie for the last does not).
    bool GroupNeedsLots(int group) const;
    bool GroupAwaitsLots(int group) const { return GroupComplete(group) && GroupNeedsLots(group); }
    RankState RankStateOf(int group) const { return GroupAt(group).rankState; }

  private:
    const TournamentState& s_;
};

}  // namespace model
