#include "FigureColumns.h"

#include <string>

#include "Canvas.h"

namespace {

// An empty text is a figure not shown.
void DrawFigure(const FigureColumn& column, float y, const std::string& text, int32_t size)
{
    if (!text.empty()) PlaceText(column.valueX, y, text, size);
}

}  // namespace

void DrawFigureHeadings(const FigureColumns& c, float y, int32_t size)
{
    for (const FigureColumn& column : {c.byes, c.legByes, c.wides, c.noBalls, c.overs, c.maidens, c.runs, c.wickets})
        PlaceText(column.titleX, y, column.title, size);
}

void DrawBowlerFigures(const FigureColumns& c, float y, const BowlerFigures& bowler, int32_t size)
{
    DrawFigure(c.byes, y, bowler.byes.onCards, size);
    DrawFigure(c.legByes, y, bowler.legByes.onCards, size);
    DrawFigure(c.wides, y, bowler.wides.onCards, size);
    DrawFigure(c.noBalls, y, bowler.noBalls.onCards, size);
    DrawFigure(c.overs, y, bowler.overs.onCards, size);
    DrawFigure(c.maidens, y, bowler.maidens.onCards, size);
    DrawFigure(c.runs, y, bowler.runs.onCards, size);
    DrawFigure(c.wickets, y, bowler.wickets.onCards, size);
}

void DrawBowlingTotals(const FigureColumns& c, float y, const BowlingTotals& totals, int32_t size)
{
    DrawFigure(c.byes, y, totals.byes, size);
    DrawFigure(c.legByes, y, totals.legByes, size);
    DrawFigure(c.wides, y, totals.wides, size);
    DrawFigure(c.noBalls, y, totals.noBalls, size);
    DrawFigure(c.overs, y, totals.overs, size);
    DrawFigure(c.maidens, y, totals.maidens, size);
    DrawFigure(c.runs, y, totals.runs, size);
    DrawFigure(c.wickets, y, totals.wickets, size);
}
