/*
 * Turns the ball table and the per-over figures of an innings into the lines of its running score
 * and the notes under them, and works out how many groups of overs a page holds. The match data is
 * only read, and nothing is kept between calls. RunningScoreFits takes its number of notes from
 * RunningScoreNotes and its line height from RunningLinePitch, so a change to either moves the
 * answer of the page plan too.
 */
#include "RunningScore.h"

#include <stumpline/Paper.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace stumpline {

namespace {

// Each over's bowling positions in the order they bowled it, each once, by over number.
std::vector<std::vector<int>> BowlersByOver(const MatchData& m, int i, int32_t overs)
{
    // One slot more than there are overs, so that an over's number is its index; slot 0 stays
    // empty.
    std::vector<std::vector<int>> bowlers(static_cast<std::size_t>(overs) + 1);
    const int count = BallCount(m, i);
    for (int k = 1; k <= count; ++k) {
        const BallRecord& ball = m.BallEvent[i][k];
        // This check keeps the index below within bounds, and drops balls that name no bowler.
        if (ball.Over < 1 || ball.Over > overs || ball.Bowler == 0 || ball.Bowler > MaxPositions) continue;
        std::vector<int>& of = bowlers[ball.Over];
        if (std::find(of.begin(), of.end(), ball.Bowler) == of.end()) of.push_back(ball.Bowler);
    }
    return bowlers;
}

std::string Joined(const std::vector<int>& bowlers)
{
    std::string text;
    for (int b : bowlers) text += (text.empty() ? "" : "/") + std::to_string(b);
    return text;
}

// The powerplay over o is in: from the over of its first ball to that of its last (0.1 to 9.6 is
// overs 1 to 10).
int PowerplayOf(const std::vector<PowerplaySpan>& powerplays, int32_t over)
{
    for (std::size_t k = 0; k < powerplays.size(); ++k)
        if (std::floor(powerplays[k].From) < over && over <= std::floor(powerplays[k].To) + 1)
            return static_cast<int>(k + 1);
    return 0;
}

// 9.6 as the data writes it: overs and balls.
std::string OversAndBalls(double value)
{
    std::ostringstream text;
    // The stream's default format writes 9.6 as "9.6", where std::to_string would give "9.600000".
    text << value;
    return text.str();
}

std::string PowerplaysNote(const std::vector<PowerplaySpan>& powerplays)
{
    std::string spans;
    for (const PowerplaySpan& p : powerplays)
        spans += (spans.empty() ? "" : ", ") + OversAndBalls(p.From) + "-" + OversAndBalls(p.To) +
                 (p.Type.empty() ? "" : " " + p.Type);
    return (powerplays.size() > 1 ? "Powerplays: " : "Powerplay: ") + spans;
}

std::string MiscountNote(const MiscountedOver& over)
{
    return "Over " + std::to_string(over.Over) + ": " + std::to_string(over.Balls) + "-ball over" +
           (over.Umpire.empty() ? "" : ", umpire " + over.Umpire);
}

}  // namespace

std::vector<RunningOver> RunningScore(const MatchData& m, int i)
{
    std::vector<RunningOver> overs;
    if (i < 1 || i > MaxInnings) return overs;
    const std::vector<OverFigure>& figures = m.Charts.Innings[i].Overs;
    // A negative count becomes 0 and gives no lines; the upper limit bounds o in the loop below.
    const int32_t begun = std::clamp(m.InnOversBegun[i], 0, MaxOvers);
    const std::vector<std::vector<int>> bowlers = BowlersByOver(m, i, begun);
    for (int32_t o = 1; o <= begun; ++o) {
        RunningOver line;
        line.over = o;
        line.bowlers = Joined(bowlers[static_cast<std::size_t>(o)]);
        // The figures count from 0 and the overs from 1. An over begun without a figure keeps its
        // line, with the runs left blank.
        if (static_cast<std::size_t>(o) <= figures.size()) line.runs = std::to_string(figures[o - 1].Runs);
        line.score = m.OverScore[i][o];
        line.powerplay = PowerplayOf(m.InnPowerplays[i], o);
        overs.push_back(std::move(line));
    }
    return overs;
}

std::vector<std::string> RunningScoreNotes(const MatchData& m, int i)
{
    std::vector<std::string> notes;
    if (i < 1 || i > MaxInnings) return notes;
    if (!m.InnPowerplays[i].empty()) notes.push_back(PowerplaysNote(m.InnPowerplays[i]));
    for (const MiscountedOver& over : m.InnMiscounts[i]) notes.push_back(MiscountNote(over));
    return notes;
}

float RunningLinePitch(int32_t size)
{
    return static_cast<float>(size) * static_cast<float>(Paper::MillimetresPerInch / Paper::PointsPerInch) +
           RunningLayout::LineClearance;
}

int32_t RunningGroupsThatFit(float base, std::size_t notes, int32_t size)
{
    using namespace RunningLayout;
    const float pitch = RunningLinePitch(size);
    const float group = pitch * LinesPerGroup + GroupGap;
    // The notes are set at the largest size whatever size the groups take.
    const float notesHeight = notes == 0 ? 0 : GroupGap + RunningLinePitch(LargestSize) * static_cast<float>(notes);
    const float lastFoot = base + pitch * (LinesPerGroup - 1);
    const float foot = Foot - notesHeight;
    // With base 257, size 4 and no notes, a group takes about 6.76 and the first one's last foot
    // is at 261.3: 18.7 / 6.76 leaves room for 2 more, so 3. Two notes take 5.3 off the room, and
    // 2 groups fit.
    return lastFoot >= foot ? 1 : 1 + static_cast<int32_t>(std::floor((foot - lastFoot) / group));
}

bool RunningScoreFits(const MatchData& m, int i, int32_t rows)
{
    using namespace RunningLayout;
    if (i < 1 || i > MaxInnings) return true;
    const int32_t overs = std::clamp(m.InnOversBegun[i], 0, MaxOvers);
    // Rounded up, as a part group needs its four lines too: 50 overs make 2 groups, 51 make 3.
    const int32_t groups = (overs + OversPerGroup - 1) / OversPerGroup;
    const float base = RowPitch * static_cast<float>(rows) + FirstLine;
    return groups <= RunningGroupsThatFit(base, RunningScoreNotes(m, i).size(), SmallestSize);
}

}  // namespace stumpline
