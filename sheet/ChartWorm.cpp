#include <vector>

#include "ChartAxes.h"
#include "ChartSections.h"

namespace stumpline {

namespace {

// Each innings its own line, told apart in black and white: solid, dashed, dotted, dash-dot.
constexpr float Dashed[] = {2.4f, 1.2f};
constexpr float Dotted[] = {0.5f, 0.9f};
constexpr float DashDot[] = {2.4f, 0.9f, 0.5f, 0.9f};

DashPattern InningsLine(int innings)
{
    switch (innings) {
    case 2: return Dashed;
    case 3: return Dotted;
    case 4: return DashDot;
    default: return {};
    }
}

constexpr float LineWidth = 0.35f;
constexpr float WicketSide = 1.3f;
constexpr float LegendRow = 3.6f;
constexpr float LegendSample = 9.0f;
constexpr int32_t LegendSize = 8;
constexpr int32_t PenaltySize = 7;
// The super overs' own axes at the right of the worm, with room for their run numbers.
constexpr float SuperOversWidth = 34.0f;
constexpr float SuperOversGap = 14.0f;

bool IsSuperOver(const MatchData& match, int innings)
{
    return InningsHeld(match, innings) && match.InnSuperOver[innings];
}

bool AnySuperOver(const MatchData& match)
{
    for (int i = 1; i <= MaxInnings; ++i)
        if (IsSuperOver(match, i)) return true;
    return false;
}

bool HasPenaltyOutside(const InningsChart& chart)
{
    return chart.PenaltyBefore + chart.PenaltyAfter > 0;
}

// The overs bowled, with the balls of an unfinished last over as a part of an over.
double OversOf(const InningsChart& chart, const OverFigure& over)
{
    const int perOver = chart.BallsPerOver;
    const double balls = over.LegalBalls < perOver ? over.LegalBalls : perOver;
    const bool last = &over == &chart.Overs.back();
    return over.Over - 1 + (last ? balls / perOver : 1.0);
}

double LengthOf(const InningsChart& chart)
{
    return chart.Overs.empty() ? 0.0 : AlongAxis(chart, OversOf(chart, chart.Overs.back()));
}

// The innings whose figures give the match's balls per over: any the file holds.
const InningsChart& AnyInnings(const MatchData& match, const InningsChart (&charts)[MaxInnings + 1])
{
    for (int i = 1; i <= MaxInnings; ++i)
        if (InningsHeld(match, i)) return charts[i];
    return charts[0];
}

// Penalty runs awarded outside the overs have an open mark, a wicket a filled one.
void OpenMark(const DrawingSurface& surface, float x, float y)
{
    FillBox(surface, x - WicketSide / 2, y - WicketSide / 2, WicketSide, WicketSide, GreyWhite);
    OutlineBox(surface, x - WicketSide / 2, y - WicketSide / 2, x + WicketSide / 2, y + WicketSide / 2);
}

// The mark where the line steps up by penalty runs, labelled with them.
void MarkPenalty(const DrawingSurface& surface, float x, float y, int32_t runs, TextAlignment side)
{
    OpenMark(surface, x, y);
    SetAlignment(surface, side);
    const float away = side == AlignBottomRight ? -WicketSide : WicketSide;
    PlaceText(surface, x + away, LevelWith(y, PenaltySize), PenaltyLabel(runs), PenaltySize);
}

// The score after each over, from the penalty runs before the first ball to those after the last.
void DrawInningsLine(const DrawingSurface& surface, const ChartFrame& frame, const InningsChart& chart,
                     DashPattern pattern)
{
    std::vector<PagePoint> line{{frame.XAt(0), frame.YAt(0)}};
    line.reserve(chart.Overs.size() + 3);
    if (chart.PenaltyBefore > 0) line.push_back({frame.XAt(0), frame.YAt(chart.PenaltyBefore)});
    for (const OverFigure& over : chart.Overs)
        line.push_back({frame.XAt(AlongAxis(chart, OversOf(chart, over))), frame.YAt(over.Score)});
    const float end = frame.XAt(LengthOf(chart));
    if (chart.PenaltyAfter > 0) line.push_back({end, frame.YAt(chart.Score)});
    DrawPatternedLine(surface, line, LineWidth, GreyBlack, pattern);
    // A wicket marked where the over it fell in ends.
    for (const OverFigure& over : chart.Overs)
        if (over.Wickets > 0)
            MarkWicket(surface, frame.XAt(AlongAxis(chart, OversOf(chart, over))), frame.YAt(over.Score), WicketSide);
    if (chart.PenaltyBefore > 0)
        MarkPenalty(surface, frame.XAt(0), frame.YAt(chart.PenaltyBefore), chart.PenaltyBefore, AlignBottom);
    if (chart.PenaltyAfter > 0) MarkPenalty(surface, end, frame.YAt(chart.Score), chart.PenaltyAfter, AlignBottomRight);
}

// A super over ball by ball: the score after each delivery, a wicket on the ball it fell.
void DrawSuperOverLine(const DrawingSurface& surface, const ChartFrame& frame, const InningsChart& chart,
                       DashPattern pattern)
{
    std::vector<PagePoint> line{{frame.XAt(0), frame.YAt(0)}};
    for (const DeliveryFigure& ball : chart.Deliveries)
        line.push_back({frame.XAt(ball.LegalBalls), frame.YAt(ball.Score)});
    DrawPatternedLine(surface, line, LineWidth, GreyBlack, pattern);
    for (const DeliveryFigure& ball : chart.Deliveries)
        if (ball.Wickets > 0) MarkWicket(surface, frame.XAt(ball.LegalBalls), frame.YAt(ball.Score), WicketSide);
}

void LegendLine(const DrawingSurface& surface, float x, float y, DashPattern pattern, const std::string& text)
{
    const float middle = y + LegendRow / 2;
    const PagePoint sample[] = {{x, middle}, {x + LegendSample, middle}};
    DrawPatternedLine(surface, sample, LineWidth, GreyBlack, pattern);
    SetAlignment(surface, AlignBottom);
    PlaceText(surface, x + LegendSample + 2, LevelWith(middle, LegendSize), text, LegendSize);
}

void LegendMark(const DrawingSurface& surface, float x, float y, bool open, std::string_view text)
{
    const float middle = y + LegendRow / 2;
    if (open)
        OpenMark(surface, x + LegendSample / 2, middle);
    else
        MarkWicket(surface, x + LegendSample / 2, middle, WicketSide);
    SetAlignment(surface, AlignBottom);
    PlaceText(surface, x + LegendSample + 2, LevelWith(middle, LegendSize), text, LegendSize);
}

void DrawLegend(PageCanvas& canvas, const ChartFrame& frame, const InningsChart (&charts)[MaxInnings + 1])
{
    const float x = frame.left + 3;
    float y = frame.top + 1.5f;
    bool penalties = false;
    int rows = 1;
    for (int i = 1; i <= MaxInnings; ++i) {
        if (!InningsHeld(canvas.Match, i)) continue;
        ++rows;
        penalties = penalties || HasPenaltyOutside(charts[i]);
    }
    if (penalties) ++rows;
    FillBox(canvas, x - 1, y - 0.5f, 72, static_cast<float>(rows) * LegendRow + 0.5f, GreyWhite);
    for (int i = 1; i <= MaxInnings; ++i) {
        if (!InningsHeld(canvas.Match, i)) continue;
        LegendLine(canvas, x, y, InningsLine(i),
                   InningsName(canvas.Match, i) + ": " + InningsScore(canvas.Match, i, charts[i]));
        y += LegendRow;
    }
    LegendMark(canvas, x, y, false,
               AnySuperOver(canvas.Match) ? "wicket, at the end of its over; in a super over, on its ball"
                                          : "wicket, at the end of its over");
    if (penalties) LegendMark(canvas, x, y + LegendRow, true, "penalty runs awarded outside the overs");
}

// The super overs on axes of their own, one over of balls wide, at the right of the worm.
void DrawSuperOvers(PageCanvas& canvas, const InningsChart (&charts)[MaxInnings + 1])
{
    using namespace ChartLayout;
    double runs = 0;
    int32_t balls = 0;
    for (int i = 1; i <= MaxInnings; ++i) {
        if (!IsSuperOver(canvas.Match, i) || charts[i].Deliveries.empty()) continue;
        if (charts[i].Score > runs) runs = charts[i].Score;
        if (charts[i].Deliveries.back().LegalBalls > balls) balls = charts[i].Deliveries.back().LegalBalls;
    }
    const int32_t perOver = AnyInnings(canvas.Match, charts).BallsPerOver;
    const ChartFrame frame = FrameFor(Right - 3 - SuperOversWidth, WormTop, Right - 3, WormBottom,
                                      balls > perOver ? balls : perOver, runs * 1.04, perOver, 5);
    SetAlignment(canvas, AlignBottom);
    PlaceText(canvas, frame.left - PlotLeftGap + 2, WormTop - 4.5f, "Super overs: runs after each ball", LabelSize);
    DrawAxes(canvas, frame, "Balls", "");
    for (int i = 1; i <= MaxInnings; ++i)
        if (IsSuperOver(canvas.Match, i)) DrawSuperOverLine(canvas, frame, charts[i], InningsLine(i));
}

}  // namespace

void DrawWorm(PageCanvas& canvas, const InningsChart (&charts)[MaxInnings + 1])
{
    double length = 0;
    double runs = 0;
    for (int i = 1; i <= MaxInnings; ++i) {
        if (!InningsHeld(canvas.Match, i) || IsSuperOver(canvas.Match, i) || charts[i].Overs.empty()) continue;
        if (LengthOf(charts[i]) > length) length = LengthOf(charts[i]);
        if (charts[i].Score > runs) runs = charts[i].Score;
    }
    using namespace ChartLayout;
    const bool superOvers = AnySuperOver(canvas.Match);
    const float right = superOvers ? Right - 3 - SuperOversWidth - SuperOversGap : Right - 3;
    const InningsChart& any = AnyInnings(canvas.Match, charts);
    const std::string each = CountsInBalls(any) ? std::to_string(any.BallsPerOver) + " balls" : "over";
    SetAlignment(canvas, AlignBottom);
    PlaceText(canvas, Left + 2, WormTop - 4.5f, "The worm: runs after each " + each, TitleSize);
    // A little room above the highest score, so that its line does not run along the top.
    const ChartFrame frame = FrameFor(Left + PlotLeftGap, WormTop, right, WormBottom, length, runs * 1.04, 12, 6);
    DrawAxes(canvas, frame, CountsInBalls(any) ? "Balls" : "Overs", "");  // the title says runs
    for (int i = 1; i <= MaxInnings; ++i)
        if (InningsHeld(canvas.Match, i) && !IsSuperOver(canvas.Match, i))
            DrawInningsLine(canvas, frame, charts[i], InningsLine(i));
    DrawLegend(canvas, frame, charts);
    if (superOvers) DrawSuperOvers(canvas, charts);
}

}  // namespace stumpline
