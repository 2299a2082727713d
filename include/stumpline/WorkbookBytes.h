#pragma once
#include <string>

namespace stumpline {

struct MatchData;

// The Excel 2.x worksheet of a match (with its derived figures), as the bytes of its file.
std::string WorkbookBytes(const MatchData& match);

}  // namespace stumpline
