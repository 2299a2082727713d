#include <stumpline/PagePlan.h>

#include <stumpline/MatchData.h>

#include "RetirementNotes.h"
#include "RunningScore.h"

namespace stumpline {

namespace {

constexpr int SummaryFixedRows = 20;
constexpr int SummaryRowsAtFullHeight = 64;
constexpr float SummarySheetHeight = 270.0f;
constexpr float SummaryFullRowHeight = 4.219f;

// An innings with batsmen, or one forfeited, which the sheet shows with no batsmen.
bool InningsShown(const MatchData& m, int i)
{
    return i >= 1 && i <= MaxInnings && (m.InnBatsmen[i] > 0 || m.InnForfeited[i]);
}

// The summary card's lines besides its batsmen: who did not bat, each replacement, who retired
// and the overs miscounted.
int CardNoteLines(const MatchData& m, int i)
{
    if (i < 1 || i > MaxInnings) return 0;
    int lines = m.InnDidNotBat[i].empty() ? 0 : 1;
    lines += RetirementsText(m, i).empty() ? 0 : 1;
    lines += MiscountsText(m, i).empty() ? 0 : 1;
    for (int p = 1; p <= MaxPositions; ++p) lines += m.BatReplacement[i][p].empty() ? 0 : 1;
    return lines;
}

// The summary bowling block's lines under its totals: the penalty runs, and the reviews.
int BowlingNoteLines(const MatchData& m, int i)
{
    if (i < 1 || i > MaxInnings) return 0;
    return (m.InnPenalties[i] > 0 ? 1 : 0) + (m.InnReviews[i].empty() ? 0 : 1);
}

void AddPage(ViewPlan& plan, int code)
{
    ++plan.PageCount;
    plan.PagePlan[plan.PageCount] = code;
}

// An innings the file does not hold gets no page.
void PlanDetailPages(const MatchData& m, ViewPlan& plan)
{
    for (int i = 1; i <= m.InningsCount; ++i) {
        if (!InningsHeld(m, i)) continue;
        // Only the page this innings just added may become its batting page.
        if (!InningsShown(m, i)) continue;
        AddPage(plan, i);
        // And where the running score would not fit under the bowling block.
        if (m.InnBatsmen[i] + m.InnBowlerRows[i] > DetailPageRows ||
            !RunningScoreFits(m, i, m.InnBatsmen[i] + m.InnBowlerRows[i])) {
            plan.PagePlan[plan.PageCount] = i + BattingPageCode;
            AddPage(plan, i + BowlingPageCode);
        }
    }
}

int SummarySheetRows(const MatchData& m, int first)
{
    return m.InnBatsmen[first] + m.InnBatsmen[first + 1] + m.InnBowlerRows[first] + m.InnBowlerRows[first + 1] +
           CardNoteLines(m, first) + CardNoteLines(m, first + 1) + BowlingNoteLines(m, first) +
           BowlingNoteLines(m, first + 1) + SummaryFixedRows;
}

// A page for innings 1 and 2 and one for 3 and 4, as the summary sheets have them.
void PlanPairedPages(const MatchData& m, ViewPlan& plan)
{
    for (int i = 1; i <= m.InningsCount; ++i) {
        if (!InningsHeld(m, i)) continue;
        // A page for the pair when either innings of it is shown: the first may be forfeited.
        if ((i == 1 || i == 3) && (InningsShown(m, i) || InningsShown(m, i + 1))) AddPage(plan, i);
    }
}

void PlanSummaryPages(const MatchData& m, ViewPlan& plan)
{
    PlanPairedPages(m, plan);
    plan.SummaryRowHeight = SummaryFullRowHeight;
    int rows = SummarySheetRows(m, 1);
    if (SummarySheetRows(m, 3) > rows) rows = SummarySheetRows(m, 3);
    if (rows > SummaryRowsAtFullHeight) plan.SummaryRowHeight = SummarySheetHeight / static_cast<float>(rows);
}

}  // namespace

ViewPlan BuildPagePlan(const MatchData& m, ViewKind view)
{
    ViewPlan plan;
    plan.View = view;
    switch (view) {
    case ViewKind::Detail: PlanDetailPages(m, plan); break;
    case ViewKind::Summary: PlanSummaryPages(m, plan); break;
    case ViewKind::Charts: PlanPairedPages(m, plan); break;
    }
    // Ball-by-ball data names the sides, the venue and the result even when no ball was bowled.
    if (plan.PageCount == 0 && !m.TimesKnown && view != ViewKind::Charts) AddPage(plan, MatchOnlyPageCode);
    return plan;
}

int32_t PageCodeOf(const ViewPlan& plan, int32_t page)
{
    if (page < 1 || page > plan.PageCount || page > MaxPages) return 0;
    return plan.PagePlan[page];
}

}  // namespace stumpline
