#pragma once
#include <string>

#include "SeasonFigures.h"

namespace stumpline {

// The figures of some matches as text, so that the batch's threads can hand them on: a thread saves
// the figures of its match, the command loads each and merges them in the order of the matches.
std::string SaveFigures(const SeasonFigures& season);

// False when the text is not what SaveFigures wrote; `season` is then left as it was.
bool LoadFigures(const std::string& text, SeasonFigures& season);

// Adds the figures of a later match to those of earlier ones, as if it had been added in turn: a
// repeat of a match counted already is counted as a repeat, its figures left out.
void MergeFigures(SeasonFigures& into, const SeasonFigures& later);

}  // namespace stumpline
