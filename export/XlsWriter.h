#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "OutputFile.h"

// The BIFF2 worksheet writer: one workbook open at a time. Every operation answers 0, or -1 when
// a byte it had to write did not reach the file. Rows and columns are 1-based.

enum class XlsFailure {
    None,
    Create,   // no new file could be made beside the target
    Write,    // some byte of the workbook did not reach its file
    Replace,  // the finished file could not take the target's place
    Refused,  // the target is a file the user may not write
};

struct XlsWriterState {
    OutputFile File;                        // the workbook being written, beside its target
    bool Open = false;                      // from XlsOpen until XlsClose
    int32_t Mode = 0;                       // 0 direct, above 0 buffered with that capacity, -1 closing
    std::string Buffer;                     // output gathered in buffered mode, up to Mode bytes
    int32_t Fill = 0;                       // bytes of the buffer in use (its length)
    bool Ready = false;                     // the buffer belongs to the open workbook
    std::vector<int32_t> PageBreaks;        // 0-based first rows of new printed pages
    XlsFailure Failure = XlsFailure::None;  // the first failure of the last workbook
};

XlsWriterState& XlsWriter();

// No workbook, direct mode, no page breaks: the writer as at start-up.
void ResetXlsWriter();

// What stopped the last workbook, in words naming the file; empty when nothing failed.
std::string XlsFailureText();

int XlsSetBuffering(int enable, int capacity);
int XlsOpen(const std::string& path);
int XlsClose();

int XlsLabel(std::string_view text, int row, int column, int font, int alignment, int hiddenLocked, int format);
int XlsInteger(int value, int row, int column, int font, int alignment, int hiddenLocked, int format);
int XlsNumber(double value, int row, int column, int font, int alignment, int hiddenLocked, int format);
// A YYYYMMDD text written as the spreadsheet's day serial.
int XlsDate(std::string_view date, int row, int column, int font, int alignment, int hiddenLocked, int format);

// type: 38 left, 39 right, 40 top, 41 bottom.
int XlsMargin(int type, double inches);
int XlsColumnWidth(int firstColumn, int lastColumn, int width);
int XlsFont(std::string_view name, int points, int attributes);
int XlsDefaultRowHeight(int points);
int XlsRowFormat(int row, int points);
int XlsHeader(std::string_view text);
int XlsFooter(std::string_view text);
int XlsGridlines(int print);
int XlsProtect(int protect);
// Row is the first row of the new page; the breaks are written, sorted, when the workbook closes.
int XlsAddPageBreak(int row);
