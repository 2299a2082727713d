#pragma once
#include <map>
#include <string>
#include <string_view>

// The text cells of a workbook file as a spreadsheet shows them: by address ("B7"), the last
// record written for a cell holding its text and alignment.
struct SheetCell {
    std::string Text;
    int Alignment = 0;
};

std::map<std::string, SheetCell> SheetCellsOf(std::string_view workbook);

// "K12" for row 12, column 11.
std::string CellAddress(int row, int column);
