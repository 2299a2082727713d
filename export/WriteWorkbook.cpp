#include "WriteWorkbook.h"

#include "MatchData.h"
#include "Workbook.h"
#include "WorkbookCells.h"
#include "XlsWriter.h"

namespace {

// The whole workbook is gathered in memory and reaches the disk in one write.
constexpr int BufferBytes = 524288;

// A rule under the last innings.
void ClosingRow(int row)
{
    for (int column = ColumnA; column <= ColumnK; ++column) PutCell(row, column, "", AlignRightRuleBelow);
}

}  // namespace

void ExportSheet()
{
    MatchData& m = Match();
    ExportMatchDetails();
    const int innings = m.InningsCount;
    for (m.CurInnings = 1; m.CurInnings <= innings; ++m.CurInnings) {
        // An innings the file does not hold has only stale or empty tables: it gets no blocks.
        if (!InningsHeld(m.CurInnings)) continue;
        ExportBatting(m.CurInnings);
        ExportBowling(m.CurInnings);
    }
    ClosingRow(Workbook().ExportRow);
}

int WriteWorkbook(const std::string& path)
{
    Workbook().ExportPath = path;
    XlsSetBuffering(1, BufferBytes);
    if (XlsOpen(path) != 0) return -1;
    ExportSheet();
    return XlsClose();
}
