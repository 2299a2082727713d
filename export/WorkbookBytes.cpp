#include <stumpline/WorkbookBytes.h>

#include <stumpline/MatchData.h>
#include "Workbook.h"
#include "WorkbookCells.h"
#include "XlsWriter.h"

namespace stumpline {

namespace {

// A rule under the last innings.
void ClosingRow(WorkbookState& sheet, int row)
{
    for (int column = ColumnA; column <= ColumnK; ++column) PutCell(sheet, row, column, "", AlignRightRuleBelow);
}

}  // namespace

void ExportSheet(WorkbookState& sheet)
{
    ExportMatchDetails(sheet);
    for (int i = 1; i <= sheet.Match.InningsCount; ++i) {
        // An innings the file does not hold has only stale or empty tables: it gets no blocks.
        if (!InningsHeld(sheet.Match, i)) continue;
        ExportBatting(sheet, i);
        ExportBowling(sheet, i);
    }
    ClosingRow(sheet, sheet.ExportRow);
}

std::string WorkbookBytes(const MatchData& match)
{
    XlsWriterState writer;
    XlsOpen(writer);
    WorkbookState sheet{match, &writer};
    ExportSheet(sheet);
    XlsClose(writer);
    return writer.Bytes;
}

}  // namespace stumpline
