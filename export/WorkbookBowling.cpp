#include "BowlingFigures.h"
#include "MatchData.h"
#include "Workbook.h"
#include "WorkbookCells.h"

namespace {

void Headings(int i, int row)
{
    PutCell(row, ColumnA, "Bowler", AlignRight);
    PutCell(row, ColumnB, Match().BowlingTeam[i], AlignLeft);
    PutCell(row, ColumnC, "Wd", AlignRight);
    PutCell(row, ColumnD, "NB", AlignRight);
    PutCell(row, ColumnE, "Ov", AlignRight);
    PutCell(row, ColumnF, "Md", AlignRight);
    PutCell(row, ColumnG, "Ru", AlignRight);
    PutCell(row, ColumnH, "Wi", AlignRight);
}

void BowlerRow(int i, int k, const BowlerFigures& bowler, int row)
{
    PutCell(row, ColumnA, bowler.position, AlignRight);
    PutCell(row, ColumnB, Match().BowlName[i][k], AlignLeft);
    PutShown(row, ColumnC, bowler.wides.inWorkbook);
    PutShown(row, ColumnD, bowler.noBalls.inWorkbook);
    PutShown(row, ColumnE, bowler.overs.inWorkbook);
    PutShown(row, ColumnF, bowler.maidens.inWorkbook);
    PutShown(row, ColumnG, bowler.runs.inWorkbook);
    PutShown(row, ColumnH, bowler.wickets.inWorkbook);
}

void TotalsRow(const BowlingTotals& totals, int row)
{
    PutShown(row, ColumnC, totals.wides);
    PutShown(row, ColumnD, totals.noBalls);
    PutShown(row, ColumnE, totals.overs);
    PutShown(row, ColumnF, totals.maidens);
    PutShown(row, ColumnG, totals.runs);
    PutShown(row, ColumnH, totals.wickets);
}

// Byes and leg-byes are not in the bowlers' runs; with them the runs column adds up to the
// innings' runs against the bowling.
int ByesRows(const BowlingTotals& totals, int row)
{
    const struct {
        const char* label;
        const std::string& runs;
    } lines[] = {{"Byes", totals.byes}, {"Leg-byes", totals.legByes}, {"Total", totals.runsWithByes}};
    for (const auto& line : lines) {
        if (line.runs.empty()) continue;
        ++row;
        PutCell(row, ColumnB, line.label, AlignLeft);
        PutCell(row, ColumnG, line.runs, AlignRight);
    }
    return row;
}

}  // namespace

void ExportBowling(int i)
{
    if (i < 1 || i > MaxInnings) return;
    int& row = Workbook().ExportRow;
    Headings(i, ++row);
    const BowlingFacts facts = WorkOutBowling(i);
    for (int k = 1; k <= MaxPositions; ++k)
        if (facts.bowlers[k].bowled) BowlerRow(i, k, facts.bowlers[k], ++row);
    TotalsRow(facts.totals, ++row);
    row = ByesRows(facts.totals, row);
    row += 2;
}
