#pragma once
#include <cstdint>

#include "MatchData.h"

// What the ball-by-ball grid keeps from one page of a page plan to the next.
struct BallGridState {
    // Whole over boxes by which a bowler's ball marks are pushed right after his boxes
    // overflowed, by bowling position and innings.
    int32_t GridBoxShift[MaxPositions + 1][MaxInnings + 1] = {};
    uint32_t PlanBuild = 0;  // the page plan the shifts belong to; a new plan clears them
};

BallGridState& BallGrid();

// No box shifts kept, as at start-up.
void ResetBallGrid();
