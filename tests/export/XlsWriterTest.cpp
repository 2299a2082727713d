// The writer's framing: the records of a workbook in memory, in the order they are written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExportFixture.h"
#include "XlsRecords.h"
#include "XlsWriter.h"

using namespace stumpline;

namespace {

// BOF, the code page and the number-format table: what every workbook starts with.
std::string Preamble()
{
    // The count record carries 23 while FormatTable holds 24 texts, so the number is written out
    // here and not taken from the table's size.
    std::string bytes = BofRecord() + CodePageRecord(1252) + FormatCountRecord(23);
    for (const std::string& text : FormatTable) bytes += FormatRecord(text);
    return bytes;
}

TEST(XlsWriterTest, AnEmptyWorkbookIsBofTheFormatTableAndEof)
{
    XlsWriterState w;
    ASSERT_EQ(XlsOpen(w), 0);
    ASSERT_EQ(XlsClose(w), 0);
    std::vector<XlsRecordSeen> records = RecordsOf(w.Bytes);
    // BOF, code page and format count, then 24 formats and EOF: 28 records in all.
    ASSERT_EQ(records.size(), 1u + 1u + 1u + 24u + 1u);
    EXPECT_EQ(Hex(records.front().Body), "02 00 10 00");
    EXPECT_EQ(records[1].Type, XlsTypeCodePage);
    EXPECT_EQ(Hex(records[1].Body), "E4 04");
    EXPECT_EQ(records[2].Type, XlsTypeFormatCount);
    EXPECT_EQ(Hex(records[2].Body), "17 00");
    for (std::size_t k = 0; k < FormatTable.size(); ++k) {
        // Three records come before the table. A format's body is a length byte followed by the
        // text itself.
        const XlsRecordSeen& format = records[3 + k];
        EXPECT_EQ(format.Type, XlsTypeFormat);
        EXPECT_EQ(format.Body, std::string(1, static_cast<char>(FormatTable[k].size())) + FormatTable[k]) << k;
    }
    EXPECT_EQ(records.back().Type, XlsTypeEof);
}

TEST(XlsWriterTest, CloseBeforeAnyOpenFailsAndWritesNothing)
{
    XlsWriterState w;
    EXPECT_EQ(XlsClose(w), -1);
    EXPECT_EQ(w.Bytes, "");
}

// Each call here must add exactly the bytes of its record function, with row, column and the four
// attribute numbers passed on in the same order. Both sides are compared as hex so that a
// difference can be read.
TEST(XlsWriterTest, CellsAndSettingsFollowTheTableInCallOrder)
{
    XlsWriterState w;
    ASSERT_EQ(XlsOpen(w), 0);
    EXPECT_EQ(XlsMargin(w, 40, 1.0), 0);
    EXPECT_EQ(XlsFont(w, "Arial", 9, 0), 0);
    EXPECT_EQ(XlsLabel(w, "Match:", 1, 1, 0, 1, 0, 0), 0);
    EXPECT_EQ(XlsInteger(w, 7, 2, 1, 0, 3, 0, 1), 0);
    EXPECT_EQ(XlsNumber(w, 2.5, 3, 1, 0, 3, 0, 2), 0);
    // A date is written as a number record holding its serial, 37469 for 20020801.
    EXPECT_EQ(XlsDate(w, "20020801", 4, 1, 0, 0, 0, 12), 0);
    EXPECT_EQ(XlsRowFormat(w, 5, 15), 0);
    EXPECT_EQ(XlsColumnWidth(w, 3, 8, 5), 0);
    EXPECT_EQ(XlsDefaultRowHeight(w, 12), 0);
    EXPECT_EQ(XlsHeader(w, "Sheet"), 0);
    EXPECT_EQ(XlsFooter(w, "&P"), 0);
    EXPECT_EQ(XlsGridlines(w, 1), 0);
    EXPECT_EQ(XlsProtect(w, 0), 0);
    ASSERT_EQ(XlsClose(w), 0);
    EXPECT_EQ(Hex(w.Bytes),
              Hex(Preamble() + MarginRecord(40, 1.0) + FontRecord("Arial", 9, 0) +
                  LabelRecord("Match:", 1, 1, {0, 1, 0, 0}) + IntegerRecord(7, 2, 1, {0, 3, 0, 1}) +
                  NumberRecord(2.5, 3, 1, {0, 3, 0, 2}) + NumberRecord(37469, 4, 1, {0, 0, 0, 12}) + RowRecord(5, 15) +
                  ColWidthRecord(3, 8, 5) + DefaultRowHeightRecord(12) + HeaderRecord("Sheet") + FooterRecord("&P") +
                  PrintGridlinesRecord(true) + ProtectRecord(false) + EofRecord()));
}

TEST(XlsWriterTest, PageBreaksComeSortedJustBeforeEof)
{
    XlsWriterState w;
    ASSERT_EQ(XlsOpen(w), 0);
    XlsAddPageBreak(w, 30);
    XlsAddPageBreak(w, 10);
    XlsAddPageBreak(w, 20);
    XlsLabel(w, "x", 1, 1, 0, 0, 0, 0);
    ASSERT_EQ(XlsClose(w), 0);
    // The tail is 16 bytes: 4 of header, 2 for the count, 3 breaks of 2 each, then the 4 of EOF.
    // Breaks 30, 10 and 20 are written one lower and in rising order, as 9, 19 and 29. The label,
    // though added after them, comes earlier in the bytes.
    EXPECT_EQ(Hex(w.Bytes.substr(w.Bytes.size() - 16)), "1B 00 08 00 03 00 09 00 13 00 1D 00 0A 00 00 00");
}

TEST(XlsWriterTest, OpenEmptiesThePageBreaksAndRecordsOfTheWorkbookBefore)
{
    XlsWriterState w;
    ASSERT_EQ(XlsOpen(w), 0);
    XlsAddPageBreak(w, 5);
    XlsLabel(w, "only in one", 1, 1, 0, 1, 0, 0);
    ASSERT_EQ(XlsClose(w), 0);
    // The same state is opened a second time, so a label or break kept from the first round would
    // show up as extra bytes.
    ASSERT_EQ(XlsOpen(w), 0);
    ASSERT_EQ(XlsClose(w), 0);
    EXPECT_EQ(w.Bytes, Preamble() + EofRecord());
}

// Each workbook has a writer of its own: two written by turns keep their records apart.
TEST(XlsWriterTest, TwoWorkbooksWrittenByTurnsStayApart)
{
    XlsWriterState one, two;
    ASSERT_EQ(XlsOpen(one), 0);
    ASSERT_EQ(XlsOpen(two), 0);
    XlsLabel(one, "one", 1, 1, 0, 1, 0, 0);
    XlsAddPageBreak(two, 9);
    XlsLabel(two, "two", 2, 2, 0, 3, 0, 0);
    ASSERT_EQ(XlsClose(one), 0);
    ASSERT_EQ(XlsClose(two), 0);
    EXPECT_EQ(one.Bytes, Preamble() + LabelRecord("one", 1, 1, {0, 1, 0, 0}) + EofRecord());
    EXPECT_EQ(two.Bytes, Preamble() + LabelRecord("two", 2, 2, {0, 3, 0, 0}) + PageBreaksRecord({8}) + EofRecord());
}

TEST(XlsWriterTest, CellsWithoutAnOpenWorkbookAreRefused)
{
    XlsWriterState w;
    // Both closed states are tried: a writer not yet opened and one already closed return -1, and
    // the finished workbook's bytes stay as they were.
    EXPECT_EQ(XlsLabel(w, "x", 1, 1, 0, 0, 0, 0), -1);
    EXPECT_EQ(XlsAddPageBreak(w, 3), -1);
    ASSERT_EQ(XlsOpen(w), 0);
    ASSERT_EQ(XlsClose(w), 0);
    EXPECT_EQ(XlsLabel(w, "x", 1, 1, 0, 0, 0, 0), -1);
    EXPECT_EQ(w.Bytes, Preamble() + EofRecord());
}

TEST(XlsWriterTest, ALongTextIsCutSoItsLengthByteAgrees)
{
    XlsWriterState w;
    ASSERT_EQ(XlsOpen(w), 0);
    XlsLabel(w, std::string(400, 'z'), 1, 1, 0, 1, 0, 0);
    ASSERT_EQ(XlsClose(w), 0);
    std::vector<XlsRecordSeen> records = RecordsOf(w.Bytes);
    // The 28 records of an empty workbook plus the label, which therefore sits at index 27, just
    // before EOF.
    ASSERT_EQ(records.size(), 29u);
    EXPECT_EQ(records[27].Type, XlsTypeLabel);
    // The length 8 is given because the literal starts with zero bytes and would otherwise be read
    // as empty. It holds row, column, three attribute bytes and the text length, 255.
    EXPECT_EQ(records[27].Body, std::string("\0\0\0\0\0\0\1\xff", 8) + std::string(255, 'z'));
    EXPECT_EQ(records[28].Type, XlsTypeEof);
}

}  // namespace
