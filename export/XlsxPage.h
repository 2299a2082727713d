#pragma once
#include <xlsxwriter.h>

#include <string>

namespace stumpline {

// How a sheet prints on A4: the match's title in the header, the sheet's name beside it, and
// "Page 2 of 5" in the footer on every page.
struct XlsxPrint {
    bool landscape = false;
    lxw_row_t repeatedRows = 1;  // the rows from repeatedFrom printed atop every later page (0: none)
    lxw_row_t repeatedFrom = 0;
    double marginInches = 0.5;
    bool fitWidth = true;  // one page wide, as many long as it takes
    uint16_t scale = 100;  // the print scale when not fitted
    std::string title;     // the match's title, trimmed
};

struct MatchData;

void SetUpPage(lxw_worksheet* sheet, const XlsxPrint& print);

// The match's title, trimmed, as the header of every printed page shows it.
std::string PrintTitle(const MatchData& match);

// A sheet's width in pixels as a spreadsheet shows it, from its column widths in characters
// (the default font's digit 7 pixels wide, 5 of padding).
double ColumnPixels(double chars);

// The pixels across an A4 page between margins of `marginInches`, with room to spare: LibreOffice
// draws a column of N characters about a fifth wider than Excel, and a sheet printed at a fixed
// scale must not spill onto a second page across in either.
double PrintablePixels(bool landscape, double marginInches);

}  // namespace stumpline
