#include <algorithm>

#include "BattingFigures.h"
#include "BowlingFigures.h"
#include "BowlingLayout.h"
#include "DeriveInnings.h"
#include "DetailSections.h"
#include "FigureColumns.h"
#include "FormatNumber.h"
#include <stumpline/MatchData.h>
#include "PageCanvas.h"
#include "RunningScore.h"
#include <stumpline/PagePlan.h>
#include "TextFit.h"

namespace stumpline {

namespace {

constexpr int32_t HeadingSize = 9;
constexpr int32_t NameSize = 11;
constexpr int32_t FigureSize = 9;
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

// The size of the running score: 6 points, or smaller when the widest score would reach the
// next. The sheet's faces set figures to one width, so the scores with the most characters are
// the widest.
int32_t OverScoreSizeFor(PageCanvas& canvas, const std::vector<RunningOver>& overs)
{
    std::size_t longest = 0;
    for (const RunningOver& over : overs) longest = std::max(longest, over.score.size());
    int32_t size = RunningLayout::LargestSize;
    for (const RunningOver& over : overs)
        while (over.score.size() == longest && size > RunningLayout::SmallestSize &&
               TextWidthMm(canvas, over.score, size) > OverScorePitch - OverScoreGap)
            --size;
    return size;
}

constexpr const char* RunningKeys[RunningLayout::LinesPerGroup] = {"over", "bowler", "runs", "score"};

struct RunningGeometry {
    int32_t size = RunningLayout::LargestSize;  // of the lines' pitch
    int32_t textSize = RunningLayout::LargestSize;
    float linePitch = 0;
    float groupPitch = 0;  // a group of 25 overs to the next
    float base = 0;        // the foot of the first group's first line
    int32_t groups = 0;    // the groups the page holds
};

RunningGeometry RunningGeometryAt(int32_t size, float base, std::size_t notes)
{
    RunningGeometry g;
    g.size = size;
    g.linePitch = RunningLinePitch(size);
    g.groupPitch = g.linePitch * RunningLayout::LinesPerGroup + RunningLayout::GroupGap;
    g.base = base;
    g.groups = RunningGroupsThatFit(base, notes, size);
    return g;
}

// The lines at the largest size at which every over's group is on the page with the notes under
// them, down to the smallest, and there as many as fit: where they stand depends on the page
// alone, never on how a device measures the texts. The texts at that size, or smaller where the
// widest score would reach the next.
RunningGeometry RunningGeometryFor(PageCanvas& canvas, const std::vector<RunningOver>& overs, float base,
                                   std::size_t notes)
{
    const int32_t per = RunningLayout::OversPerGroup;
    const int32_t groups = (static_cast<int32_t>(overs.size()) + per - 1) / per;
    RunningGeometry g = RunningGeometryAt(RunningLayout::LargestSize, base, notes);
    while (g.groups < groups && g.size > RunningLayout::SmallestSize) g = RunningGeometryAt(g.size - 1, base, notes);
    g.textSize = std::min(g.size, OverScoreSizeFor(canvas, overs));
    return g;
}

// The powerplays and the miscounted overs, a line each under the last group, clear of the
// bowling totals' penalty line on the right.
void DrawRunningNotes(PageCanvas& canvas, const std::vector<std::string>& notes, float lastFoot)
{
    const int32_t size = RunningLayout::LargestSize;
    SetAlignment(canvas, AlignBottom);
    for (std::size_t k = 0; k < notes.size(); ++k)
        PlaceTextWithin(canvas, NotesX,
                        lastFoot + RunningLayout::GroupGap + RunningLinePitch(size) * static_cast<float>(k + 1),
                        notes[k], size, NotesRoom);
}

// Over o's column and the foot of its group's line (0 the over, 3 the score).
float RunningX(int32_t o)
{
    return OverScorePitch * static_cast<float>(1 + (o - 1) % RunningLayout::OversPerGroup) + OverScoreX0;
}

float RunningY(const RunningGeometry& g, int32_t o, int line)
{
    return g.groupPitch * static_cast<float>((o - 1) / RunningLayout::OversPerGroup) +
           g.linePitch * static_cast<float>(line) + g.base;
}

// A rule under the scores of each powerplay's overs, broken where one powerplay ends and at the
// end of a group.
void DrawPowerplayRules(PageCanvas& canvas, const std::vector<RunningOver>& overs, int32_t shown,
                        const RunningGeometry& g)
{
    for (int32_t o = 1; o <= shown; ++o) {
        const int powerplay = overs[static_cast<std::size_t>(o - 1)].powerplay;
        if (powerplay == 0) continue;
        const int32_t first = o;
        while (o < shown && o % RunningLayout::OversPerGroup != 0 &&
               overs[static_cast<std::size_t>(o)].powerplay == powerplay)
            ++o;
        const float length = OverScorePitch * static_cast<float>(o - first + 1) - PowerplayBreak;
        DrawRule(canvas, RunningX(first), RunningY(g, first, RunningLayout::LinesPerGroup - 1) + PowerplayRuleDrop,
                 length, PowerplayRuleWidth, RuleAcross);
    }
}

// The running score under the block, 25 overs to a group: each over's number, the bowling
// position (as the rows above number the bowlers) that bowled it, its runs and the score after
// it, as far as the page has room; the powerplays ruled under their overs, the notes under them.
void DrawOverScores(PageCanvas& canvas, int i, int32_t r, int32_t n)
{
    using RunningLayout::LinesPerGroup;
    using RunningLayout::OversPerGroup;
    const std::vector<RunningOver> overs = RunningScore(canvas.Match, i);
    if (overs.empty()) return;
    const std::vector<std::string> notes = RunningScoreNotes(canvas.Match, i);
    const RunningGeometry g = RunningGeometryFor(
        canvas, overs, BelowGridY(static_cast<float>(r), static_cast<float>(n), RunningLayout::FirstLine),
        notes.size());
    const int32_t all = static_cast<int32_t>(overs.size());
    const int32_t shown = std::min(all, g.groups * OversPerGroup);
    SetAlignment(canvas, AlignBottomRight);
    for (int32_t o = 1; o <= shown; o += OversPerGroup)
        for (int line = 0; line < LinesPerGroup; ++line)
            PlaceText(canvas, RunningKeyRightX, RunningY(g, o, line), RunningKeys[line], g.textSize);
    SetAlignment(canvas, AlignBottom);
    for (int32_t o = 1; o <= shown; ++o) {
        const RunningOver& over = overs[static_cast<std::size_t>(o - 1)];
        const std::string texts[LinesPerGroup] = {std::to_string(over.over), over.bowlers, over.runs, over.score};
        for (int line = 0; line < LinesPerGroup; ++line)
            if (!texts[line].empty()) PlaceText(canvas, RunningX(o), RunningY(g, o, line), texts[line], g.textSize);
    }
    DrawPowerplayRules(canvas, overs, shown, g);
    // In the column after the last score shown: "etc.", or the penalty runs awarded once the
    // innings was over, which are in its total but in no over.
    const int32_t after = canvas.Match.Charts.Innings[i].PenaltyAfter;
    const float afterX = RunningX(shown) + OverScorePitch;
    const float scoreLine = RunningY(g, shown, LinesPerGroup - 1);
    if (shown < all) PlaceText(canvas, afterX, scoreLine, " etc.", g.textSize);
    if (shown == all && after > 0)
        PlaceText(canvas, afterX, scoreLine, "+" + std::to_string(after) + " pen", g.textSize);
    DrawRunningNotes(canvas, notes, scoreLine);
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
