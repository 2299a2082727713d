#pragma once
#include <cstdint>
#include <string>

// The worksheet of the loaded match: sheet settings and match details, then per innings a
// batting block and a bowling-and-extras block, in eleven columns A to K. Every cell is a text.

class SheetCells;

struct WorkbookState {
    int32_t ExportRow = 0;        // the 1-based sheet row at which the blocks write
    std::string ExportPath;       // the workbook file of the last export
    SheetCells* Cells = nullptr;  // another workbook's sheet taking the cells; none: Excel 2.x records
};

WorkbookState& Workbook();
void ResetWorkbook();

// Sheet settings and rows 1 to 5; the blocks start at row 6.
void ExportMatchDetails();

// The batting block of innings i, from ExportRow on; ExportRow ends on the empty row after it.
void ExportBatting(int innings);

// The bowling-and-extras block of innings i, one row below ExportRow; ExportRow ends two rows
// below its last row.
void ExportBowling(int innings);

// The whole sheet of the loaded match: details, every innings held, the closing rule.
void ExportSheet();
