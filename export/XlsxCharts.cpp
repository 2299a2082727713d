#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "BattingFigures.h"
#include <stumpline/MatchData.h>
#include "XlsxPage.h"
#include "XlsxSheets.h"

namespace stumpline {

namespace {

struct OverTally {
    int runs = 0;
    int wickets = 0;
};

// Runs and wickets of every over of innings i from its ball records, overs 1 to the last.
std::vector<OverTally> OversOf(const MatchData& m, int i)
{
    std::vector<OverTally> overs;
    const int balls = BallCount(m, i);
    for (int k = 1; k <= balls; ++k) {
        const BallRecord& ball = m.BallEvent[i][k];
        if (ball.Over < 1 || ball.Over > MaxOvers) continue;
        if (overs.size() < ball.Over) overs.resize(ball.Over);
        overs[ball.Over - 1].runs += ball.RunsOffBat + ball.ExtraRuns;
        if (ball.WicketNo > 0) ++overs[ball.Over - 1].wickets;
    }
    return overs;
}

// The charts stand one under another from the top of the sheet, one to a printed page, and their
// data under them: per innings three columns, runs and wickets in the over, and the score at the
// over's end (the worm).
constexpr int ColumnsPerInnings = 3;
constexpr double RowPoints = 12;
constexpr double RowPixels = RowPoints * 96 / 72;
constexpr double MarginInches = 0.5;
constexpr double PrintableHeightPixels = (8.27 - 2 * MarginInches) * 96;  // A4 landscape

struct InningsColumns {
    int innings = 0;
    std::string name;  // "India, 1st innings", as the workbook holds it
    lxw_col_t first = 0;
    lxw_row_t overs = 0;
};

// Where the charts and the data go, and the print scale that keeps a chart to a page.
struct ChartsLayout {
    uint16_t scale = 100;
    double chartPixels = 0;      // across; the data's columns together are no wider
    double dataChars = 0;        // each data column's width
    lxw_row_t rowsPerChart = 0;  // a printed page's rows: the chart with a row of space above and below
    lxw_row_t dataRow = 0;       // the data's headings
};

ChartsLayout LayOut(std::size_t charts, std::size_t innings)
{
    ChartsLayout layout;
    layout.chartPixels = PrintablePixels(true, MarginInches);
    // Narrower columns for more innings, down to what shows a figure; beyond that the sheet
    // prints smaller.
    const double columns = static_cast<double>(1 + ColumnsPerInnings * innings);
    constexpr double WidestChars = 11, NarrowestChars = 6;
    layout.dataChars = std::clamp(std::floor((layout.chartPixels / columns - 5) / 7), NarrowestChars, WidestChars);
    const double widest = std::max(layout.chartPixels, ColumnPixels(layout.dataChars) * columns);
    layout.scale = static_cast<uint16_t>(std::floor(layout.chartPixels * 100 / widest));
    constexpr int Slack = 2;  // spreadsheet programs differ a little in their row heights
    const double rows = PrintableHeightPixels / (RowPixels * layout.scale / 100);
    layout.rowsPerChart = static_cast<lxw_row_t>(std::floor(rows)) - Slack;
    layout.dataRow = static_cast<lxw_row_t>(charts) * layout.rowsPerChart;
    return layout;
}

InningsColumns WriteData(const MatchData& m, lxw_worksheet* sheet, XlsxFormats& formats, lxw_format* heading, int i,
                         lxw_col_t first, lxw_row_t top)
{
    const std::string name = InningsCaption(m, i);
    WriteTextCell(sheet, top, first, name + " runs", heading);
    WriteTextCell(sheet, top, first + 1, name + " wickets", heading);
    WriteTextCell(sheet, top, first + 2, name + " score", heading);
    const std::vector<OverTally> overs = OversOf(m, i);
    int score = 0;
    for (std::size_t k = 0; k < overs.size(); ++k) {
        const lxw_row_t row = static_cast<lxw_row_t>(top + k + 1);
        score += overs[k].runs;
        worksheet_write_number(sheet, row, first, overs[k].runs, formats.Number(""));
        worksheet_write_number(sheet, row, first + 1, overs[k].wickets, formats.Number(""));
        worksheet_write_number(sheet, row, first + 2, score, formats.Number(""));
    }
    return {i, name, first, static_cast<lxw_row_t>(overs.size())};
}

// One series of `column`, over by over, named as its innings.
void AddSeries(lxw_chart* chart, const char* sheet, const InningsColumns& data, lxw_col_t column, lxw_row_t top)
{
    lxw_chart_series* series = chart_add_series(chart, nullptr, nullptr);
    chart_series_set_categories(series, sheet, top + 1, 0, top + data.overs, 0);
    chart_series_set_values(series, sheet, top + 1, column, top + data.overs, column);
    chart_series_set_name(series, data.name.c_str());
}

// The over's column is red where a wicket fell, labelled with the wickets ("1w").
void MarkWickets(lxw_chart_series* series, const std::vector<OverTally>& overs)
{
    lxw_chart_fill red = {};
    red.color = LXW_COLOR_RED;
    std::vector<lxw_chart_point> points(overs.size());
    std::vector<lxw_chart_data_label> labels(overs.size());
    std::vector<std::string> words(overs.size());
    std::vector<lxw_chart_point*> pointList;
    std::vector<lxw_chart_data_label*> labelList;
    for (std::size_t k = 0; k < overs.size(); ++k) {
        if (overs[k].wickets > 0) {
            points[k].fill = &red;
            words[k] = std::to_string(overs[k].wickets) + "w";
            labels[k].value = words[k].data();
        } else {
            labels[k].hide = LXW_TRUE;
        }
        pointList.push_back(&points[k]);
        labelList.push_back(&labels[k]);
    }
    pointList.push_back(nullptr);
    labelList.push_back(nullptr);
    if (overs.empty()) return;
    chart_series_set_points(series, pointList.data());
    chart_series_set_labels(series);
    chart_series_set_labels_custom(series, labelList.data());
}

lxw_chart* Manhattan(const MatchData& m, lxw_workbook* book, const char* sheet, const InningsColumns& data,
                     lxw_row_t top)
{
    lxw_chart* chart = workbook_add_chart(book, LXW_CHART_COLUMN);
    const std::string title = data.name + ": runs per over";
    chart_title_set_name(chart, title.c_str());
    AddSeries(chart, sheet, data, data.first, top);
    MarkWickets(chart->series_list->stqh_first, OversOf(m, data.innings));
    chart_axis_set_name(chart->x_axis, "Over");
    chart_axis_set_name(chart->y_axis, "Runs");
    chart_legend_set_position(chart, LXW_CHART_LEGEND_NONE);
    return chart;
}

lxw_chart* Worm(lxw_workbook* book, const char* sheet, const std::vector<InningsColumns>& data, lxw_row_t top)
{
    lxw_chart* chart = workbook_add_chart(book, LXW_CHART_LINE);
    chart_title_set_name(chart, "Score at the end of each over");
    for (const InningsColumns& innings : data) AddSeries(chart, sheet, innings, innings.first + 2, top);
    chart_axis_set_name(chart->x_axis, "Over");
    chart_axis_set_name(chart->y_axis, "Runs");
    chart_legend_set_position(chart, LXW_CHART_LEGEND_BOTTOM);
    return chart;
}

}  // namespace

void WriteCharts(const MatchData& m, lxw_workbook* book, XlsxFormats& formats)
{
    const char* name = "Charts";
    lxw_worksheet* sheet = workbook_add_worksheet(book, name);
    worksheet_set_default_row(sheet, RowPoints, LXW_FALSE);
    std::vector<int> held;
    for (int i = 1; i <= m.InningsCount; ++i)
        if (InningsHeld(m, i)) held.push_back(i);
    const std::size_t charts = held.empty() ? 0 : held.size() + 1;
    const ChartsLayout layout = LayOut(charts, held.size());

    // The data's headings name the innings in full, so they wrap in a taller row.
    lxw_format* heading = workbook_add_format(book);
    format_set_font_name(heading, "Arial");
    format_set_font_size(heading, 9);
    format_set_bold(heading);
    format_set_text_wrap(heading);
    constexpr double HeadingPoints = 4 * RowPoints;
    worksheet_set_row(sheet, layout.dataRow, HeadingPoints, nullptr);
    worksheet_write_string(sheet, layout.dataRow, 0, "Over", heading);
    std::vector<InningsColumns> data;
    lxw_row_t longest = 0;
    for (int i : held) {
        const lxw_col_t first = static_cast<lxw_col_t>(1 + ColumnsPerInnings * data.size());
        data.push_back(WriteData(m, sheet, formats, heading, i, first, layout.dataRow));
        longest = std::max(longest, data.back().overs);
    }
    for (lxw_row_t over = 1; over <= longest; ++over)
        worksheet_write_number(sheet, layout.dataRow + over, 0, over, formats.Number(""));
    worksheet_set_column(sheet, 0, static_cast<lxw_col_t>(ColumnsPerInnings * data.size()), layout.dataChars, nullptr);

    XlsxPrint print;
    print.landscape = true;
    // The data's headings stand under the charts, and atop each page of the data after them.
    print.repeatedFrom = layout.dataRow;
    print.repeatedRows = 1;
    print.marginInches = MarginInches;
    print.fitWidth = false;
    print.scale = layout.scale;
    print.title = PrintTitle(m);
    SetUpPage(sheet, print);
    if (data.empty()) return;

    // Each chart a page's rows high, less a row of space above and below it (a chart that touches
    // a page break is drawn on both pages), and a page break after it.
    lxw_chart_options size = {};
    size.y_offset = static_cast<int32_t>(RowPixels);
    size.x_scale = layout.chartPixels / 480;  // libxlsxwriter's charts are 480 by 288 pixels
    size.y_scale = (layout.rowsPerChart - 2) * RowPixels / 288;
    std::vector<lxw_row_t> breaks;
    lxw_row_t row = 0;
    for (const InningsColumns& innings : data) {
        worksheet_insert_chart_opt(sheet, row, 0, Manhattan(m, book, name, innings, layout.dataRow), &size);
        row += layout.rowsPerChart;
        breaks.push_back(row);
    }
    worksheet_insert_chart_opt(sheet, row, 0, Worm(book, name, data, layout.dataRow), &size);
    breaks.push_back(row + layout.rowsPerChart);
    breaks.push_back(0);  // the list's end
    worksheet_set_h_pagebreaks(sheet, breaks.data());
}

}  // namespace stumpline
