#include "BattingFigures.h"
#include "ChaseFigures.h"
#include "ChartFigures.h"
#include <stumpline/MatchData.h>
#include "NameForms.h"
#include "PageCanvas.h"
#include "RetirementNotes.h"
#include "TextFit.h"
#include "SummaryLayout.h"
#include "SummarySections.h"
#include "TextLines.h"

namespace stumpline {

namespace {

constexpr int32_t TextSize = 11;
constexpr int32_t DeclaredSize = 9;
constexpr int32_t SmallestSize = 6;

using namespace SummaryLayout;

void Left(PageCanvas& canvas, float x, float base, int32_t row, const std::string& text)
{
    SetAlignment(canvas, AlignBottom);
    PlaceText(canvas, x, SummaryRowY(canvas, base, row), text, TextSize);
}

// A text that ends where the next column starts: shortened to its room when longer.
void LeftWithin(PageCanvas& canvas, float x, float base, int32_t row, const std::string& text, float room)
{
    SetAlignment(canvas, AlignBottom);
    PlaceTextWithin(canvas, x, SummaryRowY(canvas, base, row), text, TextSize, room);
}

void Right(PageCanvas& canvas, float x, float base, int32_t row, const std::string& text)
{
    SetAlignment(canvas, AlignBottomRight);
    PlaceText(canvas, x, SummaryRowY(canvas, base, row), text, TextSize);
}

void DrawTitleAndHeadings(PageCanvas& canvas, int n)
{
    const MatchData& m = canvas.Match;
    int32_t& row = canvas.Rows.SummaryRow;
    const bool named = InningsLabelShown(canvas.Match, n);
    LeftWithin(canvas, BatsmanX, CardBase, row, m.BattingTeam[n], named ? TeamRoom : TeamAloneRoom);
    if (named) Left(canvas, InX, CardBase, row, InningsLabel(canvas.Match, n));
    const std::string note = InningsNote(canvas.Match, n);
    if (!note.empty()) LeftWithin(canvas, TargetX, CardBase, row, note, TargetRoom);
    ++row;
    Left(canvas, BatsmanX, CardBase, row, "Batsman");
    Left(canvas, InX, CardBase, row, "In");
    Left(canvas, OutX, CardBase, row, "Out");
    Left(canvas, HowOutX, CardBase, row, "How out");
    Left(canvas, BowlerX, CardBase, row, "Bowler");
    Left(canvas, TotalHeadingX, CardBase, row, "Total");
    Right(canvas, MinutesRightX, CardBase, row, "Min");
    Right(canvas, BallsRightX, CardBase, row, "Balls");
    Right(canvas, FoursRightX, CardBase, row, "x4");
    Right(canvas, SixesRightX, CardBase, row, "x6");
}

// An empty text is a count not shown.
void DrawCount(PageCanvas& canvas, float x, int32_t row, const std::string& text)
{
    if (!text.empty()) Right(canvas, x, CardBase, row, text);
}

// A line across the card, in a smaller size where the text needs it.
void DrawLineAcross(PageCanvas& canvas, float x, const std::string& text)
{
    const int32_t row = ++canvas.Rows.SummaryRow;
    const float room = PageRight - x;
    SetAlignment(canvas, AlignBottom);
    PlaceTextWithin(canvas, x, SummaryRowY(canvas, CardBase, row), text, TextSize, room, SmallestSize);
}

// A replacement on the line under the player he replaced.
void DrawReplacement(PageCanvas& canvas, const std::string& note)
{
    if (!note.empty()) DrawLineAcross(canvas, NameX, note);
}

void DrawBatsmanLine(PageCanvas& canvas, int n, int k, const BattingRow& batsman)
{
    const MatchData& m = canvas.Match;
    const int32_t row = ++canvas.Rows.SummaryRow;
    Right(canvas, NumberRightX, CardBase, row, batsman.position);
    LeftWithin(canvas, NameX, CardBase, row, m.BatName[n][k], NameRoom);
    const DismissalWords dismissal = SummaryDismissal(batsman);
    LeftWithin(canvas, HowOutX, CardBase, row, dismissal.howOut, HowOutRoom);
    LeftWithin(canvas, BowlerX, CardBase, row, dismissal.bowler, BowlerRoom);
    if (batsman.retired) Left(canvas, BowlerX, CardBase, row, "*");
    Right(canvas, RunsRightX, CardBase, row, batsman.runsOnCards);
    Left(canvas, InX, CardBase, row, m.BatTimeIn[n][k]);
    if (m.BatTimeOut[n][k] != NoTime) Left(canvas, OutX, CardBase, row, m.BatTimeOut[n][k]);
    DrawCount(canvas, FoursRightX, row, batsman.fours);
    DrawCount(canvas, SixesRightX, row, batsman.sixes);
    DrawCount(canvas, MinutesRightX, row, batsman.minutes);
    DrawCount(canvas, BallsRightX, row, batsman.ballsOnCards);
    DrawReplacement(canvas, m.BatReplacement[n][k]);
}

// Extras, total and wickets on the right, with penalties, overs and rate beside them when the
// innings has overs; the penalties are not in the total.
void DrawTotals(PageCanvas& canvas, int n, const BattingFacts& facts)
{
    const int32_t r = ++canvas.Rows.SummaryRow;
    canvas.Rows.SummaryFowRow = r;
    Left(canvas, TotalsLabelX, CardBase, r, "Extras");
    Left(canvas, TotalsLabelX, CardBase, r + 1, "Total");
    Left(canvas, TotalsLabelX, CardBase, r + 2, "Wickets");
    const TotalsTexts& totals = facts.totals;
    Right(canvas, TotalsValueRightX, CardBase, r, totals.extras);
    Right(canvas, TotalsValueRightX, CardBase, r + 1, totals.total);
    Right(canvas, TotalsValueRightX, CardBase, r + 2, totals.wicketsOnCards);
    // The extras by kind in the room before the penalties, or before "Extras".
    if (!totals.extrasByKind.empty()) {
        const float room =
            (totals.penalties.empty() || totals.overs.empty() ? TotalsLabelX : OversLabelX) - Gap - HowOutX;
        LeftWithin(canvas, HowOutX, CardBase, r,
                   FirstFormThatFits(canvas, {totals.extrasByKind, totals.extrasByKindShort}, room, TextSize), room);
    }
    // The lead at the innings' end under the extras, where each side bats twice.
    const std::string lead = LeadText(canvas.Match, n);
    if (!lead.empty())
        LeftWithin(canvas, HowOutX, CardBase, r + 1, lead,
                   (totals.overs.empty() ? TotalsLabelX : OversLabelX) - Gap - HowOutX);
    if (canvas.Match.InnDeclared[n]) {
        SetAlignment(canvas, AlignBottomRight);
        PlaceText(canvas, DeclaredRightX, SummaryRowY(canvas, CardBase, r + 2), "dec", DeclaredSize);
    }
    if (totals.overs.empty()) return;

    const bool penalties = !totals.penalties.empty();
    if (penalties) Left(canvas, OversLabelX, CardBase, r, "Penalties");
    Left(canvas, OversLabelX, CardBase, r + 1, "Overs");
    Left(canvas, OversLabelX, CardBase, r + 2, "Rate");
    if (penalties) Right(canvas, OversValueRightX, CardBase, r, totals.penalties);
    Right(canvas, OversValueRightX, CardBase, r + 1, totals.overs);
    Right(canvas, OversValueRightX, CardBase, r + 2, totals.rate);
}

// A list in the left half of the page, from the totals row down, beside the bowling block.
void DrawFallOfWickets(PageCanvas& canvas, int n, const BattingFacts& facts)
{
    const MatchData& m = canvas.Match;
    int32_t& row = canvas.Rows.SummaryRow;
    row = canvas.Rows.SummaryFowRow;
    if (m.InnWickets[n] > 0) {
        Left(canvas, FowHeadingX, FowBase, row, "FoW");
        Left(canvas, ScoreHeadingX, FowBase, row, "Score");
        Left(canvas, FowNameX, FowBase, row, "Batsman");
        Left(canvas, OverHeadingX, FowBase, row, "Over");
        Left(canvas, StandHeadingX, FowBase, row, "Stand");
    }
    const std::vector<FallFigure> fall = FallFigures(m, n);
    const SideNames side(BattingSideNames(m, n));
    for (int w = 1; w <= MaxPositions; ++w) {
        if (!facts.wickets[w].shown) continue;
        ++row;
        Right(canvas, FowLabelRightX, FowBase, row, facts.wickets[w].label);
        Right(canvas, ScoreRightX, FowBase, row, facts.wickets[w].score);
        Right(canvas, OverRightX, FowBase, row, m.FowOver[n][w]);
        if (fall[static_cast<std::size_t>(w)].known)
            Right(canvas, StandRightX, FowBase, row,
                  std::to_string(fall[static_cast<std::size_t>(w)].standRuns) + " (" +
                      std::to_string(fall[static_cast<std::size_t>(w)].standBalls) + ")");
        // The name ends before the over, however wide the over's figure.
        const float room = OverRightX - TextWidthMm(canvas, m.FowOver[n][w], TextSize) - Gap - FowNameX;
        LeftWithin(canvas, FowNameX, FowBase, row,
                   FirstFormThatFits(canvas, side.NameForms(m.FowBatName[n][w]), room, TextSize), room);
    }
    // Two rows on, as under the bowling totals: the next card's rule and title would otherwise
    // run through the last wicket's line.
    row += 2;
    canvas.Rows.SummaryFowRow = row;
}

}  // namespace

void DrawSummaryBatting(PageCanvas& canvas, int n)
{
    if (n < 1 || n > MaxInnings) return;
    int32_t& row = canvas.Rows.SummaryRow;
    if (n == 1 || n == 3) row = FirstCardRow;
    DrawRule(canvas, RuleLeft, SummaryRowY(canvas, CardBase, row - 1), RuleLength, 0.2f, RuleAcross);

    const BattingFacts facts = WorkOutBatting(canvas.Match, n);
    DrawTitleAndHeadings(canvas, n);
    for (int k = 1; k <= MaxPositions; ++k)
        if (facts.rows[k].wentIn) DrawBatsmanLine(canvas, n, k, facts.rows[k]);
    const std::string didNotBat = DidNotBatText(canvas.Match, n);
    if (!didNotBat.empty()) DrawLineAcross(canvas, BatsmanX, didNotBat);
    for (const std::string& note : {RetirementsText(canvas.Match, n), MiscountsText(canvas.Match, n)})
        if (!note.empty()) DrawLineAcross(canvas, BatsmanX, note);
    DrawTotals(canvas, n, facts);

    row += 2;
    DrawRule(canvas, RightHalfLeft, SummaryRowY(canvas, TotalsRuleBase, row), PageRight - RightHalfLeft, 0.2f,
             RuleAcross);
    ++row;
    canvas.Rows.SummaryBowlRow = row;

    DrawFallOfWickets(canvas, n, facts);
    SetAlignment(canvas, AlignBottom);
}

}  // namespace stumpline
