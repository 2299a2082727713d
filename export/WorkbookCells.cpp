#include "WorkbookCells.h"

#include "Workbook.h"
#include "XlsWriter.h"

void PutCell(int row, int column, std::string_view text, int alignment)
{
    constexpr int Font0 = 0;
    constexpr int Unprotected = 0;
    constexpr int GeneralFormat = 0;
    if (SheetCells* cells = Workbook().Cells) return cells->Cell(row, column, text, alignment);
    XlsLabel(text, row, column, Font0, alignment, Unprotected, GeneralFormat);
}

void PutShown(int row, int column, const std::string& text)
{
    if (!text.empty()) PutCell(row, column, text, AlignRight);
}
