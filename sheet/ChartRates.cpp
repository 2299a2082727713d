#include <string>

#include "ChartAxes.h"
#include "ChartSections.h"
#include "FormatNumber.h"

namespace stumpline {

namespace {

constexpr float TableTop = 62.0f;  // below the block's top: the bottom of the headings
constexpr float TableHeight = 34.0f;
constexpr float LargestRow = 3.3f;
constexpr int32_t LargestSize = 8;
constexpr float HeadingGap = 0.5f;  // the rule under the headings, clear of the first row
constexpr float NameGap = 10.0f;    // between a name's room and the right end of the first figure

// Right ends of the figure columns.
constexpr float BatterName = 15.0f;
constexpr float BatterColumns[] = {72.0f, 82.0f, 97.0f};
constexpr float BowlerName = 109.0f;
constexpr float BowlerColumns[] = {156.0f, 163.0f, 171.0f, 178.0f, 192.0f};

struct Rows {
    float pitch = LargestRow;
    int32_t size = LargestSize;
};

// The rows share the table's height; the text shrinks with them.
Rows RowsFor(std::size_t lines)
{
    Rows rows;
    if (lines == 0) return rows;
    const float fit = TableHeight / static_cast<float>(lines);
    if (fit < rows.pitch) rows.pitch = fit;
    rows.size = SizeForRows(rows.pitch, LargestSize);
    return rows;
}

void PlaceRow(const DrawingSurface& surface, float y, float nameX, const std::string& name, const float* columns,
              const std::string* figures, int count, int32_t size)
{
    SetAlignment(surface, AlignBottom);
    PlaceTextWithin(surface, nameX, y, name, size, columns[0] - NameGap - nameX);
    SetAlignment(surface, AlignBottomRight);
    for (int k = 0; k < count; ++k) PlaceText(surface, columns[k], y, figures[k], size);
}

}  // namespace

void DrawRates(PageCanvas& canvas, int innings, const InningsChart& chart, float top)
{
    const MatchData& m = canvas.Match;
    const std::size_t lines = chart.Batters.size() > chart.Bowlers.size() ? chart.Batters.size() : chart.Bowlers.size();
    const Rows rows = RowsFor(lines + 1);
    const bool balls = CountsInBalls(chart);

    const std::string batHeads[] = {"R", "B", "SR"};
    const std::string bowlHeads[] = {balls ? "B" : "O", "M", "R", "W", "Econ"};
    const float y = top + TableTop;
    PlaceRow(canvas, y, BatterName, "Batter", BatterColumns, batHeads, 3, rows.size);
    PlaceRow(canvas, y, BowlerName, "Bowler", BowlerColumns, bowlHeads, 5, rows.size);

    // A batter not out has "*" after his runs, as on the cards.
    float at = y + HeadingGap;
    for (const BatterFigure& b : chart.Batters) {
        at += rows.pitch;
        const std::string figures[] = {std::to_string(b.Runs) + (b.NotOut ? "*" : ""), std::to_string(b.Balls),
                                       b.HasStrikeRate ? FormatNumber(b.StrikeRate, "##0.0") : "-"};
        PlaceRow(canvas, at, BatterName, m.BatName[innings][b.Position], BatterColumns, figures, 3, rows.size);
    }
    at = y + HeadingGap;
    for (const BowlerFigure& b : chart.Bowlers) {
        at += rows.pitch;
        const std::string figures[] = {balls ? std::to_string(b.Balls) : OversText(b.Balls, chart.BallsPerOver),
                                       std::to_string(b.Maidens), std::to_string(b.Conceded), std::to_string(b.Wickets),
                                       b.HasEconomy ? FormatNumber(b.Economy, "#0.00") : "-"};
        PlaceRow(canvas, at, BowlerName, m.BowlName[innings][b.Position], BowlerColumns, figures, 5, rows.size);
    }
    // The rules under the headings come after the rows: a screen's text paints its cell's
    // background, and the first row's cells reach up to the rule.
    DrawRule(canvas, ChartLayout::Left, y + HeadingGap, ChartLayout::Middle - 10 - ChartLayout::Left, 0.1f, RuleAcross);
    DrawRule(canvas, ChartLayout::Middle, y + HeadingGap, ChartLayout::Right - ChartLayout::Middle, 0.1f, RuleAcross);
}

}  // namespace stumpline
