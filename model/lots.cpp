// Drawing of lots: what the model stores about drawn places and drawn thirds.
// Whether a group needs lots is read in standings.cpp, the lots among the
// thirds in thirds.cpp.

#include <algorithm>

#include "model/tournament.h"

namespace model {

// Gives the team its drawn place and pushes the other holders of that place down by one. If three
// teams share place 2, drawing it for one leaves two at 3, so GroupNeedsLots still reports true
// and another draw can follow.
void Tournament::DrawLotPlace(int team, int place) {
    NoteChange();
    Group& group = GroupRef(GroupOfTeam(team));
    const auto drawn = static_cast<std::int16_t>(place);
    // No place below fourth, should a dialog ever offer the last place.
    const auto next = static_cast<std::int16_t>(std::min(place + 1, 4));
    for (StandingRow& row : group.rows)
        if (row.team != team && row.place == drawn) row.place = next;
    group.rows[static_cast<std::size_t>(PositionOfTeam(team))].place = drawn;
    // RankGroup returns at once unless the state is Computed, so this keeps the drawn places from
    // being overwritten by a later ranking.
    group.rankState = RankState::ByLot;
}

void Tournament::ClearGroupLots(int group) {
    NoteChange();
    // The state has to be Computed before RankGroup runs, or the drawn places would stay.
    GroupRef(group).rankState = RankState::Computed;
    ClearThirdLots();
    RankGroup(GroupRef(group));
    AnalyseAllGroups();
}

void Tournament::ThirdWinsLot(int team) {
    NoteChange();
    Group& group = GroupRef(GroupOfTeam(team));
    group.thirdQualifiedByLot = 1;
    group.thirdLotDecided = 1;
    CloseThirdLots();
}

void Tournament::CloseThirdLots() {
    if (Thirds().CountThirdStatuses().qualified == 4) {
        for (int team : Thirds().OpenThirdTeams()) {
            if (team == 0) continue;
            Group& group = GroupRef(GroupOfTeam(team));
            if (group.thirdQualifiedByLot != 0 || group.thirdLotDecided != 1) NoteChange();
            group.thirdQualifiedByLot = 0;
            group.thirdLotDecided = 1;
        }
    }
    RefreshKnockoutSlots();
}

void Tournament::ClearThirdLots(bool analyse) {
    for (int g = 1; g <= kGroupCount; ++g) {
        Group& group = GroupRef(g);
        if (group.thirdQualifiedByLot != 0 || group.thirdLotDecided != 0) NoteChange();
        group.thirdQualifiedByLot = 0;
        group.thirdLotDecided = 0;
    }
    if (analyse) AnalyseAllGroups();
}

}  // namespace model
