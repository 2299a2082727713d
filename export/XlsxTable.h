#pragma once
#include <xlsxwriter.h>

#include <string>
#include <vector>

#include "XlsxSheets.h"

namespace stumpline {

// A column of a table: its heading (unique in the table) and its width in characters.
struct XlsxColumn {
    std::string heading;
    double chars;
};

// Widths for the usual kinds of column.
constexpr double FigureChars = 7;  // runs, balls, an over, an innings number
constexpr double NameChars = 18;   // a player or a side
constexpr double WordsChars = 14;  // how out, a mark

// One Excel table filling a sheet of its own from the top-left cell: headings with filters, then
// one row per line, written cell by cell. It prints one page wide, landscape when it is wider
// than a portrait page, with the headings on every page and `title` in the page header.
class XlsxTable {
public:
    XlsxTable(lxw_workbook* book, XlsxFormats& formats, const char* sheetName, std::vector<XlsxColumn> columns,
              const std::string& title);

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
    // In a workbook written row by row, where a row cannot be gone back to: makes the table over
    // the `lines` rows still to come, before they are written.
    void Start(const char* name, std::size_t lines);

private:
    void MakeTable(const char* name, lxw_row_t lines);

    lxw_worksheet* sheet_;
    XlsxFormats& formats_;
    lxw_format* plain_;
    lxw_format* whole_;
    std::vector<XlsxColumn> columns_;
    lxw_row_t row_ = 0;
    lxw_col_t column_ = 0;
};

}  // namespace stumpline
