#pragma once
#include <xlsxwriter.h>

#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace stumpline {

struct MatchData;

// The sheets of the XLSX workbook, each written into the open libxlsxwriter workbook.

// Formats are made once per look and shared by every cell with that look.
class XlsxFormats {
public:
    explicit XlsxFormats(lxw_workbook* book) : book_(book) {}
    // `alignment` as the Excel 2.x worksheet codes it: 1 left, 3 right, 32 a rule above, 64 below.
    lxw_format* Get(int alignment, bool bold, const std::string& numberFormat);
    lxw_format* Heading() { return Get(1, true, ""); }
    lxw_format* Plain() { return Get(1, false, ""); }
    lxw_format* Number(const std::string& numberFormat) { return Get(3, false, numberFormat); }

private:
    lxw_workbook* book_;
    std::map<std::tuple<int, bool, std::string>, lxw_format*> made_;
};

// A text cell, cut to the characters an XLSX cell holds: the library writes nothing of a longer one.
void WriteTextCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, std::string_view text, lxw_format* format);

// "Scorecard": the Excel 2.x worksheet's cells in the same places, with the card's look.
void WriteScorecard(const MatchData& match, lxw_workbook* book, XlsxFormats& formats);

// "Batting", "Bowling", "Fall of wickets", "Partnerships" and "Balls", one Excel table each.
void WriteTables(const MatchData& match, lxw_workbook* book, XlsxFormats& formats);

// "Charts": runs per over with the wickets marked, and the worm of every innings.
void WriteCharts(const MatchData& match, lxw_workbook* book, XlsxFormats& formats);

}  // namespace stumpline
