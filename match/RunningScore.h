#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <stumpline/MatchData.h>

namespace stumpline {

// One over of the running score a score book keeps under the over boxes.
struct RunningOver {
    int32_t over = 0;
    std::string bowlers;  // the bowling position that bowled it, "3/5" for an over two shared
    std::string runs;     // every run of the over, extras and penalties included
    std::string score;    // the innings' score after it: "48/2"
    int powerplay = 0;    // the powerplay it is in, numbered from 1 in the data's order; 0 none
};

// Every over of innings i the table holds, from the first to the last begun.
std::vector<RunningOver> RunningScore(const MatchData& m, int innings);

// Where the running score goes, which the page plan needs as much as the sheet: under the
// bowling block of n grid rows from row base R, its first line's foot at 10 (n + R) + 57 and its
// last note's at most at 280, clear of the result at the foot of the last page. Groups of 25
// overs, four lines each (the over, its bowler, its runs, the score after it) at 6 points down
// to 4, then a line for each note at 6.
namespace RunningLayout {
constexpr float RowPitch = 10;
constexpr float FirstLine = 57;
constexpr float Foot = 280;
constexpr int OversPerGroup = 25;
constexpr int LinesPerGroup = 4;
constexpr int32_t LargestSize = 6;
constexpr int32_t SmallestSize = 4;
constexpr float GroupGap = 1;  // between one group and the next, and before the notes
constexpr float LineClearance = 0.03f;
}  // namespace RunningLayout

// A line's pitch at `size` points: as far apart as the texts are tall.
float RunningLinePitch(int32_t size);

// The groups of 25 overs whose lines, with `notes` notes under them, fit between the first
// line's foot `base` and the foot of the page at `size` points; at least one.
int32_t RunningGroupsThatFit(float base, std::size_t notes, int32_t size);

// Whether every over of innings i and its notes fit under a bowling block that ends `rows` grid
// rows down (10 (n + R)), at the smallest size.
bool RunningScoreFits(const MatchData& m, int innings, int32_t rows);

// What the running score notes under it: the powerplays ("Powerplays: 0.1-9.6 mandatory, ...",
// in overs and balls as the data has them) and each over the umpire miscounted ("Over 34:
// 5-ball over, umpire A Name"); none for a handheld file, which has neither.
std::vector<std::string> RunningScoreNotes(const MatchData& m, int innings);

}  // namespace stumpline
