// The analysis facet per team: the best, secured and worst place and whether
// the team has qualified, is eliminated or is still open.

#include <algorithm>

#include "model/analysis.h"
#include "model/schedule.h"
#include "model/standings.h"
#include "model/thirds.h"

namespace model {
namespace {

// The fixed answer for a team that has played all three matches while the
// other three have not yet met each other.
struct PointsTableRow {
    int bestPlace;
    int worstPlace;
    // Set where the points alone settle the answer; qualified and eliminated are read only then,
    // and both false means open. Otherwise a place of 3 sends the caller to compare with the other
    // groups' thirds.
    bool decided;
    bool qualified;
    bool eliminated;
};

// The team's points fix what its three opponents took from it, and each of those has two matches
// left. With 7 points the opponents hold 0, 0 and 1; two of them could pass 5, but they meet each
// other, so at most one reaches 7 and the worst place is second.
PointsTableRow ByPoints(const StandingRow& row) {
    switch (row.points) {
        case 0:
            return {4, 4, true, false, true};
        case 1:
            // Both teams that beat it already have three points, so third is the best left.
            return {3, 4, false, false, false};
        case 2:
            return {2, 4, true, false, false};
        case 3:
            // With one win the opponents hold 0, 3 and 3, and the two on 3 still meet, so one of
            // them ends on at least 4 and first place is gone. After three draws they hold 1 each
            // and may all finish level on 3.
            return row.won == 1 ? PointsTableRow{2, 4, true, false, false}
                                : PointsTableRow{1, 4, true, false, false};
        case 4:
            return {1, 4, true, false, false};
        case 5:
        case 6:
            return {1, 3, false, false, false};
        case 7:
            return {1, 2, true, true, false};
        case 9:
            return {1, 1, true, true, false};
        default:
            return {1, 4, false, false, false};
    }
}

// The place value that counts as third in a table: 3, else 2, else 1.
int ThirdPlaceOf(const PossibleTable& t) {
    // Shared places skip numbers: in 1, 2, 2, 4 nobody holds 3, and the two teams on 2 share
    // second and third.
    for (int place = 3; place >= 2; --place)
        if (std::find(t.places.begin(), t.places.end(), place) != t.places.end()) return place;
    return 1;
}

}  // namespace

// Works on points alone: the team wins or loses all its open matches, while every outcome of the
// matches among the other three is tried.
Analysis::PointsOutlook Analysis::EnumeratePoints(int position, int group) const {
    const StandingRow& own = Standings(s_).Standing(group, position);
    const int k = 3 - own.played;
    // Points of all four teams in the two extremes: in best the team wins its remaining matches
    // and the opponents gain nothing, in worst it loses them and each opponent gains three.
    std::array<int, 4> best{}, worst{};
    for (int p = 0; p < 4; ++p)
        best[static_cast<std::size_t>(p)] = worst[static_cast<std::size_t>(p)] =
            Standings(s_).Standing(group, p).points;
    const int ownMax = own.points + 3 * k;
    const int ownMin = own.points;

    std::array<std::pair<int, int>, 6> others{};
    int otherCount = 0;
    for (int m : Schedule(s_).ListGroupMatches(group, true)) {
        const int p1 = PositionOfTeam(Schedule(s_).MatchAt(m).team1),
                  p2 = PositionOfTeam(Schedule(s_).MatchAt(m).team2);
        if (p1 == position)
            worst[static_cast<std::size_t>(p2)] += 3;
        else if (p2 == position)
            worst[static_cast<std::size_t>(p1)] += 3;
        else
            others[static_cast<std::size_t>(otherCount++)] = {p1, p2};
    }

    PointsOutlook outlook;
    // Starts at the opposite ends so that the first combination replaces them through min and max.
    outlook.range = PlaceRange{4, 1, 1};
    int combinations = 1;
    for (int i = 0; i < otherCount; ++i) combinations *= 3;
    for (int combo = 0; combo < combinations; ++combo) {
        std::array<int, 4> a = best, b = worst;
        int rest = combo;
        for (int i = otherCount - 1; i >= 0; --i) {
            // The combination number is read as base-3 digits, last match first: with two matches,
            // 5 gives outcome 2 for the second and 1 for the first.
            const int outcome = rest % 3;  // draw, team1 wins, team2 wins
            rest /= 3;
            const auto [p1, p2] = others[static_cast<std::size_t>(i)];
            const int add1 = outcome == 0 ? 1 : outcome == 1 ? 3 : 0;
            const int add2 = outcome == 0 ? 1 : outcome == 2 ? 3 : 0;
            a[static_cast<std::size_t>(p1)] += add1;
            a[static_cast<std::size_t>(p2)] += add2;
            b[static_cast<std::size_t>(p1)] += add1;
            b[static_cast<std::size_t>(p2)] += add2;
        }
        int above = 0, below = 0;
        for (int p = 0; p < 4; ++p) {
            if (p == position) continue;
            // Level teams rank behind the team at best and ahead of it at worst.
            if (a[static_cast<std::size_t>(p)] > ownMax) ++above;
            if (b[static_cast<std::size_t>(p)] < ownMin) ++below;
        }
        // Say the team has 4 points and one match left, against another team on 4, while two teams
        // on 1 play each other. Nobody passes 7, so the best case is 1. If those two draw, both
        // stay below 4 and the worst case is 2; if one wins, it reaches 4 and the worst case is 3.
        const int bestCase = 1 + above, worstCase = 4 - below;
        outlook.range.bestPlace = std::min(outlook.range.bestPlace, bestCase);
        // The best case under the least helpful results elsewhere: the place reached by winning
        // everything left.
        outlook.range.securedPlace = std::max(outlook.range.securedPlace, bestCase);
        outlook.range.worstPlace = std::max(outlook.range.worstPlace, worstCase);
    }

    int thirdsAboveOwnMax = 0, thirdsMaxAboveOwnMax = 0, thirdsBelowOwnMin = 0;
    for (int j = 1; j <= kGroupCount; ++j) {
        if (j == group) continue;
        if (AnalysisOf(j).thirdPointsMin > ownMax) ++thirdsAboveOwnMax;
        if (AnalysisOf(j).thirdPointsMax > ownMax) ++thirdsMaxAboveOwnMax;
        if (AnalysisOf(j).thirdPointsMax < ownMin) ++thirdsBelowOwnMin;
    }
    const PlaceRange& p = outlook.range;
    // Four thirds go through, so four others certain to have more points shut this one out.
    outlook.eliminated = p.bestPlace == 4 || (p.bestPlace == 3 && thirdsAboveOwnMax >= 4);
    outlook.qualifiesByWinning =
        p.securedPlace <= 2 || (p.securedPlace == 3 && thirdsMaxAboveOwnMax < 4);
    // Two of the five other thirds certain to stay below leave at most three ahead, which is
    // enough for a third.
    outlook.qualified = p.worstPlace <= 2 || (p.worstPlace == 3 && thirdsBelowOwnMin >= 2);
    return outlook;
}

// Needs at least one possible table; with none, the starting values would come back as the range.
PlaceRange Analysis::PlacesFromTables(int position, int group) const {
    PlaceRange range{4, 1, 1};
    for (const PossibleTable& t : ListPossibleTables(group)) {
        const int place = t.places[static_cast<std::size_t>(position)];
        const auto sharing = std::count(t.places.begin(), t.places.end(),
                                        t.places[static_cast<std::size_t>(position)]);
        range.bestPlace = std::min(range.bestPlace, place);
        // Level teams may still be separated by lot: two teams sharing place 2 can end second or
        // third.
        range.worstPlace = std::max(range.worstPlace, place + static_cast<int>(sharing) - 1);
    }
    range.securedPlace = range.worstPlace;
    return range;
}

// If the team is third in no table, best and worst keep their starting values, so callers should
// first check that third place is within its range.
void Analysis::ThirdRecordOfTeam(int position, int group, ThirdRecord& best,
                                 ThirdRecord& worst) const {
    best = {0, 0, 30};
    worst = {9, 30, 0};
    for (const PossibleTable& t : ListPossibleTables(group)) {
        if (t.places[static_cast<std::size_t>(position)] != ThirdPlaceOf(t)) continue;
        if (IsBetter(t.bestThird, best)) best = t.bestThird;
        if (IsBetter(worst, t.worstThird)) worst = t.worstThird;
    }
}

// Takes the most exact source available: places set by the user, then points while the team still
// has matches, then the listed tables, and last the fixed answers by points.
PlaceRange Analysis::PossiblePlaces(int position, int group) const {
    const StandingRow& own = Standings(s_).Standing(group, position);
    if (Standings(s_).GroupAt(group).rankState == RankState::SetByUser)
        return {own.place, own.place, own.place};
    if (own.played < 3) return EnumeratePoints(position, group).range;
    if (HasPossibleTables(group)) return PlacesFromTables(position, group);
    const PointsTableRow t = ByPoints(own);
    return {t.bestPlace, t.worstPlace, t.worstPlace};
}

bool Analysis::QualifiesByWinning(int position, int group) const {
    if (Standings(s_).Standing(group, position).played >= 3) return false;
    return EnumeratePoints(position, group).qualifiesByWinning;
}

// The order of the checks matters: a decided lot among the thirds overrides everything else, and
// places set by the user override any calculation.
Status Analysis::QualificationStatus(int position, int group) const {
    const Group& grp = Standings(s_).GroupAt(group);
    const StandingRow& own = Standings(s_).Standing(group, position);
    if (grp.thirdLotDecided != 0 && own.place == 3)
        return grp.thirdQualifiedByLot != 0 ? Status::Qualified : Status::Eliminated;
    if (grp.rankState == RankState::SetByUser) {
        if (own.place == 1 || own.place == 2) return Status::Qualified;
        if (own.place == 4) return Status::Eliminated;
        return Status::Open;
    }
    if (own.played < 3) {
        const PointsOutlook outlook = EnumeratePoints(position, group);
        if (outlook.eliminated) return Status::Eliminated;
        if (outlook.qualified) return Status::Qualified;
        return Status::Open;
    }

    // The team's record as third against the thirds of the other groups; only
    // the other group's tables decide level points here.
    Status status = Status::Open;
    int undecided = 0;
    auto testBehind = [&](const ThirdRecord& record) {
        const int behind = Thirds(s_).ThirdsBehind(group, record.points, record, true, undecided);
        // Two behind suffice, as in EnumeratePoints; if undecided comparisons could still make up
        // the two, the status is Unknown rather than Open.
        if (behind >= 2)
            status = Status::Qualified;
        else if (behind + undecided >= 2)
            status = Status::Unknown;
    };
    auto testAhead = [&](const ThirdRecord& record) {
        const int ahead = Thirds(s_).ThirdsAhead(group, record.points, record, true, undecided);
        if (ahead >= 4)
            status = Status::Eliminated;
        else if (ahead + undecided >= 4)
            status = Status::Unknown;
    };

    if (!HasPossibleTables(group)) {
        const PointsTableRow t = ByPoints(own);
        if (t.decided) {
            if (t.eliminated) return Status::Eliminated;
            if (t.qualified) return Status::Qualified;
            return Status::Open;
        }
        // The team has played all its matches, so this record is final and serves as both its best
        // and its worst.
        const ThirdRecord record{own.points, own.goalsFor, own.goalsAgainst};
        if (t.bestPlace == 3) testAhead(record);
        if (t.worstPlace == 3) testBehind(record);
        return status;
    }

    const PlaceRange range = PlacesFromTables(position, group);
    if (range.worstPlace < 3) status = Status::Qualified;
    if (range.bestPlace == 4) status = Status::Eliminated;
    ThirdRecord best, worst;
    ThirdRecordOfTeam(position, group, best, worst);
    // The worst record must hold for the team to be through, and even the best must fail for it to
    // be out. A range from 2 to 4 runs neither test and stays Open.
    if (range.worstPlace == 3) testBehind(worst);
    if (range.bestPlace == 3) testAhead(best);
    return status;
}

}  // namespace model
