// Construction and the winner rule of the tournament model.

#include "model/tournament.h"

namespace model {

Side Winner(const MatchResult& r) {
    if (!r.HasResult()) return Side::None;
    if (r.goals1 > r.goals2 || (r.goals1 == r.goals2 && r.penalties1 > r.penalties2))
        return Side::Team1;
    if (r.goals1 < r.goals2 || (r.goals1 == r.goals2 && r.penalties1 < r.penalties2))
        return Side::Team2;
    return Side::None;
}

Tournament::Tournament() {
    ResetResults();
}

}  // namespace model
