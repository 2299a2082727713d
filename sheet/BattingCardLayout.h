#pragma once

namespace stumpline {

// The detail batting card and its frame, in page millimetres: a heading band, one 10 mm row per
// batting position, then the fall-of-wickets and totals band. The columns to the right of the
// strokes are given by their widths: widen one here and the columns to its left move over, the
// strokes column giving up the room.
namespace BattingCardLayout {

constexpr float Left = 13;
constexpr float Right = 193;
constexpr float TimeLeft = 53;  // time in over time out
constexpr float StrokesLeft = 63;
constexpr float FoursWidth = 6;    // fours over sixes
constexpr float MinutesWidth = 7;  // minutes over balls
constexpr float HowOutWidth = 30;
constexpr float TotalWidth = 10;

constexpr float TotalLeft = Right - TotalWidth;
constexpr float HowOutLeft = TotalLeft - HowOutWidth;
constexpr float MinutesLeft = HowOutLeft - MinutesWidth;
constexpr float FoursLeft = MinutesLeft - FoursWidth;
constexpr float Width = Right - Left;

// Where the texts of a column stand: left ends, and right ends for the numbers.
constexpr float NumberRightX = Left + 5;
constexpr float NameX = Left + 6;
constexpr float TeamX = Left + 2;
constexpr float TimeX = TimeLeft + 1;
constexpr float StrokesX = StrokesLeft + 0.5f;
constexpr float StrokesHeadingX = StrokesLeft + 2;
constexpr float FoursRightX = MinutesLeft - 1;
constexpr float MinutesRightX = HowOutLeft - 1;
constexpr float DismissalX = HowOutLeft + 1;
constexpr float HowOutHeadingX = HowOutLeft + 2;
constexpr float StarX = HowOutLeft + 17;
constexpr float TotalHeadingX = TotalLeft + 2;
constexpr float RunsRightX = Right - 1;

// The room of the texts that end where the next column starts, less a gap.
constexpr float Gap = 1;
constexpr float TeamRoom = TimeLeft - Gap - TeamX;
constexpr float NameRoom = TimeLeft - Gap - NameX;
constexpr float DismissalRoom = TotalLeft - Gap - DismissalX;
constexpr float StrokesRoom = FoursLeft - Gap / 2 - StrokesX;

// Rows: the heading band from 25 to 35, batting position k from 10k + 25 to 10k + 35. Its texts
// stand on 10k plus these lines (k = 0 for the headings).
constexpr float RowPitch = 10;
constexpr float HeadingTop = 25;
constexpr float FirstRowTop = 35;
constexpr float UpperLine = 29;
constexpr float NotOutLine = 31;  // also the number and the name
constexpr float RunsLine = 32;
constexpr float LowerLine = 34;
constexpr float TeamAboveInningsLine = 30;  // when the innings is named under the side
constexpr float StrokesLine = 27.5f;
constexpr float StrokesLinePitch = 2.5f;
constexpr float EndMarkAloneLine = 30.1f;  // the 14-point mark alone, its cell within the row

// The band under the last batting position B, from 10B + 35 to 10B + 50: one 9 mm column per
// wicket from the card's left edge, the totals on the right.
constexpr float BandTop = 35;
constexpr float BandHeight = 15;
// Its texts stand on 10B plus these lines.
constexpr float FowHeadingLine = 38;
constexpr float BandFirstLine = 39;   // wicket labels, extras
constexpr float BandSecondLine = 44;  // scores, total, overs
constexpr float BandThirdLine = 49;   // wickets, rate
constexpr float FowNameLine = 47.1f;
constexpr float FowOverLine = 49.6f;
constexpr float FowColumnWidth = 9;
constexpr float FowTextRoom = FowColumnWidth - 1;  // from 0.5 mm inside the column
constexpr float FowHeadingRightX = Left - 0.5f;    // in the margin: the columns hold the left-in scores
constexpr float TotalsLabelX = 171;
constexpr float TotalsValueRightX = Right - 1;
constexpr float OversLabelX = 152;
constexpr float OversValueRightX = 168;
constexpr float LabelGap = 1;  // at least, between a label of the overs block and its figure
// "dec" on the wickets line, clear of the wickets; a revised target on the first line, clear
// of the fall-of-wickets columns and of the overs block.
constexpr float DeclaredRightX = TotalsValueRightX - 3;
constexpr float TargetX = 105;
constexpr float TargetRight = OversLabelX - Gap;

}  // namespace BattingCardLayout

}  // namespace stumpline
