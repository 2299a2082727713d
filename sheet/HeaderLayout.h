#pragma once

namespace stumpline {

// The match details at the top of a page, in page millimetres: the title and the toss on the
// first line, the umpires, the scorer and the page number on the second, the same columns on a
// detail page and a summary page. On the last page the result and the player of the match stand
// in the same two columns at the foot of a detail page, under the last block of a summary page.
namespace HeaderLayout {

constexpr float Left = 15;
constexpr float SecondColumn = 130;  // toss, scorer, player of the match
constexpr float PageX = 177;
constexpr float Right = 193;  // the right edge of the header box
constexpr float Gap = 2;      // kept free before the next text

constexpr float TitleRoomBeforeToss = SecondColumn - Gap - Left;
constexpr float TitleRoomAlone = Right - Gap - Left;
constexpr float FirstColumnRoom = SecondColumn - Gap - Left;
constexpr float TossRoom = Right - Gap - SecondColumn;
constexpr float ScorerRoom = PageX - Gap - SecondColumn;
constexpr float UmpiresRoomAlone = PageX - Gap - Left;  // where no scorer is named

// The detail box, and the line of the result at the foot of the last detail page (below the
// lowest line of over scores a full page can hold).
constexpr float BoxLeft = 13;
constexpr float BoxTop = 15;
constexpr float BoxBottom = 25;
constexpr float BoxWidth = Right - BoxLeft;
constexpr float DetailFirstLine = 19;
constexpr float DetailSecondLine = 24;
constexpr float DetailResultLine = 284;

}  // namespace HeaderLayout

}  // namespace stumpline
