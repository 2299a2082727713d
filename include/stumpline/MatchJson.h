#pragma once
#include <string>

#include <stumpline/LoadDatabase.h>

namespace stumpline {

struct MatchData;

// The match as read and derived, keyed by the model's own names, with both page plans; `length`
// is what the open read of the file against its length, shown when the two differ.
std::string MatchJson(const MatchData& match, const LengthCheck& length);

}  // namespace stumpline
