#include "FigureColumns.h"

#include <string_view>

#include "Canvas.h"
#include "FormatNumber.h"
#include "MatchData.h"

namespace {

constexpr const char* OversMask = "##0.0";

void DrawFigure(const FigureColumn& column, float y, double value, int32_t size, std::string_view mask = "")
{
    if (value > 0) PlaceText(column.valueX, y, FormatNumber(value, mask), size);
}

}  // namespace

void DrawFigureHeadings(const FigureColumns& c, float y, int32_t size)
{
    for (const FigureColumn& column : {c.byes, c.legByes, c.wides, c.noBalls, c.overs, c.maidens, c.runs, c.wickets})
        PlaceText(column.titleX, y, column.title, size);
}

void DrawBowlerFigures(const FigureColumns& c, float y, const BowlerFigures& bowler, int32_t size)
{
    DrawFigure(c.byes, y, bowler.byes, size);
    DrawFigure(c.legByes, y, bowler.legByes, size);
    DrawFigure(c.wides, y, bowler.wides, size);
    DrawFigure(c.noBalls, y, bowler.noBalls, size);
    DrawFigure(c.overs, y, bowler.overs, size, OversMask);
    DrawFigure(c.maidens, y, bowler.maidens, size);
    DrawFigure(c.runs, y, bowler.runs, size);
    DrawFigure(c.wickets, y, bowler.wickets, size);
}

void DrawBowlingTotals(const FigureColumns& c, float y, int i, const BowlingFacts& facts, int32_t size)
{
    const MatchData& m = Match();
    DrawFigure(c.byes, y, m.InnByes[i], size);
    DrawFigure(c.legByes, y, m.InnLegByes[i], size);
    DrawFigure(c.wides, y, m.InnWides[i], size);
    DrawFigure(c.noBalls, y, m.InnNoBalls[i], size);
    DrawFigure(c.overs, y, m.InnOvers[i], size, OversMask);
    DrawFigure(c.maidens, y, facts.maidens, size);
    DrawFigure(c.runs, y, facts.runs, size);
    DrawFigure(c.wickets, y, facts.wickets, size);
}
