#pragma once
#include <cstdint>
#include <string>
#include <vector>

// What the user is told before the reason when ball-by-ball data is refused.
constexpr const char* NotABallByBallMatchText = "Not a valid ball-by-ball match";

// Reads a match in Cricsheet's ball-by-ball JSON into the model: 1 when loaded, 0 when refused,
// with the reason in `problem` (malformed JSON with its line and column, JSON that is no
// Cricsheet match, a match too large for the sheet). A refused file leaves the model as it was.
// Super overs follow the match's innings while there is room for four innings in all; any
// further one is left out with a notice.
int32_t LoadCricsheetBytes(const std::vector<uint8_t>& bytes, std::string& problem);
