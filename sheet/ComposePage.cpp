#include <stumpline/ComposePage.h>

#include "ChartSections.h"
#include "DetailSections.h"
#include "HeaderLayout.h"
#include <stumpline/MatchData.h>
#include "PageCanvas.h"
#include <stumpline/PagePlan.h>
#include "SummaryLayout.h"
#include "SummarySections.h"

namespace stumpline {

namespace {

constexpr int BowlingOnlyRowBase = -2;  // the bowling block starts just under the header box
constexpr float TeamSheetsTop = 35;      // a line's space under the header box

bool OnLastPage(const PageCanvas& canvas)
{
    return canvas.Page == canvas.Plan.PageCount;
}

// Innings i and the one after it. An innings the file does not hold as the second of the page
// would show whatever its tables kept from an earlier match, so it is left out.
void DrawSummaryPage(PageCanvas& canvas, int i)
{
    DrawSummaryHeader(canvas);
    DrawSummaryBatting(canvas, i);
    DrawSummaryBowling(canvas, i);
    if (InningsHeld(canvas.Match, i + 1)) {
        DrawSummaryBatting(canvas, i + 1);
        DrawSummaryBowling(canvas, i + 1);
    }
    if (OnLastPage(canvas))
        DrawMatchOutcome(canvas, SummaryRowY(canvas, SummaryLayout::CardBase, canvas.Rows.SummaryRow));
}

// The details, the team sheets and the result of a match with no innings to show.
void DrawMatchOnlyPage(PageCanvas& canvas)
{
    if (canvas.Plan.View != ViewKind::Detail) {
        DrawSummaryHeader(canvas);
        DrawTeamSheets(canvas, TeamSheetsTop);
        DrawMatchOutcome(canvas, SummaryRowY(canvas, SummaryLayout::CardBase, SummaryLayout::FirstCardRow));
        return;
    }
    DrawDetailHeader(canvas);
    DrawTeamSheets(canvas, TeamSheetsTop);
    DrawMatchOutcome(canvas, HeaderLayout::DetailResultLine);
}

void DrawDetailPage(PageCanvas& canvas, int code, int i)
{
    DrawDetailHeader(canvas);
    if (code <= BowlingPageCode) {
        DrawBattingCard(canvas, i);
        DrawBattingFrame(canvas, i);
    }
    if (code <= BattingPageCode || code > BowlingPageCode) {
        DrawBowlingAnalysis(canvas, i);
        DrawBallGrid(canvas, i);
        DrawBowlingFrame(canvas, i);
    }
    if (OnLastPage(canvas)) DrawMatchOutcome(canvas, HeaderLayout::DetailResultLine);
}

// The page's innings is passed down: drawing reads the model and never writes it.
void ComposeCanvasPage(PageCanvas& canvas)
{
    const MatchData& m = canvas.Match;
    const ViewPlan& plan = canvas.Plan;
    const int code = PageCodeOf(plan, canvas.Page);
    // Code 0 (no page) gives innings 0, which no file holds.
    const int i = (code - 1) % 4 + 1;
    canvas.BowlRowBase = code <= BowlingPageCode ? m.InnBatsmen[i] : BowlingOnlyRowBase;
    if (code == MatchOnlyPageCode) {
        DrawMatchOnlyPage(canvas);
        return;
    }
    if (!InningsHeld(m, i)) return;

    switch (plan.View) {
    case ViewKind::Charts: DrawChartsPage(canvas, i); break;
    case ViewKind::Summary: DrawSummaryPage(canvas, i); break;
    case ViewKind::Detail: DrawDetailPage(canvas, code, i); break;
    }
}

}  // namespace

void ComposePage(const MatchData& match, const ViewPlan& plan, int32_t page, PageDevice& device, float scale,
                 int32_t originX, int32_t originY)
{
    PageCanvas canvas(match, plan, page, device, scale, originX, originY);
    ComposeCanvasPage(canvas);
}

void ComposePaperPage(const MatchData& match, const ViewPlan& plan, int32_t page, PageDevice& device, float scale)
{
    ComposePage(match, plan, page, device, scale, 0, 0);
}

}  // namespace stumpline
