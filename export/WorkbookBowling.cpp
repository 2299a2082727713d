#include "BowlingFigures.h"
#include "FormatNumber.h"
#include "MatchData.h"
#include "Numbers.h"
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

// A figure shows only when it is above 0.
void PutCount(int row, int column, double value)
{
    if (RoundHalfEven(value) > 0) PutCell(row, column, WholeText(value), AlignRight);
}

void BowlerRow(int i, int k, const BowlerFigures& bowler, int row)
{
    PutCell(row, ColumnA, WholeText(k) + ".", AlignRight);
    PutCell(row, ColumnB, Match().BowlName[i][k], AlignLeft);
    PutCount(row, ColumnC, bowler.wides);
    PutCount(row, ColumnD, bowler.noBalls);
    PutCell(row, ColumnE, FormatNumber(bowler.overs, "##0.0"), AlignRight);
    PutCount(row, ColumnF, bowler.maidens);
    PutCount(row, ColumnG, bowler.runs);
    PutCount(row, ColumnH, bowler.wickets);
}

void TotalsRow(int i, const BowlingFacts& facts, int row)
{
    const MatchData& m = Match();
    PutCount(row, ColumnC, m.InnWides[i]);
    PutCount(row, ColumnD, m.InnNoBalls[i]);
    if (m.InnOvers[i] > 0) PutCell(row, ColumnE, FormatNumber(m.InnOvers[i], "##0.0"), AlignRight);
    PutCount(row, ColumnF, facts.maidens);
    PutCount(row, ColumnG, facts.runs);
    PutCount(row, ColumnH, facts.wickets);
}

// Byes and leg-byes are not in the bowlers' runs; with them the runs column adds up to the
// innings' runs against the bowling.
int ByesRows(int i, const BowlingFacts& facts, int row)
{
    const MatchData& m = Match();
    if (m.InnByes[i] > 0) {
        ++row;
        PutCell(row, ColumnB, "Byes", AlignLeft);
        PutCell(row, ColumnG, WholeText(m.InnByes[i]), AlignRight);
    }
    if (m.InnLegByes[i] > 0) {
        ++row;
        PutCell(row, ColumnB, "Leg-byes", AlignLeft);
        PutCell(row, ColumnG, WholeText(m.InnLegByes[i]), AlignRight);
    }
    if (m.InnByes[i] + m.InnLegByes[i] > 0) {
        ++row;
        PutCell(row, ColumnB, "Total", AlignLeft);
        PutCell(row, ColumnG, WholeText(m.InnByes[i] + m.InnLegByes[i] + facts.runs), AlignRight);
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
    TotalsRow(i, facts, ++row);
    row = ByesRows(i, facts, row);
    row += 2;
}
