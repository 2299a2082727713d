#include "BowlingFigures.h"
#include "Canvas.h"
#include "FigureColumns.h"
#include "MatchData.h"
#include "SummarySections.h"

namespace {

constexpr int32_t TextSize = 11;
constexpr float LineBase = 17;
constexpr float RuleBase = 18;
constexpr float TotalsBase = 19;  // the totals line sits 2 mm lower than the bowler lines

const FigureColumns Columns{
    {"Bye", 143, 147}, {"LB", 149, 153}, {"Wd", 155, 159}, {"NB", 161, 165},
    {"Ov", 169.5f, 174}, {"Md", 175, 179}, {"Ru", 181, 186}, {"Wi", 187.5f, 192},
};

void DrawHeading(int n, int32_t row)
{
    const float y = SummaryRowY(LineBase, row);
    SetAlignment(AlignBottom);
    PlaceText(105, y, Match().BowlingTeam[n], TextSize);
    DrawFigureHeadings(Columns, y, TextSize);
}

void DrawBowlerLine(int n, int k, const BowlerFigures& bowler, int32_t row)
{
    const float y = SummaryRowY(LineBase, row);
    SetAlignment(AlignBottomRight);
    PlaceText(108, y, bowler.position, TextSize);
    SetAlignment(AlignBottom);
    PlaceText(110, y, Match().BowlName[n][k], TextSize);
    SetAlignment(AlignBottomRight);
    DrawBowlerFigures(Columns, y, bowler, TextSize);
}

// The innings' extras by kind and overs, and the sums of the bowlers; no label.
void DrawTotalsLine(const BowlingFacts& facts, int32_t row)
{
    const float y = SummaryRowY(TotalsBase, row);
    SetAlignment(AlignBottomRight);
    DrawBowlingTotals(Columns, y, facts.totals, TextSize);
}

}  // namespace

void DrawSummaryBowling(int n)
{
    if (n < 1 || n > MaxInnings) return;
    int32_t& row = SummaryRows.SummaryRow;
    row = SummaryRows.SummaryBowlRow;
    DrawHeading(n, row);

    // One line for every bowler who bowled, however long his spell, packed one under the other.
    const BowlingFacts facts = WorkOutBowling(n);
    for (int k = 1; k <= MaxPositions; ++k)
        if (facts.bowlers[k].bowled) DrawBowlerLine(n, k, facts.bowlers[k], ++row);
    DrawRule(145, SummaryRowY(RuleBase, row), 48, 0.2f, "H");
    DrawTotalsLine(facts, ++row);

    row += 2;
    SummaryRows.SummaryBowlRow = row;
    SetAlignment(AlignBottom);
    // The next card starts below whichever reaches further down, the bowling or the fall of wickets.
    if (row < SummaryRows.SummaryFowRow) row = SummaryRows.SummaryFowRow;
}
