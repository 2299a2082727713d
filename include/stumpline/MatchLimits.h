#pragma once
#include <cstddef>

namespace stumpline {

// Every table is indexed from 1; element 0 of each dimension exists and stays unused.
constexpr int MaxInnings = 4;
constexpr int MaxPositions = 15;  // batting and bowling positions, wickets, team-sheet entries
constexpr int MaxOvers = 500;
constexpr int MaxBalls = 3000;
constexpr int HowOutCodes = 16;
constexpr int HandheldBallsPerOver = 6;

// What one cell of each workbook holds; a longer text is cut there, and the open says so.
constexpr std::size_t XlsxCellCharacters = 32767;
constexpr std::size_t XlsCellCharacters = 255;  // its length byte counts bytes of Windows-1252, one a letter

}  // namespace stumpline
