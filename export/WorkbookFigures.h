#pragma once
#include <string>

#include "BattingRows.h"

// How the workbook words a batsman's figures. The facts themselves (who went in, resumptions,
// carried counts, fielder and bowler names) come from the shared batting rules; what is here is
// only the workbook's own wording of them.

struct DismissalCells {
    std::string howOut;  // column I
    std::string bowler;  // column J
};

// "bowled", "c Smith", "caught & bowled", "r/o Sub", "retired"... with the bowler where he is
// credited; "not out" and "*" for a batsman not out.
DismissalCells DismissalOf(const BattingRow& row);

// His runs as a whole number, in brackets when he retired and carried on later (those runs are
// counted on the later row).
std::string RunsCell(const BattingRow& row);
