/*
 * Draws one innings as a bar of runs for each over, with a square above the bar for each wicket.
 * The figures are scanned first, because the frame must hold the tallest bar and the marks above
 * it; axes come next, then the bars over their grid lines. Penalty runs share the vertical scale
 * but stand in a strip kept free right of the frame.
 */
#include "ChartAxes.h"
#include "ChartSections.h"

namespace stumpline {

namespace {

constexpr int32_t BarGrey = 150;
constexpr float BarFill = 0.8f;  // of an over's width; the rest parts the bars
constexpr float MaxWicketSide = 1.3f;
constexpr float PlotTop = 13.0f;  // below the block's top
constexpr float PlotBottom = 47.0f;
// Right of the overs, the penalty runs awarded outside them: an open bar with its label below.
constexpr float PenaltyRoom = 12.0f;
constexpr float PenaltyBarWidth = 2.5f;

void DrawPenaltyBar(const DrawingSurface& surface, const ChartFrame& frame, int32_t runs)
{
    const float middle = frame.right + PenaltyRoom / 2 + 1;
    const float top = frame.YAt(runs);
    FillBox(surface, middle - PenaltyBarWidth / 2, top, PenaltyBarWidth, frame.bottom - top, GreyWhite);
    OutlineBox(surface, middle - PenaltyBarWidth / 2, top, middle + PenaltyBarWidth / 2, frame.bottom);
    PlaceBelowAxis(surface, frame, middle, PenaltyLabel(runs));
}

}  // namespace

void DrawManhattan(const DrawingSurface& surface, const InningsChart& chart, float top)
{
    using namespace ChartLayout;
    const int32_t penalties = chart.PenaltyBefore + chart.PenaltyAfter;
    // Starting from the penalties keeps their bar inside the frame even when no over scored as
    // many.
    int32_t most = penalties;
    int32_t mostWickets = 0;
    for (const OverFigure& over : chart.Overs) {
        if (over.Runs > most) most = over.Runs;
        if (over.Wickets > mostWickets) mostWickets = over.Wickets;
    }
    const bool balls = CountsInBalls(chart);
    SetAlignment(surface, AlignBottom);
    const std::string title = balls ? "Runs per " + std::to_string(chart.BallsPerOver) + " balls" : "Runs per over";
    PlaceText(surface, Left + 2, top + 9, title, LabelSize);
    // An innings without overs still gets an axis one over long.
    const double overs = chart.Overs.empty() ? 1.0 : static_cast<double>(chart.Overs.size());
    const float right = Middle - 4 - (penalties > 0 ? PenaltyRoom : 0);
    // Headroom above the tallest bar for a wicket's mark or two.
    const ChartFrame frame = FrameFor(Left + PlotLeftGap, top + PlotTop, right, top + PlotBottom,
                                      AlongAxis(chart, overs), most + 2.0 * mostWickets, 10, 5);
    DrawAxes(surface, frame, balls ? "Balls" : "Overs", "");  // the title above says runs

    // Taken as a difference of positions, so it holds whether the axis counts overs or balls.
    const float overWidth = frame.XAt(AlongAxis(chart, 1)) - frame.XAt(0);
    const float side = overWidth < MaxWicketSide ? overWidth : MaxWicketSide;
    for (const OverFigure& over : chart.Overs) {
        // Overs count from 1, and half the unfilled fifth goes on each side: over 3 fills 2.1 to
        // 2.9 along the axis.
        const float left = frame.XAt(AlongAxis(chart, over.Over - 1 + (1 - BarFill) / 2.0));
        const float barTop = frame.YAt(over.Runs);
        FillBox(surface, left, barTop, overWidth * BarFill, frame.bottom - barTop, BarGrey);
        const float middle = left + overWidth * BarFill / 2;
        // Marks stack upward with centres 0.9, 2.4, 3.9 sides above the bar, which leaves 0.4 of a
        // side below the first and half a side between marks.
        for (int w = 0; w < over.Wickets; ++w)
            MarkWicket(surface, middle, barTop - side * (1.5f * static_cast<float>(w) + 0.9f), side);
    }
    if (penalties > 0) DrawPenaltyBar(surface, frame, penalties);
}

}  // namespace stumpline
