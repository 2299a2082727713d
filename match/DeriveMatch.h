#pragma once
#include <stumpline/MatchData.h>

namespace stumpline {

// Derives every innings the file holds (DeriveInnings for each, and its chart figures), after a load and before
// anything shows or writes the match. An innings the file does not hold counts no batsmen and
// no bowling rows.
void DeriveMatch(MatchData& m);

}  // namespace stumpline
