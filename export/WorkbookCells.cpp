#include "WorkbookCells.h"

#include "Workbook.h"
#include "XlsWriter.h"

namespace stumpline {

void PutCell(WorkbookState& sheet, int row, int column, std::string_view text, int alignment)
{
    constexpr int Font0 = 0;
    constexpr int Unprotected = 0;
    constexpr int GeneralFormat = 0;
    if (sheet.Cells != nullptr) return sheet.Cells->Cell(row, column, text, alignment);
    if (sheet.Writer != nullptr)
        XlsLabel(*sheet.Writer, text, row, column, Font0, alignment, Unprotected, GeneralFormat);
}

void PutShown(WorkbookState& sheet, int row, int column, const std::string& text)
{
    if (!text.empty()) PutCell(sheet, row, column, text, AlignRight);
}

}  // namespace stumpline
