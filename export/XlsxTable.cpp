#include "XlsxTable.h"

#include <algorithm>

#include "XlsxPage.h"

namespace stumpline {

namespace {

// What the cells of a portrait A4 page with half-inch margins hold at full size, in pixels.
constexpr double PortraitPixels = 7.27 * 96;

}  // namespace

XlsxTable::XlsxTable(lxw_workbook* book, XlsxFormats& formats, const char* sheetName, std::vector<XlsxColumn> columns,
                     const std::string& title)
    : sheet_(workbook_add_worksheet(book, sheetName)),
      formats_(formats),
      plain_(formats.Plain()),
      whole_(formats.Number("")),
      columns_(std::move(columns))
{
    constexpr double RowPoints = 12;  // the 9-point font's own height
    worksheet_set_default_row(sheet_, RowPoints, LXW_FALSE);
    double pixels = 0;
    for (std::size_t k = 0; k < columns_.size(); ++k) {
        const lxw_col_t column = static_cast<lxw_col_t>(k);
        worksheet_set_column(sheet_, column, column, columns_[k].chars, plain_);
        pixels += ColumnPixels(columns_[k].chars);
    }
    worksheet_freeze_panes(sheet_, 1, 0);
    XlsxPrint print;
    print.landscape = pixels > PortraitPixels;
    print.title = title;
    SetUpPage(sheet_, print);
}

void XlsxTable::Text(const std::string& text)
{
    WriteTextCell(sheet_, row_, column_++, text, plain_);
}

void XlsxTable::Number(double value, const char* numberFormat)
{
    lxw_format* format = numberFormat[0] == '\0' ? whole_ : formats_.Number(numberFormat);
    worksheet_write_number(sheet_, row_, column_++, value, format);
}

void XlsxTable::Finish(const char* name)
{
    MakeTable(name, row_);
}

void XlsxTable::Start(const char* name, std::size_t lines)
{
    MakeTable(name, static_cast<lxw_row_t>(lines));
}

void XlsxTable::MakeTable(const char* name, lxw_row_t lines)
{
    std::vector<lxw_table_column> columns(columns_.size());
    std::vector<lxw_table_column*> list;
    for (std::size_t k = 0; k < columns_.size(); ++k) {
        columns[k].header = const_cast<char*>(columns_[k].heading.c_str());
        list.push_back(&columns[k]);
    }
    list.push_back(nullptr);
    lxw_table_options options = {};
    options.name = const_cast<char*>(name);
    options.columns = list.data();
    options.style_type = LXW_TABLE_STYLE_TYPE_LIGHT;
    options.style_type_number = 9;
    // A table holds at least one row below its headings, empty when there are no lines.
    const lxw_row_t last = std::max<lxw_row_t>(lines, 1);
    worksheet_add_table(sheet_, 0, 0, last, static_cast<lxw_col_t>(columns_.size() - 1), &options);
}

}  // namespace stumpline
