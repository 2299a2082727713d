#pragma once
#include <cstdint>

#include "BowlingFigures.h"
#include "PageCanvas.h"

namespace stumpline {

// Where a bowling block puts one of its eight figure columns: the heading's left end and the
// figures' right end, in page millimetres.
struct FigureColumn {
    const char* title;
    float titleX;
    float valueX;
};

struct FigureColumns {
    FigureColumn byes, legByes, wides, noBalls, overs, maidens, runs, wickets;
};

// The column headings, written with the alignment the caller has set.
void DrawFigureHeadings(const DrawingSurface& surface, const FigureColumns& columns, float y, int32_t size);

// A bowler's figures as the cards show them, with the alignment the caller has set.
void DrawBowlerFigures(const DrawingSurface& surface, const FigureColumns& columns, float y,
                       const BowlerFigures& bowler, int32_t size);

// The innings' extras by kind and overs, with the sums of the bowlers' maidens, runs and wickets.
void DrawBowlingTotals(const DrawingSurface& surface, const FigureColumns& columns, float y,
                       const BowlingTotals& totals, int32_t size);

// Penalty runs under the totals, when there are some, so that the runs column reconciles with the
// innings' total: "Pen" in the overs column, the runs in the runs column.
void DrawBowlingPenalties(const DrawingSurface& surface, const FigureColumns& columns, float y,
                          const BowlingTotals& totals, int32_t size);

}  // namespace stumpline
