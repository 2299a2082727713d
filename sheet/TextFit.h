#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "PageCanvas.h"

namespace stumpline {

// Texts a scorer needs whole: a smaller size before the ellipsis, and lines as wide as the room
// they really have on the drawing device.

// The cell of a text `size` points tall, in millimetres.
float CellHeightMm(int32_t size);

// The bytes of the longest start of the text that fits in `room` millimetres, in whole characters.
std::size_t FittingLength(const DrawingSurface& surface, std::string_view text, float room, int32_t size);

// The text in lines of at most `room` millimetres, broken between any two characters; the last
// line keeps to `lastRoom`, which may be less (room left for a mark after it).
std::vector<std::string> BreakIntoLines(const DrawingSurface& surface, std::string_view text, float room,
                                        float lastRoom, int32_t size);

// The first of a text's forms, longest first (a name's NameForms: whole, initials and surname,
// surname), that fits in `room` millimetres at SmallestFittedSize of `size` or larger; the last
// when none does.
std::string FirstFormThatFits(const DrawingSurface& surface, const std::vector<std::string>& forms, float room,
                              int32_t size);

}  // namespace stumpline
