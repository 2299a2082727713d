#include "Canvas.h"
#include "DetailSections.h"
#include "MatchData.h"

namespace {

constexpr float Inner = 0.1f;
constexpr float Outer = 0.2f;
constexpr float CardLeft = 13;
constexpr float CardWidth = 180;
constexpr float FowColumnWidth = 9;

}  // namespace

void DrawBattingFrame()
{
    const MatchData& m = Match();
    const int i = m.CurInnings;
    const float b = static_cast<float>(m.InnBatsmen[i]);
    const int wickets = m.InnWickets[i];
    const float w = static_cast<float>(wickets);

    DrawRule(CardLeft, 35, CardWidth, Inner, "H");
    for (int j = 1; j <= m.InnBatsmen[i] - 1; ++j) DrawRule(CardLeft, 35.0f + 10 * j, CardWidth, Inner, "H");
    DrawRule(CardLeft, 35 + 10 * b, CardWidth, Outer, "H");
    // The half-row line across time, strokes, fours-and-sixes and minutes-and-balls.
    for (int j = 1; j <= m.InnBatsmen[i]; ++j) DrawRule(53, 30.0f + 10 * j, 100, Inner, "H");

    DrawRule(13, 25, 10 * b + 10, Outer, "V");
    DrawRule(193, 25, 10 * b + 25, Outer, "V");
    for (float x : {183.0f, 53.0f, 63.0f, 140.0f, 146.0f, 153.0f}) DrawRule(x, 25, 10 * b + 10, Inner, "V");

    // Fall of wickets: one 9 mm column per wicket.
    DrawRule(CardLeft, 10 * b + 40, FowColumnWidth * w, Inner, "H");
    DrawRule(CardLeft, 10 * b + 45, FowColumnWidth * w, Inner, "H");
    DrawRule(CardLeft, 10 * b + 50, FowColumnWidth * w, Outer, "H");
    for (int j = 1; j <= wickets - 1; ++j) DrawRule(CardLeft + FowColumnWidth * j, 10 * b + 35, 15, Inner, "V");
    DrawRule(CardLeft, 10 * b + 35, 15, Outer, "V");
    DrawRule(CardLeft + FowColumnWidth * w, 10 * b + 35, 15, Outer, "V");

    // Totals box.
    DrawRule(183, 10 * b + 35, 15, Outer, "V");
    DrawRule(183, 10 * b + 40, 10, Inner, "H");
    DrawRule(183, 10 * b + 45, 10, Inner, "H");
    DrawRule(183, 10 * b + 50, 10, Outer, "H");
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
