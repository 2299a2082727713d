#pragma once
#include <string>

#include "ChartFigures.h"
#include <stumpline/MatchData.h>
#include "PageCanvas.h"

namespace stumpline {

// The charts page: the worm of every innings at the top, then a block for innings i and one for
// the innings after it (its Manhattan, partnerships and rates).
void DrawChartsPage(PageCanvas& canvas, int innings);

// Where the parts of the page stand, in page millimetres.
namespace ChartLayout {
constexpr float Left = 13.0f;
constexpr float Right = 193.0f;
constexpr float WormTop = 34.0f;  // top of the worm's plot area
constexpr float WormBottom = 84.0f;
constexpr float FirstBlockTop = 95.0f;  // an innings block, 97 mm tall
constexpr float BlockHeight = 97.0f;
constexpr float PlotLeftGap = 12.0f;  // room for the run numbers left of a plot
constexpr float Middle = 107.0f;      // the Manhattan and the batters left of it, the rest right
constexpr int32_t TitleSize = 10;
constexpr int32_t LabelSize = 8;
}  // namespace ChartLayout

// The parts, each for one innings and its figures; `top` is the top of the innings block.
// The worm shows every innings the file holds; charts[i] are the figures of innings i.
void DrawWorm(PageCanvas& canvas, const InningsChart (&charts)[MaxInnings + 1]);
void DrawManhattan(const DrawingSurface& surface, const InningsChart& chart, float top);
void DrawPartnerships(PageCanvas& canvas, int innings, const InningsChart& chart, float top);
void DrawRates(PageCanvas& canvas, int innings, const InningsChart& chart, float top);

// "Home, 1st Innings": the batting side and which of its innings.
std::string InningsName(const MatchData& match, int innings);

// Overs and balls: 14 balls of a 6-ball over are "2.2".
std::string OversText(int32_t balls, int32_t perOver);

// A match of sets of five balls counts its innings in balls, as the Hundred and its sheet do.
bool CountsInBalls(const InningsChart& chart);

// The length of an innings or a spell: "50.0 overs", or "100 balls" where it counts in balls.
std::string LengthText(int32_t balls, const InningsChart& chart);

// The overs of the chart's axes, in balls where the innings counts in balls.
double AlongAxis(const InningsChart& chart, double overs);

// "245/7 (50.0 overs)", "448/9 dec (165.5 overs)", "145/8 (100 balls)".
std::string InningsScore(const MatchData& match, int innings, const InningsChart& chart);

// Penalty runs awarded outside the overs, as their mark is labelled: "+5 pen.".
std::string PenaltyLabel(int32_t runs);

}  // namespace stumpline
