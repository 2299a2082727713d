#pragma once
#include <cstdint>

// Over boxes in one row of the bowling grid; a longer spell takes further rows.
constexpr int OverBoxesPerRow = 18;

// Completes innings Match().CurInnings from its loaded fields: sides and names, times out,
// seconds at the crease, overs, and the rows its batting card and bowling grid need. Running it
// again gives the same figures.
void DeriveInnings();

// Over columns a bowler's spell takes (open overs plus overs), as a 32-bit float.
float OverColumnsOf(int innings, int position);

// Rows of over boxes a spell of that many over columns needs (none when he did not bowl).
int32_t GridRowsOf(float overColumns);
