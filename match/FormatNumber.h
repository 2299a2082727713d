#pragma once
#include <string>
#include <string_view>

namespace stumpline {

// The sheet's and the workbook's numbers as text, by mask: "" (shortest form), "###", "##0",
// "##0.0" or "#0.0". The value is taken at full precision and rounded halves to even on its
// exact decimal expansion.
std::string FormatNumber(double value, std::string_view mask);

}  // namespace stumpline
