// Construction, the rounds and the winner rule of the tournament model.

#include "model/tournament.h"

namespace model {

MatchRange MatchesOf(Round round) {
    switch (round) {
        case Round::Group:
            return {1, kGroupMatchCount};
        case Round::RoundOf16:
            return {37, 44};
        case Round::QuarterFinal:
            return {45, 48};
        case Round::SemiFinal:
            return {49, 50};
        case Round::ThirdPlace:
            return {51, 51};
        case Round::Final:
            return {52, 52};
    }
    return {0, -1};
}

Round RoundOfMatch(int match) {
    for (Round round : {Round::Group, Round::RoundOf16, Round::QuarterFinal, Round::SemiFinal,
                        Round::ThirdPlace})
        if (match <= MatchesOf(round).last) return round;
    return Round::Final;
}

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
