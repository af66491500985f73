#pragma once
// Who goes through: for every team, over every completion of the open group
// matches (0..99 goals a team) and every outcome of the lots still to draw,
// whether it is sure of the round of 16, out whatever happens or still open,
// by which places it can still go through, and for each outcome still open a
// completion that produces it.
//
// The groups meet only through their thirds. Per group the places each team
// can reach (a place shared with level teams is reachable by lot either way),
// the best and the worst record it can have as third, and the best and the
// worst third of the group are found over the group's completions. A third
// with record r goes through when at most three other thirds end strictly
// better (level thirds draw lots) and is out when at least four end better or
// level; each other group can reach any third between its worst and its best
// independently, so these extremes decide. How places and extremes are
// found exactly over 0..99 is argued in qualification.cpp.

#include <array>
#include <optional>
#include <vector>

#include "model/records.h"

namespace model {

class Tournament;

// A result of an example: the goals of the match's team1 first.
struct ExampleScore {
    int match = 0;
    int goals1 = 0;
    int goals2 = 0;
};

// A lot the outcome needs: in a group (team must draw `place` among `level`,
// who share a place) or among the thirds (team must win or lose against the
// thirds level with it at the edge of the best four).
struct ExampleLot {
    bool amongThirds = false;
    std::vector<int> level;  // the teams level, in team order, `team` among them
    int team = 0;
    bool wins = true;  // thirds: whether team must be among the best four
    int place = 0;     // group: the place team must draw
};

struct QualificationExample {
    std::vector<ExampleScore> results;  // every open group match, in match order
    std::vector<ExampleLot> lots;       // group lots first, then the thirds' lot
};

struct TeamOutlook {
    Status status = Status::Open;  // Qualified, Eliminated or Open
    bool asFirst = false;          // ways still open to the round of 16
    bool asSecond = false;
    bool asThird = false;
};

class QualificationOutlook {
  public:
    explicit QualificationOutlook(const Tournament& tournament);

    const TeamOutlook& Of(int team) const { return teams_[static_cast<std::size_t>(team)]; }
    // A completion in which the team goes through (through) or goes out; none
    // where that outcome is impossible or certain.
    std::optional<QualificationExample> Example(int team, bool through) const;
    // A completion in which the team goes through by a way (1 Erster, 2
    // Zweiter, 3 Dritter) still open to it, whatever its status; none otherwise.
    std::optional<QualificationExample> WayExample(int team, int way) const;

    // What one group can still come to; filled per group in qualification.cpp.
    struct Witness {
        std::array<std::array<std::int8_t, 2>, 6> goals{};  // per open match, team1 first
    };
    struct GroupOutlook {
        int openCount = 0;
        std::array<int, 6> openMatches{};
        std::array<std::array<int, 2>, 6> openPositions{};  // of team1 and team2
        bool complete = false;
        std::array<std::array<bool, 5>, 4> reach{};  // [position][place]
        std::array<std::array<Witness, 5>, 4> reachWitness{};
        std::array<bool, 4> canThird{};
        std::array<ThirdRecord, 4> bestAsThird{}, worstAsThird{};
        std::array<Witness, 4> bestAsThirdWitness{}, worstAsThirdWitness{};
        ThirdRecord bestThird, worstThird;
        Witness bestThirdWitness, worstThirdWitness;
        Witness plainWitness;  // a completion with few goals, where any will do
    };

    const GroupOutlook& OfGroup(int group) const {
        return groups_[static_cast<std::size_t>(group)];
    }

    // One group alone, its open matches given in `open`, over 0..maxGoals
    // goals a team in each. The outlook counts to 99; the tests also take
    // ranges small enough to enumerate whatever the number of open matches.
    static GroupOutlook SolveGroup(const Group& group, const GroupOutlook& open, int maxGoals);
    // A group's open matches as SolveGroup takes them, the rest left unsolved.
    static GroupOutlook OpenMatchesOf(const Tournament& tournament, int group);

  private:
    // The example of an outcome with the team on `place` (3: as third).
    QualificationExample Build(int team, bool through, int place) const;
    QualificationExample Assemble(int group, const Witness& own,
                                  const std::array<const Witness*, kGroupCount + 1>& others) const;
    void AddGroupLot(QualificationExample& example, int group, const Witness& witness, int team,
                     int place) const;

    const Tournament& t_;
    bool stageComplete_ = false;
    std::array<GroupOutlook, kGroupCount + 1> groups_{};
    std::array<TeamOutlook, kTeamCount + 1> teams_{};
    std::array<Status, kGroupCount + 1> completeThirdStatus_{};
};

}  // namespace model
