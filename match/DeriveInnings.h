#pragma once
#include <cstdint>

#include <stumpline/MatchData.h>

namespace stumpline {

// Over boxes in one row of the bowling grid; a longer spell takes further rows.
constexpr int OverBoxesPerRow = 18;

// Completes innings i of `m` from its loaded fields: sides and names, times out,
// seconds at the crease, overs, and the rows its batting card and bowling grid need. Running it
// again gives the same figures.
void DeriveInnings(MatchData& m, int i);

// Over columns a bowler's spell takes (open overs plus overs), as a 32-bit float.
float OverColumnsOf(const MatchData& m, int innings, int position);

// Rows of over boxes a spell of that many over columns needs (none when he did not bowl).
int32_t GridRowsOf(float overColumns);

}  // namespace stumpline
