#include "BowlingFigures.h"
#include "BowlingLayout.h"
#include "Canvas.h"
#include "DeriveInnings.h"
#include "DetailSections.h"
#include "FigureColumns.h"
#include "FormatNumber.h"
#include "MatchData.h"
#include "PagePlan.h"

namespace {

constexpr int32_t HeadingSize = 9;
constexpr int32_t NameSize = 11;
constexpr int32_t FigureSize = 9;
constexpr int32_t OverScoreSize = 6;
constexpr int ScoresPerLine = 25;
// Two lines of scores for every row the page has left under the block, and four lines more.
constexpr int32_t ScoresPerFreeRow = 2 * ScoresPerLine;
constexpr int32_t ScoresUnderThePage = 4 * ScoresPerLine;

using namespace BowlingLayout;
const FigureColumns& Columns = AnalysisFigureColumns;

// 10R + line, for the rows of the block from its top.
float BlockY(float r, float line)
{
    return RowPitch * r + line;
}

// 10 (n + R) + line, for what lies under the n grid rows.
float BelowGridY(float r, float n, float line)
{
    return RowPitch * (n + r) + line;
}

void DrawHeadingRow(int i, float r)
{
    const float y = BlockY(r, HeadingLine);
    SetAlignment(AlignBottom);
    PlaceTextWithin(TeamX, y, Match().BowlingTeam[i], HeadingSize, TeamRoom);
    SetAlignment(AlignBottomRight);
    // Each over's number at the right of its box.
    for (int j = 1; j <= OverBoxesPerRow; ++j)
        PlaceText(BoxWidth * static_cast<float>(j) + GridLeft - 1, y, FormatNumber(j, "###"), HeadingSize);
    SetAlignment(AlignBottom);
    DrawFigureHeadings(Columns, y, HeadingSize);
}

void DrawBowlers(int i, float r, const BowlingFacts& facts)
{
    const MatchData& m = Match();
    int32_t extraRows = 0;
    for (int k = 1; k <= MaxPositions; ++k) {
        const BowlerFigures& bowler = facts.bowlers[k];
        if (!bowler.bowled) continue;
        const float firstRow = BlockY(r, BowlerLine) + RowPitch * static_cast<float>(extraRows + k);
        SetAlignment(AlignBottomRight);
        PlaceText(NumberRightX, firstRow, bowler.position, NameSize);
        SetAlignment(AlignBottom);
        PlaceTextWithin(NameX, firstRow, m.BowlName[i][k], NameSize, NameRoom);

        // The figures go on the bowler's last row.
        extraRows += bowler.gridRows - 1;
        const float y = BlockY(r, BowlerLine) + RowPitch * static_cast<float>(extraRows + k);
        SetAlignment(AlignBottomRight);
        DrawBowlerFigures(Columns, y, bowler, FigureSize);
    }
}

void DrawTotalsRow(float r, float n, const BowlingFacts& facts)
{
    const float y = BelowGridY(r, n, TotalsLine);
    SetAlignment(AlignBottomRight);
    DrawBowlingTotals(Columns, y, facts.totals, FigureSize);
}

// The score after every over, 25 to a line under the block, as far as the page has room.
void DrawOverScores(int i, int32_t r, int32_t n)
{
    const MatchData& m = Match();
    const int32_t limit = (DetailPageRows - r - n) * ScoresPerFreeRow + ScoresUnderThePage;
    int32_t shown = m.InnOversBegun[i] < limit ? m.InnOversBegun[i] : limit;
    if (shown > MaxOvers) shown = MaxOvers;  // the table holds 500 overs
    const float base = BelowGridY(static_cast<float>(r), static_cast<float>(n), OverScoresLine);
    SetAlignment(AlignBottom);
    for (int32_t o = 1; o <= shown; ++o) {
        if (m.OverScore[i][o].empty()) continue;
        const int32_t line = (o - 1) / ScoresPerLine;
        const int32_t column = 1 + (o - 1) % ScoresPerLine;
        PlaceText(OverScorePitch * static_cast<float>(column) + OverScoreX0,
                  OverScoreLinePitch * static_cast<float>(line) + base, m.OverScore[i][o], OverScoreSize);
    }
    if (shown >= 1 && shown == limit) {
        const int32_t line = (shown - 1) / ScoresPerLine;
        const int32_t column = 1 + (shown - 1) % ScoresPerLine;
        // In the column after the last score shown.
        PlaceText(OverScorePitch * static_cast<float>(column) + OverScoreX0 + OverScorePitch,
                  OverScoreLinePitch * static_cast<float>(line) + base, " etc.", OverScoreSize);
    }
}

}  // namespace

void DrawBowlingAnalysis()
{
    const MatchData& m = Match();
    const int i = m.CurInnings;
    const int32_t r = Canvas().BowlRowBase;
    const int32_t n = m.InnBowlerRows[i];
    const BowlingFacts facts = WorkOutBowling(i);
    DrawHeadingRow(i, static_cast<float>(r));
    DrawBowlers(i, static_cast<float>(r), facts);
    DrawTotalsRow(static_cast<float>(r), static_cast<float>(n), facts);
    DrawOverScores(i, r, n);
}
