#include "BattingFigures.h"
#include "Canvas.h"
#include "MatchData.h"
#include "SummarySections.h"

namespace {

constexpr int32_t TextSize = 11;
constexpr int32_t FirstCardRow = 3;  // below the two header rows
constexpr float CardBase = 16;
constexpr float TotalsRuleBase = 17;
constexpr float FowBase = 18;

void Left(float x, float base, int32_t row, const std::string& text)
{
    SetAlignment(AlignBottom);
    PlaceText(x, SummaryRowY(base, row), text, TextSize);
}

void Right(float x, float base, int32_t row, const std::string& text)
{
    SetAlignment(AlignBottomRight);
    PlaceText(x, SummaryRowY(base, row), text, TextSize);
}

void DrawTitleAndHeadings(int n)
{
    const MatchData& m = Match();
    int32_t& row = SummaryRows.SummaryRow;
    Left(15, CardBase, row, m.BattingTeam[n]);
    if (m.InningsCount > 2) Left(54, CardBase, row, InningsLabel(n));
    ++row;
    Left(15, CardBase, row, "Batsman");
    Left(54, CardBase, row, "In");
    Left(64, CardBase, row, "Out");
    Left(105, CardBase, row, "How out");
    Left(145, CardBase, row, "Bowler");
    Left(185, CardBase, row, "Total");
    Right(78, CardBase, row, "Min");
    Right(86, CardBase, row, "Balls");
    Right(93, CardBase, row, "x4");
    Right(100, CardBase, row, "x6");
}

// An empty text is a count not shown.
void DrawCount(float x, int32_t row, const std::string& text)
{
    if (!text.empty()) Right(x, CardBase, row, text);
}

void DrawBatsmanLine(int n, int k, const BattingRow& batsman)
{
    const MatchData& m = Match();
    const int32_t row = ++SummaryRows.SummaryRow;
    Right(18, CardBase, row, batsman.position);
    Left(19, CardBase, row, m.BatName[n][k]);
    const DismissalWords dismissal = SummaryDismissal(batsman);
    Left(105, CardBase, row, dismissal.howOut);
    Left(145, CardBase, row, dismissal.bowler);
    if (batsman.retired) Left(145, CardBase, row, "*");
    Right(192, CardBase, row, batsman.runsOnCards);
    Left(54, CardBase, row, m.BatTimeIn[n][k]);
    if (m.BatTimeOut[n][k] != NoTime) Left(64, CardBase, row, m.BatTimeOut[n][k]);
    DrawCount(93, row, batsman.fours);
    DrawCount(100, row, batsman.sixes);
    DrawCount(78, row, batsman.minutes);
    DrawCount(86, row, batsman.ballsOnCards);
}

// Extras, total and wickets on the right, with penalties, overs and rate beside them when the
// innings has overs; the penalties are not in the total.
void DrawTotals(const BattingFacts& facts)
{
    const int32_t r = ++SummaryRows.SummaryRow;
    SummaryRows.SummaryFowRow = r;
    Left(171, CardBase, r, "Extras");
    Left(171, CardBase, r + 1, "Total");
    Left(171, CardBase, r + 2, "Wickets");
    const TotalsTexts& totals = facts.totals;
    Right(192, CardBase, r, totals.extras);
    Right(192, CardBase, r + 1, totals.total);
    Right(192, CardBase, r + 2, totals.wicketsOnCards);
    if (totals.overs.empty()) return;

    const bool penalties = !totals.penalties.empty();
    if (penalties) Left(130, CardBase, r, "Penalties");
    Left(130, CardBase, r + 1, "Overs");
    Left(130, CardBase, r + 2, "Rate");
    if (penalties) Right(150, CardBase, r, totals.penalties);
    Right(150, CardBase, r + 1, totals.overs);
    Right(150, CardBase, r + 2, totals.rate);
}

// A list in the left half of the page, from the totals row down, beside the bowling block.
void DrawFallOfWickets(int n, const BattingFacts& facts)
{
    const MatchData& m = Match();
    int32_t& row = SummaryRows.SummaryRow;
    row = SummaryRows.SummaryFowRow;
    if (m.InnWickets[n] > 0) {
        Left(15, FowBase, row, "FoW");
        Left(23, FowBase, row, "Score");
        Left(32, FowBase, row, "Batsman");
        Left(70, FowBase, row, "Over");
    }
    for (int w = 1; w <= MaxPositions; ++w) {
        if (!facts.wickets[w].shown) continue;
        ++row;
        Right(20, FowBase, row, facts.wickets[w].label);
        Right(29, FowBase, row, facts.wickets[w].score);
        Right(75, FowBase, row, m.FowOver[n][w]);
        Left(32, FowBase, row, m.FowBatName[n][w]);
    }
    // Two rows on, as under the bowling totals: the next card's rule and title would otherwise
    // run through the last wicket's line.
    row += 2;
    SummaryRows.SummaryFowRow = row;
}

}  // namespace

void DrawSummaryBatting(int n)
{
    if (n < 1 || n > MaxInnings) return;
    int32_t& row = SummaryRows.SummaryRow;
    if (n == 1 || n == 3) row = FirstCardRow;
    DrawRule(13, SummaryRowY(CardBase, row - 1), 180, 0.2f, "H");

    const BattingFacts facts = WorkOutBatting(n);
    DrawTitleAndHeadings(n);
    for (int k = 1; k <= MaxPositions; ++k)
        if (facts.rows[k].wentIn) DrawBatsmanLine(n, k, facts.rows[k]);
    DrawTotals(facts);

    row += 2;
    DrawRule(105, SummaryRowY(TotalsRuleBase, row), 88, 0.2f, "H");
    ++row;
    SummaryRows.SummaryBowlRow = row;

    DrawFallOfWickets(n, facts);
    SetAlignment(AlignBottom);
}
