#pragma once

namespace stumpline {

// Where the handheld puts each field in its record list, and how many bytes the viewer reads.
namespace HandheldLayout {

constexpr int CreatorOffset = 64;
constexpr int RecordCountOffset = 76;

constexpr int MatchInfoEntry = 0;  // 12 texts of 25
constexpr int TeamSheet1Entry = 12;
constexpr int TeamSheet2Entry = 27;
constexpr int UnusedShortEntry = 42;  // four texts of 2, then one of 3
constexpr int InningsPresentEntry = 47;
constexpr int FirstInningsEntry = 51;
constexpr int NameWidth = 25;

// Offsets within an innings block, each group of 15 for positions 1..15.
constexpr int HeaderGroup = 0;
constexpr int BatPlayerNoGroup = 24;
constexpr int BatRunsGroup = 39;
constexpr int BatHowOutGroup = 54;
constexpr int BatFielderGroup = 69;
constexpr int BatBowlerGroup = 84;
constexpr int BatTimeInGroup = 99;
constexpr int BatTimeOutGroup = 114;
constexpr int BatBallsGroup = 129;
constexpr int BowlPartGroup = 144;
constexpr int BowlPlayerNoGroup = 159;
constexpr int BowlOversGroup = 174;
constexpr int BowlMaidensGroup = 189;
constexpr int BowlRunsGroup = 204;
constexpr int BowlWicketsGroup = 219;
constexpr int BowlWidesGroup = 234;
constexpr int BowlNoBallsGroup = 249;
constexpr int BallGroup = 264;
constexpr int BallRecordSize = 17;

}  // namespace HandheldLayout

}  // namespace stumpline
