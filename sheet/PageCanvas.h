#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "ChartFigures.h"
#include <stumpline/MatchData.h>
#include <stumpline/PageDevice.h>
#include <stumpline/PagePlan.h>

namespace stumpline {

// The sheet's own marks; like every text the sheet draws, in UTF-8.
constexpr std::string_view EndMark = "\u00BB";   // after a dismissed batsman's strokes
constexpr std::string_view DotMark = "\u00B0";   // a dot ball in the over boxes
constexpr std::string_view Ellipsis = "\u2026";  // ends a text shortened to its room

constexpr int32_t MaxTextLength = 499;  // characters

// Where the next text of a summary page goes; fresh for every page.
struct SummaryRowState {
    int32_t SummaryRow = 0;      // the current row
    int32_t SummaryFowRow = 0;   // the totals row, where the fall of wickets begins; then two below its last line
    int32_t SummaryBowlRow = 0;  // the row under the totals rule, where the bowling block begins
};

// The device a page is drawn on and how page millimetres land on it: all the primitives need.
struct DrawingSurface {
    DrawingSurface(PageDevice& device, float scale, int32_t originX, int32_t originY);

    PageDevice& Device;
    float Scale;
    int32_t OriginX;  // device units taken off, as the scroll position is
    int32_t OriginY;
    int32_t DpiX;  // the device's, read once for the page
    int32_t DpiY;
};

// One page being composed: made by ComposePage for that page and passed to every section drawer,
// which reads the match and its chart figures through it and never writes them.
struct PageCanvas : DrawingSurface {
    PageCanvas(const MatchData& match, const ViewPlan& plan, int32_t page, PageDevice& device, float scale,
               int32_t originX, int32_t originY);

    const MatchData& Match;  // with its chart figures, Match.Charts
    const ViewPlan& Plan;
    int32_t Page;
    int32_t BowlRowBase = 0;  // the bowling block starts at y = 10 x BowlRowBase + 50
    SummaryRowState Rows;
};

struct PagePoint {
    float x = 0.0f;
    float y = 0.0f;
};

// Which way a rule runs from its start point: across the page or down it.
enum RuleDirection { RuleAcross, RuleDown };

// A rule from (x, y), in millimetres on the page. The current position moves to the start point;
// a rule shorter or thinner than 0.001 mm draws nothing, so a rule of length 0 only moves.
void DrawRule(const DrawingSurface& surface, float x, float y, float length, float width, RuleDirection direction);

// A text at (x, y) in millimetres with the device's current alignment, `size` points tall.
void PlaceText(const DrawingSurface& surface, float x, float y, std::string_view text, int32_t size);

// The width in millimetres of a text drawn `size` points tall.
float TextWidthMm(const DrawingSurface& surface, std::string_view text, int32_t size);

// The text as it fits in `room` millimetres at `size` points: whole when it fits, else the longest
// start of it that fits with the ellipsis after it (nothing when not even the ellipsis fits).
std::string FitText(const DrawingSurface& surface, std::string_view text, float room, int32_t size);

// The largest size from `size` down to `floor` at which the text fits in `room` millimetres; 0
// when it fits at none of them.
int32_t SizeThatFits(const DrawingSurface& surface, std::string_view text, float room, int32_t size, int32_t floor);

// A name or a line of details shown whole where a smaller size fits it: down to three quarters
// of its own size (8 points for 11, 7 for 9, 5 for 6), and no smaller.
int32_t SmallestFittedSize(int32_t size);

// PlaceText of the text in `room` millimetres, so that it never runs into its neighbour: whole
// at its size, else whole at the largest smaller size down to `floor`, and only when it does not
// fit even there, at that size shortened with the ellipsis. Answers the width it took.
float PlaceTextWithin(const DrawingSurface& surface, float x, float y, std::string_view text, int32_t size, float room,
                      int32_t floor);

// PlaceTextWithin down to SmallestFittedSize of the text's size.
float PlaceTextWithin(const DrawingSurface& surface, float x, float y, std::string_view text, int32_t size, float room);

// A box from (x, y) in millimetres, filled in a grey (0 black, 255 white), no outline.
void FillBox(const DrawingSurface& surface, float x, float y, float width, float height, int32_t grey);

// Lines in a grey through the page points in turn, `width` millimetres wide as a rule is.
void DrawPolyline(const DrawingSurface& surface, std::span<const PagePoint> points, float width, int32_t grey);

// Sets the alignment of the drawing device; it stays until the next call.
void SetAlignment(const DrawingSurface& surface, TextAlignment alignment);

// The device's current position back in page millimetres.
PagePoint CurrentPagePoint(const DrawingSurface& surface);

}  // namespace stumpline
