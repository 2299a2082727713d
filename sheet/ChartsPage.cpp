#include "ChartSections.h"

#include "BattingFigures.h"
#include "DetailSections.h"
#include <stumpline/MatchData.h>
#include "PageCanvas.h"

namespace stumpline {

namespace {

// An innings' title, its Manhattan, partnerships and rates, from `top` down.
void DrawInningsBlock(PageCanvas& canvas, int innings, const InningsChart& chart, float top)
{
    SetAlignment(canvas, AlignBottom);
    PlaceText(canvas, ChartLayout::Left + 2, top + 4,
              InningsName(canvas.Match, innings) + ": " + InningsScore(canvas.Match, innings, chart),
              ChartLayout::TitleSize);
    DrawManhattan(canvas, chart, top);
    DrawPartnerships(canvas, innings, chart, top);
    DrawRates(canvas, innings, chart, top);
}

}  // namespace

std::string InningsName(const MatchData& match, int innings)
{
    return match.BattingTeam[innings] + ", " + InningsLabel(match, innings);
}

std::string InningsScore(const MatchData& match, int innings, const InningsChart& chart)
{
    int32_t balls = 0;
    for (const OverFigure& over : chart.Overs) balls += over.LegalBalls;
    const char* declared = match.InnDeclared[innings] ? " dec" : "";
    return std::to_string(chart.Score) + "/" + std::to_string(chart.Wickets) + declared + " (" +
           LengthText(balls, chart) + ")";
}

std::string OversText(int32_t balls, int32_t perOver)
{
    return std::to_string(balls / perOver) + "." + std::to_string(balls % perOver);
}

bool CountsInBalls(const InningsChart& chart)
{
    return chart.BallsPerOver != HandheldBallsPerOver;
}

std::string LengthText(int32_t balls, const InningsChart& chart)
{
    if (CountsInBalls(chart)) return std::to_string(balls) + (balls == 1 ? " ball" : " balls");
    return OversText(balls, chart.BallsPerOver) + " overs";
}

double AlongAxis(const InningsChart& chart, double overs)
{
    return CountsInBalls(chart) ? overs * chart.BallsPerOver : overs;
}

std::string PenaltyLabel(int32_t runs)
{
    return "+" + std::to_string(runs) + " pen.";
}

void DrawChartsPage(PageCanvas& canvas, int innings)
{
    const InningsChart(&charts)[MaxInnings + 1] = canvas.Match.Charts.Innings;
    DrawDetailHeader(canvas);
    DrawWorm(canvas, charts);
    DrawInningsBlock(canvas, innings, charts[innings], ChartLayout::FirstBlockTop);
    // Innings 1 and 3 begin a page; the innings after it is left out when the file lacks it.
    if (innings < MaxInnings && InningsHeld(canvas.Match, innings + 1))
        DrawInningsBlock(canvas, innings + 1, charts[innings + 1],
                         ChartLayout::FirstBlockTop + ChartLayout::BlockHeight);
}

}  // namespace stumpline
