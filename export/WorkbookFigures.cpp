#include "WorkbookFigures.h"

#include "WorkbookCells.h"

DismissalCells DismissalOf(const BattingRow& row)
{
    if (row.notOut) return {"not out", "*"};
    const int h = row.howOut;
    if (h < HowOutBowled) return {};
    // A how-out code beyond the texts reads as an empty how-out.
    const std::string words = HowOutWords(h);
    if (h > HowOutRunOut) return {words, ""};
    const std::string withFielder = words + " " + row.fielder;
    if (h == HowOutRunOut) return {withFielder, ""};
    if (h == HowOutBowled) return {"bowled", row.bowler};
    if (h == HowOutCaught && row.caughtAndBowled) return {"caught & bowled", row.bowler};
    return {withFielder, row.bowler};
}

std::string RunsCell(const BattingRow& row)
{
    const std::string runs = WholeText(row.runs);
    return row.resumption > 0 ? "(" + runs + ")" : runs;
}
