#pragma once
#include "CricsheetData.h"
#include "CricsheetDetails.h"
#include <stumpline/MatchData.h>

namespace stumpline {

struct InningsSides {
    const TeamSheet& Batting;
    const TeamSheet& Fielding;
    bool TeamOneBats = true;
};

// One innings of ball-by-ball data as innings i of the model, as a scorer would have entered it
// ball by ball: the ball records, the batting and bowling figures that agree with them, and the
// innings header. No times: the data holds none. Refuses (CricsheetRefusal) an innings that does
// not fit the sheet's tables.
void ReadCricsheetInnings(const CsInnings& innings, const InningsSides& sides, int ballsPerOver, MatchData& m, int i);

}  // namespace stumpline
