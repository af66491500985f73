#pragma once
// The tournament model: the built-in schedule, the entered results and
// everything derived from them (group tables, lots, the best thirds, the
// knockout bracket and the group analysis). It knows nothing of files, texts
// of the user interface or windows.
//
// Every table is indexed as the rules index it: teams 1..24, venues 1..9,
// matches 1..52, groups 1..6 (index 0 unused in all of them) and time-zone
// places 0..53. The one operation that changes results is SetResult(); the
// results file writes the stored bytes directly and then calls
// RecomputeAfterLoad().

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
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

// Status of a third-placed team or of a team's qualification.
inline constexpr int kStatusEliminated = 0;
inline constexpr int kStatusQualified = 1;
inline constexpr int kStatusOpen = 2;
inline constexpr int kStatusUnknown = 3;

// rankState of a group.
inline constexpr std::uint8_t kRankComputed = 0;
inline constexpr std::uint8_t kRankByLot = 1;
inline constexpr std::uint8_t kRankSetByUser = 2;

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
    std::string_view flagFile;  // "deutschl.wmf", looked up in the program directory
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
};

// Source codes of the knockout slots: 37..50 winner (for match 51 loser) of
// that match, 101..112 a group position, 113..116 a slot for a third.
inline constexpr int kFirstGroupPositionSource = 101;
inline constexpr int kFirstThirdSlotSource = 113;

struct Match {
    int team1 = 0;  // 0 = not yet known
    int team2 = 0;
    int source1 = 0;  // 0 for group matches
    int source2 = 0;
    std::string label1;  // stands for team1 while it is not known
    std::string label2;  // rewritten for the third-place slots as candidates narrow
    int nextMatch = 0;   // the winner's next match; −1 for 51 and 52, 0 for group matches
    int venue = 0;
    int day = 0;   // tournament day, 1 = 17 June 1994
    int hour = 0;  // kickoff in New York time
    int minute = 0;
    MatchResult result;
    int reserved = 0;  // saved with the results, otherwise unused

    bool HasResult() const { return result.goals1 >= 0; }
};

struct CalendarDate {
    int day;
    int month;
};
// The calendar date of tournament day 1..31 (all in 1994).
CalendarDate TournamentDate(int day);

struct TeamPair {
    int team1;
    int team2;
};
// The teams of a match in the built-in schedule (0, 0 for knockout matches).
TeamPair ScheduledTeams(int match);

// --- group records ------------------------------------------------------------------

// One team's line of a group table. Rows stay in the group's fixed team order;
// the order by place exists only as the place numbers.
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

// The result of one pairing: goals of the team in the lower row first.
struct PairResult {
    std::int8_t goalsLow = -1;
    std::int8_t goalsHigh = -1;
};

// The per-group record. Small and flat on purpose: the analysis copies it
// thousands of times per rebuild.
struct Group {
    std::array<StandingRow, 4> rows{};
    std::array<PairResult, 6> pairResults{};
    std::uint8_t rankState = kRankComputed;
    std::uint8_t thirdQualifiedByLot = 0;
    std::uint8_t thirdLotDecided = 0;
};

// Pairing (i, j) of rows i < j: (0,1)→0, (0,2)→1, (0,3)→2, (1,2)→3, (1,3)→4, (2,3)→5.
constexpr int PairIndex(int i, int j) {
    return (2 * (j - 1) + (5 - i) * i) / 2;
}

// Stores the result of the pairing of two rows (goalsA scored by rowA; −1
// deletes it) and, if rankAfter, ranks the group again.
void ApplyGroupResult(Group& group, int rowA, int rowB, int goalsA, int goalsB, bool rankAfter);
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
// More points; then greater goal difference; then more goals.
bool IsBetter(const ThirdRecord& x, const ThirdRecord& y);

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
    std::array<std::int8_t, 4> places{1, 1, 1, 1};  // per row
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

// The example of a possible table, by rows; −1 where there is nothing.
struct ExampleView {
    int firstRow1 = -1, firstRow2 = -1;  // rows of team1 and team2 of the first open match
    int secondRow1 = -1, secondRow2 = -1;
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
using GroupList = BoundedList<int, kGroupCount>;
using SlotMatchList = BoundedList<int, 4>;

// The whole tournament state. Views read the tables directly and change them
// only through the operations. SetResult() is the heart: it stores a result,
// re-ranks and re-analyses the group and refills the knockout slots through
// UpdateTeamInSpiele(), which removes every later result a change has made invalid.
class Tournament {
  public:
    using LogSink = std::function<void(std::string_view)>;

    // The initial state: built-in tables, no results, analysed groups.
    Tournament();

    // --- tables ---
    std::array<Team, kTeamCount + 1> teams{};
    std::array<Venue, kVenueCount + 1> venues{};
    std::array<TimeZonePlace, kLastPlaceIndex + 1> places{};
    int lastPlaceIndex = kLastPlaceIndex;
    std::array<Match, kMatchCount + 1> matches{};
    std::array<Group, kGroupCount + 1> groups{};
    std::array<int, kGroupCount + 1> groupWinners{};
    std::array<int, kGroupCount + 1> groupRunnersUp{};
    std::array<int, kGroupCount + 1> groupThirds{};
    std::array<GroupAnalysis, kGroupCount + 1> analysis{};

    // --- notifications ---
    // Where the consistency report of UpdateTeamInSpiele goes (one line per call).
    void SetLogSink(LogSink sink) { logSink_ = std::move(sink); }
    // Called after every change of what the results file stores (a result, a
    // drawn place, a lot among the thirds); the shell clears its saved flag.
    void SetResultChangedHandler(std::function<void()> handler) {
        resultChanged_ = std::move(handler);
    }
    // Counts those changes since construction.
    std::uint64_t ResultChangeCount() const { return resultChangeCount_; }

    // --- tournament data ---
    void InitTournamentData();
    // The flag file name of a team; empty outside 1..24.
    std::string_view TeamFlagFile(int team) const;
    static int GroupOfTeam(int team) { return (team - 1) / 4 + 1; }
    static char GroupLetter(int group) { return static_cast<char>('A' + group - 1); }
    static bool IsGroupMatch(int match) { return match >= 1 && match <= kGroupMatchCount; }
    int GroupOfMatch(int match) const { return GroupOfTeam(matches[match].team1); }
    TeamList ListGroupTeams(int group) const;
    MatchList ListGroupMatches(int group, bool openOnly) const;
    MatchList ListTeamMatches(int team, bool openOnly) const;
    MatchList ListTeamGroupMatches(int team, bool openOnly) const;
    // The first match of the list without a result, else the last; 0 for an empty list.
    int PickInitialMatch(std::span<const int> list) const;

    // --- results and knockout progression ---
    // Each value −1 or 0..99; all four −1 deletes the result.
    void SetResult(int match, int goals1, int goals2, int penalties1, int penalties2);
    void UpdateTeamInSpiele(int match, int source, int team);
    void RefreshKnockoutSlots();
    // 0, 1 (a round-of-16 result exists) or the number of a later match with a result.
    int FindDependentResult(int match) const;
    void ResetResults();
    void RefreshAfterGroupChange(int group);
    // After the results file has written its bytes into matches and groups:
    // restores everything derived and makes every knockout team what its source
    // designates, deleting results that depend on a replaced team. Returns the
    // number of stored values it had to correct (0 for a file this program wrote).
    int RecomputeAfterLoad();

    // --- standings ---
    void InitGroups();
    void UpdateGroupStandings(int group, int team1, int team2, int goals1, int goals2,
                              bool recompute);
    void RankGroup(int group) { model::RankGroup(groups[group]); }
    bool GroupComplete(int group) const;
    // The teams at place p in row order; empty when fewer than two hold it.
    TeamList TeamsAtPlace(int place, int group) const;
    const StandingRow& RowOfTeam(int team) const {
        return groups[GroupOfTeam(team)].rows[static_cast<std::size_t>((team - 1) % 4)];
    }

    // --- thirds ---
    int ThirdStatus(int group) const;
    // The status word shown for a group's third: qualified when it won a lot.
    int ThirdStatusWord(int group) const;
    ThirdStatusCounts CountThirdStatuses() const;
    GroupList OpenThirdGroups() const;
    GroupList OpenThirdTeams() const;
    CertainPlaceTeams CertainPlaces() const;
    // The match of group's third when the thirds of `set` (letters, first four count) qualify.
    static int ThirdSlotMatch(int group, std::string_view set);
    std::string ThirdCandidateGroups() const;
    SlotMatchList PossibleThirdSlots(int group) const;

    // --- lots ---
    bool GroupNeedsLots(int group) const;
    bool GroupAwaitsLots(int group) const { return GroupComplete(group) && GroupNeedsLots(group); }
    void DrawLotPlace(int team, int place);
    void SetRankState(int group, std::uint8_t state) {
        groups[group].rankState = state;
        NoteChange();
    }
    std::uint8_t RankState(int group) const { return groups[group].rankState; }
    void ClearGroupLots(int group);
    void ThirdWinsLot(int team);
    void CloseThirdLots();
    void ClearThirdLots(bool analyse = false);
    bool AnyThirdLot() const;
    int CountThirdsQualifiedByLot() const;

    // --- analysis ---
    void AnalyseGroup(int group);
    void AnalyseAllGroups();
    void BuildPossibleTables(int group);
    void ThirdPointBounds(int group);
    bool HasPossibleTables(int group) const { return analysis[group].possibleTableCount > 0; }
    std::span<const PossibleTable> ListPossibleTables(int group) const;
    ExampleView GetExample(int group, int entry) const;
    PlaceRange PossiblePlaces(int row, int group) const;
    int QualificationStatus(int row, int group) const;
    // Whether the team in row r qualifies by winning all its remaining matches
    // (only meaningful while it has matches to play).
    bool QualifiesByWinning(int row, int group) const;

  private:
    struct PointsOutlook {
        PlaceRange range;
        bool eliminated = false;
        bool qualifiesByWinning = false;
        bool qualified = false;
    };
    PointsOutlook EnumeratePoints(int row, int group) const;
    PlaceRange PlacesFromTables(int row, int group) const;
    void ThirdRecordOfTeam(int row, int group, ThirdRecord& best, ThirdRecord& worst) const;
    void EnforceKnockoutSources();
    void SetKickoffOf37And38(bool usaIn38);
    void Log(std::string_view line) const;
    void NoteChange() {
        ++resultChangeCount_;
        if (resultChanged_) resultChanged_();
    }

    LogSink logSink_;
    std::function<void()> resultChanged_;
    std::uint64_t resultChangeCount_ = 0;
};

}  // namespace model
