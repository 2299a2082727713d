#include "BowlingFigures.h"


#include "DeriveInnings.h"
#include "Numbers.h"

namespace {

constexpr double BallsToTenths = 10.0;

int16_t AddRounded(int16_t sum, double value)
{
    return static_cast<int16_t>(RoundHalfEven(sum + value));
}

}  // namespace

BowlingFacts WorkOutBowling(int i)
{
    BowlingFacts facts;
    if (i < 1 || i > MaxInnings) return facts;
    const MatchData& m = Match();
    for (int k = 1; k <= MaxPositions; ++k) {
        const BowlPartRecord& part = m.BowlPart[i][k];
        const float overColumns = OverColumnsOf(i, k);
        if (!(overColumns > 0)) continue;
        BowlerFigures& bowler = facts.bowlers[k];
        bowler.bowled = true;
        bowler.gridRows = GridRowsOf(overColumns);
        bowler.overs = m.BowlOversNum[i][k] + part.OpenBalls / BallsToTenths;
        bowler.byes = m.BowlByes[i][k];
        bowler.legByes = m.BowlLegByes[i][k];
        bowler.wides = NumericValue(m.BowlWides[i][k]);
        bowler.noBalls = NumericValue(m.BowlNoBalls[i][k]);
        bowler.maidens = NumericValue(m.BowlMaidens[i][k]);
        bowler.runs = NumericValue(m.BowlRuns[i][k]);
        bowler.wickets = NumericValue(m.BowlWickets[i][k]);
        // Only figures above 0 are shown, and only those are summed.
        if (bowler.maidens > 0) facts.maidens = AddRounded(facts.maidens, bowler.maidens);
        if (bowler.runs > 0) facts.runs = AddRounded(facts.runs, bowler.runs);
        if (bowler.wickets > 0) facts.wickets = AddRounded(facts.wickets, bowler.wickets);
    }
    return facts;
}
