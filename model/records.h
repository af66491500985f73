#pragma once
// The records of the tournament model: the built-in tables, the group and
// analysis records, the numbering of teams, groups and matches and the
// ranking key. The tournament (tournament.h) keeps them; its facets
// (schedule.h, standings.h, thirds.h, analysis.h) read them.
//
// Every table is indexed as the rules index it: teams 1..24, venues 1..9,
// matches 1..52, groups 1..6 (index 0 unused in all of them) and time-zone
// places 0..53. Positions within a group are counted from 0: the team at
// position p of group g is team 4(g − 1) + p + 1. "Row" is kept for lines of
// lists and tables.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace model {

inline constexpr int kTeamCount = 24;
inline constexpr int kGroupCount = 6;
inline constexpr int kVenueCount = 9;
inline constexpr int kMatchCount = 52;
inline constexpr int kGroupMatchCount = 36;  // matches 1..36 are group matches
inline constexpr int kFirstKnockoutMatch = 37;
inline constexpr int kLastPlaceIndex = 53;     // places are counted from 0
inline constexpr int kMaxPossibleTables = 75;  // orders of four teams with ties

// Status of a third-placed team or of a team's qualification; the values are
// those the rules number the status words by.
enum class Status : std::uint8_t { Eliminated = 0, Qualified = 1, Open = 2, Unknown = 3 };

// How a group's places came about; stored as this byte in the results file.
enum class RankState : std::uint8_t { Computed = 0, ByLot = 1, SetByUser = 2 };

// The stages of the tournament, in the order they are played.
enum class Round { Group, RoundOf16, QuarterFinal, SemiFinal, ThirdPlace, Final };

struct MatchRange {
    int first;
    int last;
};
// The matches of a round: the one place that knows where the rounds begin.
constexpr MatchRange MatchesOf(Round round) {
    switch (round) {
        case Round::Group:
            return {1, kGroupMatchCount};
        case Round::RoundOf16:
            return {37, 44};
        case Round::QuarterFinal:
            return {45, 48};
        case Round::SemiFinal:
            return {49, 50};
        case Round::ThirdPlace:
            return {51, 51};
        case Round::Final:
            return {52, 52};
    }
    return {0, -1};
}

// The round of match 1..52.
constexpr Round RoundOfMatch(int match) {
    for (Round round :
         {Round::Group, Round::RoundOf16, Round::QuarterFinal, Round::SemiFinal, Round::ThirdPlace})
        if (match <= MatchesOf(round).last) return round;
    return Round::Final;
}

// --- numbering -----------------------------------------------------------------------

constexpr int GroupOfTeam(int team) {
    return (team - 1) / 4 + 1;
}
// 0..3 within the group.
constexpr int PositionOfTeam(int team) {
    return (team - 1) % 4;
}
constexpr int TeamAtPosition(int group, int position) {
    return 4 * (group - 1) + position + 1;
}
// 'A'..'F'.
constexpr char GroupLetter(int group) {
    return static_cast<char>('A' + group - 1);
}
constexpr bool IsGroupMatch(int match) {
    return match >= 1 && match <= kGroupMatchCount;
}

// A short list with a fixed capacity; the answers of the selection helpers.
template <typename T, int Capacity>
class BoundedList {
  public:
    void push_back(T value) { items_[static_cast<std::size_t>(count_++)] = value; }
    int size() const { return count_; }
    bool empty() const { return count_ == 0; }
    T operator[](int i) const { return items_[static_cast<std::size_t>(i)]; }
    const T* begin() const { return items_.data(); }
    const T* end() const { return items_.data() + count_; }
    bool contains(T value) const {
        for (T item : *this)
            if (item == value) return true;
        return false;
    }

  private:
    std::array<T, Capacity> items_{};
    int count_ = 0;
};

// --- built-in tables --------------------------------------------------------------

struct Team {
    std::string_view name;      // "Deutschland"
    std::string_view code;      // "GER"
    std::string_view flagFile;  // from data/pictures/picture_files.h, in the program directory
};

struct Venue {
    std::string_view city;
    std::string_view stadium;
    std::int32_t capacity = 0;
    int offsetFromNewYork = 0;  // whole hours
};

struct TimeZonePlace {
    std::string_view name;
    std::string_view flagFile;
    int offsetHours = 0;  // local time minus New York time
    int offsetMinutes = 0;
};

// −1 means "none"; a match has a result exactly when goals1 >= 0.
struct MatchResult {
    int goals1 = -1;
    int goals2 = -1;
    int penalties1 = -1;
    int penalties2 = -1;

    bool HasResult() const { return goals1 >= 0; }
};

// Which side a result makes the winner: the higher score, on a level score
// the better shoot-out. None without a result or without a decision.
enum class Side { None, Team1, Team2 };
Side Winner(const MatchResult& result);

// Source codes of the knockout slots: 37..50 winner (for match 51 loser) of
// that match, 101..112 a group position, 113..116 a slot for a third.
inline constexpr int kFirstGroupPositionSource = 101;
inline constexpr int kFirstThirdSlotSource = 113;
inline constexpr int kLastThirdSlotSource = 116;
inline constexpr int kThirdSlotCount = 4;

using GroupList = BoundedList<int, kGroupCount>;

// Group g (1..6) and place 1 (winner) or 2 (runner-up) of a group-position source.
struct GroupPosition {
    int group;
    int place;
};
inline constexpr GroupPosition GroupPositionOfSource(int source) {
    const int k = source - kFirstGroupPositionSource;
    return {k / 2 + 1, k % 2 + 1};
}

struct Match {
    int team1 = 0;  // 0 = not yet known
    int team2 = 0;
    int source1 = 0;  // 0 for group matches
    int source2 = 0;
    // For a third-place slot (source2 113..116): the groups whose third can
    // still go there, ascending; what the slot shows while team2 is 0.
    GroupList thirdCandidates;
    int nextMatch = 0;  // the winner's next match; −1 for 51 and 52, 0 for group matches
    int venue = 0;
    int day = 0;   // tournament day, 1 = 17 June 1994
    int hour = 0;  // kickoff in New York time
    int minute = 0;
    MatchResult result;
    int reserved = 0;  // saved with the results, otherwise unused

    bool HasResult() const { return result.HasResult(); }
};

struct CalendarDate {
    int day;
    int month;
};
// The calendar date of a tournament day (all in 1994): day 1 is 17 June, 14
// is 30 June, 15 is 1 July. Days before 1 and after 31 follow the same count,
// for kickoffs moved across midnight by a time zone.
CalendarDate TournamentDate(int day);

struct TeamPair {
    int team1;
    int team2;
};
// The teams of a match in the built-in schedule (0, 0 for knockout matches).
TeamPair ScheduledTeams(int match);

// --- group records ------------------------------------------------------------------

// One team's line of a group table. Lines stay in the group's fixed team
// order (rows[position]); the order by place exists only as the place numbers.
struct StandingRow {
    std::int16_t place = 0;  // 1..4, level teams share a number (1, 1, 3, 4)
    std::int16_t played = 0;
    std::int16_t points = 0;
    std::int16_t won = 0;
    std::int16_t lost = 0;
    std::int16_t goalsFor = 0;
    std::int16_t goalsAgainst = 0;
    std::int16_t team = 0;

    int GoalDifference() const { return goalsFor - goalsAgainst; }
};

// Matches played count in the ranking of a group table; thirds are compared
// among themselves only, when they have played alike.
constexpr int PlayedOf(const StandingRow& row) {
    return row.played;
}

// The result of one pairing: goals of the team at the lower position first.
struct PairResult {
    std::int8_t goalsLow = -1;
    std::int8_t goalsHigh = -1;
};

// The per-group record. Small and flat on purpose: the analysis copies it
// thousands of times per rebuild.
struct Group {
    std::array<StandingRow, 4> rows{};  // by position 0..3
    std::array<PairResult, 6> pairResults{};
    RankState rankState = RankState::Computed;
    std::uint8_t thirdQualifiedByLot = 0;
    std::uint8_t thirdLotDecided = 0;
};

// Pairing (i, j) of positions i < j: (0,1)→0, (0,2)→1, (0,3)→2, (1,2)→3, (1,3)→4, (2,3)→5.
constexpr int PairIndex(int i, int j) {
    return (2 * (j - 1) + (5 - i) * i) / 2;
}

// Stores the result of the pairing of two positions (goalsA scored by the team
// at positionA; −1 deletes it) and, if rankAfter, ranks the group again.
void ApplyGroupResult(Group& group, int positionA, int positionB, int goalsA, int goalsB,
                      bool rankAfter);
// Assigns the places from points, matches played, goal difference, goals and,
// for exactly two level teams, their direct match. Leaves drawn or set places alone.
void RankGroup(Group& group);

// --- analysis records -----------------------------------------------------------------

// The record of a third-placed team. Goals are 16-bit: entered scores go up to 99.
struct ThirdRecord {
    std::int16_t points = 0;
    std::int16_t goalsFor = 0;
    std::int16_t goalsAgainst = 0;
};
constexpr int PlayedOf(const ThirdRecord&) {
    return 0;
}

// The one ranking comparison of the model, for group tables and for thirds
// alike: more points, then fewer matches played, then the greater goal
// difference, then more goals. > 0 when a ranks ahead of b, 0 when they are
// level. Each criterion is read only when the ones before are level: most
// comparisons end at the points.
template <typename Record>
constexpr int CompareRank(const Record& a, const Record& b) {
    if (a.points != b.points) return a.points - b.points;
    if (PlayedOf(a) != PlayedOf(b)) return PlayedOf(b) - PlayedOf(a);
    const int differenceA = a.goalsFor - a.goalsAgainst, differenceB = b.goalsFor - b.goalsAgainst;
    if (differenceA != differenceB) return differenceA - differenceB;
    return a.goalsFor - b.goalsFor;
}

// More points; then greater goal difference; then more goals.
constexpr bool IsBetter(const ThirdRecord& x, const ThirdRecord& y) {
    return CompareRank(x, y) > 0;
}

struct ExampleResult {
    bool byPoints = false;          // the four point totals differ
    bool byGoalDifference = false;  // the four (points, goal difference) pairs differ
    std::int8_t firstGoals1 = -1;   // score of the first open match, its team1 first
    std::int8_t firstGoals2 = -1;
    bool hasSecond = false;
    std::int8_t secondGoals1 = -1;
    std::int8_t secondGoals2 = -1;
};

// One final table that is still possible, with an example result leading to it.
struct PossibleTable {
    std::array<std::int8_t, 4> places{1, 1, 1, 1};  // by position
    std::uint8_t exampleCount = 0;
    ExampleResult example;
    ThirdRecord bestThird;
    ThirdRecord worstThird;
};

struct GroupAnalysis {
    int possibleTableCount = 0;  // 0: more than two open matches, no tables
    std::array<PossibleTable, kMaxPossibleTables> possibleTables{};
    std::int8_t thirdPointsMax = 0;
    std::int8_t thirdPointsMin = 0;
    // Over the possible tables: the best bestThird and the worst worstThird.
    ThirdRecord bestThird;
    ThirdRecord worstThird;
};

// The example of a possible table, by positions; −1 where there is nothing.
struct ExampleView {
    int firstPosition1 = -1, firstPosition2 = -1;  // team1 and team2 of the first open match
    int secondPosition1 = -1, secondPosition2 = -1;
    int firstGoals1 = -1, firstGoals2 = -1;
    int secondGoals1 = -1, secondGoals2 = -1;
};

struct PlaceRange {
    int bestPlace = 1;     // the best place still reachable
    int securedPlace = 1;  // the worst place when winning every remaining match
    int worstPlace = 4;    // the worst place still possible
};

struct ThirdStatusCounts {
    int qualified = 0;
    int open = 0;
    int eliminated = 0;
};

// Per group (index 1..6) the team certain of first, second and third place; 0 while open.
struct CertainPlaceTeams {
    std::array<int, kGroupCount + 1> first{};
    std::array<int, kGroupCount + 1> second{};
    std::array<int, kGroupCount + 1> third{};
};

using MatchList = BoundedList<int, kMatchCount>;
using TeamList = BoundedList<int, 4>;
// Teams of up to one per group (0 where a group has none).
using ThirdTeamList = BoundedList<int, kGroupCount>;
using SlotMatchList = BoundedList<int, kThirdSlotCount>;

}  // namespace model
