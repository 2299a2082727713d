#include <vector>

#include "ChartAxes.h"
#include "ChartSections.h"

namespace {

// Each innings its own line, told apart in black and white: solid, dashed, dotted, dash-dot.
constexpr float Dashed[] = {2.4f, 1.2f};
constexpr float Dotted[] = {0.5f, 0.9f};
constexpr float DashDot[] = {2.4f, 0.9f, 0.5f, 0.9f};
const DashPattern InningsLines[MaxInnings + 1] = {{}, {}, Dashed, Dotted, DashDot};

constexpr float LineWidth = 0.35f;
constexpr float WicketSide = 1.3f;
constexpr float LegendRow = 3.6f;
constexpr float LegendSample = 9.0f;
constexpr int32_t LegendSize = 8;

// The overs bowled, with the balls of an unfinished last over as a part of an over.
double OversOf(const InningsChart& chart, const OverFigure& over)
{
    const int perOver = chart.BallsPerOver;
    const double balls = over.LegalBalls < perOver ? over.LegalBalls : perOver;
    const bool last = &over == &chart.Overs.back();
    return over.Over - 1 + (last ? balls / perOver : 1.0);
}

void DrawInningsLine(const ChartFrame& frame, const InningsChart& chart, DashPattern pattern)
{
    std::vector<PagePoint> line{{frame.XAt(0), frame.YAt(0)}};
    line.reserve(chart.Overs.size() + 1);
    for (const OverFigure& over : chart.Overs) line.push_back({frame.XAt(OversOf(chart, over)), frame.YAt(over.Score)});
    DrawPatternedLine(line, LineWidth, GreyBlack, pattern);
    // A wicket marked where the over it fell in ends.
    for (const OverFigure& over : chart.Overs)
        if (over.Wickets > 0) MarkWicket(frame.XAt(OversOf(chart, over)), frame.YAt(over.Score), WicketSide);
}

void DrawLegend(const ChartFrame& frame, const InningsChart (&charts)[MaxInnings + 1])
{
    const float x = frame.left + 3;
    float y = frame.top + 1.5f;
    int rows = 1;
    for (int i = 1; i <= MaxInnings; ++i) rows += InningsHeld(i) ? 1 : 0;
    FillBox(x - 1, y - 0.5f, 72, static_cast<float>(rows) * LegendRow + 0.5f, GreyWhite);
    SetAlignment(AlignBottom);
    for (int i = 1; i <= MaxInnings; ++i) {
        if (!InningsHeld(i)) continue;
        const float middle = y + LegendRow / 2;
        const PagePoint sample[] = {{x, middle}, {x + LegendSample, middle}};
        DrawPatternedLine(sample, LineWidth, GreyBlack, InningsLines[i]);
        PlaceText(x + LegendSample + 2, LevelWith(middle, LegendSize), InningsName(i) + ": " + InningsScore(charts[i]),
                  LegendSize);
        y += LegendRow;
    }
    MarkWicket(x + LegendSample / 2, y + LegendRow / 2, WicketSide);
    PlaceText(x + LegendSample + 2, LevelWith(y + LegendRow / 2, LegendSize), "wicket, at the end of its over",
              LegendSize);
}

}  // namespace

void DrawWorm(const InningsChart (&charts)[MaxInnings + 1])
{
    double overs = 0;
    double runs = 0;
    for (int i = 1; i <= MaxInnings; ++i) {
        if (!InningsHeld(i) || charts[i].Overs.empty()) continue;
        const InningsChart& chart = charts[i];
        if (OversOf(chart, chart.Overs.back()) > overs) overs = OversOf(chart, chart.Overs.back());
        if (chart.Overs.back().Score > runs) runs = chart.Overs.back().Score;
    }
    using namespace ChartLayout;
    SetAlignment(AlignBottom);
    PlaceText(Left + 2, WormTop - 4.5f, "The worm: runs after each over", TitleSize);
    // A little room above the highest score, so that its line does not run along the top.
    const ChartFrame frame = FrameFor(Left + PlotLeftGap, WormTop, Right - 3, WormBottom, overs, runs * 1.04, 12, 6);
    DrawAxes(frame, "Overs", "Runs");
    for (int i = 1; i <= MaxInnings; ++i)
        if (InningsHeld(i)) DrawInningsLine(frame, charts[i], InningsLines[i]);
    DrawLegend(frame, charts);
}
