#include "WorkbookFigures.h"

#include "WorkbookCells.h"

std::string RunsCell(const BattingRow& row)
{
    const std::string runs = WholeText(row.runs);
    return row.resumption > 0 ? "(" + runs + ")" : runs;
}
