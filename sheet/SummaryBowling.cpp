#include "BowlingFigures.h"
#include "ChaseFigures.h"
#include "FigureColumns.h"
#include <stumpline/MatchData.h>
#include "PageCanvas.h"
#include "SummaryLayout.h"
#include "SummarySections.h"

namespace stumpline {

namespace {

constexpr int32_t TextSize = 11;
constexpr int32_t SmallestSize = 6;  // a long line of reviews goes smaller rather than lose a side

using namespace SummaryLayout;
const FigureColumns& Columns = BowlingFigureColumns;

void DrawHeading(PageCanvas& canvas, int n, int32_t row)
{
    const float y = SummaryRowY(canvas, BowlingLineBase, row);
    SetAlignment(canvas, AlignBottom);
    PlaceTextWithin(canvas, RightHalfLeft, y, canvas.Match.BowlingTeam[n], TextSize, BowlingTeamRoom);
    DrawFigureHeadings(canvas, Columns, y, TextSize);
}

void DrawBowlerLine(PageCanvas& canvas, int n, int k, const BowlerFigures& bowler, int32_t row)
{
    const float y = SummaryRowY(canvas, BowlingLineBase, row);
    SetAlignment(canvas, AlignBottomRight);
    PlaceText(canvas, BowlerNumberRightX, y, bowler.position, TextSize);
    SetAlignment(canvas, AlignBottom);
    PlaceTextWithin(canvas, BowlerNameX, y, canvas.Match.BowlName[n][k], TextSize, BowlerNameRoom);
    SetAlignment(canvas, AlignBottomRight);
    DrawBowlerFigures(canvas, Columns, y, bowler, TextSize);
}

// The innings' extras by kind and overs, and the sums of the bowlers; no label.
void DrawTotalsLine(PageCanvas& canvas, const BowlingFacts& facts, int32_t row)
{
    const float y = SummaryRowY(canvas, BowlingTotalsBase, row);
    SetAlignment(canvas, AlignBottomRight);
    DrawBowlingTotals(canvas, Columns, y, facts.totals, TextSize);
}

}  // namespace

void DrawSummaryBowling(PageCanvas& canvas, int n)
{
    if (n < 1 || n > MaxInnings) return;
    int32_t& row = canvas.Rows.SummaryRow;
    row = canvas.Rows.SummaryBowlRow;
    DrawHeading(canvas, n, row);

    // One line for every bowler who bowled, however long his spell, packed one under the other.
    const BowlingFacts facts = WorkOutBowling(canvas.Match, n);
    for (int k = 1; k <= MaxPositions; ++k)
        if (facts.bowlers[k].bowled) DrawBowlerLine(canvas, n, k, facts.bowlers[k], ++row);
    DrawRule(canvas, BowlingRuleLeft, SummaryRowY(canvas, BowlingRuleBase, row), PageRight - BowlingRuleLeft, 0.2f,
             RuleAcross);
    DrawTotalsLine(canvas, facts, ++row);
    if (!facts.totals.penalties.empty()) {
        SetAlignment(canvas, AlignBottomRight);
        DrawBowlingPenalties(canvas, Columns, SummaryRowY(canvas, BowlingTotalsBase, ++row), facts.totals, TextSize);
    }

    const std::string reviews = ReviewsText(canvas.Match, n);
    if (!reviews.empty()) {
        SetAlignment(canvas, AlignBottom);
        PlaceTextWithin(canvas, RightHalfLeft, SummaryRowY(canvas, BowlingTotalsBase, ++row), reviews, TextSize,
                        PageRight - RightHalfLeft, SmallestSize);
    }

    row += 2;
    canvas.Rows.SummaryBowlRow = row;
    SetAlignment(canvas, AlignBottom);
    // The next card starts below whichever reaches further down, the bowling or the fall of wickets.
    if (row < canvas.Rows.SummaryFowRow) row = canvas.Rows.SummaryFowRow;
}

}  // namespace stumpline
