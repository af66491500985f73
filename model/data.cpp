// The built-in tables of the 1994 world cup and how the tournament starts from them.

#include "model/tournament.h"

namespace model {
namespace {

constexpr std::array<Team, kTeamCount + 1> kTeams{{
    {},
    {"USA", "USA", "usa.wmf"},
    {"Schweiz", "SUI", "schweiz.wmf"},
    {"Kolumbien", "COL", "kolumbie.wmf"},
    {"Rumänien", "ROM", "rumanien.wmf"},
    {"Brasilien", "BRA", "brasilie.wmf"},
    {"Rußland", "RUS", "russland.wmf"},
    {"Kamerun", "CMR", "kamerun.wmf"},
    {"Schweden", "SWE", "schweden.wmf"},
    {"Deutschland", "GER", "deutschl.wmf"},
    {"Bolivien", "BOL", "bolivien.wmf"},
    {"Spanien", "ESP", "spanien.wmf"},
    {"Südkorea", "KOR", "korea.wmf"},
    {"Argentinien", "ARG", "argentin.wmf"},
    {"Griechenland", "GRE", "griechen.wmf"},
    {"Nigeria", "NGA", "nigeria.wmf"},
    {"Bulgarien", "BGR", "bulgarie.wmf"},
    {"Italien", "ITA", "italien.wmf"},
    {"Irland", "IRL", "irland.wmf"},
    {"Norwegen", "NOR", "norwegen.wmf"},
    {"Mexiko", "MEX", "mexico.wmf"},
    {"Belgien", "BEL", "belgien.wmf"},
    {"Marokko", "MOR", "marokko.wmf"},
    {"Niederlande", "HOL", "niederla.wmf"},
    {"Saudi-Arabien", "KSA", "saudiara.wmf"},
}};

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

constexpr std::array<TimeZonePlace, kLastPlaceIndex + 1> kPlaces{{
    {"Argentinien", "argentin.wmf", 1, 0},
    {"Australien (Perth)", "australi.wmf", 12, 0},
    {"Australien (Sydney)", "australi.wmf", 14, 0},
    {"Belgien", "belgien.wmf", 6, 0},
    {"Bolivien", "bolivien.wmf", 0, 0},
    {"Brasilien (Brasilia)", "brasilie.wmf", 1, 0},
    {"Brasilien (Rio de Janeiro)", "brasilie.wmf", 1, 0},
    {"Brasilien (Sao Paulo)", "brasilie.wmf", 1, 0},
    {"Brasilien (West)", "brasilie.wmf", -1, 0},
    {"Bulgarien", "bulgarie.wmf", 7, 0},
    {"Deutschland", "deutschl.wmf", 6, 0},
    {"Frankreich", "frankrei.wmf", 6, 0},
    {"Griechenland", "griechen.wmf", 7, 0},
    {"Großbritannien", "grbritt.wmf", 5, 0},
    {"Irland", "irland.wmf", 5, 0},
    {"Italien", "italien.wmf", 6, 0},
    {"Japan", "japan.wmf", 13, 0},
    {"Kamerun", "kamerun.wmf", 5, 0},
    {"Kanada (Montreal)", "kanada.wmf", 0, 0},
    {"Kanada (Toronto)", "kanada.wmf", 0, 0},
    {"Kanada (Vancouver)", "kanada.wmf", -3, 0},
    {"Kolumbien", "kolumbie.wmf", -1, 0},
    {"Kuwait", "kuwait.wmf", 7, 0},
    {"Marokko", "marokko.wmf", 4, 0},
    {"Mexiko (Mexiko-Stadt)", "mexico.wmf", -2, 0},
    {"Mexiko (Niederkalifornien)", "mexico.wmf", -3, 0},
    {"Neuseeland", "neuseel.wmf", 16, 0},
    {"Niederlande", "niederla.wmf", 6, 0},
    {"Nigeria", "nigeria.wmf", 5, 0},
    {"Norwegen", "norwegen.wmf", 6, 0},
    {"Österreich", "oesterre.wmf", 6, 0},
    {"Portugal", "portugal.wmf", 6, 0},
    {"Rumänien", "rumanien.wmf", 7, 0},
    {"Rußland (Moskau)", "russland.wmf", 8, 0},
    {"Rußland (St. Petersburg)", "russland.wmf", 8, 0},
    {"Rußland (Vladivostok)", "russland.wmf", 15, 0},
    {"Rußland (Petropavlovsk)", "russland.wmf", 17, 0},
    {"Saudi-Arabien", "saudiara.wmf", 7, 0},
    {"Schweden", "schweden.wmf", 6, 0},
    {"Schweiz", "schweiz.wmf", 6, 0},
    {"Spanien (Festland)", "spanien.wmf", 6, 0},
    {"Spanien (Balearen)", "spanien.wmf", 6, 0},
    {"Spanien (Kanaren)", "spanien.wmf", 5, 0},
    {"Südkorea", "korea.wmf", 13, 0},
    {"USA (Boston)", "usa.wmf", 0, 0},
    {"USA (Chicago)", "usa.wmf", -1, 0},
    {"USA (Dallas)", "usa.wmf", -1, 0},
    {"USA (Detroit)", "usa.wmf", 0, 0},
    {"USA (Los Angeles)", "usa.wmf", -3, 0},
    {"USA (New York)", "usa.wmf", 0, 0},
    {"USA (Orlando)", "usa.wmf", 0, 0},
    {"USA (San Francisco)", "usa.wmf", -3, 0},
    {"USA (Washington)", "usa.wmf", 0, 0},
    {"USA (Hawaii)", "usa.wmf", -6, 0},
}};

// One schedule line: for group matches the two teams, for knockout matches the
// two sources and the winner's next match.
struct ScheduleEntry {
    int team1, team2;
    int source1, source2;
    int nextMatch;
    int venue, day, hour, minute;
};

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
    int match;
    std::array<int, 3> groups;
};
constexpr std::array<ThirdSlotGroups, kThirdSlotCount> kThirdSlotGroups{{
    {37, {1, 2, 6}},
    {40, {3, 4, 5}},
    {42, {1, 3, 4}},
    {43, {2, 5, 6}},
}};

}  // namespace

CalendarDate TournamentDate(int day) {
    const int a = day + 16;
    if (a % 30 == 0) return {30, 6};
    return {a % 30, a / 30 + 6};
}

TeamPair ScheduledTeams(int match) {
    if (match < 1 || match > kMatchCount) return {0, 0};
    const ScheduleEntry& entry = kSchedule[static_cast<std::size_t>(match)];
    return {entry.team1, entry.team2};
}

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
            match.team1 = match.team2 = 0;
        }
        match.source1 = entry.source1;
        match.source2 = entry.source2;
        match.thirdCandidates = GroupList{};
        match.nextMatch = entry.nextMatch;
        match.venue = entry.venue;
        match.day = entry.day;
        match.hour = entry.hour;
        match.minute = entry.minute;
    }
    for (const ThirdSlotGroups& slot : kThirdSlotGroups)
        for (int g : slot.groups) MatchRef(slot.match).thirdCandidates.push_back(g);
    state_.teams = kTeams;
    state_.venues = kVenues;
    state_.places = kPlaces;
    state_.lastPlaceIndex = kLastPlaceIndex;
}

}  // namespace model
