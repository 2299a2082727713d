#include "BattingCardLayout.h"
#include "Canvas.h"
#include "DetailSections.h"
#include "MatchData.h"

namespace {

constexpr float Inner = 0.1f;
constexpr float Outer = 0.2f;
constexpr float CardLeft = 13;
constexpr float CardWidth = 180;

// The band under the card's last row b.
float BandY(float b, float line)
{
    return BattingCardLayout::RowPitch * b + line;
}

}  // namespace

void DrawBattingFrame()
{
    using namespace BattingCardLayout;
    const MatchData& m = Match();
    const int i = m.CurInnings;
    const float b = static_cast<float>(m.InnBatsmen[i]);
    const int wickets = m.InnWickets[i];
    const float w = static_cast<float>(wickets);
    const float cardBottom = FirstRowTop + RowPitch * b;

    DrawRule(Left, FirstRowTop, Width, Inner, "H");
    for (int j = 1; j <= m.InnBatsmen[i] - 1; ++j)
        DrawRule(Left, FirstRowTop + RowPitch * static_cast<float>(j), Width, Inner, "H");
    DrawRule(Left, cardBottom, Width, Outer, "H");
    // The half-row line across time, strokes, fours-and-sixes and minutes-and-balls.
    const float halfRow = RowPitch / 2;
    for (int j = 1; j <= m.InnBatsmen[i]; ++j)
        DrawRule(TimeLeft, HeadingTop + halfRow + RowPitch * static_cast<float>(j), HowOutLeft - TimeLeft, Inner, "H");

    DrawRule(Left, HeadingTop, RowPitch * b + RowPitch, Outer, "V");
    DrawRule(Right, HeadingTop, RowPitch * b + RowPitch + BandHeight, Outer, "V");
    for (float x : {TotalLeft, TimeLeft, StrokesLeft, FoursLeft, MinutesLeft, HowOutLeft})
        DrawRule(x, HeadingTop, RowPitch * b + RowPitch, Inner, "V");

    // Fall of wickets: one column per wicket, in three lines of 5 mm.
    const float fowWidth = FowColumnWidth * w;
    const float bandTop = BandY(b, BandTop);
    DrawRule(Left, bandTop + halfRow, fowWidth, Inner, "H");
    DrawRule(Left, bandTop + 2 * halfRow, fowWidth, Inner, "H");
    DrawRule(Left, bandTop + BandHeight, fowWidth, Outer, "H");
    for (int j = 1; j <= wickets - 1; ++j)
        DrawRule(Left + FowColumnWidth * static_cast<float>(j), bandTop, BandHeight, Inner, "V");
    DrawRule(Left, bandTop, BandHeight, Outer, "V");
    DrawRule(Left + fowWidth, bandTop, BandHeight, Outer, "V");

    // Totals box.
    DrawRule(TotalLeft, bandTop, BandHeight, Outer, "V");
    DrawRule(TotalLeft, bandTop + halfRow, TotalWidth, Inner, "H");
    DrawRule(TotalLeft, bandTop + 2 * halfRow, TotalWidth, Inner, "H");
    DrawRule(TotalLeft, bandTop + BandHeight, TotalWidth, Outer, "H");
}

void DrawBowlingFrame()
{
    const MatchData& m = Match();
    const float r = static_cast<float>(Canvas.BowlRowBase);
    const int rows = m.InnBowlerRows[m.CurInnings];
    const float n = static_cast<float>(rows);
    const float top = 10 * r + 50;

    DrawRule(CardLeft, top, CardWidth, Outer, "H");
    for (int j = 1; j <= rows; ++j) DrawRule(CardLeft, top - 5 + 10 * j, CardWidth, Inner, "H");
    DrawRule(CardLeft, 10 * (n + r) + 55, CardWidth, Outer, "H");
    // Under the totals row, across the extras and figures only.
    DrawRule(143, 10 * (n + r) + 60, 50, Outer, "H");

    DrawRule(13, top, 10 * n + 5, Outer, "V");
    DrawRule(53, top, 10 * n + 5, Inner, "V");
    for (float x : {143.0f, 167.0f, 193.0f}) DrawRule(x, top, 10 * n + 10, Outer, "V");
    for (int j = 1; j <= 17; ++j) DrawRule(53.0f + 5 * j, top, 10 * n + 5, Inner, "V");
    for (int j = 1; j <= 3; ++j) DrawRule(143.0f + 6 * j, top, 10 * n + 10, Inner, "V");
    for (float x : {174.5f, 180.0f, 186.5f}) DrawRule(x, top, 10 * n + 10, Inner, "V");
}
