#pragma once
#include <string>
#include <string_view>

namespace stumpline {

// Columns of the sheet.
enum SheetColumn : int {
    ColumnA = 1,
    ColumnB,
    ColumnC,
    ColumnD,
    ColumnE,
    ColumnF,
    ColumnG,
    ColumnH,
    ColumnI,
    ColumnJ,
    ColumnK,
};

// The alignments the sheet uses; the borders draw the rules above each innings and below the
// last one.
enum CellAlignment : int {
    AlignLeft = 1,
    AlignRight = 3,
    AlignRightRuleAbove = 32 + 3,
    AlignRightRuleBelow = 64 + 3,
};

// Takes the sheet's cells in place of the Excel 2.x records, so another workbook shows the same
// cells in the same places.
class SheetCells {
public:
    virtual ~SheetCells() = default;
    virtual void Cell(int row, int column, std::string_view text, int alignment) = 0;
};

struct WorkbookState;

// A text cell in font 0 with the General format, neither hidden nor locked.
void PutCell(WorkbookState& sheet, int row, int column, std::string_view text, int alignment);

// A cell for a figure that is shown, none for an empty text.
void PutShown(WorkbookState& sheet, int row, int column, const std::string& text);

}  // namespace stumpline
