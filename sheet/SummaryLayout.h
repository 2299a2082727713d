#pragma once

#include "FigureColumns.h"

namespace stumpline {

// The summary sheet's columns, in page millimetres, and the bases of its rows: a text on row r
// lies at y = base + row pitch x r. Each innings' batting card spans the page; under its totals
// the fall of wickets takes the left half and the bowling block the right half.
namespace SummaryLayout {

constexpr int FirstCardRow = 3;  // below the two header rows
constexpr float RuleLeft = 13;
constexpr float RuleLength = 180;
constexpr float RightHalfLeft = 105;
constexpr float PageRight = 193;

// The batting card's lines, on base 16. Left ends, and right ends for the numbers.
constexpr float CardBase = 16;
constexpr float NumberRightX = 18;
constexpr float NameX = 19;
constexpr float BatsmanX = 15;
constexpr float InX = 54;
constexpr float OutX = 64;
constexpr float MinutesRightX = 78;
constexpr float BallsRightX = 86;
constexpr float FoursRightX = 93;
constexpr float SixesRightX = 100;
constexpr float HowOutX = 105;
constexpr float HowOutWidth = 40;
constexpr float BowlerX = HowOutX + HowOutWidth;
constexpr float TotalHeadingX = 185;
constexpr float RunsRightX = 192;

// The room of the texts that end where the next column starts, less a gap; a team named
// without an innings label, and a revised target on the title row, run to the page's edge.
constexpr float Gap = 1;
constexpr float TeamRoom = InX - Gap - BatsmanX;
constexpr float TeamAloneRoom = HowOutX - Gap - BatsmanX;
constexpr float NameRoom = InX - Gap - NameX;
constexpr float HowOutRoom = BowlerX - Gap - HowOutX;
constexpr float BowlerRoom = TotalHeadingX - Gap - BowlerX;
constexpr float TargetX = HowOutX;
constexpr float TargetRoom = PageRight - TargetX;

// The totals block, with the rule under it on base 17.
constexpr float TotalsLabelX = 171;
constexpr float TotalsValueRightX = 192;
constexpr float OversLabelX = 130;
constexpr float OversValueRightX = 150;
constexpr float TotalsRuleBase = 17;
constexpr float DeclaredRightX = TotalsValueRightX - 3;  // "dec" on the wickets line

// The fall of wickets, in the left half on base 18.
constexpr float FowBase = 18;
constexpr float FowHeadingX = 15;
constexpr float FowLabelRightX = 20;
constexpr float ScoreHeadingX = 23;
constexpr float ScoreRightX = 29;
constexpr float FowNameX = 32;
constexpr float OverHeadingX = 70;
constexpr float OverRightX = 75;
constexpr float StandHeadingX = 79;  // the stand each wicket ended, "54 (62)"
constexpr float StandRightX = 101;

// The bowling block, in the right half: bowler lines on base 17, the rule over the totals on
// base 18 and the totals line on base 19, 2 mm lower than the bowler lines.
constexpr float BowlingLineBase = 17;
constexpr float BowlingRuleBase = 18;
constexpr float BowlingTotalsBase = 19;
constexpr float BowlerNumberRightX = 108;
constexpr float BowlerNameX = 110;
constexpr float BowlingRuleLeft = 145;
constexpr float FiguresLeft = 143;  // the first figure heading
constexpr float BowlingTeamRoom = FiguresLeft - Gap - RightHalfLeft;
constexpr float BowlerNameRoom = FiguresLeft - Gap - BowlerNameX;
// Byes headed "B", as a scorer heads them: "Bye" at 11 points would run into "LB".
inline const FigureColumns BowlingFigureColumns{
    {"B", FiguresLeft, 147}, {"LB", 149, 153}, {"Wd", 155, 159}, {"NB", 161, 165},
    {"Ov", 169.5f, 174},     {"Md", 175, 179}, {"Ru", 181, 186}, {"Wi", 187.5f, 192},
};

}  // namespace SummaryLayout

}  // namespace stumpline
