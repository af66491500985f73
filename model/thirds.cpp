// The third-placed teams: their status, the teams certain of a place and the
// round-of-16 matches a group's third can still reach.

#include "model/thirds.h"

#include <string>

#include "model/analysis.h"
#include "model/standings.h"

namespace model {
namespace {

// One row of the table below. The letters of `set` ascend and are compared as a whole. In "ABCD"
// the third of group A (index 1) goes to match 37; index 0 is unused.
struct GroupSetRow {
    std::string_view set;
    std::array<int, kGroupCount + 1> match;  // per group A..F; 0 = not in the set
};

// For each set of four groups whose thirds qualify, the match of each third.
constexpr std::array<GroupSetRow, 15> kGroupSets{{
    {"ABCD", {0, 37, 43, 40, 42, 0, 0}},
    {"ABCE", {0, 42, 37, 40, 0, 43, 0}},
    {"ABCF", {0, 42, 37, 40, 0, 0, 43}},
    {"ABDE", {0, 42, 37, 0, 40, 43, 0}},
    {"ABDF", {0, 42, 37, 0, 40, 0, 43}},
    {"ABEF", {0, 42, 37, 0, 0, 40, 43}},
    {"ACDE", {0, 37, 0, 40, 42, 43, 0}},
    {"ACDF", {0, 37, 0, 40, 42, 0, 43}},
    {"ACEF", {0, 42, 0, 40, 0, 43, 37}},
    {"ADEF", {0, 42, 0, 0, 40, 43, 37}},
    {"BCDE", {0, 0, 37, 40, 42, 43, 0}},
    {"BCDF", {0, 0, 37, 40, 42, 0, 43}},
    {"BCEF", {0, 0, 37, 42, 0, 40, 43}},
    {"BDEF", {0, 0, 37, 0, 42, 40, 43}},
    {"CDEF", {0, 0, 0, 40, 42, 43, 37}},
}};

// 'A' gives 1 and 'F' gives 6; only capital letters of existing groups make sense here.
int GroupOfLetter(char letter) {
    return letter - 'A' + 1;
}

}  // namespace

// Compares the best case of each other third with the given points: if even its maximum falls
// short, it ends behind in every outcome. With 3 points, a maximum of 2 counts as behind, 3 is
// settled by the record, and 4 counts neither as behind nor as undecided.
int Thirds::ThirdsBehind(int group, int points, const ThirdRecord& record, bool ownTables,
                         int& undecided) const {
    int behind = 0;
    undecided = 0;
    for (int j = 1; j <= kGroupCount; ++j) {
        if (j == group) continue;
        const GroupAnalysis& other = Analysis(s_).AnalysisOf(j);
        if (other.thirdPointsMax < points) {
            ++behind;
        } else if (other.thirdPointsMax == points) {
            // Level points need a record on both sides. Without possible tables for either group
            // there is none to compare, so the case stays undecided.
            if (!ownTables || other.possibleTableCount == 0)
                ++undecided;
            else if (IsBetter(record, other.bestThird))
                ++behind;
        }
    }
    return behind;
}

// The mirror image of ThirdsBehind: the worst case of each other third is measured, so one counts
// as ahead only if even its minimum points, or its worst record at level points, beat the given
// third.
int Thirds::ThirdsAhead(int group, int points, const ThirdRecord& record, bool ownTables,
                        int& undecided) const {
    int ahead = 0;
    undecided = 0;
    for (int j = 1; j <= kGroupCount; ++j) {
        if (j == group) continue;
        const GroupAnalysis& other = Analysis(s_).AnalysisOf(j);
        if (other.thirdPointsMin > points) {
            ++ahead;
        } else if (other.thirdPointsMin == points) {
            if (!ownTables || other.possibleTableCount == 0)
                ++undecided;
            else if (IsBetter(other.worstThird, record))
                ++ahead;
        }
    }
    return ahead;
}

// Lots take precedence over everything, then places set by the user, and only then do the bounds
// from the analysis decide.
Status Thirds::ThirdStatus(int group) const {
    const Group& grp = Standings(s_).GroupAt(group);
    if (grp.thirdLotDecided != 0)
        return grp.thirdQualifiedByLot != 0 ? Status::Qualified : Status::Eliminated;
    if (grp.rankState == RankState::SetByUser) return Status::Open;
    Status status = Status::Open;
    const GroupAnalysis& own = Analysis(s_).AnalysisOf(group);
    const bool ownTables = own.possibleTableCount > 0;

    int undecided = 0;
    // The group's own third is taken at its worst here, with fewest points and worst record, so
    // whoever is behind now is behind in any case.
    const int behind =
        ThirdsBehind(group, own.thirdPointsMin, own.worstThird, ownTables, undecided);
    // Four of the six thirds qualify, so two surely behind mean fourth at worst. If undecided ones
    // are needed to reach two, the answer is not known yet.
    if (behind >= 2)
        status = Status::Qualified;
    else if (behind + undecided >= 2)
        status = Status::Unknown;

    // Now the third is taken at its best. The call sets `undecided` anew, so nothing carries over
    // from the first count.
    const int ahead = ThirdsAhead(group, own.thirdPointsMax, own.bestThird, ownTables, undecided);
    // Four surely ahead mean fifth at best. Among five other thirds, two behind leave at most
    // three for this side, so with consistent bounds a Qualified from above is not overwritten.
    if (ahead >= 4)
        status = Status::Eliminated;
    else if (ahead + undecided >= 4)
        status = Status::Unknown;
    return status;
}

// A won lot shows at once, even while `thirdLotDecided` is still 0 and ThirdStatus does not yet
// regard it.
Status Thirds::ShownThirdStatus(int group) const {
    return Standings(s_).GroupAt(group).thirdQualifiedByLot != 0 ? Status::Qualified
                                                                 : ThirdStatus(group);
}

ThirdStatusCounts Thirds::CountThirdStatuses() const {
    ThirdStatusCounts counts;
    for (int g = 1; g <= kGroupCount; ++g) {
        switch (ThirdStatus(g)) {
            case Status::Qualified:
                ++counts.qualified;
                break;
            case Status::Open:
                ++counts.open;
                break;
            case Status::Eliminated:
                ++counts.eliminated;
                break;
            // Unknown is counted nowhere, so the three counts can add up to less than six.
            case Status::Unknown:
                break;
        }
    }
    return counts;
}

GroupList Thirds::OpenThirdGroups() const {
    GroupList list;
    for (int g = 1; g <= kGroupCount; ++g)
        if (ThirdStatus(g) == Status::Open) list.push_back(g);
    return list;
}

ThirdTeamList Thirds::OpenThirdTeams() const {
    const CertainPlaceTeams certain = CertainPlaces();
    ThirdTeamList list;
    // A group without a certain third still adds its entry, which keeps this list parallel to
    // OpenThirdGroups().
    for (int g : OpenThirdGroups()) list.push_back(certain.third[g]);
    return list;
}

// A place is certain once a team's best and worst possible places coincide: 2..2 makes it second,
// 2..3 settles nothing. A certain fourth is not recorded.
CertainPlaceTeams Thirds::CertainPlaces() const {
    CertainPlaceTeams certain;
    for (int g = 1; g <= kGroupCount; ++g) {
        for (int p = 0; p < 4; ++p) {
            const PlaceRange range = Analysis(s_).PossiblePlaces(p, g);
            if (range.bestPlace != range.worstPlace) continue;
            const int team = Standings(s_).Standing(g, p).team;
            if (range.bestPlace == 1) certain.first[g] = team;
            if (range.bestPlace == 2) certain.second[g] = team;
            if (range.bestPlace == 3) certain.third[g] = team;
        }
    }
    return certain;
}

int ThirdSlotMatch(int group, std::string_view set) {
    if (group < 1 || group > kGroupCount) return 0;
    // The letters must ascend as in the table: "BACD" finds nothing and gives 0, as does a group
    // outside the set.
    set = set.substr(0, 4);
    for (const GroupSetRow& row : kGroupSets)
        if (row.set == set) return row.match[static_cast<std::size_t>(group)];
    return 0;
}

// Open and Unknown thirds count as candidates too. The letters come out ascending, which
// PossibleThirdSlots relies on.
std::string Thirds::ThirdCandidateGroups() const {
    std::string letters;
    for (int g = 1; g <= kGroupCount; ++g)
        if (ThirdStatus(g) != Status::Eliminated) letters += GroupLetter(g);
    return letters;
}

// Tries every set of four candidate groups and gathers the matches the group's third would get,
// each once.
SlotMatchList Thirds::PossibleThirdSlots(int group) const {
    SlotMatchList slots;
    if (ThirdStatus(group) == Status::Eliminated) return slots;
    const std::string candidates = ThirdCandidateGroups();
    const int n = static_cast<int>(candidates.size());
    if (n < 4) return slots;
    // Indexed by position in `candidates`, not by group; q counts the thirds already sure to
    // qualify.
    std::array<bool, 8> qualified{};
    int q = 0;
    for (int c = 0; c < n; ++c) {
        qualified[static_cast<std::size_t>(c)] =
            ThirdStatus(GroupOfLetter(candidates[static_cast<std::size_t>(c)])) ==
            Status::Qualified;
        q += qualified[static_cast<std::size_t>(c)];
    }
    const char letter = GroupLetter(group);
    // Rising indices yield each set once and spell it in the table's order; six candidates make 15
    // sets.
    for (int i = 0; i < n; ++i)
        for (int k = i + 1; k < n; ++k)
            for (int l = k + 1; l < n; ++l)
                for (int m = l + 1; m < n; ++m) {
                    const std::array<int, 4> chosen{i, k, l, m};
                    std::string set;
                    int sure = 0;
                    for (int c : chosen) {
                        set += candidates[static_cast<std::size_t>(c)];
                        sure += qualified[static_cast<std::size_t>(c)];
                    }
                    // A set counts only if it holds this group and all thirds already qualified.
                    // With A and B sure, q is 2, and "ACDE" with only one of them is dropped.
                    if (set.find(letter) == std::string::npos || sure != q) continue;
                    const int match = ThirdSlotMatch(group, set);
                    // Different sets can lead to the same match: A's third gets 37 in both "ABCD"
                    // and "ACDE".
                    if (!slots.contains(match)) slots.push_back(match);
                }
    return slots;
}

bool Thirds::AnyThirdLot() const {
    for (int g = 1; g <= kGroupCount; ++g)
        if (Standings(s_).GroupAt(g).thirdLotDecided == 1) return true;
    return false;
}

// Both flags are needed: a lot won before the decision is closed does not count yet.
int Thirds::CountThirdsQualifiedByLot() const {
    int count = 0;
    for (int g = 1; g <= kGroupCount; ++g)
        if (Standings(s_).GroupAt(g).thirdQualifiedByLot != 0 &&
            Standings(s_).GroupAt(g).thirdLotDecided != 0)
            ++count;
    return count;
}

}  // namespace model
