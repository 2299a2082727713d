#pragma once

#include "DeriveInnings.h"
#include "FigureColumns.h"
#include "RunningScore.h"

namespace stumpline {

// The detail bowling block, its frame and the ball-by-ball over boxes, in page millimetres. The
// block starts at 10R + 50 with R the page's bowling row base: a heading row, then 10 mm rows of
// 18 over boxes, one per bowler (more for long spells), the totals row and the over-score strip.
namespace BowlingLayout {

constexpr float Left = 13;
constexpr float Width = 180;
constexpr float Right = Left + Width;
constexpr float GridLeft = 53;  // the first over box
constexpr float BoxWidth = 5;
constexpr float GridRight = GridLeft + BoxWidth * OverBoxesPerRow;  // the extras columns start here
constexpr int ExtrasColumns = 4;                                    // byes, leg-byes, wides, no-balls
constexpr float ExtrasColumnWidth = 6;
constexpr float OversLeft = GridRight + ExtrasColumnWidth * ExtrasColumns;
constexpr float FigureRules[] = {174.5f, 180, 186.5f};  // between overs, maidens, runs and wickets
inline const FigureColumns AnalysisFigureColumns{
    {"Bye", 144, 148},   {"LB", 150, 154}, {"Wd", 156, 160}, {"NB", 162, 166},
    {"Ov", 169.5f, 174}, {"Md", 175, 179}, {"Ru", 181, 186}, {"Wi", 187.5f, 192},
};

constexpr float NumberRightX = 18;
constexpr float NameX = 18;  // the name starts where the number ends
constexpr float TeamX = 15;
// The team and the names end before the first over box.
constexpr float TeamRoom = GridLeft - 1 - TeamX;
constexpr float NameRoom = GridLeft - 1 - NameX;

// Rows, on 10R plus these; bowler k's first row is 10 (k + rows taken before him) further down.
constexpr float RowPitch = 10;
constexpr float BlockTop = 50;
constexpr float CaptionClearance = 0.8f;  // a page of its own names the innings just above the block
constexpr float HeadingLine = 54;
constexpr float BowlerLine = 51;
constexpr float BoxTop = 45;  // over boxes of grid row g start at 10R + 45 + 10g
// Below the last of the n grid rows, on 10 (n + R) plus these.
constexpr float BlockBottom = 55;
constexpr float TotalsLine = 59;
constexpr float TotalsRule = 60;
constexpr float PenaltyLinePitch = 4.5f;  // the penalty runs' line, under the totals' rule

// Inside an over box: the over's number at its top, the marks on lines under it, at 6 points
// or smaller when the over holds more than the box has lines for. Marks are measured, with a gap
// between two; at 6 points four single figures make a line.
constexpr float OverNumberInset = 1;  // from the box's left edge
constexpr float MarkInset = 0.3f;
constexpr float MarkEndClearance = 0.15f;  // kept free before the box's right edge
constexpr float MarkGap = 0.2f;            // at 6 points, less at smaller sizes
constexpr float DotDrop = 0.3f;            // the dot mark stands lower, at 6 points
constexpr float LineClearance = 0.03f;

// The running score (RunningLayout), 25 overs to a group under the block, each over's texts
// clear of the next over's.
constexpr float OverScoreX0 = 10;  // column c at 10 + 5c
constexpr float OverScorePitch = 5;
constexpr float OverScoreGap = 0.2f;
constexpr float RunningKeyRightX = 14.5f;  // each line's key, in the margin
constexpr float PowerplayRuleDrop = 0.5f;  // in the gap under a group's scores
constexpr float PowerplayRuleWidth = 0.15f;
constexpr float PowerplayBreak = 0.8f;  // before the next over, where a powerplay ends
constexpr float NotesX = OverScoreX0 + OverScorePitch;
constexpr float NotesRoom = GridRight - 1 - NotesX;  // clear of the totals' columns

}  // namespace BowlingLayout

}  // namespace stumpline
