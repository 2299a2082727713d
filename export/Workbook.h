#pragma once
#include <cstdint>

namespace stumpline {

// The worksheet of a match: sheet settings and match details, then per innings a batting block and
// a bowling-and-extras block, in eleven columns A to K. Every cell is a text.

struct MatchData;
class SheetCells;
struct XlsWriterState;

// One worksheet being written: the match it shows, where its cells go, and the row the blocks
// have reached. Made for one write and dropped after it.
struct WorkbookState {
    const MatchData& Match;
    XlsWriterState* Writer = nullptr;  // the Excel 2.x records
    SheetCells* Cells = nullptr;       // another workbook's sheet taking the cells in place of the records
    int32_t ExportRow = 0;             // the 1-based sheet row at which the blocks write
};

// Sheet settings and rows 1 to 5; the blocks start at row 6.
void ExportMatchDetails(WorkbookState& sheet);

// The batting block of innings i, from ExportRow on; ExportRow ends on the empty row after it.
void ExportBatting(WorkbookState& sheet, int innings);

// The bowling-and-extras block of innings i, one row below ExportRow; ExportRow ends two rows
// below its last row.
void ExportBowling(WorkbookState& sheet, int innings);

// The whole sheet: details, every innings held, the closing rule.
void ExportSheet(WorkbookState& sheet);

}  // namespace stumpline
