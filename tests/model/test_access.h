#pragma once
// Single steps of the model that no caller of the program may take on their
// own, for the few tests that must take one.

#include "model/tournament.h"

namespace model {

struct TournamentTestAccess {
    static void UpdateTeamInSpiele(Tournament& t, int match, int source, int team) {
        t.UpdateTeamInSpiele(match, source, team);
    }
    static void UpdateGroupStandings(Tournament& t, int group, int team1, int team2, int goals1,
                                     int goals2) {
        t.UpdateGroupStandings(group, team1, team2, goals1, goals2, true);
    }
};

}  // namespace model
