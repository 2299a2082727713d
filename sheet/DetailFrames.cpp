#include "BattingCardLayout.h"
#include "BowlingLayout.h"
#include "DetailSections.h"
#include <stumpline/MatchData.h>
#include "PageCanvas.h"

namespace stumpline {

namespace {

constexpr float Inner = 0.1f;
constexpr float Outer = 0.2f;
// The band under the card's last row b.
float BandY(float b, float line)
{
    return BattingCardLayout::RowPitch * b + line;
}

}  // namespace

void DrawBattingFrame(PageCanvas& canvas, int i)
{
    using namespace BattingCardLayout;
    const MatchData& m = canvas.Match;
    const float b = static_cast<float>(m.InnBatsmen[i]);
    const int wickets = m.InnWickets[i];
    const float w = static_cast<float>(wickets);
    const float cardBottom = FirstRowTop + RowPitch * b;

    DrawRule(canvas, Left, FirstRowTop, Width, Inner, RuleAcross);
    for (int j = 1; j <= m.InnBatsmen[i] - 1; ++j)
        DrawRule(canvas, Left, FirstRowTop + RowPitch * static_cast<float>(j), Width, Inner, RuleAcross);
    DrawRule(canvas, Left, cardBottom, Width, Outer, RuleAcross);
    // The half-row line across time, strokes, fours-and-sixes and minutes-and-balls.
    const float halfRow = RowPitch / 2;
    for (int j = 1; j <= m.InnBatsmen[i]; ++j)
        DrawRule(canvas, TimeLeft, HeadingTop + halfRow + RowPitch * static_cast<float>(j), HowOutLeft - TimeLeft,
                 Inner, RuleAcross);

    DrawRule(canvas, Left, HeadingTop, RowPitch * b + RowPitch, Outer, RuleDown);
    DrawRule(canvas, Right, HeadingTop, RowPitch * b + RowPitch + BandHeight, Outer, RuleDown);
    for (float x : {TotalLeft, TimeLeft, StrokesLeft, FoursLeft, MinutesLeft, HowOutLeft})
        DrawRule(canvas, x, HeadingTop, RowPitch * b + RowPitch, Inner, RuleDown);

    // Fall of wickets: one column per wicket, in three lines of 5 mm.
    const float fowWidth = FowColumnWidth * w;
    const float bandTop = BandY(b, BandTop);
    DrawRule(canvas, Left, bandTop + halfRow, fowWidth, Inner, RuleAcross);
    DrawRule(canvas, Left, bandTop + 2 * halfRow, fowWidth, Inner, RuleAcross);
    DrawRule(canvas, Left, bandTop + BandHeight, fowWidth, Outer, RuleAcross);
    for (int j = 1; j <= wickets - 1; ++j)
        DrawRule(canvas, Left + FowColumnWidth * static_cast<float>(j), bandTop, BandHeight, Inner, RuleDown);
    DrawRule(canvas, Left, bandTop, BandHeight, Outer, RuleDown);
    DrawRule(canvas, Left + fowWidth, bandTop, BandHeight, Outer, RuleDown);

    // Totals box.
    DrawRule(canvas, TotalLeft, bandTop, BandHeight, Outer, RuleDown);
    DrawRule(canvas, TotalLeft, bandTop + halfRow, TotalWidth, Inner, RuleAcross);
    DrawRule(canvas, TotalLeft, bandTop + 2 * halfRow, TotalWidth, Inner, RuleAcross);
    DrawRule(canvas, TotalLeft, bandTop + BandHeight, TotalWidth, Outer, RuleAcross);
}

void DrawBowlingFrame(PageCanvas& canvas, int i)
{
    using namespace BowlingLayout;
    const MatchData& m = canvas.Match;
    const float r = static_cast<float>(canvas.BowlRowBase);
    const int rows = m.InnBowlerRows[i];
    const float n = static_cast<float>(rows);
    const float top = RowPitch * r + BlockTop;
    const float halfRow = RowPitch / 2;
    const float gridHeight = RowPitch * n + halfRow;  // the heading row's lower half and the grid rows
    const float withTotals = RowPitch * n + RowPitch;

    DrawRule(canvas, Left, top, Width, Outer, RuleAcross);
    for (int j = 1; j <= rows; ++j)
        DrawRule(canvas, Left, top - halfRow + RowPitch * static_cast<float>(j), Width, Inner, RuleAcross);
    DrawRule(canvas, Left, RowPitch * (n + r) + BlockBottom, Width, Outer, RuleAcross);
    // Under the totals row, across the extras and figures only.
    DrawRule(canvas, GridRight, RowPitch * (n + r) + TotalsRule, Right - GridRight, Outer, RuleAcross);

    DrawRule(canvas, Left, top, gridHeight, Outer, RuleDown);
    DrawRule(canvas, GridLeft, top, gridHeight, Inner, RuleDown);
    for (float x : {GridRight, OversLeft, Right}) DrawRule(canvas, x, top, withTotals, Outer, RuleDown);
    for (int j = 1; j <= OverBoxesPerRow - 1; ++j)
        DrawRule(canvas, GridLeft + BoxWidth * static_cast<float>(j), top, gridHeight, Inner, RuleDown);
    for (int j = 1; j <= ExtrasColumns - 1; ++j)
        DrawRule(canvas, GridRight + ExtrasColumnWidth * static_cast<float>(j), top, withTotals, Inner, RuleDown);
    for (float x : FigureRules) DrawRule(canvas, x, top, withTotals, Inner, RuleDown);
}

}  // namespace stumpline
