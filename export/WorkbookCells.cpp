#include "WorkbookCells.h"

#include "FormatNumber.h"
#include "Numbers.h"
#include "XlsWriter.h"

void PutCell(int row, int column, std::string_view text, int alignment)
{
    constexpr int Font0 = 0;
    constexpr int Unprotected = 0;
    constexpr int GeneralFormat = 0;
    XlsLabel(text, row, column, Font0, alignment, Unprotected, GeneralFormat);
}

std::string WholeText(double value)
{
    return FormatNumber(RoundHalfEven(value), "");
}
