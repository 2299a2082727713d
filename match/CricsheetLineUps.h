#pragma once
#include "CricsheetData.h"
#include "CricsheetDetails.h"
#include <stumpline/MatchData.h>

namespace stumpline {

// Who of the batting side did not bat in innings i of the model, and each replacement of the side
// beside the player he replaced: on that player's batting row, on the row of the one who came in
// when only he batted, or among those who did not bat.
void FillLineUp(const CsMatch& match, const TeamSheet& batting, int i, MatchData& m);

}  // namespace stumpline
