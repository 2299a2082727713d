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

// True when ball record k of innings i counts towards its over: bowled, neither a wide nor a
// no-ball, nor the byes run off the no-ball before it.
bool CountsTowardsOver(const MatchData& m, int innings, int k);

}  // namespace stumpline
