/*
 * Tests turning a tournament's results into bytes and back, and saving and loading them on disk.
 * PlayedTournament supplies the valid bytes for most decoding tests, which damage chosen bytes and
 * decode them again. DecodeResults answers 0 for accepted input, even if it had to repair
 * something, and -2 for damaged or short input; LoadResults adds -1 for a missing file.
 * ExpectBracketAgreesWithSources then checks a loaded model against its own results and tables.
 * The ResultsFileOnDisk tests work in a folder of their own, with the path put together from the
 * session's directory, name and extension.
 */
#include "shell/results_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "platform/files.h"

namespace {

using shell::DecodeResults;
using shell::EncodeResults;

// A tournament well into the knockout rounds: all group matches, the round of
// 16, two quarter-finals, with a drawn knockout match decided on penalties.
model::Tournament PlayedTournament() {
    model::Tournament t;
    // (m * 7) % 3 equals m % 3, so match m ends m % 4 to m % 3: match 5 is 1:2, match 12 is 0:0.
    // The group matches come first because knockout slots are filled from the group tables.
    for (int m = 1; m <= model::kGroupMatchCount; ++m) t.SetResult(m, m % 4, (m * 7) % 3, -1, -1);
    // The first team wins all eight: 2:1 in each but match 40, which is 2:2 and 5:4 on penalties.
    // -1 means no shoot-out.
    for (int m = 37; m <= 44; ++m)
        t.SetResult(m, 2, m == 40 ? 2 : 1, m == 40 ? 5 : -1, m == 40 ? 4 : -1);
    // One win for the first team, one for the second. Matches 47 to 52 stay unplayed, so the
    // encoded bytes also hold knockout records without a result.
    t.SetResult(45, 1, 0, -1, -1);
    t.SetResult(46, 0, 3, -1, -1);
    return t;
}

// Level goals fall through to the penalties. Call it only for a decided match: with no shoot-out
// both penalty counts are -1, and the comparison would then name team2.
int Winner(const model::Match& m) {
    const auto& r = m.result;
    if (r.goals1 != r.goals2) return r.goals1 > r.goals2 ? m.team1 : m.team2;
    return r.penalties1 > r.penalties2 ? m.team1 : m.team2;
}
// Found by exclusion, so it needs a decided match as Winner does, and two different teams.
int Loser(const model::Match& m) {
    return Winner(m) == m.team1 ? m.team2 : m.team1;
}

// The team a knockout slot must hold by its source, or -1 when not checked here.
int Designated(const model::Tournament& t, int match, int source) {
    // Sources 37 to 50 are numbers of earlier matches. Until such a match has a result the slot
    // must be empty, which is team 0. Match 51 takes the losers of its sources, the other matches
    // the winners.
    if (source >= 37 && source <= 50) {
        const model::Match& from = t.Schedule().MatchAt(source);
        if (!from.HasResult()) return 0;
        return match == 51 ? Loser(from) : Winner(from);
    }
    // Group places come in pairs, winner first: 101 gives 0 / 2 + 1 = group 1 and its winner, 104
    // gives 3 / 2 + 1 = group 2 and its runner-up, 112 the runner-up of group 6.
    if (source >= 101 && source <= 112) {
        const int g = (source - 101) / 2 + 1;
        return (source - 101) % 2 == 0 ? t.Standings().GroupWinner(g)
                                       : t.Standings().GroupRunnerUp(g);
    }
    return -1;
}

// Works out the expected teams from the model's own results and tables, so it fits whatever a load
// has produced and needs no second model to compare with. Slots for which Designated gives -1 are
// passed over.
void ExpectBracketAgreesWithSources(const model::Tournament& t) {
    for (int m = 37; m <= 52; ++m) {
        const model::Match& match = t.Schedule().MatchAt(m);
        for (auto [team, source] :
             {std::pair{match.team1, match.source1}, {match.team2, match.source2}}) {
            const int expected = Designated(t, m, source);
            if (expected >= 0) {
                EXPECT_EQ(team, expected) << "match " << m << " source " << source;
            }
        }
        // A match with an open slot cannot have been played: when loading empties a slot, the
        // result of that match has to go too.
        if (match.team1 == 0 || match.team2 == 0) {
            EXPECT_FALSE(match.HasResult()) << "match " << m;
        }
    }
}

// Equal bytes alone would not show a field that encoding and decoding both leave out, so teams,
// goals, penalties, points and places are compared in the two models as well.
TEST(ResultsFile, RoundTripIsByteExact) {
    const model::Tournament played = PlayedTournament();
    const std::vector<unsigned char> bytes = EncodeResults(played);
    ASSERT_EQ(bytes.size(), shell::kResultsFileSize);
    model::Tournament loaded;
    ASSERT_EQ(DecodeResults(bytes, loaded), 0);
    EXPECT_EQ(EncodeResults(loaded), bytes);
    for (int m = 1; m <= model::kMatchCount; ++m) {
        EXPECT_EQ(loaded.Schedule().MatchAt(m).team1, played.Schedule().MatchAt(m).team1) << m;
        EXPECT_EQ(loaded.Schedule().MatchAt(m).result.goals1,
                  played.Schedule().MatchAt(m).result.goals1)
            << m;
        EXPECT_EQ(loaded.Schedule().MatchAt(m).result.penalties2,
                  played.Schedule().MatchAt(m).result.penalties2)
            << m;
    }
    for (int g = 1; g <= model::kGroupCount; ++g) {
        for (int r = 0; r < 4; ++r) {
            EXPECT_EQ(loaded.Standings().GroupAt(g).rows[r].points,
                      played.Standings().GroupAt(g).rows[r].points);
            EXPECT_EQ(loaded.Standings().GroupAt(g).rows[r].place,
                      played.Standings().GroupAt(g).rows[r].place);
        }
    }
}

// Pins the offsets, which a round trip cannot do, since it also passes when both directions move
// together. A match takes 7 bytes: two teams, two goals, two penalties, one reserved. Match m
// starts at 7 * (m - 1), with -1 stored as 255.
TEST(ResultsFile, LayoutOfTheRecords) {
    model::Tournament t;
    t.SetResult(1, 2, 0, -1, -1);
    const std::vector<unsigned char> bytes = EncodeResults(t);
    // Match 1: its teams, 2:0, no shoot-out (255), reserved 0.
    EXPECT_EQ(bytes[0], t.Schedule().MatchAt(1).team1);
    EXPECT_EQ(bytes[1], t.Schedule().MatchAt(1).team2);
    EXPECT_EQ(bytes[2], 2);
    EXPECT_EQ(bytes[3], 0);
    EXPECT_EQ(bytes[4], 255);
    EXPECT_EQ(bytes[5], 255);
    EXPECT_EQ(bytes[6], 0);
    // Match 2 has no result; knockout match 37 no teams yet.
    EXPECT_EQ(bytes[7 + 2], 255);
    // 36 * 7 = 252 is the first team of match 37. The 52 match records end at 52 * 7 = 364, where
    // the group records begin.
    EXPECT_EQ(bytes[36 * 7], 0);
    // Group A starts at 364 with rankState 0.
    EXPECT_EQ(bytes[364], 0);
}

// One byte of a valid file overwritten: offset counts from the start of the file, expected is what
// DecodeResults must return.
struct Damage {
    const char* what;
    std::size_t offset;
    unsigned char value;
    int expected;
};

// A group record is 7 bytes too: rankState, the two lot bytes, then four places. So 364 + 7 + 4 is
// the second place byte of group 2, where 255 reads as -1. Among the matches, 7 * 39 + 4 is the
// first penalty byte of match 40 and 7 * 2 the first team of match 3. Group match teams are fixed
// by the schedule, so another team there is refused, even one within range.
TEST(ResultsFile, ChecksEveryByteOnReading) {
    const std::vector<unsigned char> good = EncodeResults(PlayedTournament());
    const Damage cases[] = {
        {"goals byte of 100", 2, 100, -2},
        {"penalty byte of 200", 7 * 39 + 4, 200, -2},
        {"team byte of 25", 7 * 40, 25, -2},
        {"reserved byte of 3", 6, 3, -2},
        {"reserved byte of 2 is accepted", 6, 2, 0},
        {"rankState of 3", 364, 3, -2},
        {"thirdQualifiedByLot of 2", 364 + 1, 2, -2},
        {"thirdLotDecided is not checked", 364 + 2, 77, 0},
        {"place of 5", 364 + 3, 5, -2},
        {"place of -1", 364 + 7 + 4, 255, -2},
        {"group match with another team", 7 * 2, 24, -2},
        {"group match with no team", 7 * 2 + 1, 0, -2},
    };
    for (const Damage& d : cases) {
        // A fresh copy for each case, so that exactly one byte differs from the valid file.
        std::vector<unsigned char> bytes = good;
        bytes[d.offset] = d.value;
        model::Tournament t;
        t.SetResult(1, 5, 5, -1, -1);  // must be gone afterwards in every case
        EXPECT_EQ(DecodeResults(bytes, t), d.expected) << d.what;
        // A refused file must leave an empty tournament: neither the 5:5 from before nor the
        // records read ahead of the bad byte may remain, and the knockout slots must be open
        // again.
        if (d.expected != 0) {
            EXPECT_FALSE(t.Schedule().MatchAt(1).HasResult())
                << d.what << ": left behind a partial load";
            EXPECT_EQ(t.Schedule().MatchAt(37).team1, 0) << d.what;
        }
    }
}

// One byte too few is enough to refuse the whole file, although every match record is still
// complete.
TEST(ResultsFile, ShortFileIsAReadError) {
    std::vector<unsigned char> bytes = EncodeResults(PlayedTournament());
    bytes.pop_back();
    model::Tournament t;
    EXPECT_EQ(DecodeResults(bytes, t), -2);
    EXPECT_FALSE(t.Schedule().MatchAt(1).HasResult());
}

// A set of bytes to overwrite, as offset and value, with the match and group numbers that loading
// must then report. Both lists are compared as vectors, so their order counts.
struct Repair {
    const char* what;
    std::vector<std::pair<std::size_t, unsigned char>> bytes;
    std::vector<int> matches;
    std::vector<int> groups;
};

// What the byte checks let through but the rules do not: loading clears it
// and says where.
TEST(ResultsFile, RepairsOnLoadingAreListed) {
    const std::vector<unsigned char> good = EncodeResults(PlayedTournament());
    // Each value here passes the single-byte checks; it is the combination that is wrong. 7 * 4 +
    // 2 is the first goals byte of match 5, which turns its 1:2 into a result with one side
    // missing. 364 + 7 * 2 is rankState of group 3: 0 is computed, 1 set by lot, 2 set by the
    // user. The user's places 1, 2, 4, 4 have no third.
    const Repair cases[] = {
        {"a file this program wrote", {}, {}, {}},
        // Match 40 was 2:2, 5:4 on penalties.
        {"knockout draw without a shoot-out", {{7 * 39 + 4, 255}, {7 * 39 + 5, 255}}, {40}, {}},
        // Without match 5 its group's table changes: the round-of-16 match
        // fed from it and the quarter-final after that go too.
        {"half-stored result", {{7 * 4 + 2, 255}}, {5, 38, 45}, {}},
        {"places set by lot but one missing", {{364 + 7 * 2, 1}, {364 + 7 * 2 + 3, 0}}, {}, {3}},
        // Group A is computed: its places are derived, put right silently,
        // as is an unchecked lot byte of 7 that stands for 1.
        {"stale places of a computed group",
         {{364 + 2, 7}, {364 + 3, 4}, {364 + 4, 4}, {364 + 5, 4}, {364 + 6, 4}},
         {},
         {}},
        {"places set by the user that are no ranking",
         {{364 + 7 * 2, 2},
          {364 + 7 * 2 + 3, 1},
          {364 + 7 * 2 + 4, 2},
          {364 + 7 * 2 + 5, 4},
          {364 + 7 * 2 + 6, 4}},
         {},
         {3}},
    };
    for (const Repair& c : cases) {
        std::vector<unsigned char> bytes = good;
        for (auto [offset, value] : c.bytes) bytes[offset] = value;
        model::Tournament t;
        shell::LoadRepairs repairs;
        // Repaired files still load with 0; only the lists tell the caller that something was
        // cleared.
        ASSERT_EQ(DecodeResults(bytes, t, &repairs), 0) << c.what;
        EXPECT_EQ(repairs.matches, c.matches) << c.what;
        EXPECT_EQ(repairs.groups, c.groups) << c.what;
    }
}

TEST(ResultsFile, ContradictingKnockoutTeamsAreReplaced) {
    const model::Tournament played = PlayedTournament();
    std::vector<unsigned char> bytes = EncodeResults(played);
    // Match 37's first team swapped for another team: it must be what its
    // source designates again, and the results that depended on it go.
    const int stored = bytes[7 * 36];
    // Any other team within range will do: the byte check has to let it pass so that the
    // comparison with the source is what catches it.
    bytes[7 * 36] = static_cast<unsigned char>(stored == 1 ? 2 : 1);
    model::Tournament loaded;
    ASSERT_EQ(DecodeResults(bytes, loaded), 0);
    EXPECT_EQ(loaded.Schedule().MatchAt(37).team1, played.Schedule().MatchAt(37).team1);
    ExpectBracketAgreesWithSources(loaded);

    // A quarter-final team that contradicts the stored round-of-16 result.
    bytes = EncodeResults(played);
    // 7 * 44 is the first team of match 45, whose source is a stored result and not a group table.
    const int qfTeam = bytes[7 * 44];
    bytes[7 * 44] = static_cast<unsigned char>(qfTeam == 3 ? 4 : 3);
    model::Tournament loaded2;
    ASSERT_EQ(DecodeResults(bytes, loaded2), 0);
    ExpectBracketAgreesWithSources(loaded2);
    EXPECT_EQ(loaded2.Schedule().MatchAt(45).team1, played.Schedule().MatchAt(45).team1);
}

TEST(ResultsFile, UsaAsRunnerUpOfGroupARestoresTheKickoffs) {
    model::Tournament t;
    // Group A: team 1 is the USA. Let team 2 win everything, the USA second.
    for (int m : t.Schedule().ListGroupMatches(1, false)) {
        const model::Match& match = t.Schedule().MatchAt(m);
        // Four different strengths mean no draws: each match ends 1:0 for the stronger side, so
        // team 2 takes three wins and team 1 two, and no lots are needed.
        auto strength = [](int team) { return team == 2 ? 3 : team == 1 ? 2 : team == 3 ? 1 : 0; };
        const int s1 = strength(match.team1), s2 = strength(match.team2);
        t.SetResult(m, s1 > s2 ? 1 : 0, s1 > s2 ? 0 : 1, -1, -1);
    }
    ASSERT_EQ(t.Standings().GroupRunnerUp(1), 1);
    model::Tournament loaded;
    ASSERT_EQ(DecodeResults(EncodeResults(t), loaded), 0);
    EXPECT_EQ(loaded.Schedule().MatchAt(38).team2, 1);
    // The match records hold no kickoff times, so loading has to derive them again from who came
    // second in group A.
    EXPECT_EQ(loaded.Schedule().MatchAt(37).hour, 16);
    EXPECT_EQ(loaded.Schedule().MatchAt(37).minute, 30);
    EXPECT_EQ(loaded.Schedule().MatchAt(38).hour, 13);
    EXPECT_EQ(loaded.Schedule().MatchAt(38).minute, 0);
}

// Whatever the bytes, loading never crashes and leaves a model that agrees
// with itself: saving it and loading again changes nothing.
TEST(ResultsFile, MutatedFilesLoadToAConsistentModel) {
    const std::vector<unsigned char> good = EncodeResults(PlayedTournament());
    // A fixed seed gives the same mutants on every run, so a reported round number can be
    // reproduced.
    std::mt19937 random(1994);
    for (int round = 0; round < 3000; ++round) {
        std::vector<unsigned char> bytes = good;
        const int flips = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < flips; ++i) {
            const std::size_t at = random() % bytes.size();
            // Mostly values within range, so that many mutants are accepted.
            bytes[at] =
                static_cast<unsigned char>(random() % 3 == 0 ? random() % 256 : random() % 25);
        }
        // Every 50th mutant, 60 in all, is also cut to between 0 and size - 1 bytes, so it is
        // always too short.
        if (round % 50 == 0) bytes.resize(random() % bytes.size());
        model::Tournament t;
        // A refused mutant has nothing more to check; the rest of the loop is for accepted ones.
        if (DecodeResults(bytes, t) != 0) continue;
        ExpectBracketAgreesWithSources(t);
        // The comparison starts from the first save and not from the mutant's bytes, because
        // loading may have repaired those. From then on nothing may change.
        const std::vector<unsigned char> once = EncodeResults(t);
        model::Tournament again;
        ASSERT_EQ(DecodeResults(once, again), 0);
        ASSERT_EQ(EncodeResults(again), once) << "round " << round;
    }
}

// Gives each test an own folder and a session pointing at results.dat in it. Process id and test
// name are part of the folder's name, so tests running side by side do not share files.
class ResultsFileOnDisk : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("tw-results-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run with the same process id may have left.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        // The slash belongs to the directory: the path is made by joining directory, name and
        // extension as they are.
        session_.resultsDir = dir_.string() + "/";
        session_.resultsName = "results";
        session_.resultsExt = ".dat";
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // The session's results path with its extension replaced by ext, which includes the dot.
    std::string Path(const char* ext) const { return shell::ResultsPath(session_, ext); }
    std::vector<unsigned char> Read(const char* ext) const {
        std::vector<unsigned char> bytes;
        platform::ReadFileBytes(Path(ext), bytes);
        return bytes;
    }
    // A failed ASSERT returns from this helper only; the test is marked as failed but goes on
    // after the call.
    void Write(const char* ext, std::vector<unsigned char> bytes) const {
        ASSERT_TRUE(platform::WriteFileDurably(Path(ext), bytes));
    }

    std::filesystem::path dir_;
    views::Session session_;
};

TEST_F(ResultsFileOnDisk, SaveWithoutTargetWritesItDirectly) {
    session_.tournament.SetResult(3, 1, 1, -1, -1);
    ASSERT_TRUE(shell::SaveResults(session_));
    EXPECT_EQ(Read(".dat"), EncodeResults(session_.tournament));
    EXPECT_FALSE(platform::FileExists(Path(".bak")));
    EXPECT_FALSE(platform::FileExists(Path(".tmp")));
}

// The older backup holds bytes that are no results file, so finding the previous file's bytes in
// it proves that it was replaced.
TEST_F(ResultsFileOnDisk, SaveOverTargetKeepsThePreviousAsBackup) {
    const std::vector<unsigned char> old = EncodeResults(session_.tournament);
    Write(".dat", old);
    Write(".bak", {1, 2, 3});
    session_.tournament.SetResult(3, 4, 0, -1, -1);
    ASSERT_TRUE(shell::SaveResults(session_));
    EXPECT_EQ(Read(".dat"), EncodeResults(session_.tournament));
    EXPECT_EQ(Read(".bak"), old);
    EXPECT_FALSE(platform::FileExists(Path(".tmp")));
}

// "results.tmp" may be the user's own file (saved there once, say): saving
// "results.dat" neither erases nor overwrites it, and no other file of the
// save's own stays in the folder.
TEST_F(ResultsFileOnDisk, UsersFileNamedLikeTheTemporaryFileIsLeftAlone) {
    model::Tournament own;
    own.SetResult(7, 1, 1, -1, -1);
    const std::vector<unsigned char> users = EncodeResults(own);
    Write(".dat", EncodeResults(session_.tournament));
    Write(".tmp", users);
    // Two saves with different scores, 1:2 and 2:2: the second must back up the first one's file,
    // and the user's file must survive both.
    for (int round = 1; round <= 2; ++round) {
        session_.tournament.SetResult(5, round, 2, -1, -1);
        const std::vector<unsigned char> previous = Read(".dat");
        ASSERT_TRUE(shell::SaveResults(session_));
        EXPECT_EQ(Read(".dat"), EncodeResults(session_.tournament));
        EXPECT_EQ(Read(".bak"), previous);
        EXPECT_EQ(Read(".tmp"), users);
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no defined order, so the names are sorted before they are compared
    // with the full list.
    std::ranges::sort(names);
    EXPECT_EQ(names, (std::vector<std::string>{"results.bak", "results.dat", "results.tmp"}));
}

// The empty results.dat fails to decode, so saving replaces it without moving it over the good
// backup.
TEST_F(ResultsFileOnDisk, DamagedFileDoesNotPushOutAValidBackup) {
    const std::vector<unsigned char> good = EncodeResults(session_.tournament);
    Write(".dat", {});
    Write(".bak", good);
    session_.tournament.SetResult(2, 3, 3, -1, -1);
    ASSERT_TRUE(shell::SaveResults(session_));
    EXPECT_EQ(Read(".dat"), EncodeResults(session_.tournament));
    EXPECT_EQ(Read(".bak"), good);
}

// Opened from its backup or its temporary file, a file still gets a backup
// of its own and is never erased to make room for itself.
TEST_F(ResultsFileOnDisk, BackupAndTemporaryNamesNeverMeetTheFile) {
    struct Case {
        const char* ext;
        const char* backup;
        const char* temporary;
    };
    // The extension is compared without regard to case, as .BAK shows. In the last case
    // results.tmp is still there from the case before, and the temporary name stays the same.
    for (const Case& c :
         {Case{".bak", "results.bak.bak", "results.tmp"},
          Case{".BAK", "results.BAK.bak", "results.tmp"},
          Case{".tmp", "results.bak", "results.tmp.tmp"}, Case{"", "results.bak", "results.tmp"}}) {
        session_.resultsExt = c.ext;
        // Takes back the result set in the case before; otherwise old would equal the new contents
        // and the backup check would prove nothing.
        session_.tournament.ResetResults();
        const std::vector<unsigned char> old = EncodeResults(session_.tournament);
        Write(c.ext, old);
        session_.tournament.SetResult(4, 1, 0, -1, -1);
        const shell::SaveNames names = shell::SaveNamesOf(session_);
        EXPECT_EQ(names.backup, session_.resultsDir + c.backup) << c.ext;
        EXPECT_EQ(names.temporary, session_.resultsDir + c.temporary) << c.ext;
        ASSERT_TRUE(shell::SaveResults(session_)) << c.ext;
        EXPECT_EQ(Read(c.ext), EncodeResults(session_.tournament)) << c.ext;
        std::vector<unsigned char> backup;
        platform::ReadFileBytes(names.backup, backup);
        EXPECT_EQ(backup, old) << c.ext;
        // The last two cases share results.bak and old has the same bytes in every case, so a
        // backup left lying here would let the next case pass without one being made.
        std::filesystem::remove(names.backup);
    }
}

TEST_F(ResultsFileOnDisk, SavingThroughALinkUpdatesTheRealFile) {
    std::filesystem::create_directory(dir_ / "echt");
    const std::vector<unsigned char> old = EncodeResults(session_.tournament);
    ASSERT_TRUE(platform::WriteFileDurably((dir_ / "echt" / "wm.erg").string(), old));
    std::filesystem::create_symlink("echt/wm.erg", dir_ / "results.dat");
    session_.tournament.SetResult(6, 2, 2, -1, -1);
    ASSERT_TRUE(shell::SaveResults(session_));
    EXPECT_TRUE(std::filesystem::is_symlink(dir_ / "results.dat"));
    EXPECT_EQ(Read(".dat"), EncodeResults(session_.tournament));
    std::vector<unsigned char> backup;
    platform::ReadFileBytes((dir_ / "echt" / "wm.bak").string(), backup);
    EXPECT_EQ(backup, old);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "results.bak"));
}

// Neither reading nor saving waits on a pipe, and the pipe stays a pipe.
TEST_F(ResultsFileOnDisk, NamedPipeIsNeitherReadNorReplaced) {
    // Opening a pipe that has no other end blocks by default, so a plain open in loading or saving
    // would hang this test.
    ASSERT_EQ(::mkfifo(Path(".dat").c_str(), 0644), 0);
    EXPECT_EQ(shell::LoadResults(session_), -2);
    EXPECT_FALSE(shell::SaveResults(session_));
    EXPECT_TRUE(std::filesystem::is_fifo(dir_ / "results.dat"));
    EXPECT_FALSE(platform::FileExists(Path(".tmp")));
}

// A NUL would make the three names one ("wm" for all): nothing is touched.
TEST_F(ResultsFileOnDisk, NameWithANulIsRefused) {
    const std::vector<unsigned char> other = {1, 2, 3};
    ASSERT_TRUE(platform::WriteFileDurably(session_.resultsDir + "wm", other));
    // The explicit length keeps the NUL and the x in the string; built from the literal alone, the
    // name would stop at "wm".
    session_.resultsName = std::string("wm\0x", 4);
    EXPECT_FALSE(shell::SaveResults(session_));
    EXPECT_NE(shell::LoadResults(session_), 0);
    std::vector<unsigned char> kept;
    platform::ReadFileBytes(session_.resultsDir + "wm", kept);
    EXPECT_EQ(kept, other);
}

// Walks one folder through its states. A copy counts only if it decodes, so the two-byte
// results.tmp loses to the older backup; an empty string means there is nothing to offer.
TEST_F(ResultsFileOnDisk, TheNewerValidCopyIsOffered) {
    EXPECT_EQ(shell::RecoverableCopy(session_), "");
    Write(".bak", EncodeResults(session_.tournament));
    Write(".tmp", {1, 2});
    EXPECT_EQ(shell::RecoverableCopy(session_), Path(".bak"));
    ::usleep(20000);
    // The pauses before the writes keep the modification times apart, as the choice depends on
    // which file is newer.
    Write(".tmp", EncodeResults(session_.tournament));
    EXPECT_EQ(shell::RecoverableCopy(session_), Path(".tmp"));
    // A damaged results file newer than "results.tmp": that one is no save
    // that did not finish, only the backup is offered.
    ::usleep(20000);
    Write(".dat", {1, 2, 3});
    EXPECT_EQ(shell::RecoverableCopy(session_), Path(".bak"));
    ::usleep(20000);
    Write(".tmp", EncodeResults(session_.tournament));
    EXPECT_EQ(shell::RecoverableCopy(session_), Path(".tmp"));
}

TEST_F(ResultsFileOnDisk, FailedSaveReportsFailureAndKeepsTheOldFile) {
    const std::vector<unsigned char> old = EncodeResults(session_.tournament);
    Write(".dat", old);
    // A folder where the backup should go: putting it there must fail (root
    // ignores read-only folders, so this is a failure we can cause).
    std::filesystem::create_directory(Path(".bak"));
    session_.tournament.SetResult(5, 0, 2, -1, -1);
    EXPECT_FALSE(shell::SaveResults(session_));
    EXPECT_EQ(Read(".dat"), old);

    // Appending an empty part gives the path its closing slash. The folder does not exist, so here
    // not even the first write can succeed.
    session_.resultsDir = (dir_ / "missing" / "").string();
    EXPECT_FALSE(shell::SaveResults(session_));
}

TEST_F(ResultsFileOnDisk, LoadTellsMissingFromDamaged) {
    EXPECT_EQ(shell::LoadResults(session_), -1);
    Write(".dat", {1, 2, 3});
    EXPECT_EQ(shell::LoadResults(session_), -2);
}

TEST_F(ResultsFileOnDisk, DrawnPlacesSurviveARestart) {
    model::Tournament& t = session_.tournament;
    // Group A all drawn 0:0: four level teams, places set by lot.
    for (int m : t.Schedule().ListGroupMatches(1, false)) t.SetResult(m, 0, 0, -1, -1);
    ASSERT_TRUE(t.Standings().GroupAwaitsLots(1));
    // Team first, then place. The order 3, 1, 4, 2 differs from the team numbers, so places worked
    // out anew from four level teams would hardly match it by chance.
    t.DrawLotPlace(3, 1);
    t.DrawLotPlace(1, 2);
    t.DrawLotPlace(4, 3);
    t.DrawLotPlace(2, 4);
    t.RefreshAfterGroupChange(1);  // as the lots dialog does when it closes
    const std::vector<unsigned char> saved = EncodeResults(t);
    ASSERT_TRUE(shell::SaveResults(session_));

    // Only the directory is set: the file is found because a new session's default name and
    // extension are results and .dat.
    views::Session restarted;
    restarted.resultsDir = session_.resultsDir;
    ASSERT_EQ(shell::LoadResults(restarted), 0);
    const std::vector<unsigned char> reloaded = EncodeResults(restarted.tournament);
    // Compared byte by byte so that a failure names the offset: below 364 it lies in a match
    // record, from there on in a group record.
    for (std::size_t i = 0; i < saved.size(); ++i) {
        EXPECT_EQ(reloaded[i], saved[i]) << "byte " << i;
    }
    EXPECT_EQ(restarted.tournament.Standings().GroupWinner(1), 3);
    EXPECT_EQ(restarted.tournament.Standings().GroupRunnerUp(1), 1);
}

// The directory keeps its slash and the extension its dot, so the three parts join to the chosen
// path again. The second call reuses the session to show that a bare name empties the directory
// and extension set before.
TEST(ResultsPath, SplitsAChosenPath) {
    views::Session s;
    shell::SetResultsPath(s, "/home/fan/wm/final.erg");
    EXPECT_EQ(s.resultsDir, "/home/fan/wm/");
    EXPECT_EQ(s.resultsName, "final");
    EXPECT_EQ(s.resultsExt, ".erg");
    EXPECT_EQ(shell::ResultsPath(s, ".bak"), "/home/fan/wm/final.bak");
    shell::SetResultsPath(s, "plain");
    EXPECT_EQ(s.resultsDir, "");
    EXPECT_EQ(s.resultsName, "plain");
    EXPECT_EQ(s.resultsExt, "");
}

}  // namespace
