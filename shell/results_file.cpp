/*
 * Turns the tournament's results into a byte image of fixed layout and back, and keeps that image
 * on disk beside a backup. Loading resets the tournament, reads the file, validates the whole
 * image and only then hands it over; if the tournament answers with a nonzero value, the stored
 * and the kept state are compared to name what was lost. Saving encodes the tournament and has the
 * old file replaced. The same validation decides whether the old file deserves a backup and which
 * surviving copy can be used for recovery.
 */
#include "shell/results_file.h"

#include <algorithm>
#include <cctype>

#include "platform/files.h"

namespace shell {
namespace {

// Record sizes in bytes. Matches and groups are numbered from 1, so match m starts at (m - 1) * 7,
// match 3 at byte 14; the group records follow the last match.
constexpr std::size_t kMatchRecord = 7;
constexpr std::size_t kGroupRecord = 7;
constexpr const char* kTemporaryExt = ".tmp";
constexpr std::size_t kGroupsOffset = model::kMatchCount * kMatchRecord;

// Keeps the low eight bits, so -1 is stored as 255, which Signed turns back into -1.
unsigned char Byte(int value) {
    return static_cast<unsigned char>(value & 0xFF);
}
int Signed(unsigned char byte) {
    return static_cast<int>(static_cast<signed char>(byte));
}

// −1..99, with 255 for −1.
bool ResultValue(unsigned char byte, int& value) {
    // Bytes above 127 become negative here: 254 gives -2 and is refused, just as 100 is.
    value = Signed(byte);
    return value >= -1 && value <= 99;
}

}  // namespace

// Plain concatenation: resultsDir must already end in its separator and the extension must bring
// its own dot.
std::string ResultsPath(const views::Session& session, std::string_view extension) {
    return session.resultsDir + session.resultsName + std::string(extension);
}

void SetResultsPath(views::Session& session, std::string_view path) {
    platform::PathParts parts = platform::SplitPath(path);
    session.resultsDir = std::move(parts.directory);
    session.resultsName = std::move(parts.name);
    session.resultsExt = std::move(parts.extension);
}

// ValidResultsBytes and DecodeResults rely on the byte positions written here, so a change of
// order or record size must be made in all three.
std::vector<unsigned char> EncodeResults(const model::Tournament& tournament) {
    const model::StoredResults stored = tournament.Stored();
    std::vector<unsigned char> bytes;
    bytes.reserve(kResultsFileSize);
    for (int m = 1; m <= model::kMatchCount; ++m) {
        const model::StoredMatch& match = stored.matches[static_cast<std::size_t>(m)];
        bytes.push_back(Byte(match.team1));
        bytes.push_back(Byte(match.team2));
        bytes.push_back(Byte(match.result.goals1));
        bytes.push_back(Byte(match.result.goals2));
        bytes.push_back(Byte(match.result.penalties1));
        bytes.push_back(Byte(match.result.penalties2));
        bytes.push_back(0);  // reserved
    }
    for (int g = 1; g <= model::kGroupCount; ++g) {
        const model::StoredGroup& group = stored.groups[static_cast<std::size_t>(g)];
        bytes.push_back(group.rankState);
        // Any nonzero value is written as 1, because ValidResultsBytes refuses a greater one.
        bytes.push_back(group.thirdQualifiedByLot != 0 ? 1 : 0);
        bytes.push_back(group.thirdLotDecided);
        for (int place : group.places) bytes.push_back(Byte(place));
    }
    return bytes;
}

// Shorter input is refused before any record is touched, which keeps the indexing below within
// bounds. Longer input passes; the bytes after the layout are not looked at.
bool ValidResultsBytes(std::span<const unsigned char> bytes) {
    if (bytes.size() < kResultsFileSize) return false;
    for (int m = 1; m <= model::kMatchCount; ++m) {
        const unsigned char* record = bytes.data() + (m - 1) * kMatchRecord;
        int value = 0;
        // Team number 0 passes this test; for group matches the comparison with the schedule
        // narrows it further.
        if (record[0] > model::kTeamCount || record[1] > model::kTeamCount) return false;
        for (int i = 2; i < 6; ++i) {
            if (!ResultValue(record[i], value)) return false;
        }
        if (record[6] > 2) return false;
        // The program only ever writes the scheduled teams of a group match;
        // anything else would break the group of the match.
        const model::TeamPair scheduled = model::ScheduledTeams(m);
        if (model::IsGroupMatch(m) &&
            (record[0] != scheduled.team1 || record[1] != scheduled.team2)) {
            return false;
        }
    }
    for (int g = 1; g <= model::kGroupCount; ++g) {
        const unsigned char* record = bytes.data() + kGroupsOffset + (g - 1) * kGroupRecord;
        if (record[0] > 2 || record[1] > 1) return false;
        for (int i = 3; i < 7; ++i) {
            // Unlike a goal, a place cannot be -1: a byte of 255 is refused here.
            const int place = Signed(record[i]);
            if (place < 0 || place > 4) return false;
        }
    }
    return true;
}

namespace {

bool AnyResultValue(const model::MatchResult& r) {
    return r.goals1 >= 0 || r.goals2 >= 0 || r.penalties1 >= 0 || r.penalties2 >= 0;
}

bool SameResult(const model::MatchResult& a, const model::MatchResult& b) {
    return a.goals1 == b.goals1 && a.goals2 == b.goals2 && a.penalties1 == b.penalties1 &&
           a.penalties2 == b.penalties2;
}

// Compares what the file held with what the tournament kept. A match is listed only if it had some
// value and came back different: a stored 2:1 that returns as -1:-1 is reported, a match without
// any value in the file is not.
LoadRepairs RepairsOf(const model::StoredResults& stored, const model::StoredResults& loaded) {
    LoadRepairs repairs;
    for (int m = 1; m <= model::kMatchCount; ++m) {
        const auto& was = stored.matches[static_cast<std::size_t>(m)].result;
        const auto& now = loaded.matches[static_cast<std::size_t>(m)].result;
        if (AnyResultValue(was) && !SameResult(was, now)) repairs.matches.push_back(m);
    }
    // Only what the user stored and the load took away: drawn or set places
    // and lots among the thirds. The places of a computed group are derived
    // bytes, recomputed without a word.
    for (int g = 1; g <= model::kGroupCount; ++g) {
        const model::StoredGroup& was = stored.groups[static_cast<std::size_t>(g)];
        const model::StoredGroup& now = loaded.groups[static_cast<std::size_t>(g)];
        const bool placesLost =
            was.rankState != 0 && (now.rankState != was.rankState || now.places != was.places);
        const bool thirdLotLost =
            was.thirdLotDecided != 0 &&
            (now.thirdLotDecided == 0 || now.thirdQualifiedByLot != was.thirdQualifiedByLot);
        if (placesLost || thirdLotLost) repairs.groups.push_back(g);
    }
    return repairs;
}

}  // namespace

// Returns -2 for invalid bytes and 0 otherwise, even when parts of the results were not kept. A
// caller that passes null for repairs cannot tell the two kinds of success apart.
int DecodeResults(std::span<const unsigned char> bytes, model::Tournament& tournament,
                  LoadRepairs* repairs) {
    tournament.ResetResults();
    if (repairs != nullptr) *repairs = {};
    // Everything is checked before anything is stored, so that an invalid file
    // leaves the reset state behind.
    if (!ValidResultsBytes(bytes)) return -2;

    // Slot 0 of both arrays is left alone, since the numbering starts at 1.
    model::StoredResults stored;
    for (int m = 1; m <= model::kMatchCount; ++m) {
        const unsigned char* record = bytes.data() + (m - 1) * kMatchRecord;
        model::StoredMatch& match = stored.matches[static_cast<std::size_t>(m)];
        match.team1 = record[0];
        match.team2 = record[1];
        match.result = {Signed(record[2]), Signed(record[3]), Signed(record[4]), Signed(record[5])};
        match.reserved = record[6];
    }
    for (int g = 1; g <= model::kGroupCount; ++g) {
        const unsigned char* record = bytes.data() + kGroupsOffset + (g - 1) * kGroupRecord;
        model::StoredGroup& group = stored.groups[static_cast<std::size_t>(g)];
        group.rankState = record[0];
        group.thirdQualifiedByLot = record[1];
        group.thirdLotDecided = record[2];
        for (std::size_t p = 0; p < 4; ++p) group.places[p] = Signed(record[3 + p]);
    }
    // Stored() is read after the load, so it shows what the tournament kept, while stored still
    // holds what the file said.
    if (tournament.LoadStored(stored) != 0 && repairs != nullptr) {
        *repairs = RepairsOf(stored, tournament.Stored());
    }
    return 0;
}

// Returns -1 if nothing exists at the path, -2 if it is no regular file, cannot be read or is
// invalid, and 0 on success. The results in memory are gone in every case, so unsaved ones must be
// dealt with before the call. The session's file name is not changed, so a copy can be loaded
// while the current name stays.
int LoadResultsFrom(views::Session& session, const std::string& path, LoadRepairs* repairs) {
    session.tournament.ResetResults();
    if (repairs != nullptr) *repairs = {};
    switch (platform::KindOf(path)) {
        case platform::FileKind::Missing:
            return -1;
        case platform::FileKind::Other:
            return -2;
        case platform::FileKind::Regular:
            break;
    }
    // Only the layout's bytes are read, whatever file the user picked.
    std::vector<unsigned char> bytes;
    if (!platform::ReadFileBytes(path, bytes, kResultsFileSize)) return -2;
    return DecodeResults(bytes, session.tournament, repairs);
}

int LoadResults(views::Session& session, LoadRepairs* repairs) {
    return LoadResultsFrom(session, ResultsPath(session, session.resultsExt), repairs);
}

namespace {

// The lengths are compared first because std::equal reads as many characters of b as a has. The
// casts are needed because std::tolower is undefined for negative char values.
bool SameExtension(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Applies the same test as loading, so a copy that was cut short does not count.
bool HoldsValidResults(const std::string& path) {
    std::vector<unsigned char> bytes;
    return platform::FileExists(path) && platform::ReadFileBytes(path, bytes, kResultsFileSize) &&
           ValidResultsBytes(bytes);
}

}  // namespace

// With a backupExt of .bak, cup.dat gives cup.bak and cup.tmp. A target that already ends in one
// of these extensions gets it appended instead, cup.bak giving cup.bak.bak, so that neither name
// coincides with the target itself.
SaveNames SaveNamesOf(const views::Session& session) {
    const std::string named = ResultsPath(session, session.resultsExt);
    SaveNames names;
    // Saved through a link, the real file gets the new contents, beside its own backup.
    if (!platform::ResolveLinks(named, names.target)) names.target = named;
    const platform::PathParts parts = platform::SplitPath(names.target);
    const std::string base = parts.directory + parts.name;
    // Compared without case: on a file system that ignores it, "WM.BAK" is
    // the backup of "WM.bak".
    names.backup = SameExtension(parts.extension, session.backupExt)
                       ? names.target + session.backupExt
                       : base + session.backupExt;
    names.temporary = SameExtension(parts.extension, kTemporaryExt) ? names.target + kTemporaryExt
                                                                    : base + kTemporaryExt;
    return names;
}

// Returns the newest valid copy, or an empty string if there is none. With the results file at
// time 100, a temporary file at 90 is passed over and a backup at 80 is returned; a temporary file
// at 120 would win over that backup.
std::string RecoverableCopy(const views::Session& session) {
    const SaveNames names = SaveNamesOf(session);
    std::string best;
    long long bestTime = 0;
    // A time of 0 switches off the age test below, so that a valid temporary file is accepted
    // however old it is.
    const long long resultsTime = platform::ModificationTime(names.target);
    for (const std::string& copy : {names.temporary, names.backup}) {
        if (!HoldsValidResults(copy)) continue;
        const long long time = platform::ModificationTime(copy);
        // An older file of that name is the user's own, not a save that
        // did not finish.
        if (copy == names.temporary && resultsTime != 0 && time <= resultsTime) continue;
        // Strictly newer, so at equal times the temporary file, which is looked at first, is kept.
        if (best.empty() || time > bestTime) {
            best = copy;
            bestTime = time;
        }
    }
    return best;
}

bool SaveResults(const views::Session& session, platform::FileSystem& files) {
    const SaveNames names = SaveNamesOf(session);
    platform::Replacement replacement{names.target, names.backup};
    // Only a valid file is worth a backup: a damaged one must not push out
    // the last good backup.
    if (!HoldsValidResults(names.target)) replacement.backup.clear();
    return platform::ReplaceFileDurably(replacement, EncodeResults(session.tournament), files);
}

}  // namespace shell
