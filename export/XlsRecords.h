#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <stumpline/MatchLimits.h>

namespace stumpline {

// One function per BIFF2 worksheet record: each returns the whole record (type, body length,
// body) as bytes. Rows and columns are 1-based here and stored 0-based; texts are given in UTF-8
// and written in Windows-1252, the workbook's code page ("?" for a character it cannot hold), cut
// to the 255 bytes their length byte can count.

// Record types.
enum XlsRecordType : uint16_t {
    XlsTypeLabel = 0x0004,
    XlsTypeInteger = 0x0002,
    XlsTypeNumber = 0x0003,
    XlsTypeRow = 0x0008,
    XlsTypeBof = 0x0009,
    XlsTypeEof = 0x000A,
    XlsTypeProtect = 0x0012,
    XlsTypeHeader = 0x0014,
    XlsTypeFooter = 0x0015,
    XlsTypePageBreaks = 0x001B,
    XlsTypeFormat = 0x001E,
    XlsTypeFormatCount = 0x001F,
    XlsTypeColWidth = 0x0024,
    XlsTypeDefaultRowHeight = 0x0025,
    XlsTypeLeftMargin = 0x0026,
    XlsTypeRightMargin = 0x0027,
    XlsTypeTopMargin = 0x0028,
    XlsTypeBottomMargin = 0x0029,
    XlsTypePrintGridlines = 0x002B,
    XlsTypeFont = 0x0031,
    XlsTypeCodePage = 0x0042,
};

constexpr std::size_t XlsMaxText = XlsCellCharacters;

// The three attribute bytes every cell carries. The font argument comes already shifted
// (0, 64, 128 or 192) and shares its byte with the number-format index.
struct XlsCellAttributes {
    int Font = 0;
    int Alignment = 0;
    int HiddenLocked = 0;
    int Format = 0;
};

std::string BofRecord();
std::string EofRecord();
// The code page of the workbook's texts, so readers decode accented names.
std::string CodePageRecord(int codePage);
std::string FormatCountRecord(int highestIndex);
std::string FormatRecord(std::string_view text);
std::string MarginRecord(int type, double inches);
std::string FontRecord(std::string_view name, int points, int attributes);
std::string ColWidthRecord(int firstColumn, int lastColumn, int width);
std::string DefaultRowHeightRecord(int points);
std::string LabelRecord(std::string_view text, int row, int column, const XlsCellAttributes& cell);
std::string IntegerRecord(int value, int row, int column, const XlsCellAttributes& cell);
std::string NumberRecord(double value, int row, int column, const XlsCellAttributes& cell);
std::string RowRecord(int row, int points);
std::string HeaderRecord(std::string_view text);
std::string FooterRecord(std::string_view text);
std::string PrintGridlinesRecord(bool print);
std::string ProtectRecord(bool protect);
// The rows are 0-based indexes, already in the order they are to be written.
std::string PageBreaksRecord(const std::vector<int32_t>& rows);

}  // namespace stumpline
