#pragma once
// The thirds facet of the tournament: the status of each group's third, the
// lots among the thirds and the round-of-16 matches a third can still reach.

#include <string>
#include <string_view>

#include "model/state.h"

namespace model {

// The match of group's third when the thirds of `set` (letters, first four count) qualify.
int ThirdSlotMatch(int group, std::string_view set);

class Thirds {
  public:
    explicit Thirds(const TournamentState& state) : s_(state) {}

    Status ThirdStatus(int group) const;
    // The status shown for a group's third: qualified when it won a lot.
    Status ShownThirdStatus(int group) const;
    ThirdStatusCounts CountThirdStatuses() const;
    GroupList OpenThirdGroups() const;
    // For each group of OpenThirdGroups() its certain third; 0 where none is certain.
    ThirdTeamList OpenThirdTeams() const;
    CertainPlaceTeams CertainPlaces() const;
    // The letters of the groups whose third can still qualify, A to F.
    std::string ThirdCandidateGroups() const;
    SlotMatchList PossibleThirdSlots(int group) const;

    bool AnyThirdLot() const;
    int CountThirdsQualifiedByLot() const;

    // The thirds of the other groups that surely end behind (ahead of) a third
    // with these points at least (at most), level points decided by `record`;
    // `undecided` counts those that cannot be told apart yet.
    int ThirdsBehind(int group, int points, const ThirdRecord& record, bool ownTables,
                     int& undecided) const;
    int ThirdsAhead(int group, int points, const ThirdRecord& record, bool ownTables,
                    int& undecided) const;

  private:
    const TournamentState& s_;
};

}  // namespace model
