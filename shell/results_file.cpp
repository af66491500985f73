#include "shell/results_file.h"

#include "platform/files.h"

namespace shell {
namespace {

constexpr std::size_t kMatchRecord = 7;
constexpr std::size_t kGroupRecord = 7;
constexpr std::size_t kGroupsOffset = model::kMatchCount * kMatchRecord;

unsigned char Byte(int value) {
    return static_cast<unsigned char>(value & 0xFF);
}
int Signed(unsigned char byte) {
    return static_cast<int>(static_cast<signed char>(byte));
}

// −1..99, with 255 for −1.
bool ResultValue(unsigned char byte, int& value) {
    value = Signed(byte);
    return value >= -1 && value <= 99;
}

}  // namespace

std::string ResultsPath(const views::Session& session, std::string_view extension) {
    return session.resultsDir + session.resultsName + std::string(extension);
}

void SetResultsPath(views::Session& session, std::string_view path) {
    platform::PathParts parts = platform::SplitPath(path);
    session.resultsDir = std::move(parts.directory);
    session.resultsName = std::move(parts.name);
    session.resultsExt = std::move(parts.extension);
}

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
        bytes.push_back(group.thirdQualifiedByLot != 0 ? 1 : 0);
        bytes.push_back(group.thirdLotDecided);
        for (int place : group.places) bytes.push_back(Byte(place));
    }
    return bytes;
}

int DecodeResults(std::span<const unsigned char> bytes, model::Tournament& tournament) {
    tournament.ResetResults();
    if (bytes.size() < kResultsFileSize) return -2;

    // Everything is checked before anything is stored, so that an invalid file
    // leaves the reset state behind.
    for (int m = 1; m <= model::kMatchCount; ++m) {
        const unsigned char* record = bytes.data() + (m - 1) * kMatchRecord;
        int value = 0;
        if (record[0] > model::kTeamCount || record[1] > model::kTeamCount) return -2;
        for (int i = 2; i < 6; ++i) {
            if (!ResultValue(record[i], value)) return -2;
        }
        if (record[6] > 2) return -2;
        // The program only ever writes the scheduled teams of a group match;
        // anything else would break the group of the match.
        const model::TeamPair scheduled = model::ScheduledTeams(m);
        if (model::Tournament::IsGroupMatch(m) &&
            (record[0] != scheduled.team1 || record[1] != scheduled.team2)) {
            return -2;
        }
    }
    for (int g = 1; g <= model::kGroupCount; ++g) {
        const unsigned char* record = bytes.data() + kGroupsOffset + (g - 1) * kGroupRecord;
        if (record[0] > 2 || record[1] > 1) return -2;
        for (int i = 3; i < 7; ++i) {
            const int place = Signed(record[i]);
            if (place < 0 || place > 4) return -2;
        }
    }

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
    tournament.LoadStored(stored);
    return 0;
}

int LoadResults(views::Session& session) {
    session.tournament.ResetResults();
    const std::string path = ResultsPath(session, session.resultsExt);
    if (!platform::FileExists(path)) return -1;
    // Only the layout's bytes are read, whatever file the user picked.
    std::vector<unsigned char> bytes;
    if (!platform::ReadFileBytes(path, bytes, kResultsFileSize)) return -2;
    return DecodeResults(bytes, session.tournament);
}

// With an existing target, the new contents are complete on disk before the old
// file is moved aside, so that at every moment either the old or the new file
// is intact.
bool SaveResults(const views::Session& session) {
    const std::string target = ResultsPath(session, session.resultsExt);
    const std::string backup = ResultsPath(session, session.backupExt);
    const std::string temporary = ResultsPath(session, ".tmp");
    const std::vector<unsigned char> bytes = EncodeResults(session.tournament);

    auto moveTargetToBackup = [&] {
        if (platform::FileExists(backup) && !platform::EraseFile(backup)) return false;
        return platform::RenameFile(target, backup);
    };

    if (!platform::FileExists(target)) return platform::WriteFileDurably(target, bytes);
    if (platform::FileExists(temporary)) {
        // A stray temporary file from an earlier save stays where it is.
        return moveTargetToBackup() && platform::WriteFileDurably(target, bytes);
    }
    return platform::WriteFileDurably(temporary, bytes) && moveTargetToBackup() &&
           platform::RenameFile(temporary, target);
}

}  // namespace shell
