#pragma once
#include <cstdint>

#include "PageCanvas.h"

namespace stumpline {

// The section drawers of a summary page, which holds two innings: the header, then for each
// innings its batting card and its bowling block, packed line under line on the sheet's row
// pitch (the plan's SummaryRowHeight). A text on row r lies at y = base + row pitch x r millimetres.

// The y in millimetres of a text or rule on `row` with the given base.
float SummaryRowY(const PageCanvas& canvas, float base, int32_t row);

// Title, toss, umpires, scorer and page number on the first two rows.
void DrawSummaryHeader(PageCanvas& canvas);

// Innings n's card: title, headings, a line per batsman who went in, totals, fall of wickets.
// Innings 1 and 3 start a page on row 3; 2 and 4 go on where the previous bowling block left off.
void DrawSummaryBatting(PageCanvas& canvas, int innings);

// Innings n's bowlers, a line each, and the totals line with the extras by kind, in the right
// half of the page beside the fall of wickets. Leaves the row where the next card starts.
void DrawSummaryBowling(PageCanvas& canvas, int innings);

}  // namespace stumpline
