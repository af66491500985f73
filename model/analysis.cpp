// Group analysis: every final table a group can still reach while at most two
// of its matches are open (final_tables.cpp), the bounds of its third's
// points, and the analysis facet that reads them (the rules per team are in
// places.cpp).

#include "model/analysis.h"

#include <algorithm>

#include "model/final_tables.h"
#include "model/schedule.h"
#include "model/tournament.h"

namespace model {

// Works out what a group's open matches still allow: the final tables it can reach, the points its
// third can end on, and an example score for each table. AnalyseGroup runs the steps in order:
// BuildPossibleTables fills the group's GroupAnalysis, ThirdPointBounds adds the point limits, and
// the best and worst third are then picked from the finished tables. ListPossibleTables and
// GetExample only read that stored record, so it has to be rebuilt after a result changes.
void Tournament::AnalyseGroup(int group) {
    BuildPossibleTables(group);
    ThirdPointBounds(group);
    GroupAnalysis& a = AnalysisRef(group);
    // A group without tables keeps these empty records. Otherwise table 0 replaces them
    // unconditionally, so an empty record is never compared with a real one.
    a.bestThird = a.worstThird = ThirdRecord{};
    for (int k = 0; k < a.possibleTableCount; ++k) {
        const PossibleTable& t = a.possibleTables[static_cast<std::size_t>(k)];
        if (k == 0 || IsBetter(t.bestThird, a.bestThird)) a.bestThird = t.bestThird;
        // The arguments are swapped against the line above: the table's worst third replaces the
        // stored one when the stored one is better.
        if (k == 0 || IsBetter(a.worstThird, t.worstThird)) a.worstThird = t.worstThird;
    }
}

void Tournament::AnalyseAllGroups() {
    for (int g = 1; g <= kGroupCount; ++g) AnalyseGroup(g);
}

void Tournament::BuildPossibleTables(int group) {
    const MatchList open = Schedule().ListGroupMatches(group, true);
    std::array<OpenPairing, 6> pairings{};
    for (int k = 0; k < open.size(); ++k) {
        const Match& m = Schedule().MatchAt(open[k]);
        // The pairings keep the order of the open list, because GetExample later matches an
        // example's first and second score to open[0] and open[1].
        pairings[static_cast<std::size_t>(k)] = {PositionOfTeam(m.team1), PositionOfTeam(m.team2)};
    }
    BuildFinalTables(Standings().GroupAt(group),
                     std::span(pairings.data(), static_cast<std::size_t>(open.size())),
                     AnalysisRef(group));
}

void Tournament::ThirdPointBounds(int group) {
    GroupAnalysis& out = AnalysisRef(group);
    const Group& grp = Standings().GroupAt(group);
    // With an order set by the user the limits are not derived from points; they span all that
    // three matches can give, 0 to 3 * 3 = 9.
    if (grp.rankState == RankState::SetByUser) {
        out.thirdPointsMax = 9;
        out.thirdPointsMin = 0;
        return;
    }
    const MatchList open = Schedule().ListGroupMatches(group, true);
    // Nothing played: three teams can each beat the fourth and one another in a circle (6, 6, 6,
    // 0), or two teams beat the others, who draw (9, 6, 1, 1).
    if (open.size() == 6) {
        out.thirdPointsMax = 6;
        out.thirdPointsMin = 1;
        return;
    }
    if (open.size() == 5) {
        // The one match played was a draw exactly when one of its teams has 1 point.
        bool draw = false;
        // A draw gives two of the four rows 1 point, so looking at three rows is bound to find one
        // of them.
        for (int r = 0; r < 3; ++r)
            draw = draw || grp.rows[static_cast<std::size_t>(r)].points == 1;
        // After a draw three teams can still reach 5 each (5, 5, 5, 0), but not 6 each.
        out.thirdPointsMax = draw ? 5 : 6;
        out.thirdPointsMin = 1;
        return;
    }
    // Five and six open matches have returned above, so four pairings are enough.
    std::array<OpenPairing, 4> pairings{};
    for (int k = 0; k < open.size(); ++k) {
        const Match& m = Schedule().MatchAt(open[k]);
        pairings[static_cast<std::size_t>(k)] = {PositionOfTeam(m.team1), PositionOfTeam(m.team2)};
    }
    // Three outcomes per match, at most 3^4 = 81 combinations. With no match open the single pass
    // leaves the points as they are, and both limits become the actual value.
    int combinations = 1;
    for (int k = 0; k < open.size(); ++k) combinations *= 3;
    int most = 0, fewest = 10;
    for (int combo = 0; combo < combinations; ++combo) {
        std::array<int, 4> points{};
        for (int r = 0; r < 4; ++r)
            points[static_cast<std::size_t>(r)] = grp.rows[static_cast<std::size_t>(r)].points;
        // The first open match varies slowest; each match: draw, team1 wins, team2 wins.
        int rest = combo;
        // Reads combo as a base-3 number, last match first. With three open matches combo 5 is
        // 0-1-2: a draw, then a win for team1, then one for team2.
        for (int k = open.size() - 1; k >= 0; --k) {
            const int outcome = rest % 3;
            rest /= 3;
            const OpenPairing& m = pairings[static_cast<std::size_t>(k)];
            auto& p1 = points[static_cast<std::size_t>(m.position1)];
            auto& p2 = points[static_cast<std::size_t>(m.position2)];
            if (outcome == 0) {
                ++p1;
                ++p2;
            } else if (outcome == 1) {
                p1 += 3;
            } else {
                p2 += 3;
            }
        }
        // Sets one lowest team aside; the third's points are the minimum of the rest. Ties need no
        // ranking: 6, 4, 1, 1 drops one team on 1 and gives 1.
        int lowest = 0;
        for (int r = 1; r < 4; ++r)
            if (points[static_cast<std::size_t>(r)] < points[static_cast<std::size_t>(lowest)])
                lowest = r;
        int third = -1;
        for (int r = 0; r < 4; ++r)
            if (r != lowest && (third < 0 || points[static_cast<std::size_t>(r)] < third))
                third = points[static_cast<std::size_t>(r)];
        most = std::max(most, third);
        fewest = std::min(fewest, third);
    }
    // The values lie between 0 and 9, so the narrowing loses nothing.
    out.thirdPointsMax = static_cast<std::int8_t>(most);
    out.thirdPointsMin = static_cast<std::int8_t>(fewest);
}

// Returns a view of the filled entries, not a copy; the next analysis of the group changes what it
// shows.
std::span<const PossibleTable> Analysis::ListPossibleTables(int group) const {
    const GroupAnalysis& a = AnalysisOf(group);
    return {a.possibleTables.data(), static_cast<std::size_t>(a.possibleTableCount)};
}

// Joins the stored goals with the teams of the matches open now, so the analysis must be up to
// date. The entry counts from 0; an invalid one, or a group with no open match, gives a default
// view.
ExampleView Analysis::GetExample(int group, int entry) const {
    ExampleView view;
    const MatchList open = Schedule(s_).ListGroupMatches(group, true);
    if (open.empty() || entry < 0 || entry >= AnalysisOf(group).possibleTableCount) return view;
    const ExampleResult& e =
        AnalysisOf(group).possibleTables[static_cast<std::size_t>(entry)].example;
    view.firstPosition1 = PositionOfTeam(Schedule(s_).MatchAt(open[0]).team1);
    view.firstPosition2 = PositionOfTeam(Schedule(s_).MatchAt(open[0]).team2);
    view.firstGoals1 = e.firstGoals1;
    view.firstGoals2 = e.firstGoals2;
    // With one match open the second half of the view keeps its defaults.
    if (open.size() >= 2) {
        view.secondPosition1 = PositionOfTeam(Schedule(s_).MatchAt(open[1]).team1);
        view.secondPosition2 = PositionOfTeam(Schedule(s_).MatchAt(open[1]).team2);
        view.secondGoals1 = e.secondGoals1;
        view.secondGoals2 = e.secondGoals2;
    }
    return view;
}

}  // namespace model
