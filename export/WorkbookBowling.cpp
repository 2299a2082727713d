#include "BowlingFigures.h"
#include <stumpline/MatchData.h>
#include "Workbook.h"
#include "WorkbookCells.h"

namespace stumpline {

namespace {

void Headings(WorkbookState& sheet, int i, int row)
{
    PutCell(sheet, row, ColumnA, "Bowler", AlignRight);
    PutCell(sheet, row, ColumnB, sheet.Match.BowlingTeam[i], AlignLeft);
    PutCell(sheet, row, ColumnC, "Wd", AlignRight);
    PutCell(sheet, row, ColumnD, "NB", AlignRight);
    PutCell(sheet, row, ColumnE, "Ov", AlignRight);
    PutCell(sheet, row, ColumnF, "Md", AlignRight);
    PutCell(sheet, row, ColumnG, "Ru", AlignRight);
    PutCell(sheet, row, ColumnH, "Wi", AlignRight);
}

void BowlerRow(WorkbookState& sheet, int i, int k, const BowlerFigures& bowler, int row)
{
    PutCell(sheet, row, ColumnA, bowler.position, AlignRight);
    PutCell(sheet, row, ColumnB, sheet.Match.BowlName[i][k], AlignLeft);
    PutShown(sheet, row, ColumnC, bowler.wides.inWorkbook);
    PutShown(sheet, row, ColumnD, bowler.noBalls.inWorkbook);
    PutShown(sheet, row, ColumnE, bowler.overs.inWorkbook);
    PutShown(sheet, row, ColumnF, bowler.maidens.inWorkbook);
    PutShown(sheet, row, ColumnG, bowler.runs.inWorkbook);
    PutShown(sheet, row, ColumnH, bowler.wickets.inWorkbook);
}

void TotalsRow(WorkbookState& sheet, const BowlingTotals& totals, int row)
{
    PutShown(sheet, row, ColumnC, totals.wides);
    PutShown(sheet, row, ColumnD, totals.noBalls);
    PutShown(sheet, row, ColumnE, totals.overs);
    PutShown(sheet, row, ColumnF, totals.maidens);
    PutShown(sheet, row, ColumnG, totals.runs);
    PutShown(sheet, row, ColumnH, totals.wickets);
}

// Byes, leg-byes and penalty runs are not in the bowlers' runs; with them the runs column adds
// up to the innings' total.
int ByesRows(WorkbookState& sheet, const BowlingTotals& totals, int row)
{
    const struct {
        const char* label;
        const std::string& runs;
    } lines[] = {{"Byes", totals.byes},
                 {"Leg-byes", totals.legByes},
                 {"Penalty runs", totals.penalties},
                 {"Total", totals.runsWithByes}};
    for (const auto& line : lines) {
        if (line.runs.empty()) continue;
        ++row;
        PutCell(sheet, row, ColumnB, line.label, AlignLeft);
        PutCell(sheet, row, ColumnG, line.runs, AlignRight);
    }
    return row;
}

}  // namespace

void ExportBowling(WorkbookState& sheet, int i)
{
    if (i < 1 || i > MaxInnings) return;
    int& row = sheet.ExportRow;
    Headings(sheet, i, ++row);
    const BowlingFacts facts = WorkOutBowling(sheet.Match, i);
    for (int k = 1; k <= MaxPositions; ++k)
        if (facts.bowlers[k].bowled) BowlerRow(sheet, i, k, facts.bowlers[k], ++row);
    TotalsRow(sheet, facts.totals, ++row);
    row = ByesRows(sheet, facts.totals, row);
    row += 2;
}

}  // namespace stumpline
