#include <algorithm>
#include <cmath>

#include "BattingFigures.h"
#include "BowlingFigures.h"
#include "BowlingLayout.h"
#include "DeriveInnings.h"
#include "DetailSections.h"
#include "FigureColumns.h"
#include "FormatNumber.h"
#include <stumpline/MatchData.h>
#include "PageCanvas.h"
#include <stumpline/PagePlan.h>
#include "TextFit.h"

namespace stumpline {

namespace {

constexpr int32_t HeadingSize = 9;
constexpr int32_t NameSize = 11;
constexpr int32_t FigureSize = 9;
constexpr int32_t OverScoreSize = 6;
constexpr int32_t SmallestOverScoreSize = 4;
constexpr int ScoresPerLine = 25;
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

void DrawHeadingRow(PageCanvas& canvas, int i, float r)
{
    const float y = BlockY(r, HeadingLine);
    SetAlignment(canvas, AlignBottom);
    PlaceTextWithin(canvas, TeamX, y, canvas.Match.BowlingTeam[i], HeadingSize, TeamRoom);
    SetAlignment(canvas, AlignBottomRight);
    // Each over's number at the right of its box.
    for (int j = 1; j <= OverBoxesPerRow; ++j)
        PlaceText(canvas, BoxWidth * static_cast<float>(j) + GridLeft - 1, y, FormatNumber(j, "###"), HeadingSize);
    SetAlignment(canvas, AlignBottom);
    DrawFigureHeadings(canvas, Columns, y, HeadingSize);
}

// A bowling block on a page of its own says whose innings it is, above its top rule.
void DrawInningsCaption(PageCanvas& canvas, int i, float r)
{
    if (r >= 0) return;
    SetAlignment(canvas, AlignBottom);
    PlaceTextWithin(canvas, TeamX, BlockY(r, BlockTop) - CaptionClearance,
                    InningsCaption(canvas.Match, i) + ", bowling", HeadingSize, GridLeft - TeamX);
}

void DrawBowlers(PageCanvas& canvas, int i, float r, const BowlingFacts& facts)
{
    const MatchData& m = canvas.Match;
    int32_t extraRows = 0;
    for (int k = 1; k <= MaxPositions; ++k) {
        const BowlerFigures& bowler = facts.bowlers[k];
        if (!bowler.bowled) continue;
        const float firstRow = BlockY(r, BowlerLine) + RowPitch * static_cast<float>(extraRows + k);
        SetAlignment(canvas, AlignBottomRight);
        PlaceText(canvas, NumberRightX, firstRow, bowler.position, NameSize);
        SetAlignment(canvas, AlignBottom);
        PlaceTextWithin(canvas, NameX, firstRow, m.BowlName[i][k], NameSize, NameRoom);

        // The figures go on the bowler's last row.
        extraRows += bowler.gridRows - 1;
        const float y = BlockY(r, BowlerLine) + RowPitch * static_cast<float>(extraRows + k);
        SetAlignment(canvas, AlignBottomRight);
        DrawBowlerFigures(canvas, Columns, y, bowler, FigureSize);
    }
}

void DrawTotalsRow(const DrawingSurface& surface, float r, float n, const BowlingFacts& facts)
{
    const float y = BelowGridY(r, n, TotalsLine);
    SetAlignment(surface, AlignBottomRight);
    DrawBowlingTotals(surface, Columns, y, facts.totals, FigureSize);
    DrawBowlingPenalties(surface, Columns, y + PenaltyLinePitch, facts.totals, FigureSize);
}

// The size of the over scores: 6 points, or smaller when the widest would reach the next score.
// The sheet's faces set figures to one width, so the scores with the most characters are the
// widest.
int32_t OverScoreSizeFor(PageCanvas& canvas, int i, int32_t overs)
{
    std::size_t longest = 0;
    for (int32_t o = 1; o <= overs; ++o) longest = std::max(longest, canvas.Match.OverScore[i][o].size());
    int32_t size = OverScoreSize;
    for (int32_t o = 1; o <= overs; ++o)
        while (canvas.Match.OverScore[i][o].size() == longest && size > SmallestOverScoreSize &&
               TextWidthMm(canvas, canvas.Match.OverScore[i][o], size) > OverScorePitch - OverScoreGap)
            --size;
    return size;
}

// The lines of scores the page holds from the first line's foot down to the lowest line's.
int32_t OverScoreLines(float base, float linePitch)
{
    if (base >= OverScoresFoot) return 1;
    return 1 + static_cast<int32_t>(std::floor((OverScoresFoot - base) / linePitch));
}

// The score after every over, 25 to a line under the block, as far as the page has room.
void DrawOverScores(PageCanvas& canvas, int i, int32_t r, int32_t n)
{
    const MatchData& m = canvas.Match;
    const int32_t overs = std::min(m.InnOversBegun[i], MaxOvers);  // the table holds 500 overs
    const int32_t size = OverScoreSizeFor(canvas, i, overs);
    // Lines as far apart as their texts are tall, so that no score stands on another.
    const float linePitch = CellHeightMm(size) + OverScoreLineClearance;
    const float base = BelowGridY(static_cast<float>(r), static_cast<float>(n), OverScoresLine);
    const int32_t limit = OverScoreLines(base, linePitch) * ScoresPerLine;
    const int32_t shown = std::min(overs, limit);
    auto lineY = [&](int32_t o) { return linePitch * static_cast<float>((o - 1) / ScoresPerLine) + base; };
    auto columnX = [&](int32_t o) {
        return OverScorePitch * static_cast<float>(1 + (o - 1) % ScoresPerLine) + OverScoreX0;
    };
    SetAlignment(canvas, AlignBottom);
    for (int32_t o = 1; o <= shown; ++o)
        if (!m.OverScore[i][o].empty()) PlaceText(canvas, columnX(o), lineY(o), m.OverScore[i][o], size);
    // In the column after the last score shown: "etc.", or the penalty runs awarded once the
    // innings was over, which are in its total but in no over.
    const int32_t after = m.Charts.Innings[i].PenaltyAfter;
    if (shown >= 1 && shown < overs) PlaceText(canvas, columnX(shown) + OverScorePitch, lineY(shown), " etc.", size);
    if (shown >= 1 && shown == overs && after > 0)
        PlaceText(canvas, columnX(shown) + OverScorePitch, lineY(shown), "+" + std::to_string(after) + " pen", size);
}

}  // namespace

void DrawBowlingAnalysis(PageCanvas& canvas, int i)
{
    const MatchData& m = canvas.Match;
    const int32_t r = canvas.BowlRowBase;
    const int32_t n = m.InnBowlerRows[i];
    const BowlingFacts facts = WorkOutBowling(canvas.Match, i);
    DrawInningsCaption(canvas, i, static_cast<float>(r));
    DrawHeadingRow(canvas, i, static_cast<float>(r));
    DrawBowlers(canvas, i, static_cast<float>(r), facts);
    DrawTotalsRow(canvas, static_cast<float>(r), static_cast<float>(n), facts);
    DrawOverScores(canvas, i, r, n);
}

}  // namespace stumpline
