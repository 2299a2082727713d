#include "DeriveMatch.h"

#include "ChartFigures.h"
#include "DeriveInnings.h"

namespace stumpline {

// An innings the file does not hold keeps whatever its rows held before (empty texts that would
// count as 15 batsmen): it is never derived.
void DeriveMatch(MatchData& m)
{
    for (int i = 0; i <= MaxInnings; ++i) m.InnBatsmen[i] = m.InnBowlerRows[i] = 0;
    for (int i = 1; i <= m.InningsCount; ++i) {
        if (InningsHeld(m, i)) DeriveInnings(m, i);
    }
    DeriveCharts(m);
}

}  // namespace stumpline
