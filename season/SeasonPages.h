#pragma once
#include <string>

#include "SeasonFigures.h"

namespace stumpline {

// The batting averages (by runs), the bowling averages (by wickets) and the fielding (by
// dismissals, those with none left out) on A4 pages in the
// score-sheet's style, `heading` (the number of matches and the filters) under the title of each
// page, as a PDF in `bytes`. False, with cairo's reason, when it cannot be drawn.
bool DrawSeasonPdf(const SeasonFigures& season, const std::string& heading, std::string& bytes, std::string& problem);

}  // namespace stumpline
