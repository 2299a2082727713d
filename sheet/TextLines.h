#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "PageCanvas.h"

namespace stumpline {

// A list of names ("A, B (concussion replacement for C), D") in lines of at most `room`
// millimetres at `size` points, broken after a comma so that no entry is split; an entry longer
// than the room takes a line of its own.
std::vector<std::string> ListLines(const DrawingSurface& surface, std::string_view list, float room, int32_t size);

// The largest size from `size` down to `smallest` at which the list takes at most `lines` lines
// of `room` millimetres; `smallest` when none does.
int32_t ListSize(const DrawingSurface& surface, std::string_view list, float room, int32_t size, int32_t smallest,
                 std::size_t lines);

}  // namespace stumpline
