#include "BattingFigures.h"
#include "ChaseFigures.h"
#include <stumpline/MatchData.h>
#include "Workbook.h"
#include "WorkbookCells.h"

namespace stumpline {

namespace {

// A rule above the block: every column gets a bordered cell, then the side and the innings.
void TitleRow(WorkbookState& sheet, int i, int row)
{
    for (int column = ColumnA; column <= ColumnK; ++column) PutCell(sheet, row, column, "", AlignRightRuleAbove);
    PutCell(sheet, row, ColumnB, sheet.Match.BattingTeam[i], AlignRightRuleAbove);
    PutCell(sheet, row, ColumnI, InningsLabel(sheet.Match, i), AlignRightRuleAbove);
    // The target, "following on" or "forfeited" at the row's right end, running left over the
    // empty cell before it.
    const std::string note = InningsNote(sheet.Match, i);
    if (!note.empty()) PutCell(sheet, row, ColumnK, note, AlignRightRuleAbove);
}

void Headings(WorkbookState& sheet, int row)
{
    struct Heading {
        int column;
        const char* text;
        int alignment;
    };
    static const Heading headings[] = {
        {ColumnA, "No.", AlignRight},   {ColumnB, "Batsman", AlignLeft}, {ColumnC, "In", AlignLeft},
        {ColumnD, "Out", AlignLeft},    {ColumnE, "Min", AlignRight},    {ColumnF, "Balls", AlignRight},
        {ColumnG, "x4", AlignRight},    {ColumnH, "x6", AlignRight},     {ColumnI, "How Out", AlignLeft},
        {ColumnJ, "Bowler", AlignLeft}, {ColumnK, "Runs", AlignRight},
    };
    for (const Heading& h : headings) PutCell(sheet, row, h.column, h.text, h.alignment);
}

void BatsmanRow(WorkbookState& sheet, int i, int p, const BattingRow& batsman, int row)
{
    const MatchData& m = sheet.Match;
    PutCell(sheet, row, ColumnA, batsman.position, AlignRight);
    PutCell(sheet, row, ColumnB, m.BatName[i][p], AlignLeft);
    const DismissalWords dismissal = SummaryDismissal(batsman);
    PutCell(sheet, row, ColumnI, dismissal.howOut, AlignLeft);
    PutCell(sheet, row, ColumnJ, dismissal.bowler, AlignLeft);
    if (batsman.retired) PutCell(sheet, row, ColumnJ, "*", AlignLeft);
    PutCell(sheet, row, ColumnK, batsman.runsInWorkbook, AlignRight);
    PutCell(sheet, row, ColumnC, m.BatTimeIn[i][p], AlignLeft);
    if (m.BatTimeOut[i][p] != NoTime) PutCell(sheet, row, ColumnD, m.BatTimeOut[i][p], AlignLeft);
    PutShown(sheet, row, ColumnG, batsman.fours);
    PutShown(sheet, row, ColumnH, batsman.sixes);
    PutShown(sheet, row, ColumnE, batsman.minutes);
    PutShown(sheet, row, ColumnF, batsman.ballsInWorkbook);
}

// Extras, total with overs and run rate, wickets, in the score-sheet's words; the penalties show
// whether or not the innings has overs, and the wickets are the innings' own count.
int InningsTotals(WorkbookState& sheet, const TotalsTexts& totals, int row)
{
    PutCell(sheet, row, ColumnJ, "Extras", AlignLeft);
    PutCell(sheet, row, ColumnK, totals.extras, AlignRight);
    if (!totals.penalties.empty()) {
        PutCell(sheet, row, ColumnB, "Penalty runs", AlignLeft);
        PutCell(sheet, row, ColumnC, totals.penalties, AlignRight);
    }
    ++row;
    PutCell(sheet, row, ColumnJ, "Total", AlignLeft);
    PutCell(sheet, row, ColumnK, totals.total, AlignRight);
    if (!totals.overs.empty()) {
        PutCell(sheet, row, ColumnB, "Overs", AlignLeft);
        PutCell(sheet, row + 1, ColumnB, "Rate", AlignLeft);
        PutCell(sheet, row, ColumnC, totals.overs, AlignRight);
        PutCell(sheet, row + 1, ColumnC, totals.rate, AlignRight);
    }
    ++row;
    PutCell(sheet, row, ColumnJ, "Wickets", AlignLeft);
    PutCell(sheet, row, ColumnK, totals.wicketsInWorkbook, AlignRight);
    return row;
}

int FallOfWickets(WorkbookState& sheet, int i, const BattingFacts& facts, int row)
{
    const MatchData& m = sheet.Match;
    if (m.InnWickets[i] > 0) {
        ++row;
        PutCell(sheet, row, ColumnA, "FoW", AlignRight);
        PutCell(sheet, row, ColumnB, "Batsman", AlignLeft);
        PutCell(sheet, row, ColumnC, "Tot", AlignRight);
        PutCell(sheet, row, ColumnD, "Ovr", AlignRight);
    }
    for (int w = 1; w <= MaxPositions; ++w) {
        const FallOfWicket& wicket = facts.wickets[w];
        if (!wicket.shown) continue;
        ++row;
        PutCell(sheet, row, ColumnA, wicket.label, AlignRight);
        PutCell(sheet, row, ColumnB, m.FowBatName[i][w], AlignLeft);
        PutCell(sheet, row, ColumnC, wicket.score, AlignRight);
        PutCell(sheet, row, ColumnD, m.FowOver[i][w], AlignRight);
    }
    return row;
}

}  // namespace

void ExportBatting(WorkbookState& sheet, int i)
{
    if (i < 1 || i > MaxInnings) return;
    int& row = sheet.ExportRow;
    TitleRow(sheet, i, row);
    Headings(sheet, ++row);
    const BattingFacts facts = WorkOutBatting(sheet.Match, i);
    for (int p = 1; p <= MaxPositions; ++p) {
        if (!facts.rows[p].wentIn) continue;
        BatsmanRow(sheet, i, p, facts.rows[p], ++row);
        // A replacement on the row under the player he replaced.
        if (!sheet.Match.BatReplacement[i][p].empty())
            PutCell(sheet, ++row, ColumnB, sheet.Match.BatReplacement[i][p], AlignLeft);
    }
    // Those who did not bat, with a replacement among them who did not either.
    const std::string didNotBat = DidNotBatText(sheet.Match, i);
    if (!didNotBat.empty()) PutCell(sheet, ++row, ColumnB, didNotBat, AlignLeft);
    row = InningsTotals(sheet, facts.totals, row + 1);
    // The lead at the innings' end, where each side bats twice, beside the total.
    const std::string lead = LeadText(sheet.Match, i);
    if (!lead.empty()) PutCell(sheet, row - 1, ColumnI, lead, AlignLeft);
    ++row;  // an empty row before the fall of wickets
    row = FallOfWickets(sheet, i, facts, row);
    ++row;
}

}  // namespace stumpline
