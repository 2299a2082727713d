#pragma once
#include <string>

#include "BattingRows.h"

// How the workbook words a batsman's figures. The facts themselves (who went in, resumptions,
// carried counts, fielder and bowler names) and the dismissal's words ("caught & bowled",
// "bowled", as on the summary card) come from the shared batting rules; what is here is only the
// workbook's own wording of the rest.

// His runs as a whole number, in brackets when he retired and carried on later (those runs are
// counted on the later row).
std::string RunsCell(const BattingRow& row);
