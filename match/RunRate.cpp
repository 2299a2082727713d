#include "RunRate.h"

#include "Numbers.h"

namespace stumpline {

namespace {

constexpr int32_t TenthsPerOver = 10;

}  // namespace

int32_t BallsOfOvers(double overs, int32_t ballsPerOver)
{
    // Counted in tenths first, so that a float's 0.99999 of an over is the over it stands for.
    const int32_t tenths = RoundHalfEven(overs * TenthsPerOver);
    return tenths / TenthsPerOver * ballsPerOver + tenths % TenthsPerOver;
}

double RunRate(double runs, int32_t balls, int32_t ballsPerOver)
{
    if (balls <= 0 || ballsPerOver <= 0) return 0;
    return runs * ballsPerOver / balls;
}

}  // namespace stumpline
