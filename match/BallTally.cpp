#include "BallTally.h"

#include <charconv>
#include <string>

#include "ChartFigures.h"

namespace stumpline {

namespace {

// What is carried from ball to ball within one innings.
struct BallTally {
    int32_t score = 0;
    int32_t wickets = 0;    // the wicket number of the last to fall, retirements included
    int32_t retired = 0;    // retirements not out so far: the score after an over leaves them out
    uint32_t playTime = 0;  // unsigned so a corrupt clock wraps instead of overflowing
    int64_t previousTime = 0;
    int32_t inOver = 0;
    uint16_t bowlerOvers[MaxPositions + 1] = {};
};

// "57/2": the score after an over, built in place without temporaries.
void AssignScore(std::string& out, int32_t runs, int32_t wickets)
{
    char text[32];
    char* end = std::to_chars(text, text + 12, runs).ptr;
    *end++ = '/';
    end = std::to_chars(end, text + sizeof text, wickets).ptr;
    out.assign(text, end);
}

void AppendNumber(std::string& out, int value)
{
    char text[12];
    out.append(text, std::to_chars(text, text + sizeof text, value).ptr);
}

bool InTable(int value, int last)
{
    return value >= 0 && value <= last;
}

void ClearAccumulators(MatchData& m, int i)
{
    for (int p = 1; p <= MaxPositions; ++p) {
        m.BatStrokes[i][p].clear();
        m.BowlByes[i][p] = 0;
        m.BowlLegByes[i][p] = 0;
        m.FowBatName[i][p].clear();
        m.FowOver[i][p].clear();
        m.FowScore[i][p] = 0;
        m.FowBatPos[i][p] = 0;
    }
    m.InnByes[i] = m.InnLegByes[i] = m.InnWides[i] = m.InnNoBalls[i] = m.InnCurOver[i] = 0;
}

void StartOver(MatchData& m, int i, const BallRecord& ball, BallTally& tally)
{
    m.InnCurOver[i] = ball.Over;
    if (InTable(ball.Bowler, MaxPositions)) ++tally.bowlerOvers[ball.Bowler];
    tally.inOver = 0;
}

void AddExtras(MatchData& m, int i, const BallRecord& ball)
{
    bool bowlerInTable = InTable(ball.Bowler, MaxPositions);
    switch (ball.ExtraType) {
    case ExtraWide: m.InnWides[i] += ball.ExtraRuns; break;
    case ExtraNoBall: m.InnNoBalls[i] += ball.ExtraRuns; break;
    case ExtraBye:
        if (bowlerInTable)
            m.BowlByes[i][ball.Bowler] = static_cast<int16_t>(m.BowlByes[i][ball.Bowler] + ball.ExtraRuns);
        m.InnByes[i] += ball.ExtraRuns;
        break;
    case ExtraLegBye:
        if (bowlerInTable)
            m.BowlLegByes[i][ball.Bowler] = static_cast<uint8_t>(m.BowlLegByes[i][ball.Bowler] + ball.ExtraRuns);
        m.InnLegByes[i] += ball.ExtraRuns;
        break;
    default: break;
    }
}

// A wicket number beyond the table is no wicket the sheet can show: the ball is kept, the fall
// of wickets and the wickets down are not touched.
void RecordWicket(MatchData& m, int i, const BallRecord& ball, BallTally& tally)
{
    if (ball.WicketNo == 0 || ball.WicketNo > MaxPositions) return;
    m.FowScore[i][ball.WicketNo] = tally.score;
    m.FowBatPos[i][ball.WicketNo] = ball.OutBatPos <= MaxPositions ? ball.OutBatPos : 0;
    m.FowOver[i][ball.WicketNo] = std::to_string(ball.Over - 1) + "." + std::to_string(tally.inOver);
    tally.wickets = ball.WicketNo;
    if (IsRetirement(ball.HowOut)) ++tally.retired;
}

// Long breaks (meals, rain) count 40 seconds, so the minutes at the crease are playing minutes.
void AddPlayingTime(bool firstBall, BallRecord& ball, BallTally& tally)
{
    int64_t time = ball.Day * 86400LL + ball.Hour * 3600LL + ball.Minute * 60LL + ball.Second;
    if (firstBall) tally.previousTime = time;
    int64_t gap = time - tally.previousTime;
    if (gap >= 300) gap = 40;
    tally.playTime += static_cast<uint32_t>(gap);
    ball.PlayStamp = static_cast<int32_t>(tally.playTime);
    tally.previousTime = time;
}

void TallyBall(MatchData& m, int i, int k, BallTally& tally)
{
    BallRecord& ball = m.BallEvent[i][k];
    if (ball.Bowler != 0 && ball.Over != m.InnCurOver[i]) StartOver(m, i, ball, tally);
    if (ball.RunsOffBat > 0 && InTable(ball.Striker, MaxPositions))
        AppendNumber(m.BatStrokes[i][ball.Striker], ball.RunsOffBat);
    if (ball.ExtraType == ExtraNewOverLine) StartOver(m, i, ball, tally);
    ++tally.inOver;
    tally.score += ball.ExtraRuns + ball.RunsOffBat;
    AddExtras(m, i, ball);
    ball.BowlerOver = InTable(ball.Bowler, MaxPositions) ? tally.bowlerOvers[ball.Bowler] : 0;
    RecordWicket(m, i, ball, tally);
    AddPlayingTime(k == 1, ball, tally);
}

// The score after the last ball record of each over, written once the next record shows a new
// over number (or the innings ends): the same as writing it after every ball, without the churn.
void WriteOverScore(MatchData& m, int i, int over, int32_t score, int32_t wickets)
{
    if (over <= MaxOvers) AssignScore(m.OverScore[i][over], score, wickets);
}

// The last record that is a delivery or carries a wicket: those after it are penalty runs
// awarded once the innings was over, in its total but in no over.
int LastRecordInOvers(const MatchData& m, int i, int balls)
{
    int last = balls;
    while (last > 1 && m.BallEvent[i][last].Bowler == 0 && m.BallEvent[i][last].WicketNo == 0) --last;
    return last;
}

}  // namespace

void TallyBalls(MatchData& m, int i, int balls)
{
    ClearAccumulators(m, i);
    BallTally tally;
    const int lastInOvers = LastRecordInOvers(m, i, balls);
    int32_t lastOverScore = 0;
    for (int k = 1; k <= balls; ++k) {
        int32_t score = tally.score;
        int32_t wickets = tally.wickets - tally.retired;
        TallyBall(m, i, k, tally);
        if (k == lastInOvers) lastOverScore = tally.score;
        if (k > 1 && k <= lastInOvers && m.BallEvent[i][k - 1].Over != m.BallEvent[i][k].Over)
            WriteOverScore(m, i, m.BallEvent[i][k - 1].Over, score, wickets);
    }
    if (balls > 0) WriteOverScore(m, i, m.BallEvent[i][lastInOvers].Over, lastOverScore, tally.wickets - tally.retired);
}

}  // namespace stumpline
