#include "ChartAxes.h"
#include "ChartSections.h"

namespace {

constexpr int32_t BarGrey = 150;
constexpr float BarFill = 0.8f;  // of an over's width; the rest parts the bars
constexpr float MaxWicketSide = 1.3f;
constexpr float PlotTop = 13.0f;  // below the block's top
constexpr float PlotBottom = 47.0f;

}  // namespace

void DrawManhattan(const InningsChart& chart, float top)
{
    using namespace ChartLayout;
    int32_t most = 0;
    int32_t mostWickets = 0;
    for (const OverFigure& over : chart.Overs) {
        if (over.Runs > most) most = over.Runs;
        if (over.Wickets > mostWickets) mostWickets = over.Wickets;
    }
    SetAlignment(AlignBottom);
    PlaceText(Left + 2, top + 9, "Runs per over", LabelSize);
    const double overs = chart.Overs.empty() ? 1.0 : static_cast<double>(chart.Overs.size());
    // Headroom above the tallest bar for a wicket's mark or two.
    const ChartFrame frame = FrameFor(Left + PlotLeftGap, top + PlotTop, Middle - 4, top + PlotBottom, overs,
                                      most + 2.0 * mostWickets, 10, 5);
    DrawAxes(frame, "Overs", "");  // the title above says runs

    const float overWidth = frame.XAt(1) - frame.XAt(0);
    const float side = overWidth < MaxWicketSide ? overWidth : MaxWicketSide;
    for (const OverFigure& over : chart.Overs) {
        const float left = frame.XAt(over.Over - 1 + (1 - BarFill) / 2.0);
        const float barTop = frame.YAt(over.Runs);
        FillBox(left, barTop, overWidth * BarFill, frame.bottom - barTop, BarGrey);
        const float middle = left + overWidth * BarFill / 2;
        for (int w = 0; w < over.Wickets; ++w)
            MarkWicket(middle, barTop - side * (1.5f * static_cast<float>(w) + 0.9f), side);
    }
}
