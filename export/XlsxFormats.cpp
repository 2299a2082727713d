#include "XlsxSheets.h"

#include <stumpline/CodePage.h>
#include <stumpline/MatchLimits.h>

namespace stumpline {

namespace {

constexpr int AlignmentBits = 7;
constexpr int LeftBorder = 8, RightBorder = 16, TopBorder = 32, BottomBorder = 64;

}  // namespace

lxw_format* XlsxFormats::Get(int alignment, bool bold, const std::string& numberFormat)
{
    const auto key = std::make_tuple(alignment, bold, numberFormat);
    auto found = made_.find(key);
    if (found != made_.end()) return found->second;
    lxw_format* format = workbook_add_format(book_);
    format_set_font_name(format, "Arial");
    format_set_font_size(format, 9);
    if (bold) format_set_bold(format);
    switch (alignment & AlignmentBits) {
    case 2: format_set_align(format, LXW_ALIGN_CENTER); break;
    case 3: format_set_align(format, LXW_ALIGN_RIGHT); break;
    default: format_set_align(format, LXW_ALIGN_LEFT); break;
    }
    if (alignment & LeftBorder) format_set_left(format, LXW_BORDER_THIN);
    if (alignment & RightBorder) format_set_right(format, LXW_BORDER_THIN);
    if (alignment & TopBorder) format_set_top(format, LXW_BORDER_THIN);
    if (alignment & BottomBorder) format_set_bottom(format, LXW_BORDER_THIN);
    if (!numberFormat.empty()) format_set_num_format(format, numberFormat.c_str());
    made_.emplace(key, format);
    return format;
}

void WriteTextCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, std::string_view text, lxw_format* format)
{
    const std::string cell(text.substr(0, BytesOfCharacters(text, XlsxCellCharacters)));
    worksheet_write_string(sheet, row, column, cell.c_str(), format);
}

}  // namespace stumpline
