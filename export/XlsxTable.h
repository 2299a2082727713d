#pragma once
#include <xlsxwriter.h>

#include <string>
#include <vector>

#include "XlsxSheets.h"

// One Excel table filling a sheet of its own from the top-left cell: headings with filters, then
// one row per line, written cell by cell.
class XlsxTable {
public:
    XlsxTable(lxw_workbook* book, XlsxFormats& formats, const char* sheetName, std::vector<std::string> headings);

    void NextRow()
    {
        ++row_;
        column_ = 0;
    }
    void Text(const std::string& text);
    void Number(double value, const char* numberFormat = "");
    void Blank() { ++column_; }
    // Makes the table over the rows written, named `name` (a table name has no blanks).
    void Finish(const char* name);

private:
    lxw_worksheet* sheet_;
    XlsxFormats& formats_;
    lxw_format* plain_;
    lxw_format* whole_;
    std::vector<std::string> headings_;
    lxw_row_t row_ = 0;
    lxw_col_t column_ = 0;
};
