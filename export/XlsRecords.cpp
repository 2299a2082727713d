#include "XlsRecords.h"

#include <cstring>

#include <stumpline/CodePage.h>

namespace stumpline {

namespace {

// Builds one record's body, little-endian throughout.
class Body {
public:
    void U8(int value) { bytes_ += static_cast<char>(value & 0xFF); }
    void U16(int value)
    {
        U8(value);
        U8(value >> 8);
    }
    void Double(double value)
    {
        uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        for (int k = 0; k < 8; ++k) U8(static_cast<int>(bits >> (8 * k)));
    }
    // A length byte, then the text in the workbook's code page.
    void CountedText(std::string_view text)
    {
        const std::string bytes = Utf8ToCp1252(text).substr(0, XlsMaxText);
        U8(static_cast<int>(bytes.size()));
        bytes_ += bytes;
    }
    // Row and column, stored 0-based, then the three attribute bytes.
    void Cell(int row, int column, const XlsCellAttributes& cell)
    {
        U16(row - 1);
        U16(column - 1);
        U8(cell.HiddenLocked);
        U8(cell.Font + cell.Format);
        U8(cell.Alignment);
    }

    std::string Record(int type) const
    {
        Body head;
        head.U16(type);
        head.U16(static_cast<int>(bytes_.size()));
        return head.bytes_ + bytes_;
    }

private:
    std::string bytes_;
};

constexpr int Biff2 = 2;
constexpr int WorksheetSubstream = 0x0010;

std::string CountedTextRecord(int type, std::string_view text)
{
    Body body;
    body.CountedText(text);
    return body.Record(type);
}

std::string FlagRecord(int type, bool flag)
{
    Body body;
    body.U16(flag ? 1 : 0);
    return body.Record(type);
}

int Twips(int points)
{
    return points * 20;
}

}  // namespace

std::string BofRecord()
{
    Body body;
    body.U16(Biff2);
    body.U16(WorksheetSubstream);
    return body.Record(XlsTypeBof);
}

std::string EofRecord()
{
    return Body().Record(XlsTypeEof);
}

std::string CodePageRecord(int codePage)
{
    Body body;
    body.U16(codePage);
    return body.Record(XlsTypeCodePage);
}

std::string FormatCountRecord(int highestIndex)
{
    Body body;
    body.U16(highestIndex);
    return body.Record(XlsTypeFormatCount);
}

std::string FormatRecord(std::string_view text)
{
    return CountedTextRecord(XlsTypeFormat, text);
}

std::string MarginRecord(int type, double inches)
{
    Body body;
    body.Double(inches);
    return body.Record(type);
}

std::string FontRecord(std::string_view name, int points, int attributes)
{
    Body body;
    body.U16(Twips(points));
    body.U8(attributes);
    body.U8(0);
    body.CountedText(name);
    return body.Record(XlsTypeFont);
}

std::string ColWidthRecord(int firstColumn, int lastColumn, int width)
{
    Body body;
    body.U8(firstColumn - 1);
    body.U8(lastColumn - 1);
    body.U16(width * 256);
    return body.Record(XlsTypeColWidth);
}

std::string DefaultRowHeightRecord(int points)
{
    Body body;
    body.U16(Twips(points));
    return body.Record(XlsTypeDefaultRowHeight);
}

std::string LabelRecord(std::string_view text, int row, int column, const XlsCellAttributes& cell)
{
    Body body;
    body.Cell(row, column, cell);
    body.CountedText(text);
    return body.Record(XlsTypeLabel);
}

std::string IntegerRecord(int value, int row, int column, const XlsCellAttributes& cell)
{
    Body body;
    body.Cell(row, column, cell);
    body.U16(value);
    return body.Record(XlsTypeInteger);
}

std::string NumberRecord(double value, int row, int column, const XlsCellAttributes& cell)
{
    Body body;
    body.Cell(row, column, cell);
    body.Double(value);
    return body.Record(XlsTypeNumber);
}

std::string RowRecord(int row, int points)
{
    constexpr int ColumnsPastLast = 256;
    Body body;
    body.U16(row - 1);
    body.U16(0);
    body.U16(ColumnsPastLast);
    body.U16(Twips(points));
    body.U16(0);
    body.U8(0);  // no default cell attributes
    body.U16(0);
    for (int k = 0; k < 3; ++k) body.U8(0);
    return body.Record(XlsTypeRow);
}

std::string HeaderRecord(std::string_view text)
{
    return CountedTextRecord(XlsTypeHeader, text);
}

std::string FooterRecord(std::string_view text)
{
    return CountedTextRecord(XlsTypeFooter, text);
}

std::string PrintGridlinesRecord(bool print)
{
    return FlagRecord(XlsTypePrintGridlines, print);
}

std::string ProtectRecord(bool protect)
{
    return FlagRecord(XlsTypeProtect, protect);
}

std::string PageBreaksRecord(const std::vector<int32_t>& rows)
{
    Body body;
    body.U16(static_cast<int>(rows.size()));
    for (int32_t row : rows) body.U16(row);
    return body.Record(XlsTypePageBreaks);
}

}  // namespace stumpline
