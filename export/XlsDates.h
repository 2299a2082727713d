#pragma once
#include <string>
#include <string_view>

namespace stumpline {

// Julian day number of a YYYYMMDD text; 0 when the text is not 8 characters long.
int XlsDayNumber(std::string_view text);

// The spreadsheet's day serial of a YYYYMMDD text, counted from 30 December 1899.
int XlsDaySerial(std::string_view text);

// A handheld month-day-year text ("8-1-02") as YYYYMMDD ("20020801"); two-digit years below 80
// are taken as 20xx, the others as 19xx.
std::string XlsDateText(std::string_view monthDayYear);

}  // namespace stumpline
