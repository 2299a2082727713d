/*
 * Gives the charts a common plotting base in page millimetres. FrameFor picks whole steps with
 * TickStep and rounds both axes up to them; the frame it returns turns values into page positions
 * through XAt and YAt, so ticks and plotted marks share one scale. The text helpers choose sizes
 * and heights for labels from the same millimetre measures. Text alignment is state held by the
 * surface: DrawAxes and PlaceBelowAxis set it before placing text and leave it changed for their
 * caller.
 */
#include "ChartAxes.h"

#include <cmath>
#include <vector>

#include "FormatNumber.h"

namespace stumpline {

namespace {

constexpr int32_t AxisTextSize = 8;
constexpr float AxisWidth = 0.2f;
constexpr float GridWidth = 0.1f;
constexpr int32_t GridGrey = 200;
constexpr float TickLength = 1.0f;
constexpr float MillimetresPerPoint = 25.4f / 72.0f;
constexpr float NumbersBelow = TickLength + 3.2f;
// A line of text stands a little taller than its size, from the top of its capitals to the foot of
// its descenders.
constexpr float LineHeight = 1.08f;

}  // namespace

float ChartFrame::XAt(double value) const
{
    return static_cast<float>(left + (right - left) * value / xTop);
}

// Page y grows downward, so a larger value gives a smaller y. yTop must not be zero; FrameFor
// keeps it at one step or more.
float ChartFrame::YAt(double value) const
{
    return static_cast<float>(bottom - (bottom - top) * value / yTop);
}

// Rounds largest / ticks up to 1, 2 or 5 times its power of ten: 180 over 5 ticks gives 36 with
// power 10, and 50 is the first product to reach it. A rough step of 60 passes all three and takes
// 10 * power, which is 100.
double TickStep(double largest, int ticks)
{
    if (largest <= 0 || ticks < 1) return 1;
    const double rough = largest / ticks;
    double power = std::pow(10.0, std::floor(std::log10(rough)));
    // Keeps steps whole for small ranges: 3 over 10 ticks is 0.3, whose own power would be 0.1,
    // but the step becomes 1.
    if (power < 1) power = 1;
    for (double factor : {1.0, 2.0, 5.0})
        if (factor * power >= rough) return factor * power;
    return 10 * power;
}

ChartFrame FrameFor(float left, float top, float right, float bottom, double xLargest, double yLargest, int xTicks,
                    int yTicks)
{
    ChartFrame frame;
    frame.left = left;
    frame.top = top;
    frame.right = right;
    frame.bottom = bottom;
    frame.xStep = TickStep(xLargest, xTicks);
    frame.yStep = TickStep(yLargest, yTicks);
    frame.xTop = frame.xStep * std::ceil(xLargest / frame.xStep);
    frame.yTop = frame.yStep * std::ceil(yLargest / frame.yStep);
    // A largest value of 0 rounds up to no steps at all, which would make XAt and YAt divide by
    // zero, so an axis spans at least one step.
    if (frame.xTop < frame.xStep) frame.xTop = frame.xStep;
    if (frame.yTop < frame.yStep) frame.yTop = frame.yStep;
    return frame;
}

float LevelWith(float y, int32_t size)
{
    // A text's bottom half a cell below the point; the descent keeps the digits a little high.
    return y + 0.4f * static_cast<float>(size) * MillimetresPerPoint;
}

int32_t SizeForRows(float pitch, int32_t largest)
{
    // The cast drops the fraction so that the size errs on the small side: a pitch of 2.5 mm gives
    // 6.56 and thus 6.
    const int32_t size = static_cast<int32_t>(pitch / (LineHeight * MillimetresPerPoint));
    return size < largest ? size : largest;
}

// Measures the text again at each size. A size already at or below `smallest` comes back
// unchanged.
int32_t SizeToFit(const DrawingSurface& surface, std::string_view text, float room, int32_t size, int32_t smallest)
{
    while (size > smallest && TextWidthMm(surface, text, size) > room) --size;
    return size;
}

void PlaceBelowAxis(const DrawingSurface& surface, const ChartFrame& frame, float x, std::string_view text)
{
    SetAlignment(surface, AlignBottomCentre);
    PlaceText(surface, x, frame.bottom + NumbersBelow, text, AxisTextSize);
}

void DrawAxes(const DrawingSurface& surface, const ChartFrame& frame, std::string_view xTitle, std::string_view yTitle)
{
    const float height = frame.bottom - frame.top;
    const float width = frame.right - frame.left;
    // The quotient is whole by FrameFor's rounding but computed in floating point; lround keeps a
    // result just under 5 from losing the last tick.
    const int yTicks = static_cast<int>(std::lround(frame.yTop / frame.yStep));
    const int xTicks = static_cast<int>(std::lround(frame.xTop / frame.xStep));

    SetAlignment(surface, AlignBottomRight);
    for (int k = 0; k <= yTicks; ++k) {
        const float y = frame.YAt(k * frame.yStep);
        PlaceText(surface, frame.left - TickLength - 0.6f, LevelWith(y, AxisTextSize),
                  FormatNumber(k * frame.yStep, ""), AxisTextSize);
    }
    SetAlignment(surface, AlignBottomCentre);
    for (int k = 0; k <= xTicks; ++k)
        PlaceText(surface, frame.XAt(k * frame.xStep), frame.bottom + NumbersBelow, FormatNumber(k * frame.xStep, ""),
                  AxisTextSize);
    PlaceText(surface, (frame.left + frame.right) / 2, frame.bottom + TickLength + 6.6f, xTitle, AxisTextSize);
    if (!yTitle.empty()) PlaceText(surface, frame.left, frame.top - 1.8f, yTitle, AxisTextSize);

    // Lines follow the numbers because a screen's text paints its cell's background and could
    // cover them. The grid starts at tick 1, as the axis stands at 0.
    for (int k = 1; k <= yTicks; ++k) {
        const float y = frame.YAt(k * frame.yStep);
        const PagePoint grid[] = {{frame.left, y}, {frame.right, y}};
        DrawPolyline(surface, grid, GridWidth, GridGrey);
    }
    for (int k = 0; k <= yTicks; ++k)
        DrawRule(surface, frame.left - TickLength, frame.YAt(k * frame.yStep), TickLength, AxisWidth, RuleAcross);
    for (int k = 0; k <= xTicks; ++k)
        DrawRule(surface, frame.XAt(k * frame.xStep), frame.bottom, TickLength, AxisWidth, RuleDown);
    DrawRule(surface, frame.left, frame.top, height, AxisWidth, RuleDown);
    DrawRule(surface, frame.left, frame.bottom, width, AxisWidth, RuleAcross);
}

// Even entries of the pattern are dashes, odd ones gaps. With {2, 1} a 4 mm segment gives a dash
// to 2, a gap to 3 and a dash begun there; 1 mm of that dash is left over for the next segment.
void DrawPatternedLine(const DrawingSurface& surface, std::span<const PagePoint> points, float width, int32_t grey,
                       DashPattern pattern)
{
    if (pattern.empty()) {
        DrawPolyline(surface, points, width, grey);
        return;
    }
    std::vector<PagePoint> run;
    std::size_t part = 0;
    float left = pattern[0];  // of the current dash or gap
    for (std::size_t k = 1; k < points.size(); ++k) {
        PagePoint from = points[k - 1];
        const PagePoint to = points[k];
        float remaining = std::hypot(to.x - from.x, to.y - from.y);
        if (part % 2 == 0 && run.empty()) run.push_back(from);
        while (remaining > left) {
            const float t = left / remaining;
            from = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
            remaining -= left;
            if (part % 2 == 0) {
                run.push_back(from);
                DrawPolyline(surface, run, width, grey);
                run.clear();
            } else {
                // A gap has just ended, so this point starts the next dash.
                run.push_back(from);
            }
            part = (part + 1) % pattern.size();
            left = pattern[part];
        }
        left -= remaining;
        // The corner joins the open dash, which therefore bends with the line instead of breaking
        // at each point.
        if (part % 2 == 0) run.push_back(to);
    }
    // The line may end inside a dash; what there is of it is still drawn.
    if (run.size() >= 2) DrawPolyline(surface, run, width, grey);
}

void MarkWicket(const DrawingSurface& surface, float x, float y, float side)
{
    FillBox(surface, x - side / 2, y - side / 2, side, side, GreyBlack);
}

void OutlineBox(const DrawingSurface& surface, float left, float top, float right, float bottom)
{
    // The first corner is repeated at the end to close the outline.
    const PagePoint box[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}};
    DrawPolyline(surface, box, GridWidth, GreyBlack);
}

}  // namespace stumpline
