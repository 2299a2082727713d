#pragma once
#include <string>

#include <stumpline/OpenMatchBytes.h>

namespace stumpline {

// Reads the match file at `path` and opens it from its bytes (OpenMatchBytes); a file missing,
// too large or unreadable is refused as such.
OpenedMatch OpenMatchFile(std::string path);

}  // namespace stumpline
