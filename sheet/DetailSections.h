#pragma once

#include "PageCanvas.h"

namespace stumpline {

// The section drawers of a detail page, each for the innings it is given, called by ComposePage
// in this order. Each writes its texts before it rules its lines.

// Match title, toss, umpires, scorer and page number in a ruled box at the top.
void DrawDetailHeader(PageCanvas& canvas);

// Headings, one row per batting position, strokes, fall of wickets and totals.
void DrawBattingCard(PageCanvas& canvas, int innings);

// The batting card's grid, over its texts.
void DrawBattingFrame(PageCanvas& canvas, int innings);

// Heading row, a row (or more, for long spells) per bowler, totals and the over-score strip.
void DrawBowlingAnalysis(PageCanvas& canvas, int innings);

// Every delivery as a mark in its bowler's over box.
void DrawBallGrid(PageCanvas& canvas, int innings);

// The bowling block's grid and over boxes, over their texts.
void DrawBowlingFrame(PageCanvas& canvas, int innings);

// Both sides' team sheets, each player numbered, in two columns from the line y down: what a
// match shows before its first ball.
void DrawTeamSheets(PageCanvas& canvas, float y);

// The result and the player of the match on the line y of the last page, detail or summary, where
// the data gives them; a handheld file has neither.
void DrawMatchOutcome(PageCanvas& canvas, float y);

}  // namespace stumpline
