#pragma once
#include <string_view>

#include "PageCanvas.h"

namespace stumpline {

// A batsman's scoring strokes in row k of the detail batting card, every one of them: in lines as
// wide as the strokes column holds on the device, at a smaller size when the row's lines at the
// card's size are too few, and with the end mark after the last stroke when `endMark` is set.
// Expects the alignment AlignBottomUpdateCp.
void DrawStrokesInRow(const DrawingSurface& surface, int k, std::string_view strokes, bool endMark);

}  // namespace stumpline
