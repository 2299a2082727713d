#include "SheetCells.h"

#include <vector>

#include "ExportFixture.h"
#include "XlsRecords.h"

using namespace stumpline;

std::string CellAddress(int row, int column)
{
    return std::string(1, static_cast<char>('A' + column - 1)) + std::to_string(row);
}

std::map<std::string, SheetCell> SheetCellsOf(std::string_view workbook)
{
    std::map<std::string, SheetCell> cells;
    for (const XlsRecordSeen& record : RecordsOf(workbook)) {
        if (record.Type != XlsTypeLabel || record.Body.size() < 8) continue;
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(record.Body[at]); };
        int row = byte(0) + 256 * byte(1) + 1;
        int column = byte(2) + 256 * byte(3) + 1;
        cells[CellAddress(row, column)] = {record.Body.substr(8, byte(7)), byte(6)};
    }
    return cells;
}
