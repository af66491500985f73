// Drawing of lots: what the model stores about drawn places and drawn thirds.

#include <algorithm>

#include "model/tournament.h"

namespace model {

// Counts how many teams hold each place from 1 to 4 and reports true when two or more share one of
// the first three. Places 1, 2, 2, 4 give holders[2] = 2 and so true; rows without a place yet (0)
// are not counted.
bool Tournament::GroupNeedsLots(int group) const {
    std::array<int, 5> holders{};
    for (const StandingRow& row : GroupAt(group).rows)
        if (row.place >= 1 && row.place <= 4) ++holders[static_cast<std::size_t>(row.place)];
    // A tie for the last place decides nothing.
    for (int place = 1; place <= 3; ++place)
        if (holders[static_cast<std::size_t>(place)] > 1) return true;
    return false;
}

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

// Once four thirds have qualified, the thirds still open are recorded as having lost the lot,
// which QualificationStatus then reads as eliminated. The knockout slots are refreshed in either
// case.
void Tournament::CloseThirdLots() {
    if (CountThirdStatuses().qualified == 4) {
        for (int team : OpenThirdTeams()) {
            if (team == 0) continue;
            Group& group = GroupRef(GroupOfTeam(team));
            // A change is noted just when a flag really differs, so a repeated call does not mark
            // the data as changed.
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

bool Tournament::AnyThirdLot() const {
    for (int g = 1; g <= kGroupCount; ++g)
        if (GroupAt(g).thirdLotDecided == 1) return true;
    return false;
}

int Tournament::CountThirdsQualifiedByLot() const {
    int count = 0;
    // Both flags are needed: decided without qualified is a third that lost the lot.
    for (int g = 1; g <= kGroupCount; ++g)
        if (GroupAt(g).thirdQualifiedByLot != 0 && GroupAt(g).thirdLotDecided != 0) ++count;
    return count;
}

}  // namespace model
