#pragma once
#include <string>

#include "SeasonFigures.h"
#include <stumpline/WriteResult.h>

namespace stumpline {

// Writes the figures as an XLSX workbook at `path`: the sheets "Batting averages", "Bowling
// averages", "Fielding" and "Matches", one row a player (a match), under a header row of the
// columns' names. The file at `path` is replaced only by a whole workbook; when that fails the
// result says what failed.
WriteResult WriteSeasonWorkbook(const std::string& path, const SeasonFigures& season);

}  // namespace stumpline
