#pragma once
#include <stumpline/MatchData.h>

namespace stumpline {

// The figures of innings i that only its ball records give: the batsmen's strokes, extras by kind
// and the bowlers' byes and leg-byes, the fall of wickets, the score after each over, each
// bowler's own over count and the playing time. Both readers run it once the innings' ball
// records 1..balls are in place; it clears those figures first.
void TallyBalls(MatchData& m, int i, int balls);

}  // namespace stumpline
