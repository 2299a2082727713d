#include "CardStrokes.h"

#include <string>
#include <vector>

#include "BattingCardLayout.h"
#include "PageCanvas.h"
#include "TextFit.h"

namespace stumpline {

namespace {

using namespace BattingCardLayout;

constexpr int32_t StrokesSize = 7;
// Below 4 points a figure can no longer be told from its neighbour on paper.
constexpr int32_t SmallestStrokesSize = 4;
// The card's own pitch at its own size; smaller sizes keep the same clearance between lines.
constexpr float LineClearance = StrokesLinePitch - StrokesSize * 25.4f / 72;

// The end mark stands out from the strokes: larger, 1 mm lower where the row has the room, and
// still clear of the line above.
constexpr float MarkDrop = 1;
constexpr float MarkGap = 0.3f;  // after the last stroke, whatever the device's rounding

float LinePitch(int32_t size)
{
    return CellHeightMm(size) + LineClearance;
}

int32_t MarkSize(int32_t strokesSize, float drop)
{
    int32_t size = strokesSize;
    while (CellHeightMm(size + 1) + LineClearance <= LinePitch(strokesSize) + drop) ++size;
    return size;
}

// Lines of strokes between the row's top and bottom rules, the first standing on row top + pitch.
std::size_t LinesInRow(int32_t size)
{
    const float pitch = LinePitch(size);
    return static_cast<std::size_t>((RowPitch - pitch) / pitch + 0.001f) + 1;
}

}  // namespace

void DrawStrokesInRow(const DrawingSurface& surface, int k, std::string_view strokes, bool endMark)
{
    const std::string mark(EndMark);
    int32_t size = StrokesSize;
    std::vector<std::string> lines;
    for (;; --size) {
        const float markWidth = endMark ? MarkGap + TextWidthMm(surface, mark, MarkSize(size, MarkDrop)) : 0.0f;
        lines = BreakIntoLines(surface, strokes, StrokesRoom, StrokesRoom - markWidth, size);
        if (lines.size() <= LinesInRow(size) || size == SmallestStrokesSize) break;
    }
    const float rowTop = RowPitch * static_cast<float>(k) + HeadingTop;
    const float pitch = LinePitch(size);
    float y = rowTop;
    for (const std::string& line : lines) {
        y += pitch;
        DrawRule(surface, StrokesX, y, 0, 0, RuleAcross);
        PlaceText(surface, StrokesX, y, line, size);
    }
    if (!endMark) return;
    // The mark follows the last stroke; on the row's last line it keeps the strokes' size.
    const float drop = y + MarkDrop <= rowTop + RowPitch ? MarkDrop : 0.0f;
    const PagePoint end = CurrentPagePoint(surface);
    DrawRule(surface, end.x + MarkGap, y + drop, 0, 0, RuleAcross);
    PlaceText(surface, end.x + MarkGap, y + drop, mark, MarkSize(size, drop));
}

}  // namespace stumpline
