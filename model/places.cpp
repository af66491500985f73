// Group analysis per team: the best, secured and worst place and whether the
// team has qualified, is eliminated or is still open.

#include <algorithm>

#include "model/tournament.h"

namespace model {
namespace {

const StandingRow& Row(const Group& group, int r) {
    return group.rows[static_cast<std::size_t>(r)];
}

// The fixed answer for a team that has played all three matches while the
// other three have not yet met each other.
struct PointsTableRow {
    int bestPlace;
    int worstPlace;
    bool decided;
    bool qualified;
    bool eliminated;
};

PointsTableRow ByPoints(const StandingRow& row) {
    switch (row.points) {
        case 0:
            return {4, 4, true, false, true};
        case 1:
            return {3, 4, false, false, false};
        case 2:
            return {2, 4, true, false, false};
        case 3:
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
    for (int place = 3; place >= 2; --place)
        if (std::find(t.places.begin(), t.places.end(), place) != t.places.end()) return place;
    return 1;
}

}  // namespace

Tournament::PointsOutlook Tournament::EnumeratePoints(int row, int group) const {
    const Group& grp = groups[group];
    const StandingRow& own = Row(grp, row);
    const int k = 3 - own.played;
    std::array<int, 4> best{}, worst{};
    for (int r = 0; r < 4; ++r)
        best[static_cast<std::size_t>(r)] = worst[static_cast<std::size_t>(r)] = Row(grp, r).points;
    const int ownMax = own.points + 3 * k;
    const int ownMin = own.points;

    std::array<std::pair<int, int>, 6> others{};
    int otherCount = 0;
    for (int m : ListGroupMatches(group, true)) {
        const int r1 = (matches[m].team1 - 1) % 4, r2 = (matches[m].team2 - 1) % 4;
        if (r1 == row)
            worst[static_cast<std::size_t>(r2)] += 3;
        else if (r2 == row)
            worst[static_cast<std::size_t>(r1)] += 3;
        else
            others[static_cast<std::size_t>(otherCount++)] = {r1, r2};
    }

    PointsOutlook outlook;
    outlook.range = PlaceRange{4, 1, 1};
    int combinations = 1;
    for (int i = 0; i < otherCount; ++i) combinations *= 3;
    for (int combo = 0; combo < combinations; ++combo) {
        std::array<int, 4> a = best, b = worst;
        int rest = combo;
        for (int i = otherCount - 1; i >= 0; --i) {
            const int outcome = rest % 3;  // draw, team1 wins, team2 wins
            rest /= 3;
            const auto [r1, r2] = others[static_cast<std::size_t>(i)];
            const int add1 = outcome == 0 ? 1 : outcome == 1 ? 3 : 0;
            const int add2 = outcome == 0 ? 1 : outcome == 2 ? 3 : 0;
            a[static_cast<std::size_t>(r1)] += add1;
            a[static_cast<std::size_t>(r2)] += add2;
            b[static_cast<std::size_t>(r1)] += add1;
            b[static_cast<std::size_t>(r2)] += add2;
        }
        int above = 0, below = 0;
        for (int r = 0; r < 4; ++r) {
            if (r == row) continue;
            // Level teams rank behind the team at best and ahead of it at worst.
            if (a[static_cast<std::size_t>(r)] > ownMax) ++above;
            if (b[static_cast<std::size_t>(r)] < ownMin) ++below;
        }
        const int bestCase = 1 + above, worstCase = 4 - below;
        outlook.range.bestPlace = std::min(outlook.range.bestPlace, bestCase);
        outlook.range.securedPlace = std::max(outlook.range.securedPlace, bestCase);
        outlook.range.worstPlace = std::max(outlook.range.worstPlace, worstCase);
    }

    int thirdsAboveOwnMax = 0, thirdsMaxAboveOwnMax = 0, thirdsBelowOwnMin = 0;
    for (int j = 1; j <= kGroupCount; ++j) {
        if (j == group) continue;
        if (analysis[j].thirdPointsMin > ownMax) ++thirdsAboveOwnMax;
        if (analysis[j].thirdPointsMax > ownMax) ++thirdsMaxAboveOwnMax;
        if (analysis[j].thirdPointsMax < ownMin) ++thirdsBelowOwnMin;
    }
    const PlaceRange& p = outlook.range;
    outlook.eliminated = p.bestPlace == 4 || (p.bestPlace == 3 && thirdsAboveOwnMax >= 4);
    outlook.qualifiesByWinning =
        p.securedPlace <= 2 || (p.securedPlace == 3 && thirdsMaxAboveOwnMax < 4);
    outlook.qualified = p.worstPlace <= 2 || (p.worstPlace == 3 && thirdsBelowOwnMin >= 2);
    return outlook;
}

PlaceRange Tournament::PlacesFromTables(int row, int group) const {
    PlaceRange range{4, 1, 1};
    for (const PossibleTable& t : ListPossibleTables(group)) {
        const int place = t.places[static_cast<std::size_t>(row)];
        const auto sharing =
            std::count(t.places.begin(), t.places.end(), t.places[static_cast<std::size_t>(row)]);
        range.bestPlace = std::min(range.bestPlace, place);
        range.worstPlace = std::max(range.worstPlace, place + static_cast<int>(sharing) - 1);
    }
    range.securedPlace = range.worstPlace;
    return range;
}

void Tournament::ThirdRecordOfTeam(int row, int group, ThirdRecord& best,
                                   ThirdRecord& worst) const {
    best = {0, 0, 30};
    worst = {9, 30, 0};
    for (const PossibleTable& t : ListPossibleTables(group)) {
        if (t.places[static_cast<std::size_t>(row)] != ThirdPlaceOf(t)) continue;
        if (IsBetter(t.bestThird, best)) best = t.bestThird;
        if (IsBetter(worst, t.worstThird)) worst = t.worstThird;
    }
}

PlaceRange Tournament::PossiblePlaces(int row, int group) const {
    const Group& grp = groups[group];
    const StandingRow& own = Row(grp, row);
    if (grp.rankState == kRankSetByUser) return {own.place, own.place, own.place};
    if (own.played < 3) return EnumeratePoints(row, group).range;
    if (HasPossibleTables(group)) return PlacesFromTables(row, group);
    const PointsTableRow t = ByPoints(own);
    return {t.bestPlace, t.worstPlace, t.worstPlace};
}

bool Tournament::QualifiesByWinning(int row, int group) const {
    if (Row(groups[group], row).played >= 3) return false;
    return EnumeratePoints(row, group).qualifiesByWinning;
}

int Tournament::QualificationStatus(int row, int group) const {
    const Group& grp = groups[group];
    const StandingRow& own = Row(grp, row);
    if (grp.thirdLotDecided != 0 && own.place == 3)
        return grp.thirdQualifiedByLot != 0 ? kStatusQualified : kStatusEliminated;
    if (grp.rankState == kRankSetByUser) {
        if (own.place == 1 || own.place == 2) return kStatusQualified;
        if (own.place == 4) return kStatusEliminated;
        return kStatusOpen;
    }
    if (own.played < 3) {
        const PointsOutlook outlook = EnumeratePoints(row, group);
        if (outlook.eliminated) return kStatusEliminated;
        if (outlook.qualified) return kStatusQualified;
        return kStatusOpen;
    }

    // Compares a record as third against the thirds of the other groups.
    auto countAhead = [&](const ThirdRecord& record, int& undecided) {
        int ahead = 0;
        undecided = 0;
        for (int j = 1; j <= kGroupCount; ++j) {
            if (j == group) continue;
            const GroupAnalysis& other = analysis[j];
            if (other.thirdPointsMin > record.points) {
                ++ahead;
            } else if (other.thirdPointsMin == record.points) {
                if (other.possibleTableCount == 0)
                    ++undecided;
                else if (IsBetter(other.worstThird, record))
                    ++ahead;
            }
        }
        return ahead;
    };
    auto countBehind = [&](const ThirdRecord& record, int& undecided) {
        int behind = 0;
        undecided = 0;
        for (int j = 1; j <= kGroupCount; ++j) {
            if (j == group) continue;
            const GroupAnalysis& other = analysis[j];
            if (other.thirdPointsMax < record.points) {
                ++behind;
            } else if (other.thirdPointsMax == record.points) {
                if (other.possibleTableCount == 0)
                    ++undecided;
                else if (IsBetter(record, other.bestThird))
                    ++behind;
            }
        }
        return behind;
    };

    int status = kStatusOpen;
    int undecided = 0;
    if (!HasPossibleTables(group)) {
        const PointsTableRow t = ByPoints(own);
        if (t.decided) {
            if (t.eliminated) return kStatusEliminated;
            if (t.qualified) return kStatusQualified;
            return kStatusOpen;
        }
        const ThirdRecord record{own.points, own.goalsFor, own.goalsAgainst};
        if (t.bestPlace == 3) {
            const int ahead = countAhead(record, undecided);
            if (ahead >= 4)
                status = kStatusEliminated;
            else if (ahead + undecided >= 4)
                status = kStatusUnknown;
        }
        if (t.worstPlace == 3) {
            const int behind = countBehind(record, undecided);
            if (behind >= 2)
                status = kStatusQualified;
            else if (behind + undecided >= 2)
                status = kStatusUnknown;
        }
        return status;
    }

    const PlaceRange range = PlacesFromTables(row, group);
    if (range.worstPlace < 3) status = kStatusQualified;
    if (range.bestPlace == 4) status = kStatusEliminated;
    ThirdRecord best, worst;
    ThirdRecordOfTeam(row, group, best, worst);
    if (range.worstPlace == 3) {
        const int behind = countBehind(worst, undecided);
        if (behind >= 2)
            status = kStatusQualified;
        else if (behind + undecided >= 2)
            status = kStatusUnknown;
    }
    if (range.bestPlace == 3) {
        const int ahead = countAhead(best, undecided);
        if (ahead >= 4)
            status = kStatusEliminated;
        else if (ahead + undecided >= 4)
            status = kStatusUnknown;
    }
    return status;
}

}  // namespace model
