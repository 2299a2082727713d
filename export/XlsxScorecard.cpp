#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include <stumpline/MatchData.h>
#include "Workbook.h"
#include "WorkbookCells.h"
#include "XlsxPage.h"
#include "XlsxSheets.h"

namespace stumpline {

namespace {

constexpr lxw_row_t DetailRows = 5;  // the match details above the innings blocks

// A figure the sheet shows right-aligned as plain digits, with a decimal point for overs and rates:
// a number in the workbook. Positions ("3."), runs in brackets and times stay texts.
bool IsFigure(std::string_view text, int alignment)
{
    if ((alignment & 7) != AlignRight || text.empty()) return false;
    bool digitBefore = false, point = false, digitAfter = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            (point ? digitAfter : digitBefore) = true;
        } else if (c == '.' && digitBefore && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return !point || digitAfter;
}

// The headings of the batting, bowling and fall-of-wicket blocks begin with these in column A.
bool StartsHeadingRow(std::string_view text)
{
    return text == "No." || text == "Bowler" || text == "FoW";
}

class ScorecardCells : public SheetCells {
public:
    ScorecardCells(lxw_worksheet* sheet, XlsxFormats& formats) : sheet_(sheet), formats_(formats) {}

    // The first row of each innings (its rule above), the last row written, and the rows under
    // the details before the first innings (the result, the officials).
    std::vector<int> inningsStarts;
    int lastRow = 0;
    int rowsUnderDetails = 0;

    void Cell(int row, int column, std::string_view text, int alignment) override
    {
        if (row < 1 || column < 1) return;
        lastRow = std::max(lastRow, row);
        if (column == ColumnA && alignment == AlignRightRuleAbove) inningsStarts.push_back(row);
        if (inningsStarts.empty() && row > static_cast<int>(DetailRows) && (column == ColumnA || column == ColumnI))
            rowsUnderDetails = row - DetailRows;
        if (column == ColumnA) headingRow_ = StartsHeadingRow(text) ? row : headingRow_;
        const lxw_row_t r = static_cast<lxw_row_t>(row - 1);
        const lxw_col_t c = static_cast<lxw_col_t>(column - 1);
        const bool ruleAbove = (alignment & (AlignRightRuleAbove - AlignRight)) != 0;
        const bool detailLabel = r < DetailRows && (column == ColumnA || column == ColumnI);
        const bool bold = ruleAbove || detailLabel || row == headingRow_;
        if (IsFigure(text, alignment)) {
            const std::string value(text);
            const bool decimal = value.find('.') != std::string::npos;
            worksheet_write_number(sheet_, r, c, std::stod(value), formats_.Get(alignment, bold, decimal ? "0.0" : ""));
        } else {
            WriteTextCell(sheet_, r, c, text, formats_.Get(alignment, bold, ""));
        }
    }

private:
    lxw_worksheet* sheet_;
    XlsxFormats& formats_;
    int headingRow_ = 0;
};

// The same column widths as the Excel 2.x worksheet, in characters.
void ColumnWidths(lxw_worksheet* sheet)
{
    worksheet_set_column(sheet, ColumnA - 1, ColumnA - 1, 8, nullptr);
    worksheet_set_column(sheet, ColumnB - 1, ColumnB - 1, 18, nullptr);
    worksheet_set_column(sheet, ColumnC - 1, ColumnH - 1, 5, nullptr);
    worksheet_set_column(sheet, ColumnI - 1, ColumnJ - 1, 18, nullptr);
    worksheet_set_column(sheet, ColumnK - 1, ColumnK - 1, 5, nullptr);
}

// Print the card a little smaller, so that all eleven columns fit between half-inch margins.
constexpr double MarginInches = 0.5;
constexpr double RowPoints = 12;

uint16_t CardScale()
{
    const double card = ColumnPixels(8) + ColumnPixels(18) + 7 * ColumnPixels(5) + 2 * ColumnPixels(18);
    return static_cast<uint16_t>(std::min(100.0, std::floor(PrintablePixels(false, MarginInches) * 100 / card)));
}

// The rows an A4 portrait page holds below the repeated rows at the card's scale, less a few
// for the differences between spreadsheet programs' row heights.
int RowsPerPage(int repeated)
{
    constexpr double PrintablePoints = (11.69 - 2 * MarginInches) * 72;
    constexpr int Slack = 3;
    return static_cast<int>(PrintablePoints / (RowPoints * CardScale() / 100)) - repeated - Slack;
}

// A page break above an innings that would not fit whole on what is left of the page.
std::vector<lxw_row_t> InningsBreaks(const std::vector<int>& starts, int lastRow, int firstBlockRow, int perPage)
{
    std::vector<lxw_row_t> breaks;
    int used = 0;
    for (std::size_t k = 0; k < starts.size(); ++k) {
        const int end = k + 1 < starts.size() ? starts[k + 1] : lastRow + 1;
        const int rows = end - starts[k];
        if (k == 0) used = starts[k] - firstBlockRow;
        if (used > 0 && used + rows > perPage) {
            breaks.push_back(static_cast<lxw_row_t>(starts[k] - 1));
            used = 0;
        }
        used += rows;
    }
    return breaks;
}

}  // namespace

void WriteScorecard(const MatchData& match, lxw_workbook* book, XlsxFormats& formats)
{
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Scorecard");
    worksheet_set_default_row(sheet, RowPoints, LXW_FALSE);
    ColumnWidths(sheet);
    worksheet_freeze_panes(sheet, DetailRows, 0);
    ScorecardCells cells(sheet, formats);
    WorkbookState card{match, nullptr, &cells};
    ExportSheet(card);

    // The match details, and the result and officials under them, head every page; an innings is
    // not split across pages where it fits on one.
    XlsxPrint print;
    print.repeatedRows = DetailRows + static_cast<lxw_row_t>(cells.rowsUnderDetails);
    print.marginInches = MarginInches;
    print.fitWidth = false;  // a fitted sheet would have its page breaks ignored
    print.scale = CardScale();
    print.title = PrintTitle(match);
    SetUpPage(sheet, print);
    const int firstBlockRow = static_cast<int>(print.repeatedRows) + 1;
    std::vector<lxw_row_t> breaks = InningsBreaks(cells.inningsStarts, cells.lastRow, firstBlockRow,
                                                  RowsPerPage(static_cast<int>(print.repeatedRows)));
    if (breaks.empty()) return;
    breaks.push_back(0);  // the list's end
    worksheet_set_h_pagebreaks(sheet, breaks.data());
}

}  // namespace stumpline
