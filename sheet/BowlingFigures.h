#pragma once
#include <cstdint>

#include "MatchData.h"

// One bowler's figures as every bowling block shows them; 0 leaves a cell empty.
struct BowlerFigures {
    bool bowled = false;    // open overs plus overs above 0
    int32_t gridRows = 0;   // rows of 18 over boxes his spell takes in the detail grid
    double overs = 0;       // overs with the balls of an open over as the tenths digit
    double byes = 0;
    double legByes = 0;
    double wides = 0;
    double noBalls = 0;
    double maidens = 0;
    double runs = 0;
    double wickets = 0;
};

struct BowlingFacts {
    BowlerFigures bowlers[MaxPositions + 1];
    // The sums of the bowlers shown, 16-bit as the sheet keeps them.
    int16_t maidens = 0;
    int16_t runs = 0;
    int16_t wickets = 0;
};

// The bowling figures of innings i (1..4) from the loaded and derived model.
BowlingFacts WorkOutBowling(int innings);
