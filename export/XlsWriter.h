#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace stumpline {

// The BIFF2 worksheet writer: the records of one workbook gathered in memory, each writer a value of
// its own. Every operation answers 0, or -1 when the workbook is not open. Rows and columns are
// 1-based.

struct XlsWriterState {
    bool Open = false;                // from XlsOpen until XlsClose
    std::string Bytes;                // the records written so far; the whole workbook after XlsClose
    std::vector<int32_t> PageBreaks;  // 0-based first rows of new printed pages
};

// BOF, the code page and the number-format table; whatever the writer held before is dropped.
int XlsOpen(XlsWriterState& w);
// The page breaks and EOF: `w.Bytes` is then the whole workbook.
int XlsClose(XlsWriterState& w);

int XlsLabel(XlsWriterState& w, std::string_view text, int row, int column, int font, int alignment, int hiddenLocked,
             int format);
int XlsInteger(XlsWriterState& w, int value, int row, int column, int font, int alignment, int hiddenLocked,
               int format);
int XlsNumber(XlsWriterState& w, double value, int row, int column, int font, int alignment, int hiddenLocked,
              int format);
// A YYYYMMDD text written as the spreadsheet's day serial.
int XlsDate(XlsWriterState& w, std::string_view date, int row, int column, int font, int alignment, int hiddenLocked,
            int format);

// type: 38 left, 39 right, 40 top, 41 bottom.
int XlsMargin(XlsWriterState& w, int type, double inches);
int XlsColumnWidth(XlsWriterState& w, int firstColumn, int lastColumn, int width);
int XlsFont(XlsWriterState& w, std::string_view name, int points, int attributes);
int XlsDefaultRowHeight(XlsWriterState& w, int points);
int XlsRowFormat(XlsWriterState& w, int row, int points);
int XlsHeader(XlsWriterState& w, std::string_view text);
int XlsFooter(XlsWriterState& w, std::string_view text);
int XlsGridlines(XlsWriterState& w, int print);
int XlsProtect(XlsWriterState& w, int protect);
// Row is the first row of the new page; the breaks are written, sorted, when the workbook closes.
int XlsAddPageBreak(XlsWriterState& w, int row);

}  // namespace stumpline
