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
#include "views/session.h"

namespace shell {

inline constexpr std::size_t kResultsFileSize = 406;

// resultsDir + resultsName + extension.
std::string ResultsPath(const views::Session& session, std::string_view extension);
// Splits a chosen path into resultsDir, resultsName and resultsExt.
void SetResultsPath(views::Session& session, std::string_view path);

std::vector<unsigned char> EncodeResults(const model::Tournament& tournament);
// Resets the tournament, checks every byte and stores the results and lots.
// 0 when the bytes were valid, −2 otherwise (the tournament is then reset).
int DecodeResults(std::span<const unsigned char> bytes, model::Tournament& tournament);

// 0 loaded, −1 the file does not exist, −2 unreadable or invalid; the
// tournament is reset in every case before reading.
int LoadResults(views::Session& session);
// Writes the results through the .tmp and .bak files; false when any step failed.
bool SaveResults(const views::Session& session);

}  // namespace shell
