#pragma once
// The results file: 406 bytes, no header. 52 match records of seven bytes
// (team1, team2, goals1, goals2, penalties1, penalties2, reserved), then six
// group records of seven bytes (rankState, thirdQualifiedByLot,
// thirdLotDecided, the four places); −1 is stored as 255.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/tournament.h"
#include "platform/files.h"
#include "views/session.h"

namespace shell {

inline constexpr std::size_t kResultsFileSize = 406;

// resultsDir + resultsName + extension.
std::string ResultsPath(const views::Session& session, std::string_view extension);
// Splits a chosen path into resultsDir, resultsName and resultsExt.
void SetResultsPath(views::Session& session, std::string_view path);

// What loading took away of what the user stored although every byte was in
// range: the matches whose stored result was cleared or changed and the
// groups whose drawn or user-set places or lots among the thirds were reset,
// each ascending. Derived bytes put right (a computed group's places, the
// teams of the knockout matches) are not listed.
struct LoadRepairs {
    std::vector<int> matches;
    std::vector<int> groups;

    bool empty() const { return matches.empty() && groups.empty(); }
};

std::vector<unsigned char> EncodeResults(const model::Tournament& tournament);
// True when the bytes pass every check of reading.
bool ValidResultsBytes(std::span<const unsigned char> bytes);
// Resets the tournament, checks every byte and stores the results and lots.
// 0 when the bytes were valid, −2 otherwise (the tournament is then reset).
int DecodeResults(std::span<const unsigned char> bytes, model::Tournament& tournament,
                  LoadRepairs* repairs = nullptr);

// 0 loaded, −1 the file does not exist, −2 unreadable, no regular file or
// invalid; the tournament is reset in every case before reading.
int LoadResults(views::Session& session, LoadRepairs* repairs = nullptr);
// Loads another file (a backup) into the session's tournament, names unchanged.
int LoadResultsFrom(views::Session& session, const std::string& path,
                    LoadRepairs* repairs = nullptr);

// The names of a results file: the file itself once symbolic links are
// followed, and beside it its backup and "NAME.tmp", the temporary file of
// the old way of saving, which is only ever read (a save writes through a
// fresh name of its own); both distinct from it also when it ends in ".bak"
// or ".tmp" itself.
struct SaveNames {
    std::string target;
    std::string temporary;
    std::string backup;
};
SaveNames SaveNamesOf(const views::Session& session);

// A valid copy of the current results file left by an earlier save (its
// backup, or its "NAME.tmp" when that is newer than the results file, the
// newer of the two first); empty when there is none.
std::string RecoverableCopy(const views::Session& session);

// Writes the results through a temporary file of its own, keeping the
// previous file as .bak:
// the results name always holds the old or the complete new file. False when
// any step failed.
bool SaveResults(const views::Session& session,
                 platform::FileSystem& files = platform::SystemFiles());

}  // namespace shell
