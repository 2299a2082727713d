#pragma once

namespace stumpline {

// Every table is indexed from 1; element 0 of each dimension exists and stays unused.
constexpr int MaxInnings = 4;
constexpr int MaxPositions = 15;  // batting and bowling positions, wickets, team-sheet entries
constexpr int MaxOvers = 500;
constexpr int MaxBalls = 3000;
constexpr int HowOutCodes = 16;
constexpr int HandheldBallsPerOver = 6;

}  // namespace stumpline
