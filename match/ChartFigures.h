#pragma once
#include <cstdint>
#include <vector>

#include <stumpline/MatchData.h>

namespace stumpline {

// The chart figures of innings i of `m`, from its ball records.
InningsChart ChartInnings(const MatchData& m, int innings);

// Fresh figures for every innings into m.Charts; an innings the file lacks gets none.
void DeriveCharts(MatchData& m);

// True for a retirement not out (retired, retired hurt, retired not out): not a wicket.
bool IsRetirement(int howOut);

// What the score book holds at a fall of wicket (a retirement too): the stand it ended, runs and
// balls faced, and the batter left in with his score then (his whole innings, a batter back from
// a retirement too).
struct FallFigure {
    bool known = false;  // a record carries the wicket
    int32_t standRuns = 0;
    int32_t standBalls = 0;
    int32_t survivor = 0;  // his batting position; 0 when the record names no partner
    int32_t survivorRuns = 0;
};

// By wicket number, 1..MaxPositions, as the fall of wickets numbers them.
std::vector<FallFigure> FallFigures(const MatchData& m, int innings);

// Whether ball record k of innings i starts a delivery; false for one that carries on the
// delivery before it (byes run off a no-ball, a second wicket, penalty runs beside another extra)
// and for penalty runs awarded before the first ball or after the last.
bool StartsDelivery(const MatchData& m, int innings, int k);

// Whether ball record k of innings i holds penalty runs awarded before the first ball or after
// the last: in the score, in no over and no partnership.
bool AwardedOutsideOvers(const MatchData& m, int innings, int k);

// True when ball record k of innings i counts towards its over: bowled, neither a wide nor a
// no-ball, nor the byes run off the no-ball before it.
bool CountsTowardsOver(const MatchData& m, int innings, int k);

}  // namespace stumpline
