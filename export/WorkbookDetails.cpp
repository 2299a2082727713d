#include <stumpline/MatchData.h>
#include "Workbook.h"
#include "WorkbookCells.h"
#include "XlsWriter.h"

namespace stumpline {

namespace {

constexpr int FirstBlockRow = 6;

// Half-inch margins and names two characters narrower than the handheld program's sheet: Excel 2.x
// knows no fit-to-page, and so the eleven columns print one page wide, with room to spare.
void SheetSettings(XlsWriterState& w)
{
    constexpr double MarginInches = 0.5;
    constexpr int TopMargin = 40, LeftMargin = 38, RightMargin = 39, BottomMargin = 41;
    for (int margin : {TopMargin, LeftMargin, RightMargin, BottomMargin}) XlsMargin(w, margin, MarginInches);
    XlsFont(w, "Arial", 9, 0);
    XlsColumnWidth(w, ColumnA, ColumnA, 8);
    XlsColumnWidth(w, ColumnB, ColumnB, 18);
    XlsColumnWidth(w, ColumnC, ColumnH, 5);
    XlsColumnWidth(w, ColumnI, ColumnJ, 18);
    XlsColumnWidth(w, ColumnK, ColumnK, 5);
    XlsDefaultRowHeight(w, 12);
}

struct DetailLine {
    const char* label;
    MatchInfoField field;
};

// Title, teams, venue and date stand as stored; the umpires, scorer and toss come trimmed from
// the derived step.
constexpr DetailLine LeftDetails[] = {
    {"Match:", MatchTitle}, {"Team 1:", MatchTeam1}, {"Team 2:", MatchTeam2},
    {"Venue:", MatchVenue}, {"Date:", MatchDate},
};
constexpr DetailLine RightDetails[] = {
    {"Umpire 1:", MatchUmpire1}, {"Umpire 2:", MatchUmpire2}, {"Umpire 3:", MatchUmpire3},
    {"Toss:", MatchToss},        {"Scorer:", MatchScorer},
};

// Two details on a row of their own under the match's, the second at the right, where the data
// gives either (a handheld file gives neither of the result, the player of the match, the referee
// and the reserve umpire); the innings blocks start under them.
int ExportDetailPair(WorkbookState& sheet, int row, const char* firstLabel, const std::string& first,
                     const char* secondLabel, const std::string& second)
{
    if (first.empty() && second.empty()) return row;
    if (!first.empty()) {
        PutCell(sheet, row, ColumnA, firstLabel, AlignLeft);
        PutCell(sheet, row, ColumnB, first, AlignLeft);
    }
    if (!second.empty()) {
        PutCell(sheet, row, ColumnI, secondLabel, AlignRight);
        PutCell(sheet, row, ColumnJ, second, AlignLeft);
    }
    return row + 1;
}

}  // namespace

void ExportMatchDetails(WorkbookState& sheet)
{
    const MatchData& m = sheet.Match;
    // Another workbook sets up its own sheet.
    if (sheet.Cells == nullptr && sheet.Writer != nullptr) SheetSettings(*sheet.Writer);
    int row = 1;
    for (const DetailLine& line : LeftDetails) {
        PutCell(sheet, row, ColumnA, line.label, AlignLeft);
        PutCell(sheet, row, ColumnB, m.MatchInfo[line.field], AlignLeft);
        ++row;
    }
    row = 1;
    for (const DetailLine& line : RightDetails) {
        PutCell(sheet, row, ColumnI, line.label, AlignRight);
        PutCell(sheet, row, ColumnJ, m.MatchInfo[line.field], AlignLeft);
        ++row;
    }
    row = ExportDetailPair(sheet, FirstBlockRow, "Result:", m.MatchResult, "Player of the match:", m.PlayerOfMatch);
    sheet.ExportRow = ExportDetailPair(sheet, row, "Referee:", m.MatchReferees, "Reserve umpire:", m.ReserveUmpires);
}

}  // namespace stumpline
