#pragma once
#include <string>

#include "SeasonFigures.h"
#include <stumpline/WriteResult.h>

namespace stumpline {

// Writes the figures as an XLSX workbook at `path`: the sheets "Batting averages", "Bowling
// averages", "Fielding" and "Matches", each one Excel table (filters on its headings, which stay
// in view and print on every page), one row a player (a match); each prints one page wide with
// `title` in the page header. The file at `path` is replaced only by a whole workbook; when that
// fails the result says what failed.
WriteResult WriteSeasonWorkbook(const std::string& path, const SeasonFigures& season, const std::string& title);

}  // namespace stumpline
