#pragma once
#include <string_view>

namespace stumpline {

// The number formats every workbook declares after BOF; a cell's format argument indexes them.
constexpr int XlsFormatCount = 24;

std::string_view XlsFormatText(int index);

}  // namespace stumpline
