#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <stumpline/MatchData.h>
#include <stumpline/Notice.h>

#include "CricsheetData.h"

namespace stumpline {

// What the user is told before the reason when ball-by-ball data is refused.
constexpr const char* NotABallByBallMatchText = "Not a valid ball-by-ball match";

// Reads a match in Cricsheet's ball-by-ball JSON into `m`, a fresh model: 1 when loaded, 0 when
// refused, with the reason in `problem` (malformed JSON with its line and column, JSON that is no
// Cricsheet match, a match too large for the sheet); a refused file may leave `m` part-filled, to
// be dropped. Super overs follow the match's innings while there is room for four innings in
// all; any further one is left out with a notice added to `notices`.
int32_t LoadCricsheetBytes(const std::vector<uint8_t>& bytes, MatchData& m, std::string& problem,
                           std::vector<Notice>& notices);

// The same, keeping the data read in `read` as well when loaded.
int32_t LoadCricsheetBytes(const std::vector<uint8_t>& bytes, MatchData& m, std::string& problem,
                           std::vector<Notice>& notices, CsMatch& read);

}  // namespace stumpline
