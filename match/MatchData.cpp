#include <stumpline/MatchData.h>

#include <memory>

#include "Numbers.h"

namespace stumpline {

std::unique_ptr<MatchData> NewMatch()
{
    return std::make_unique<MatchData>();
}

bool InningsHeld(const MatchData& m, int innings)
{
    if (innings < 1 || innings > MaxInnings) return false;
    return NumericValue(m.InningsPresent[innings]) > 0;
}

double HeaderValue(const MatchData& m, int innings, int field)
{
    return NumericValue(m.InningsHeader[innings][field]);
}

int BallCount(const MatchData& m, int innings)
{
    int32_t balls = RoundHalfEven(HeaderValue(m, innings, HeaderBallCount));
    if (balls < 0) return 0;
    return balls > MaxBalls ? MaxBalls : balls;
}

}  // namespace stumpline
