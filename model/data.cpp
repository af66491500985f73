// The built-in tables of the 1994 world cup and how the tournament starts from them.

#include "data/pictures/picture_files.h"
#include "model/tournament.h"

namespace model {
namespace {

// Holds the fixed data of the tournament (teams, venues, time-zone places and the schedule with
// its knockout tree) and writes it into the state. InitTournamentData copies the tables and turns
// each schedule line into a match without a result; TournamentDate and ScheduledTeams answer from
// fixed data without touching the state. The tables refer to one another by index, so rows must
// not be reordered alone. Here row 0 is empty to let team numbers start at 1, and each group takes
// four rows in sequence: teams 1 to 4 are group 1, 5 to 8 group 2.
constexpr std::array<Team, kTeamCount + 1> kTeams{{
    {},
    {"USA", "USA", pictures::kUsa},
    {"Schweiz", "SUI", pictures::kSchweiz},
    {"Kolumbien", "COL", pictures::kKolumbien},
    {"Rumänien", "ROM", pictures::kRumaenien},
    {"Brasilien", "BRA", pictures::kBrasilien},
    {"Rußland", "RUS", pictures::kRussland},
    {"Kamerun", "CMR", pictures::kKamerun},
    {"Schweden", "SWE", pictures::kSchweden},
    {"Deutschland", "GER", pictures::kDeutschland},
    {"Bolivien", "BOL", pictures::kBolivien},
    {"Spanien", "ESP", pictures::kSpanien},
    {"Südkorea", "KOR", pictures::kSuedkorea},
    {"Argentinien", "ARG", pictures::kArgentinien},
    {"Griechenland", "GRE", pictures::kGriechenland},
    {"Nigeria", "NGA", pictures::kNigeria},
    {"Bulgarien", "BGR", pictures::kBulgarien},
    {"Italien", "ITA", pictures::kItalien},
    {"Irland", "IRL", pictures::kIrland},
    {"Norwegen", "NOR", pictures::kNorwegen},
    {"Mexiko", "MEX", pictures::kMexiko},
    {"Belgien", "BEL", pictures::kBelgien},
    {"Marokko", "MOR", pictures::kMarokko},
    {"Niederlande", "HOL", pictures::kNiederlande},
    {"Saudi-Arabien", "KSA", pictures::kSaudiArabien},
}};

// Counted from 1 like the teams, since the schedule names venues by index: venue 4 of match 1 is
// Chicago. The last value is the difference in hours from New York, such as -3 for Los Angeles.
constexpr std::array<Venue, kVenueCount + 1> kVenues{{
    {},
    {"Los Angeles", "Rose Bowl", 102083, -3},
    {"San Francisco", "Stanford Stadion", 86019, -3},
    {"Detroit", "Pontiac Silverdome (Hallenstadion)", 76000, 0},
    {"Chicago", "Soldier Field", 66814, -1},
    {"Boston", "Foxboro Stadion", 61000, 0},
    {"Dallas", "Cotton Bowl", 72000, -1},
    {"New York", "Giants Stadion (New Jersey)", 76891, 0},
    {"Orlando", "Citrus Bowl", 70188, 0},
    {"Washington, D.C.", "Robert F. Kennedy Memorial", 56500, 0},
}};

// Unlike the other tables this one starts at index 0, without an empty row, and kLastPlaceIndex is
// its last valid index. The first number is the difference in hours from New York during the
// tournament: 6 for Deutschland, -6 for Hawaii. With values up to 17, a converted time can fall on
// another date.
constexpr std::array<TimeZonePlace, kLastPlaceIndex + 1> kPlaces{{
    {"Argentinien", pictures::kArgentinien, 1, 0},
    {"Australien (Perth)", pictures::kAustralien, 12, 0},
    {"Australien (Sydney)", pictures::kAustralien, 14, 0},
    {"Belgien", pictures::kBelgien, 6, 0},
    {"Bolivien", pictures::kBolivien, 0, 0},
    {"Brasilien (Brasilia)", pictures::kBrasilien, 1, 0},
    {"Brasilien (Rio de Janeiro)", pictures::kBrasilien, 1, 0},
    {"Brasilien (Sao Paulo)", pictures::kBrasilien, 1, 0},
    {"Brasilien (West)", pictures::kBrasilien, -1, 0},
    {"Bulgarien", pictures::kBulgarien, 7, 0},
    {"Deutschland", pictures::kDeutschland, 6, 0},
    {"Frankreich", pictures::kFrankreich, 6, 0},
    {"Griechenland", pictures::kGriechenland, 7, 0},
    {"Großbritannien", pictures::kGrossbritannien, 5, 0},
    {"Irland", pictures::kIrland, 5, 0},
    {"Italien", pictures::kItalien, 6, 0},
    {"Japan", pictures::kJapan, 13, 0},
    {"Kamerun", pictures::kKamerun, 5, 0},
    {"Kanada (Montreal)", pictures::kKanada, 0, 0},
    {"Kanada (Toronto)", pictures::kKanada, 0, 0},
    {"Kanada (Vancouver)", pictures::kKanada, -3, 0},
    {"Kolumbien", pictures::kKolumbien, -1, 0},
    {"Kuwait", pictures::kKuwait, 7, 0},
    {"Marokko", pictures::kMarokko, 4, 0},
    {"Mexiko (Mexiko-Stadt)", pictures::kMexiko, -2, 0},
    {"Mexiko (Niederkalifornien)", pictures::kMexiko, -3, 0},
    {"Neuseeland", pictures::kNeuseeland, 16, 0},
    {"Niederlande", pictures::kNiederlande, 6, 0},
    {"Nigeria", pictures::kNigeria, 5, 0},
    {"Norwegen", pictures::kNorwegen, 6, 0},
    {"Österreich", pictures::kOesterreich, 6, 0},
    {"Portugal", pictures::kPortugal, 6, 0},
    {"Rumänien", pictures::kRumaenien, 7, 0},
    {"Rußland (Moskau)", pictures::kRussland, 8, 0},
    {"Rußland (St. Petersburg)", pictures::kRussland, 8, 0},
    {"Rußland (Vladivostok)", pictures::kRussland, 15, 0},
    {"Rußland (Petropavlovsk)", pictures::kRussland, 17, 0},
    {"Saudi-Arabien", pictures::kSaudiArabien, 7, 0},
    {"Schweden", pictures::kSchweden, 6, 0},
    {"Schweiz", pictures::kSchweiz, 6, 0},
    {"Spanien (Festland)", pictures::kSpanien, 6, 0},
    {"Spanien (Balearen)", pictures::kSpanien, 6, 0},
    {"Spanien (Kanaren)", pictures::kSpanien, 5, 0},
    {"Südkorea", pictures::kSuedkorea, 13, 0},
    {"USA (Boston)", pictures::kUsa, 0, 0},
    {"USA (Chicago)", pictures::kUsa, -1, 0},
    {"USA (Dallas)", pictures::kUsa, -1, 0},
    {"USA (Detroit)", pictures::kUsa, 0, 0},
    {"USA (Los Angeles)", pictures::kUsa, -3, 0},
    {"USA (New York)", pictures::kUsa, 0, 0},
    {"USA (Orlando)", pictures::kUsa, 0, 0},
    {"USA (San Francisco)", pictures::kUsa, -3, 0},
    {"USA (Washington)", pictures::kUsa, 0, 0},
    {"USA (Hawaii)", pictures::kUsa, -6, 0},
}};

// One schedule line: for group matches the two teams, for knockout matches the
// two sources and the winner's next match.
struct ScheduleEntry {
    // Indices into kTeams; both are 0 in knockout lines.
    int team1, team2;
    // Both are 0 in group lines. Values from 37 to 50 name an earlier match; 101 to 116 stand for
    // places from the group stage, each used once, with 113 to 116 in the four matches of
    // kThirdSlotGroups.
    int source1, source2;
    // 0 in group lines and -1 in the last two matches, which lead nowhere.
    int nextMatch;
    // The venue is an index into kVenues, and the day counts from 17 June as day 1 (see
    // TournamentDate).
    int venue, day, hour, minute;
};

// Row m is match m, with row 0 left empty. The knockout tree is written down in both directions
// and must agree: match 38 names 45 as its next, and 45 has 38 as a source. Matches 51 and 52
// share the sources 50 and 49, but the semi-finals name only 52 as next, because 51 is the match
// for third place and takes the losers.
constexpr std::array<ScheduleEntry, kMatchCount + 1> kSchedule{{
    {},
    {9, 10, 0, 0, 0, 4, 1, 15, 0},
    {11, 12, 0, 0, 0, 6, 1, 19, 30},
    {1, 2, 0, 0, 0, 3, 2, 11, 30},
    {17, 18, 0, 0, 0, 7, 2, 16, 0},
    {3, 4, 0, 0, 0, 1, 2, 19, 30},
    {21, 22, 0, 0, 0, 8, 3, 12, 30},
    {19, 20, 0, 0, 0, 9, 3, 16, 0},
    {7, 8, 0, 0, 0, 1, 3, 19, 30},
    {5, 6, 0, 0, 0, 2, 4, 16, 0},
    {23, 24, 0, 0, 0, 9, 4, 19, 30},
    {13, 14, 0, 0, 0, 5, 5, 12, 30},
    {9, 11, 0, 0, 0, 4, 5, 16, 0},
    {15, 16, 0, 0, 0, 6, 5, 19, 30},
    {4, 2, 0, 0, 0, 3, 6, 16, 0},
    {1, 3, 0, 0, 0, 1, 6, 19, 30},
    {17, 19, 0, 0, 0, 7, 7, 16, 0},
    {12, 10, 0, 0, 0, 5, 7, 19, 30},
    {20, 18, 0, 0, 0, 8, 8, 12, 30},
    {5, 7, 0, 0, 0, 2, 8, 16, 0},
    {8, 6, 0, 0, 0, 3, 8, 19, 30},
    {21, 23, 0, 0, 0, 8, 9, 12, 30},
    {24, 22, 0, 0, 0, 7, 9, 12, 30},
    {13, 15, 0, 0, 0, 5, 9, 16, 0},
    {16, 14, 0, 0, 0, 4, 10, 12, 30},
    {1, 4, 0, 0, 0, 1, 10, 16, 0},
    {2, 3, 0, 0, 0, 2, 10, 16, 0},
    {10, 11, 0, 0, 0, 4, 11, 16, 0},
    {9, 12, 0, 0, 0, 6, 11, 16, 0},
    {18, 19, 0, 0, 0, 7, 12, 12, 30},
    {17, 20, 0, 0, 0, 9, 12, 12, 30},
    {6, 7, 0, 0, 0, 2, 12, 16, 0},
    {5, 8, 0, 0, 0, 3, 12, 16, 0},
    {22, 23, 0, 0, 0, 8, 13, 12, 30},
    {21, 24, 0, 0, 0, 9, 13, 12, 30},
    {14, 15, 0, 0, 0, 5, 14, 19, 30},
    {13, 16, 0, 0, 0, 6, 14, 19, 30},
    {0, 0, 105, 113, 47, 4, 16, 13, 0},
    {0, 0, 106, 102, 45, 9, 16, 16, 30},
    {0, 0, 112, 104, 48, 6, 17, 13, 0},
    {0, 0, 101, 114, 48, 1, 17, 16, 30},
    {0, 0, 111, 110, 46, 8, 18, 12, 0},
    {0, 0, 103, 115, 46, 2, 18, 15, 30},
    {0, 0, 107, 116, 45, 5, 19, 13, 0},
    {0, 0, 109, 108, 47, 7, 19, 16, 30},
    {0, 0, 43, 38, 49, 5, 23, 12, 0},
    {0, 0, 41, 42, 50, 6, 23, 15, 30},
    {0, 0, 44, 37, 49, 7, 24, 12, 0},
    {0, 0, 40, 39, 50, 2, 24, 15, 30},
    {0, 0, 47, 45, 52, 7, 27, 16, 0},
    {0, 0, 48, 46, 52, 1, 27, 19, 30},
    {0, 0, 50, 49, -1, 1, 30, 15, 30},
    {0, 0, 50, 49, -1, 1, 31, 15, 30},
}};

// The groups whose thirds the four third-place slots are open to, before any result.
struct ThirdSlotGroups {
    // The number of the knockout match whose second source is a group third.
    int match;
    std::array<int, 3> groups;
};
// Every group from 1 to 6 appears in exactly two slots. The match numbers must stay those whose
// schedule lines carry the sources 113 to 116.
constexpr std::array<ThirdSlotGroups, kThirdSlotCount> kThirdSlotGroups{{
    {37, {1, 2, 6}},
    {40, {3, 4, 5}},
    {42, {1, 3, 4}},
    {43, {2, 5, 6}},
}};

}  // namespace

// Turns a tournament day into day and month, taking June's 30 days as the divisor. Day 1 gives 17
// and is 17 June; day 31 gives 47, which is 17 July. This holds for the schedule's days, 1 to 31.
CalendarDate TournamentDate(int day) {
    const int a = day + 16;
    // Day 14 gives exactly 30; without this case it would come out as day 0 of July.
    if (a % 30 == 0) return {30, 6};
    return {a % 30, a / 30 + 6};
}

// Reads the fixed table, not the state, so teams that have since reached a knockout match do not
// show here. Knockout matches and numbers out of range both give {0, 0}.
TeamPair ScheduledTeams(int match) {
    if (match < 1 || match > kMatchCount) return {0, 0};
    const ScheduleEntry& entry = kSchedule[static_cast<std::size_t>(match)];
    return {entry.team1, entry.team2};
}

// Puts every match back to its scheduled state and can be called again at any time, since each
// field it fills is overwritten or emptied first. It does not touch standings or analyses.
void Tournament::InitTournamentData() {
    for (int m = 1; m <= kMatchCount; ++m) {
        MatchRef(m).result = MatchResult{};
        MatchRef(m).reserved = 0;
    }
    for (int m = 1; m <= kMatchCount; ++m) {
        Match& match = MatchRef(m);
        const ScheduleEntry& entry = kSchedule[static_cast<std::size_t>(m)];
        if (IsGroupMatch(m)) {
            match.team1 = entry.team1;
            match.team2 = entry.team2;
        } else {
            // Knockout teams are unknown at the start; 0 marks the place as empty, and the sources
            // below say where the team will come from.
            match.team1 = match.team2 = 0;
        }
        match.source1 = entry.source1;
        match.source2 = entry.source2;
        // Emptied for every match, because the loop after this one appends and a second call would
        // otherwise list the groups twice.
        match.thirdCandidates = GroupList{};
        match.nextMatch = entry.nextMatch;
        match.venue = entry.venue;
        match.day = entry.day;
        match.hour = entry.hour;
        match.minute = entry.minute;
    }
    // Has to follow the loop above, which would clear these lists again. Match 37, for example,
    // ends up with the groups 1, 2 and 6.
    for (const ThirdSlotGroups& slot : kThirdSlotGroups)
        for (int g : slot.groups) MatchRef(slot.match).thirdCandidates.push_back(g);
    // The state gets its own copies of the tables, with the same indices as the constants here.
    state_.teams = kTeams;
    state_.venues = kVenues;
    state_.places = kPlaces;
    state_.lastPlaceIndex = kLastPlaceIndex;
}

}  // namespace model
