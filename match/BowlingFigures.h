#pragma once
#include <cstdint>
#include <string>

#include <stumpline/MatchData.h>

namespace stumpline {

// A figure as the outputs write it, empty where it is not shown. The score-sheets show the value
// as stored when it is above 0; the workbook the whole number when that is above 0.
struct FigureTexts {
    std::string onCards;
    std::string inWorkbook;
};

// What a bowling line shows of one bowler, decided once for the bowling analysis, the summary
// bowling block and the workbook, which only place it.
struct BowlerFigures {
    bool bowled = false;   // open overs plus overs above 0
    int32_t gridRows = 0;  // rows of 18 over boxes his spell takes in the detail grid
    std::string position;  // "3."
    // Overs with the balls of an open over as the tenths digit: the workbook shows them always,
    // the cards only above 0.
    FigureTexts overs;
    FigureTexts byes;
    FigureTexts legByes;
    FigureTexts wides;
    FigureTexts noBalls;
    FigureTexts maidens;
    FigureTexts runs;
    FigureTexts wickets;
};

// The innings' line under the bowlers: extras by kind, overs and the sums of the bowlers shown,
// each only when above 0, the same for every output.
struct BowlingTotals {
    std::string byes;
    std::string legByes;
    std::string wides;
    std::string noBalls;
    std::string overs;
    std::string maidens;
    std::string runs;
    std::string wickets;
    // Penalty runs, when there are some: in the total, in no bowler's figures.
    std::string penalties;
    // Byes, leg-byes and penalty runs with the bowlers' runs, when there are any of them: the
    // runs conceded by the bowling side, the innings' total.
    std::string runsWithByes;
};

struct BowlingFacts {
    BowlerFigures bowlers[MaxPositions + 1];
    // The sums of the bowlers shown, 16-bit as the sheet keeps them.
    int16_t maidens = 0;
    int16_t runs = 0;
    int16_t wickets = 0;
    BowlingTotals totals;
};

// The bowling figures of innings i (1..4) from the loaded and derived model.
BowlingFacts WorkOutBowling(const MatchData& m, int innings);

}  // namespace stumpline
