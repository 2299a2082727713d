#pragma once
#include <cstddef>
#include <string>

namespace stumpline {

// Deeper than any Cricsheet match nests (a fielder of a wicket of a delivery is 11 levels down),
// so that hostile nesting is refused before memory grows with it.
constexpr std::size_t MaxJsonDepth = 32;

// "JSON nested more than 32 levels deep".
std::string TooDeepProblem();

// Why bytes that the JSON parser refused are no JSON, and where, for the user: "invalid UTF-8 at
// line 4, column 20", "a number out of range at line 2, column 9" or "malformed JSON at line 3,
// column 1". Lines and columns count from 1, columns in characters.
std::string DescribeJsonFault(const char* bytes, std::size_t size);

// Where the first byte that is not part of well-formed UTF-8 is, or `size` when all of it is.
std::size_t FirstInvalidUtf8(const char* bytes, std::size_t size);

}  // namespace stumpline
