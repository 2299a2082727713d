#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "PageCanvas.h"

namespace stumpline {

// A plot area in page millimetres and the values at its edges: 0 at the left and bottom.
struct ChartFrame {
    float left = 0, top = 0, right = 0, bottom = 0;
    double xTop = 1, yTop = 1;    // values at the right and top edges
    double xStep = 1, yStep = 1;  // between ticks

    float XAt(double value) const;
    float YAt(double value) const;
};

// A whole step of 1, 2 or 5 times a power of ten that needs at most about `ticks` ticks to
// reach `largest`.
double TickStep(double largest, int ticks);

// The frame whose axes reach past the largest values by whole steps.
ChartFrame FrameFor(float left, float top, float right, float bottom, double xLargest, double yLargest, int xTicks,
                    int yTicks);

// Both axes with ticks, their numbers and titles, and pale grid lines across at each run tick.
void DrawAxes(const DrawingSurface& surface, const ChartFrame& frame, std::string_view xTitle, std::string_view yTitle);

// Lengths in millimetres, drawn and left out in turn; an empty pattern is a solid line.
using DashPattern = std::span<const float>;

// A line through the points in the pattern, carried on from one segment to the next.
void DrawPatternedLine(const DrawingSurface& surface, std::span<const PagePoint> points, float width, int32_t grey,
                       DashPattern pattern);

// A square of `side` millimetres centred on (x, y): a wicket's mark.
void MarkWicket(const DrawingSurface& surface, float x, float y, float side);

// The outline of a box, thinnest pen.
void OutlineBox(const DrawingSurface& surface, float left, float top, float right, float bottom);

// The y of a text's bottom that sets it level with y.
float LevelWith(float y, int32_t size);

// The largest text size up to `largest` whose lines, `pitch` millimetres apart, keep clear of
// each other.
int32_t SizeForRows(float pitch, int32_t largest);

// The largest size from `size` down to `smallest` at which the text fits `room` millimetres;
// `smallest` when none does.
int32_t SizeToFit(const DrawingSurface& surface, std::string_view text, float room, int32_t size, int32_t smallest);

// A text on the line of the axis' numbers below the frame, centred on x.
void PlaceBelowAxis(const DrawingSurface& surface, const ChartFrame& frame, float x, std::string_view text);

}  // namespace stumpline
