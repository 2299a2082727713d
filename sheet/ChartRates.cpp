#include <string>

#include "ChartAxes.h"
#include "ChartSections.h"
#include "FormatNumber.h"

namespace {

constexpr float TableTop = 62.0f;  // below the block's top: the bottom of the headings
constexpr float TableHeight = 34.0f;
constexpr float LargestRow = 3.3f;
constexpr int32_t LargestSize = 8;
constexpr float MillimetresPerPoint = 25.4f / 72.0f;
constexpr float HeadingGap = 0.5f;  // the rule under the headings, clear of the first row

// Right ends of the figure columns.
constexpr float BatterName = 15.0f;
constexpr float BatterColumns[] = {72.0f, 82.0f, 97.0f};
constexpr float BowlerName = 109.0f;
constexpr float BowlerColumns[] = {160.0f, 168.0f, 177.0f, 192.0f};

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
    const int32_t size = static_cast<int32_t>(rows.pitch / MillimetresPerPoint);
    if (size < rows.size) rows.size = size;
    return rows;
}

void PlaceRow(float y, float nameX, const std::string& name, const float* columns, const std::string* figures,
              int count, int32_t size)
{
    SetAlignment(AlignBottom);
    PlaceText(nameX, y, name, size);
    SetAlignment(AlignBottomRight);
    for (int k = 0; k < count; ++k) PlaceText(columns[k], y, figures[k], size);
}

}  // namespace

void DrawRates(int innings, const InningsChart& chart, float top)
{
    const MatchData& m = Match();
    const std::size_t lines = chart.Batters.size() > chart.Bowlers.size() ? chart.Batters.size() : chart.Bowlers.size();
    const Rows rows = RowsFor(lines + 1);

    const std::string batHeads[] = {"R", "B", "SR"};
    const std::string bowlHeads[] = {"O", "M", "R", "Econ"};
    float y = top + TableTop;
    PlaceRow(y, BatterName, "Batter", BatterColumns, batHeads, 3, rows.size);
    PlaceRow(y, BowlerName, "Bowler", BowlerColumns, bowlHeads, 4, rows.size);
    DrawRule(ChartLayout::Left, y + HeadingGap, ChartLayout::Middle - 10 - ChartLayout::Left, 0.1f, "H");
    DrawRule(ChartLayout::Middle, y + HeadingGap, ChartLayout::Right - ChartLayout::Middle, 0.1f, "H");

    float at = y + HeadingGap;
    for (const BatterFigure& b : chart.Batters) {
        at += rows.pitch;
        const std::string figures[] = {std::to_string(b.Runs), std::to_string(b.Balls),
                                       b.HasStrikeRate ? FormatNumber(b.StrikeRate, "##0.0") : "-"};
        PlaceRow(at, BatterName, m.BatName[innings][b.Position], BatterColumns, figures, 3, rows.size);
    }
    at = y + HeadingGap;
    for (const BowlerFigure& b : chart.Bowlers) {
        at += rows.pitch;
        const std::string figures[] = {OversText(b.Balls, chart.BallsPerOver), std::to_string(b.Maidens),
                                       std::to_string(b.Conceded),
                                       b.HasEconomy ? FormatNumber(b.Economy, "#0.00") : "-"};
        PlaceRow(at, BowlerName, m.BowlName[innings][b.Position], BowlerColumns, figures, 4, rows.size);
    }
}
