#pragma once
#include <cstdint>

// Page codes of the detail view: i is innings i whole, i + 4 its batting part, i + 8 its bowling
// part. In the summary view 1 is the sheet of innings 1 and 2, 3 that of innings 3 and 4.
constexpr int BattingPageCode = 4;
constexpr int BowlingPageCode = 8;
constexpr int MaxPages = 8;

struct PagePlanState {
    int32_t PagePlan[MaxPages + 1] = {};
    float SummaryRowHeight = 0.0f;  // millimetres; keeps its last summary value in the detail view
};

extern PagePlanState Plan;

// Derives every innings the file holds and plans the pages of the current view; then page 1,
// a pending view reset, and no last paint.
void BuildPagePlan();
