#pragma once
#include <cstdint>

#include "MatchData.h"

// Page codes of the detail view: i is innings i whole, i + 4 its batting part, i + 8 its bowling
// part. In the summary view 1 is the sheet of innings 1 and 2, 3 that of innings 3 and 4.
constexpr int BattingPageCode = 4;
constexpr int BowlingPageCode = 8;
constexpr int MaxPages = 8;

struct PagePlanState {
    int32_t PagePlan[MaxPages + 1] = {};
    float SummaryRowHeight = 0.0f;  // millimetres; keeps its last summary value in the detail view
    // Whole over boxes by which a bowler's ball marks are pushed right after his boxes
    // overflowed, by bowling position and innings; kept by the ball-by-ball grid between pages.
    int32_t GridBoxShift[MaxPositions + 1][MaxInnings + 1] = {};
};

extern PagePlanState Plan;

// Plans the pages of the current view from the derived innings (DeriveMatch); then page 1,
// a pending view reset, and no last paint.
void BuildPagePlan();
