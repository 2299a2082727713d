#include "XlsWriter.h"

#include <utility>

#include "XlsDates.h"
#include "XlsFormats.h"
#include "XlsRecords.h"

namespace stumpline {

namespace {

// HORIZONTALPAGEBREAKS counts its body in 16 bits: two bytes of count, two per break.
constexpr std::size_t MaxPageBreaks = (0xFFFF - 2) / 2;

int Emit(XlsWriterState& w, const std::string& record)
{
    if (!w.Open) return -1;
    w.Bytes += record;
    return 0;
}

XlsCellAttributes Attributes(int font, int alignment, int hiddenLocked, int format)
{
    return {font, alignment, hiddenLocked, format};
}

void WriteFormats(XlsWriterState& w)
{
    Emit(w, FormatCountRecord(XlsFormatCount - 1));
    for (int index = 0; index < XlsFormatCount; ++index) Emit(w, FormatRecord(XlsFormatText(index)));
}

// The record lists its rows ascending; a row asked for twice is written twice.
void SortPageBreaks(std::vector<int32_t>& rows)
{
    for (std::size_t a = 0; a + 1 < rows.size(); ++a)
        for (std::size_t b = a + 1; b < rows.size(); ++b)
            if (rows[b] < rows[a]) std::swap(rows[a], rows[b]);
}

}  // namespace

int XlsOpen(XlsWriterState& w)
{
    w = XlsWriterState();
    w.Open = true;
    // The worksheet holds its texts in Windows-1252.
    constexpr int Windows1252 = 1252;
    Emit(w, BofRecord());
    Emit(w, CodePageRecord(Windows1252));
    WriteFormats(w);
    return 0;
}

int XlsClose(XlsWriterState& w)
{
    if (!w.Open) return -1;
    if (!w.PageBreaks.empty()) {
        SortPageBreaks(w.PageBreaks);
        Emit(w, PageBreaksRecord(w.PageBreaks));
    }
    Emit(w, EofRecord());
    w.Open = false;
    return 0;
}

int XlsLabel(XlsWriterState& w, std::string_view text, int row, int column, int font, int alignment, int hiddenLocked,
             int format)
{
    return Emit(w, LabelRecord(text, row, column, Attributes(font, alignment, hiddenLocked, format)));
}

int XlsInteger(XlsWriterState& w, int value, int row, int column, int font, int alignment, int hiddenLocked, int format)
{
    return Emit(w, IntegerRecord(value, row, column, Attributes(font, alignment, hiddenLocked, format)));
}

int XlsNumber(XlsWriterState& w, double value, int row, int column, int font, int alignment, int hiddenLocked,
              int format)
{
    return Emit(w, NumberRecord(value, row, column, Attributes(font, alignment, hiddenLocked, format)));
}

int XlsDate(XlsWriterState& w, std::string_view date, int row, int column, int font, int alignment, int hiddenLocked,
            int format)
{
    return XlsNumber(w, XlsDaySerial(date), row, column, font, alignment, hiddenLocked, format);
}

int XlsMargin(XlsWriterState& w, int type, double inches)
{
    return Emit(w, MarginRecord(type, inches));
}

int XlsColumnWidth(XlsWriterState& w, int firstColumn, int lastColumn, int width)
{
    return Emit(w, ColWidthRecord(firstColumn, lastColumn, width));
}

int XlsFont(XlsWriterState& w, std::string_view name, int points, int attributes)
{
    return Emit(w, FontRecord(name, points, attributes));
}

int XlsDefaultRowHeight(XlsWriterState& w, int points)
{
    return Emit(w, DefaultRowHeightRecord(points));
}

int XlsRowFormat(XlsWriterState& w, int row, int points)
{
    return Emit(w, RowRecord(row, points));
}

int XlsHeader(XlsWriterState& w, std::string_view text)
{
    return Emit(w, HeaderRecord(text));
}

int XlsFooter(XlsWriterState& w, std::string_view text)
{
    return Emit(w, FooterRecord(text));
}

int XlsGridlines(XlsWriterState& w, int print)
{
    return Emit(w, PrintGridlinesRecord(print != 0));
}

int XlsProtect(XlsWriterState& w, int protect)
{
    return Emit(w, ProtectRecord(protect != 0));
}

// Breaks beyond what one record can count are refused rather than written with a wrong length.
int XlsAddPageBreak(XlsWriterState& w, int row)
{
    if (!w.Open || w.PageBreaks.size() >= MaxPageBreaks) return -1;
    w.PageBreaks.push_back(row - 1);
    return 0;
}

}  // namespace stumpline
