// Each record of the writer against its exact bytes.
#include <gtest/gtest.h>

#include <string>

#include "ExportFixture.h"
#include "XlsRecords.h"

using namespace stumpline;

namespace {

const XlsCellAttributes Plain{};

TEST(XlsRecords, BofAndEof)
{
    EXPECT_EQ(Hex(BofRecord()), "09 00 04 00 02 00 10 00");
    EXPECT_EQ(Hex(EofRecord()), "0A 00 00 00");
}

TEST(XlsRecords, CodePage)
{
    EXPECT_EQ(Hex(CodePageRecord(1252)), "42 00 02 00 E4 04");
}

TEST(XlsRecords, FormatCount)
{
    EXPECT_EQ(Hex(FormatCountRecord(23)), "1F 00 02 00 17 00");
}

TEST(XlsRecords, Format)
{
    EXPECT_EQ(Hex(FormatRecord("General")), "1E 00 08 00 07 47 65 6E 65 72 61 6C");
    EXPECT_EQ(Hex(FormatRecord("@")), "1E 00 02 00 01 40");
}

TEST(XlsRecords, Margins)
{
    EXPECT_EQ(Hex(MarginRecord(40, 1.0)), "28 00 08 00 00 00 00 00 00 00 F0 3F");
    EXPECT_EQ(Hex(MarginRecord(38, 0.5)), "26 00 08 00 00 00 00 00 00 00 E0 3F");
}

TEST(XlsRecords, Font)
{
    EXPECT_EQ(Hex(FontRecord("Arial", 9, 0)), "31 00 0A 00 B4 00 00 00 05 41 72 69 61 6C");
    // Bold and italic; only the low byte of the attributes is kept.
    EXPECT_EQ(Hex(FontRecord("X", 10, 0x103)), "31 00 06 00 C8 00 03 00 01 58");
}

TEST(XlsRecords, ColWidth)
{
    EXPECT_EQ(Hex(ColWidthRecord(3, 8, 5)), "24 00 04 00 02 07 00 05");
    EXPECT_EQ(Hex(ColWidthRecord(2, 2, 20)), "24 00 04 00 01 01 00 14");
}

TEST(XlsRecords, DefaultRowHeight)
{
    EXPECT_EQ(Hex(DefaultRowHeightRecord(12)), "25 00 02 00 F0 00");
}

TEST(XlsRecords, Label)
{
    EXPECT_EQ(Hex(LabelRecord("Match:", 1, 1, {0, 1, 0, 0})), "04 00 0E 00 00 00 00 00 00 00 01 06 4D 61 74 63 68 3A");
    // An empty text still makes a cell: the export draws its borders with these.
    EXPECT_EQ(Hex(LabelRecord("", 6, 11, {0, 35, 0, 0})), "04 00 08 00 05 00 0A 00 00 00 23 00");
    // Hidden/locked, then font plus format in one byte, then alignment.
    EXPECT_EQ(Hex(LabelRecord("7", 300, 2, {64, 67, 128, 3})), "04 00 09 00 2B 01 01 00 80 43 43 01 37");
}

// Texts come in UTF-8 and are written in the workbook's code page; what it cannot hold is "?".
TEST(XlsRecords, LabelWritesTextsInWindows1252)
{
    EXPECT_EQ(Hex(LabelRecord("M\u00fcller", 1, 2, Plain)), "04 00 0E 00 00 00 01 00 00 00 00 06 4D FC 6C 6C 65 72");
    EXPECT_EQ(Hex(LabelRecord("\u0141ukasz \u20ac", 1, 2, Plain)),
              "04 00 10 00 00 00 01 00 00 00 00 08 3F 75 6B 61 73 7A 20 80");
}

TEST(XlsRecords, TextsAreCutTo255Bytes)
{
    const std::string longText(300, 'a');
    std::string label = LabelRecord(longText, 1, 1, Plain);
    EXPECT_EQ(Hex(label.substr(0, 12)), "04 00 07 01 00 00 00 00 00 00 00 FF");
    EXPECT_EQ(label.size(), 4u + 8u + 255u);
    // The cut counts the code page's bytes, one a character, not the UTF-8 it came in.
    std::string accented;
    for (int k = 0; k < 300; ++k) accented += "\u00e9";
    EXPECT_EQ(LabelRecord(accented, 1, 1, Plain).substr(12), std::string(255, '\xE9'));
    EXPECT_EQ(FormatRecord(longText).size(), 4u + 1u + 255u);
    EXPECT_EQ(Hex(HeaderRecord(std::string(256, 'b')).substr(0, 5)), "14 00 00 01 FF");
    EXPECT_EQ(FontRecord(longText, 9, 0).size(), 4u + 5u + 255u);
}

TEST(XlsRecords, Integer)
{
    EXPECT_EQ(Hex(IntegerRecord(1234, 2, 3, Plain)), "02 00 09 00 01 00 02 00 00 00 00 D2 04");
    // Only the low 16 bits of the value.
    EXPECT_EQ(Hex(IntegerRecord(70000, 1, 1, Plain)), "02 00 09 00 00 00 00 00 00 00 00 70 11");
    EXPECT_EQ(Hex(IntegerRecord(-1, 1, 1, Plain)), "02 00 09 00 00 00 00 00 00 00 00 FF FF");
}

TEST(XlsRecords, Number)
{
    EXPECT_EQ(Hex(NumberRecord(37469.0, 1, 1, {0, 3, 0, 12})),
              "03 00 0F 00 00 00 00 00 00 0C 03 00 00 00 00 A0 4B E2 40");
    EXPECT_EQ(Hex(NumberRecord(-2.5, 4, 5, Plain)), "03 00 0F 00 03 00 04 00 00 00 00 00 00 00 00 00 00 04 C0");
}

TEST(XlsRecords, Row)
{
    EXPECT_EQ(Hex(RowRecord(5, 15)), "08 00 10 00 04 00 00 00 00 01 2C 01 00 00 00 00 00 00 00 00");
}

TEST(XlsRecords, HeaderAndFooter)
{
    EXPECT_EQ(Hex(HeaderRecord("&P")), "14 00 03 00 02 26 50");
    EXPECT_EQ(Hex(FooterRecord("")), "15 00 01 00 00");
}

TEST(XlsRecords, PrintGridlinesAndProtect)
{
    EXPECT_EQ(Hex(PrintGridlinesRecord(true)), "2B 00 02 00 01 00");
    EXPECT_EQ(Hex(PrintGridlinesRecord(false)), "2B 00 02 00 00 00");
    EXPECT_EQ(Hex(ProtectRecord(true)), "12 00 02 00 01 00");
    EXPECT_EQ(Hex(ProtectRecord(false)), "12 00 02 00 00 00");
}

TEST(XlsRecords, PageBreaks)
{
    EXPECT_EQ(Hex(PageBreaksRecord({9, 19, 29})), "1B 00 08 00 03 00 09 00 13 00 1D 00");
}

}  // namespace
