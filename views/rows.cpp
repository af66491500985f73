/*
 * Turns matches, standings and analysis results into list rows and labels. Each row method reads
 * the tournament, makes text fields of its values and passes them to Build, which joins them with
 * a format string, in general chosen by the number of fields, and adds tab stops from a table of
 * widths. Number and Text prepare the fields: negative numbers become blanks and long names are
 * cut. A team not yet known is replaced by a label made from the match's source number.
 */
#include "views/rows.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "resources/format.h"
#include "resources/resources.h"
#include "resources/string_ids.h"
#include "timezones/kickoff.h"
#include "views/session.h"

namespace views {
namespace {

namespace strings = resources::strings;
constexpr const char* kGoalSeparator = ":";
constexpr int kMaxField = 30;

// Column widths in dialog units.
constexpr int kMatchWidths[] = {16, 55, 55, 27, 30, 10, 6, 23};
constexpr int kShortTableWidths[] = {20, 55, 25, 12, 7, 25, 25};
// From here on each table has one width fewer than its row has fields, as the last field needs
// only a starting stop. The two tables above have one width per field and so a stop after the
// last.
constexpr int kTableWidths[] = {20, 55, 23, 10, 10, 30, 10, 4, 30};
constexpr int kAnalysisWidths[] = {20, 55, 25, 10, 4, 23, 30, 20, 20, 25};
constexpr int kThirdWidths[] = {12, 55, 10, 6, 20, 36, 28, 22};
constexpr int kTeamWidths[] = {20, 60};
constexpr int kPossibleTableWidths[] = {18, 50, 50, 50};
constexpr int kExampleResultWidths[] = {15, 18, 55, 18, 10, 5, 20};
constexpr int kExampleWidths[] = {15, 18};

std::string Number(int value) {
    // A negative number stands for no value and gives an empty field. Others take at least two
    // characters: 7 gets a leading blank, 100 keeps its three digits.
    if (value < 0) return {};
    return resources::Format("%2d", {value});
}

std::string Text(std::string_view text) {
    // Fields hold at most 30 characters.
    std::size_t end = 0;
    // Counts UTF-8 characters, not bytes: each pass takes a lead byte and the continuation bytes
    // after it, so the two bytes of "ü" count once and are not cut apart.
    for (int chars = 0; end < text.size() && chars < kMaxField; ++chars) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    }
    return std::string(text.substr(0, end));
}

// The tab stops as running sums of the widths, each width scaled and rounded
// on its own.
void SetStops(Row& row, std::span<const int> widths, double scale) {
    // Row::tabStops must have room for one stop more than there are widths; the ten analysis
    // widths need the most, eleven.
    row.tabStopCount = static_cast<int>(widths.size()) + 1;
    row.tabStops[0] = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        // At scale 1.5 the match widths 16, 55, 55 become 24, 83, 83 and the stops 0, 24, 107,
        // 190; scaling the sum 126 would give 189 instead.
        row.tabStops[i + 1] = row.tabStops[i] + static_cast<int>(std::lround(widths[i] * scale));
    }
}

Row Build(int formatId, const std::vector<std::string>& fields, std::span<const int> widths,
          double scale = 1.0) {
    const std::vector<resources::FormatArg> args(fields.begin(), fields.end());
    Row row;
    row.text = resources::Format(resources::LoadString(formatId), args);
    SetStops(row, widths, scale);
    return row;
}

// Relies on the row formats having consecutive string ids by number of fields: 8 fields give
// kRowFields1 + 7.
int FormatFor(std::size_t fieldCount) {
    return strings::kRowFields1 - 1 + static_cast<int>(fieldCount);
}

}  // namespace

RowBuilder::RowBuilder(const model::Tournament& tournament,
                       const timezones::RegionalFormat& regional, int referenceOffsetHours,
                       int referenceOffsetMinutes)
    : tournament_(tournament),
      regional_(regional),
      offsetHours_(referenceOffsetHours),
      offsetMinutes_(referenceOffsetMinutes) {}

RowBuilder::RowBuilder(const Session& session)
    : RowBuilder(session.tournament, session.regional, session.referenceOffsetHours,
                 session.referenceOffsetMinutes) {}

Row RowBuilder::MatchRow(int match, double scaleFactor) const {
    const model::Match& m = tournament_.Schedule().MatchAt(match);
    std::vector<std::string> fields(8);
    fields[0] = Number(match);
    fields[1] = Text(TeamOrSlotLabel(tournament_, match, 1));
    fields[2] = Text(TeamOrSlotLabel(tournament_, match, 2));
    // The time first: its conversion decides the date shown.
    const timezones::KickoffText kickoff =
        timezones::FormatKickoff(m.hour, m.minute, offsetHours_, offsetMinutes_, regional_);
    fields[4] = kickoff.text;
    // A dayShift of 1 makes a match of day 5 show the date of day 6.
    fields[3] = MatchDateText(m.day + kickoff.dayShift, regional_);
    const model::MatchResult& r = m.result;
    int shown1 = r.goals1;
    int shown2 = r.goals2;
    // Negative counts mean no shoot-out. A 1:1 with penalties 4:3 is shown as 5:4, with the suffix
    // after the second number.
    const bool shootOut = r.penalties1 >= 0 || r.penalties2 >= 0;
    if (shootOut) {
        // The shown score is the match score plus the shoot-out goals.
        shown1 = r.goals1 + r.penalties1;
        shown2 = r.goals2 + r.penalties2;
    }
    fields[5] = Number(shown1);
    fields[6] = kGoalSeparator;
    fields[7] = Number(shown2);
    if (shootOut) fields[7] += resources::LoadString(strings::kPenaltySuffix);
    // A score above 99 on either side needs a third character, so the row takes another format;
    // its fields and stops stay the same.
    const int format =
        (shown1 > 99 || shown2 > 99) ? strings::kRowWideMatch : FormatFor(fields.size());
    return Build(format, fields, kMatchWidths, scaleFactor);
}

// Row comes before group here, while Standing takes the group first. Both are plain ints, so the
// compiler doesn't notice a swap.
Row RowBuilder::ShortTableRow(int row, int group, double scaleFactor) const {
    const model::StandingRow& s = tournament_.Standings().Standing(group, row);
    const std::vector<std::string> fields = {
        Number(s.place),  Text(tournament_.Schedule().TeamAt(s.team).name),
        Number(s.played), Number(s.goalsFor),
        kGoalSeparator,   Number(s.goalsAgainst),
        Number(s.points)};
    return Build(FormatFor(fields.size()), fields, kShortTableWidths, scaleFactor);
}

// Draws are derived, not read: 3 played, 1 won and 1 lost leave 1 drawn.
Row RowBuilder::TableRow(int row, int group, double scaleFactor) const {
    const model::StandingRow& s = tournament_.Standings().Standing(group, row);
    const std::vector<std::string> fields = {Number(s.place),
                                             Text(tournament_.Schedule().TeamAt(s.team).name),
                                             Number(s.played),
                                             Number(s.won),
                                             Number(s.played - s.won - s.lost),
                                             Number(s.lost),
                                             Number(s.goalsFor),
                                             kGoalSeparator,
                                             Number(s.goalsAgainst),
                                             Number(s.points)};
    return Build(FormatFor(fields.size()), fields, kTableWidths, scaleFactor);
}

Row RowBuilder::TeamRow(int team) const {
    const model::Team& t = tournament_.Schedule().TeamAt(team);
    const std::vector<std::string> fields = {Number(team), Text(t.name), Text(t.code)};
    return Build(FormatFor(fields.size()), fields, kTeamWidths);
}

Row RowBuilder::AnalysisRow(int row, int group) const {
    const model::StandingRow& s = tournament_.Standings().Standing(group, row);
    const model::PlaceRange places = tournament_.Analysis().PossiblePlaces(row, group);
    // StatusIndex is used as an offset from kStatusEliminated, so the status strings must keep
    // consecutive ids in the order of that index.
    const int status = StatusIndex(tournament_.Analysis().QualificationStatus(row, group));
    const std::vector<std::string> fields = {
        Number(s.place),
        Text(tournament_.Schedule().TeamAt(s.team).name),
        Number(s.played),
        Number(s.goalsFor),
        kGoalSeparator,
        Number(s.goalsAgainst),
        Number(s.points),
        Number(places.bestPlace),
        Number(places.securedPlace),
        Number(places.worstPlace),
        std::string(resources::LoadString(strings::kStatusEliminated + status))};
    return Build(FormatFor(fields.size()), fields, kAnalysisWidths);
}

// Shows as much about the group's third as is settled. A finished group without lots gives name
// and record (A); with lots pending it gives the record, and the name only if the lot doesn't
// touch it (B). In an unfinished group the points may still vary (C), only the goals may vary (D),
// or both are fixed (E).
Row RowBuilder::ThirdRow(int group) const {
    const model::Group& g = tournament_.Standings().GroupAt(group);
    const model::GroupAnalysis& analysis = tournament_.Analysis().AnalysisOf(group);
    // 0 means that the third isn't certain yet; nameOf then gives the text for an unknown team.
    const int certainThird =
        tournament_.Thirds().CertainPlaces().third[static_cast<std::size_t>(group)];
    const std::string unknown(resources::LoadString(strings::kRowUnknownTeam));
    auto nameOf = [&](int team) {
        return team != 0 ? Text(tournament_.Schedule().TeamAt(team).name) : unknown;
    };
    auto countAt = [&](int place) {
        int n = 0;
        for (const model::StandingRow& row : g.rows) n += row.place == place;
        return n;
    };

    // Fields not set below stay empty but still hold their columns: 2 to 4 are the goals, 5 the
    // points, 6 and 7 the highest and lowest possible points.
    std::vector<std::string> fields(9);
    fields[0] = std::string(1, model::GroupLetter(group));
    fields[1] = unknown;
    fields[3] = kGoalSeparator;
    fields[8] = std::string(resources::LoadString(
        strings::kStatusEliminated + StatusIndex(tournament_.Thirds().ThirdStatus(group))));
    auto recordFields = [&](const model::StandingRow& row) {
        fields[2] = Number(row.goalsFor);
        fields[4] = Number(row.goalsAgainst);
        fields[5] = Number(row.points);
    };

    const bool complete = tournament_.Standings().GroupComplete(group);
    if (complete && !tournament_.Standings().GroupNeedsLots(group)) {  // A
        fields[1] = nameOf(certainThird);
        if (certainThird != 0) recordFields(tournament_.Standings().StandingOfTeam(certainThird));
    } else if (complete) {  // B: where does the third-placed team sit?
        // Tied teams share a place number and the following numbers are skipped, so the third team
        // need not have place 3. Places 1, 1, 1, 4 put it on place 1, and 1, 2, 2, 4 on place 2;
        // with 1, 1, 3, 4 or 1, 2, 3, 3 it is on place 3.
        const int sharingFirst = countAt(1);
        int place = 3;
        if (sharingFirst >= 3)
            place = 1;
        else if (sharingFirst == 2)
            place = 3;
        else if (countAt(2) >= 2)
            place = 2;
        // With places 1, 1, 3, 4 the lot only orders the first two, so the third can be named. In
        // the other ties the third place itself is drawn.
        if (sharingFirst == 2 && countAt(3) == 1) fields[1] = nameOf(certainThird);
        for (const model::StandingRow& row : g.rows) {
            if (row.place == place) {
                // Teams waiting for a lot are taken to have equal records, so the first row on
                // that place serves for all of them.
                recordFields(row);
                break;
            }
        }
    } else if (analysis.thirdPointsMax != analysis.thirdPointsMin) {  // C
        // No goals are shown, so the colon goes too.
        fields[3].clear();
        fields[6] = Number(analysis.thirdPointsMax);
        fields[7] = Number(analysis.thirdPointsMin);
    } else if (analysis.bestThird.goalsFor != analysis.worstThird.goalsFor ||
               analysis.bestThird.goalsAgainst != analysis.worstThird.goalsAgainst) {  // D
        fields[3].clear();
        fields[5] = Number(analysis.thirdPointsMax);
    } else {  // E
        fields[1] = nameOf(certainThird);
        // Best and worst third agree in points and goals here, so either could supply the numbers.
        fields[2] = Number(analysis.bestThird.goalsFor);
        fields[4] = Number(analysis.bestThird.goalsAgainst);
        fields[5] = Number(analysis.thirdPointsMax);
    }
    return Build(FormatFor(fields.size()), fields, kThirdWidths);
}

// The first column stays empty, and a negative argument leaves its column blank.
Row RowBuilder::PossibleTableRow(int p1, int p2, int p3, int p4) {
    const std::vector<std::string> fields = {std::string(), Number(p1), Number(p2), Number(p3),
                                             Number(p4)};
    return Build(FormatFor(fields.size()), fields, kPossibleTableWidths);
}

// Puts the new place before the present one in brackets, such as 2 and (3). The same row number
// picks both the standing and the team, so it must mean the same team in both.
Row RowBuilder::ExampleRow(int group, int row, int newPlace) const {
    const model::StandingRow& s = tournament_.Standings().Standing(group, row);
    const int team = model::TeamAtPosition(group, row);
    const std::vector<std::string> fields = {Number(newPlace), resources::Format("(%d)", {s.place}),
                                             Text(tournament_.Schedule().TeamAt(team).name)};
    return Build(FormatFor(fields.size()), fields, kExampleWidths);
}

Row RowBuilder::ExampleResultRow(int newPlace, int group, int row, int ownGoals,
                                 int otherGoals) const {
    const model::StandingRow& s = tournament_.Standings().Standing(group, row);
    const int team = model::TeamAtPosition(group, row);
    int goalsFor = s.goalsFor;
    int goalsAgainst = s.goalsAgainst;
    int points = s.points;
    // A record of 4 points and 3:2 goals becomes 7 points and 5:3 with a 2:1 win. Negative
    // ownGoals leaves the record as it stands, and otherGoals is then not read.
    if (ownGoals >= 0) {
        goalsFor += ownGoals;
        goalsAgainst += otherGoals;
        points += ownGoals > otherGoals ? 3 : (ownGoals == otherGoals ? 1 : 0);
    }
    const std::vector<std::string> fields = {Number(newPlace),
                                             resources::Format("(%d)", {s.place}),
                                             Text(tournament_.Schedule().TeamAt(team).name),
                                             Number(3),
                                             Number(goalsFor),
                                             kGoalSeparator,
                                             Number(goalsAgainst),
                                             Number(points)};
    return Build(FormatFor(fields.size()), fields, kExampleResultWidths);
}

std::string SlotLabel(const model::Tournament& tournament, int match, int side) {
    const model::Match& m = tournament.Schedule().MatchAt(match);
    // A group match is labelled by the team's own group and position, so its teams must be set;
    // positions count from 0, the label from 1.
    if (model::IsGroupMatch(match)) {
        const int team = side == 1 ? m.team1 : m.team2;
        return resources::Format(
            resources::LoadString(strings::kGroupMatchLabel),
            {static_cast<long long>(model::GroupLetter(model::GroupOfTeam(team))),
             model::PositionOfTeam(team) + 1});
    }
    const int source = side == 1 ? m.source1 : m.source2;
    // Source numbers fall into ranges tested from the top down, so this order matters: third-place
    // slots, then group positions, then plain match numbers. For a third the label lists the
    // letters of all candidate groups.
    if (source >= model::kFirstThirdSlotSource) {
        std::string label(resources::LoadString(strings::kThirdSlotLabel));
        for (int g : m.thirdCandidates) label += model::GroupLetter(g);
        return label;
    }
    if (source >= model::kFirstGroupPositionSource) {
        const model::GroupPosition from = model::GroupPositionOfSource(source);
        return resources::Format(
            resources::LoadString(strings::kGroupPositionLabel),
            {from.place, static_cast<long long>(model::GroupLetter(from.group))});
    }
    // Only the match for third place is fed by losers; a match number as source otherwise means
    // its winner.
    const bool loser = model::RoundOfMatch(match) == model::Round::ThirdPlace;
    return resources::Format(
        resources::LoadString(loser ? strings::kLoserOfLabel : strings::kWinnerOfLabel), {source});
}

std::string TeamOrSlotLabel(const model::Tournament& tournament, int match, int side) {
    const model::Match& m = tournament.Schedule().MatchAt(match);
    const int team = side == 1 ? m.team1 : m.team2;
    // Team 0 means that the side isn't decided yet.
    if (team != 0) return std::string(tournament.Schedule().TeamAt(team).name);
    return SlotLabel(tournament, match, side);
}

std::string SourceMismatchLine(const model::SourceMismatch& report) {
    return std::string(resources::LoadString(resources::strings::kSourceMismatchLine)) +
           resources::Format("%3d%4d%4d%4d%4d", {report.match, report.source, report.team,
                                                 report.source1, report.source2});
}

// Positions count from 0. A match listed twice gives its first position, a match not in the list
// gives -1.
int MatchListPosition(std::span<const int> matchList, int match) {
    for (std::size_t i = 0; i < matchList.size(); ++i) {
        if (matchList[i] == match) return static_cast<int>(i);
    }
    return -1;
}

std::string MatchDateText(int tournamentDay, const timezones::RegionalFormat& format) {
    // The day already includes any kickoff shift, so a change of month is left to the calendar
    // conversion.
    const model::CalendarDate date = model::TournamentDate(tournamentDay);
    return timezones::FormatMatchDate(date.day, date.month, format);
}

}  // namespace views
