#pragma once
#include <cstdint>

namespace stumpline {

// Balls of an overs figure as the sheets write it: 48.5 is 48 overs and 5 balls.
int32_t BallsOfOvers(double overs, int32_t ballsPerOver);

// Runs an over: runs / (whole overs + balls / balls per over), for an innings' run rate and a
// bowler's economy alike. 0 when no ball was bowled.
double RunRate(double runs, int32_t balls, int32_t ballsPerOver);

}  // namespace stumpline
