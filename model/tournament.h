#pragma once
// The tournament model: the built-in schedule, the entered results and
// everything derived from them (group tables, lots, the best thirds, the
// knockout bracket and the group analysis). It knows nothing of files, texts
// of the user interface or windows.
//
// The tournament makes every change; what it knows is read through its
// facets, one header and source file each: Schedule() (schedule.h),
// Standings() (standings.h), Thirds() (thirds.h) and Analysis() (analysis.h).
// The records and the numbering they use are in records.h.

#include <array>
#include <cstdint>
#include <functional>

#include "model/analysis.h"
#include "model/records.h"
#include "model/schedule.h"
#include "model/standings.h"
#include "model/state.h"
#include "model/thirds.h"

namespace model {

// --- the results file's contents -------------------------------------------------------

// What the results file keeps: per match its teams, result and reserved byte,
// per group the lots bytes and the four places. Values are as read; the
// tournament checks them once when it takes them over.
struct StoredMatch {
    int team1 = 0;
    int team2 = 0;
    MatchResult result;
    int reserved = 0;
};
struct StoredGroup {
    std::uint8_t rankState = 0;
    std::uint8_t thirdQualifiedByLot = 0;
    std::uint8_t thirdLotDecided = 0;
    std::array<int, 4> places{};  // by position
};
struct StoredResults {
    std::array<StoredMatch, kMatchCount + 1> matches{};
    std::array<StoredGroup, kGroupCount + 1> groups{};
};

// The consistency report of a knockout update whose source matches neither
// slot of the match; with the built-in tables it cannot happen.
struct SourceMismatch {
    int match;
    int source;
    int team;
    int source1;
    int source2;
};

// The whole tournament: the built-in schedule, the entered results and lots
// and everything derived from them, kept up to date eagerly after every
// change. SetResult() matters most: it stores a result, re-ranks and
// re-analyses the group and refills the knockout slots, removing every later
// result that the change has made invalid.
class Tournament {
  public:
    using LogSink = std::function<void(const SourceMismatch&)>;

    // The initial state: built-in tables, no results, analysed groups.
    Tournament();

    // --- the reading side ---
    model::Schedule Schedule() const { return model::Schedule(state_); }
    model::Standings Standings() const { return model::Standings(state_); }
    model::Thirds Thirds() const { return model::Thirds(state_); }
    model::Analysis Analysis() const { return model::Analysis(state_); }

    // --- notifications ---
    // Where the consistency report of the knockout updates goes.
    void SetLogSink(LogSink sink) { logSink_ = std::move(sink); }
    // Called after every change of what the results file stores (a result, a
    // drawn place, a lot among the thirds); the shell clears its saved flag.
    void SetResultChangedHandler(std::function<void()> handler) {
        resultChanged_ = std::move(handler);
    }
    // Counts those changes since construction.
    std::uint64_t ResultChangeCount() const { return resultChangeCount_; }

    // --- results and knockout progression ---
    // Each value −1 or 0..99; all four −1 deletes the result.
    void SetResult(int match, int goals1, int goals2, int penalties1, int penalties2);
    // Recomputes the group winners, runners-up and qualified thirds and fills
    // the round of 16 from them; after lots among the thirds.
    void RefreshKnockoutSlots();
    // Re-analyses a group, then refills the knockout slots; after lots in the group.
    void RefreshAfterGroupChange(int group);
    // Back to the initial state: no results, no lots.
    void ResetResults();
    // What the results file keeps of the current state.
    StoredResults Stored() const;
    // Replaces the state by a stored one: resets, takes over the stored values,
    // restores everything derived and makes every knockout team what its
    // source designates, deleting results that depend on a replaced team.
    // Returns the number of stored values it had to correct (0 for a state
    // this program wrote).
    int LoadStored(const StoredResults& stored);

    // --- lots ---
    void DrawLotPlace(int team, int place);
    // Sets the state alone; the caller refreshes the group afterwards.
    void SetRankState(int group, RankState state) {
        GroupRef(group).rankState = state;
        NoteChange();
    }
    void ClearGroupLots(int group);
    void ThirdWinsLot(int team);
    void CloseThirdLots();
    void ClearThirdLots(bool analyse = false);

  private:
    friend struct TournamentTestAccess;  // the tests' and the benchmark's way to single steps

    // Steps of the recomputation.
    void InitTournamentData();
    void InitGroups();
    void UpdateTeamInSpiele(int match, int source, int team);
    int RecomputeAfterLoad();
    void EnforceKnockoutSources();
    void SetKickoffOf37And38(bool usaIn38);
    void UpdateGroupStandings(int group, int team1, int team2, int goals1, int goals2,
                              bool recompute);
    void AnalyseGroup(int group);
    void AnalyseAllGroups();
    void BuildPossibleTables(int group);
    void ThirdPointBounds(int group);

    Match& MatchRef(int match) { return state_.matches[static_cast<std::size_t>(match)]; }
    Group& GroupRef(int group) { return state_.groups[static_cast<std::size_t>(group)]; }
    GroupAnalysis& AnalysisRef(int group) {
        return state_.analysis[static_cast<std::size_t>(group)];
    }
    void NoteChange() {
        ++resultChangeCount_;
        if (resultChanged_) resultChanged_();
    }

    TournamentState state_;

    LogSink logSink_;
    std::function<void()> resultChanged_;
    std::uint64_t resultChangeCount_ = 0;
};

}  // namespace model
