#include "FigureColumns.h"

#include <string>

#include "PageCanvas.h"

namespace stumpline {

namespace {

// An empty text is a figure not shown.
void DrawFigure(const DrawingSurface& surface, const FigureColumn& column, float y, const std::string& text,
                int32_t size)
{
    if (!text.empty()) PlaceText(surface, column.valueX, y, text, size);
}

}  // namespace

void DrawFigureHeadings(const DrawingSurface& surface, const FigureColumns& c, float y, int32_t size)
{
    for (const FigureColumn& column : {c.byes, c.legByes, c.wides, c.noBalls, c.overs, c.maidens, c.runs, c.wickets})
        PlaceText(surface, column.titleX, y, column.title, size);
}

void DrawBowlerFigures(const DrawingSurface& surface, const FigureColumns& c, float y, const BowlerFigures& bowler,
                       int32_t size)
{
    DrawFigure(surface, c.byes, y, bowler.byes.onCards, size);
    DrawFigure(surface, c.legByes, y, bowler.legByes.onCards, size);
    DrawFigure(surface, c.wides, y, bowler.wides.onCards, size);
    DrawFigure(surface, c.noBalls, y, bowler.noBalls.onCards, size);
    DrawFigure(surface, c.overs, y, bowler.overs.onCards, size);
    DrawFigure(surface, c.maidens, y, bowler.maidens.onCards, size);
    DrawFigure(surface, c.runs, y, bowler.runs.onCards, size);
    DrawFigure(surface, c.wickets, y, bowler.wickets.onCards, size);
}

void DrawBowlingTotals(const DrawingSurface& surface, const FigureColumns& c, float y, const BowlingTotals& totals,
                       int32_t size)
{
    DrawFigure(surface, c.byes, y, totals.byes, size);
    DrawFigure(surface, c.legByes, y, totals.legByes, size);
    DrawFigure(surface, c.wides, y, totals.wides, size);
    DrawFigure(surface, c.noBalls, y, totals.noBalls, size);
    DrawFigure(surface, c.overs, y, totals.overs, size);
    DrawFigure(surface, c.maidens, y, totals.maidens, size);
    DrawFigure(surface, c.runs, y, totals.runs, size);
    DrawFigure(surface, c.wickets, y, totals.wickets, size);
}

void DrawBowlingPenalties(const DrawingSurface& surface, const FigureColumns& c, float y, const BowlingTotals& totals,
                          int32_t size)
{
    if (totals.penalties.empty()) return;
    DrawFigure(surface, c.overs, y, "Pen", size);
    DrawFigure(surface, c.runs, y, totals.penalties, size);
}

}  // namespace stumpline
