#include "DeriveInnings.h"

#include <cmath>
#include <string>

#include <stumpline/MatchData.h>
#include "Numbers.h"

namespace stumpline {

namespace {

constexpr float WholeOverAt = 0.6f;
constexpr float NoOverBelow = 0.09f;

// A player number from the file names an entry of the sheet only when it lies in the sheet;
// anything else (and 0, the unused entry) gives no name.
std::string SheetEntry(const Name (&sheet)[MaxPositions + 1], std::string_view playerNo)
{
    int32_t n = RoundHalfEven(NumericValue(playerNo));
    if (n < 0 || n > MaxPositions) return {};
    return sheet[n].str();
}

void TrimHeaderTexts(MatchData& m)
{
    for (int k : {MatchUmpire1, MatchUmpire2, MatchUmpire3, MatchScorer, MatchToss})
        m.MatchInfo[k] = std::string(TrimSpaces(m.MatchInfo[k]));
}

void DeriveNames(MatchData& m, int i)
{
    bool teamOneBats = m.InningsHeader[i][HeaderBattingSide] == "1";
    m.BattingTeam[i] = (teamOneBats ? m.MatchInfo[MatchTeam1] : m.MatchInfo[MatchTeam2]).str();
    m.BowlingTeam[i] = (teamOneBats ? m.MatchInfo[MatchTeam2] : m.MatchInfo[MatchTeam1]).str();
    const auto& battingSheet = teamOneBats ? m.TeamSheet1 : m.TeamSheet2;
    const auto& fieldingSheet = teamOneBats ? m.TeamSheet2 : m.TeamSheet1;
    for (int p = 1; p <= MaxPositions; ++p) {
        m.BatName[i][p] = SheetEntry(battingSheet, m.BatPlayerNo[i][p]);
        int out = m.FowBatPos[i][p];
        if (out > 0 && out <= MaxPositions) m.FowBatName[i][p] = SheetEntry(battingSheet, m.BatPlayerNo[i][out]);
        m.BowlName[i][p] = SheetEntry(fieldingSheet, m.BowlPlayerNo[i][p]);
    }
}

void DeriveBattingTimes(MatchData& m, int i)
{
    const int lastBall = BallCount(m, i);
    const BallRecord& last = m.BallEvent[i][lastBall];
    bool started[MaxPositions + 1] = {};
    m.InnBatsmen[i] = 0;
    for (int p = 1; p <= MaxPositions; ++p) {
        m.BatStartStamp[i][p] = 0;
        m.BatEndStamp[i][p] = 0;
        m.BatTimeOut[i][p] = m.BatTimeOutFile[i][p];
        bool wentIn = m.BatWentIn[i][p];
        // A batsman still in goes out at the last ball, where the file gives times at all.
        if (wentIn && m.TimesKnown && m.BatTimeOut[i][p] == NoTime) {
            m.BatTimeOut[i][p] = TwoDigits(last.Hour) + ":" + TwoDigits(last.Minute);
            m.BatEndStamp[i][p] = last.PlayStamp;
        }
        if (wentIn) ++m.InnBatsmen[i];
    }
    for (int k = 1; k <= lastBall; ++k) {
        const BallRecord& ball = m.BallEvent[i][k];
        if (ball.OutBatPos > 0 && ball.OutBatPos <= MaxPositions) m.BatEndStamp[i][ball.OutBatPos] = ball.PlayStamp;
        for (int p : {ball.Striker, ball.NonStriker}) {
            if (p >= 1 && p <= MaxPositions && !started[p]) {
                started[p] = true;
                m.BatStartStamp[i][p] = ball.PlayStamp;
            }
        }
    }
    for (int p = 1; p <= MaxPositions; ++p)
        m.BatSeconds[i][p] = static_cast<int32_t>(int64_t{m.BatEndStamp[i][p]} - m.BatStartStamp[i][p]);
}

void DeriveOvers(MatchData& m, int i)
{
    m.InnOvers[i] = static_cast<float>(HeaderValue(m, i, HeaderOvers));
    double ballsInPart = HeaderValue(m, i, HeaderPartOverBalls);
    // The over counts as complete at the match's balls per over (6; 5 in sets of five).
    m.InnPartOver[i] = ballsInPart >= m.BallsPerOver ? 1.0f : static_cast<float>(ballsInPart / 10);
    m.InnOversBegun[i] = RoundHalfEven(m.InnOvers[i]);
    if (m.InnPartOver[i] < WholeOverAt) {
        m.InnOvers[i] += m.InnPartOver[i];
        if (m.InnPartOver[i] >= NoOverBelow) ++m.InnOversBegun[i];
    } else {
        m.InnOvers[i] += 1.0f;
        ++m.InnOversBegun[i];
    }
    for (int p = 1; p <= MaxPositions; ++p) m.BowlOversNum[i][p] = static_cast<float>(NumericValue(m.BowlOvers[i][p]));
    int32_t partBowler = RoundHalfEven(HeaderValue(m, i, HeaderPartOverBowler));
    if (partBowler >= 0 && partBowler <= MaxPositions && m.BowlPart[i][partBowler].PartCounted == 0)
        m.BowlOversNum[i][partBowler] += m.InnPartOver[i];
}

void DeriveBowlerRows(MatchData& m, int i)
{
    m.InnBowlerRows[i] = 0;
    for (int p = 1; p <= MaxPositions; ++p) m.InnBowlerRows[i] += GridRowsOf(OverColumnsOf(m, i, p));
}

}  // namespace

float OverColumnsOf(const MatchData& m, int innings, int position)
{
    return m.BowlPart[innings][position].OpenOvers + m.BowlOversNum[innings][position];
}

int32_t GridRowsOf(float overColumns)
{
    if (!(overColumns > 0)) return 0;
    return 1 + static_cast<int32_t>(std::floor((overColumns - NoOverBelow) / OverBoxesPerRow));
}

void DeriveInnings(MatchData& m, int i)
{
    if (i < 1 || i > MaxInnings) return;
    DeriveNames(m, i);
    TrimHeaderTexts(m);
    m.InnWickets[i] = RoundHalfEven(HeaderValue(m, i, HeaderWickets));
    DeriveBattingTimes(m, i);
    m.InnExtras[i] = RoundHalfEven(HeaderValue(m, i, HeaderExtras));
    DeriveOvers(m, i);
    DeriveBowlerRows(m, i);
}

}  // namespace stumpline
