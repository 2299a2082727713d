#include <string>
#include <vector>

#include "BattingFigures.h"
#include "BowlingFigures.h"
#include "ChartFigures.h"
#include <stumpline/MatchData.h>
#include "Numbers.h"
#include "RunRate.h"
#include "XlsxPage.h"
#include "XlsxTable.h"

namespace stumpline {

namespace {

bool InTable(int index)
{
    return index >= 1 && index <= MaxPositions;
}

std::string Batsman(const MatchData& m, int i, int position)
{
    return InTable(position) ? m.BatName[i][position] : std::string();
}

std::string Bowler(const MatchData& m, int i, int position)
{
    return InTable(position) ? m.BowlName[i][position] : std::string();
}

// "14.4": completed overs and the legal balls of the over so far, as a scorer writes it at a
// fall of wicket.
std::string OverBall(int completedOvers, int legalInOver)
{
    return std::to_string(completedOvers) + "." + std::to_string(legalInOver);
}

// The legal balls bowler k delivered in innings i, from the ball records.
int BallsBowled(const MatchData& m, int i, int k)
{
    int balls = 0;
    const int records = BallCount(m, i);
    for (int b = 1; b <= records; ++b) {
        const BallRecord& ball = m.BallEvent[i][b];
        if (ball.Bowler == k && CountsTowardsOver(m, i, b)) ++balls;
    }
    return balls;
}

// Where each wicket of innings i fell, by the ball records, counted as the Balls sheet counts:
// "14.4" and the legal balls of the innings to then. A wicket no record carries has neither.
struct WicketBall {
    std::string over;
    int balls = -1;
};

std::vector<WicketBall> WicketBalls(const MatchData& m, int i)
{
    std::vector<WicketBall> at(MaxPositions + 1);
    int legal = 0, inOver = 0;
    const int balls = BallCount(m, i);
    for (int b = 1; b <= balls; ++b) {
        const BallRecord& ball = m.BallEvent[i][b];
        if (b == 1 || m.BallEvent[i][b - 1].Over != ball.Over) inOver = 0;
        if (CountsTowardsOver(m, i, b)) {
            ++legal;
            ++inOver;
        }
        if (ball.WicketNo >= 1 && ball.WicketNo <= MaxPositions)
            at[ball.WicketNo] = {OverBall(ball.Over > 0 ? ball.Over - 1 : 0, inOver), legal};
    }
    return at;
}

void BattingTable(const MatchData& m, lxw_workbook* book, XlsxFormats& formats)
{
    XlsxTable table(book, formats, "Batting",
                    {{"Innings", FigureChars},
                     {"Side", NameChars},
                     {"No.", FigureChars},
                     {"Batsman", NameChars},
                     {"How out", WordsChars},
                     {"Bowler", NameChars},
                     {"Runs", FigureChars},
                     {"Balls", FigureChars},
                     {"Minutes", FigureChars},
                     {"Fours", FigureChars},
                     {"Sixes", FigureChars},
                     {"Strike rate", FigureChars + 2},
                     {"In", FigureChars},
                     {"Out", FigureChars},
                     {"Carried on at", FigureChars + 4}},
                    PrintTitle(m));
    for (int i = 1; i <= m.InningsCount; ++i) {
        if (!InningsHeld(m, i)) continue;
        const BattingFacts facts = WorkOutBatting(m, i);
        for (int p = 1; p <= MaxPositions; ++p) {
            const BattingRow& row = facts.rows[p];
            if (!row.wentIn) continue;
            const DismissalWords dismissal = SummaryDismissal(row);
            const double balls = NumericValue(row.ballsInWorkbook);
            table.NextRow();
            table.Number(i);
            table.Text(m.BattingTeam[i]);
            table.Number(p);
            table.Text(m.BatName[i][p]);
            table.Text(dismissal.howOut);
            table.Text(row.notOut ? "" : dismissal.bowler);
            table.Number(RoundHalfEven(row.runs));
            table.Number(balls);
            row.minutes.empty() ? table.Blank() : table.Number(NumericValue(row.minutes));
            table.Number(NumericValue(row.fours));
            table.Number(NumericValue(row.sixes));
            balls > 0 ? table.Number(RoundHalfEven(row.runs) * 100 / balls, "0.00") : table.Blank();
            table.Text(m.BatTimeIn[i][p]);
            m.BatTimeOut[i][p] != NoTime ? table.Text(m.BatTimeOut[i][p]) : table.Blank();
            row.resumption > 0 ? table.Number(row.resumption) : table.Blank();
        }
    }
    table.Finish("Batting");
}

void BowlingTable(const MatchData& m, lxw_workbook* book, XlsxFormats& formats)
{
    XlsxTable table(book, formats, "Bowling",
                    {{"Innings", FigureChars},
                     {"Side", NameChars},
                     {"No.", FigureChars},
                     {"Bowler", NameChars},
                     {"Overs", FigureChars},
                     {"Balls", FigureChars},
                     {"Maidens", FigureChars},
                     {"Runs", FigureChars},
                     {"Wickets", FigureChars},
                     {"Wides", FigureChars},
                     {"No-balls", FigureChars},
                     {"Economy", FigureChars + 1}},
                    PrintTitle(m));
    for (int i = 1; i <= m.InningsCount; ++i) {
        if (!InningsHeld(m, i)) continue;
        const BowlingFacts facts = WorkOutBowling(m, i);
        for (int k = 1; k <= MaxPositions; ++k) {
            const BowlerFigures& bowler = facts.bowlers[k];
            if (!bowler.bowled) continue;
            const double overs = NumericValue(bowler.overs.inWorkbook);
            const double runs = NumericValue(bowler.runs.inWorkbook);
            const int32_t balls = BallsOfOvers(overs, m.BallsPerOver);
            table.NextRow();
            table.Number(i);
            table.Text(m.BowlingTeam[i]);
            table.Number(k);
            table.Text(m.BowlName[i][k]);
            // The overs as the card writes them, beside the balls they stand for: 21.1 overs do
            // not add up as a number.
            table.Text(std::string(TrimSpaces(bowler.overs.inWorkbook)));
            table.Number(BallsBowled(m, i, k));
            table.Number(NumericValue(bowler.maidens.inWorkbook));
            table.Number(runs);
            table.Number(NumericValue(bowler.wickets.inWorkbook));
            table.Number(NumericValue(bowler.wides.inWorkbook));
            table.Number(NumericValue(bowler.noBalls.inWorkbook));
            balls > 0 ? table.Number(RunRate(runs, balls, m.BallsPerOver), "0.00") : table.Blank();
        }
    }
    table.Finish("Bowling");
}

void FallOfWicketsTable(const MatchData& m, lxw_workbook* book, XlsxFormats& formats)
{
    XlsxTable table(book, formats, "Fall of wickets",
                    {{"Innings", FigureChars},
                     {"Side", NameChars},
                     {"Wicket", FigureChars},
                     {"Retired", FigureChars + 1},
                     {"Batsman", NameChars},
                     {"Score", FigureChars},
                     {"Over", FigureChars},
                     {"Balls", FigureChars}},
                    PrintTitle(m));
    for (int i = 1; i <= m.InningsCount; ++i) {
        if (!InningsHeld(m, i)) continue;
        const BattingFacts facts = WorkOutBatting(m, i);
        const std::vector<WicketBall> at = WicketBalls(m, i);
        for (int w = 1; w <= MaxPositions; ++w) {
            if (m.FowBatName[i][w].empty()) continue;
            const std::string& label = facts.wickets[w].label;
            table.NextRow();
            table.Number(i);
            table.Text(m.BattingTeam[i]);
            // A retirement is no wicket: the card's "*" says so in a column of its own.
            const bool retired = label == "*";
            retired ? table.Blank() : table.Number(NumericValue(label));
            table.Text(retired ? "retired" : "");
            table.Text(m.FowBatName[i][w]);
            table.Number(m.FowScore[i][w]);
            // The over as the Balls sheet gives it, beside the balls it stands for.
            table.Text(at[w].over);
            at[w].balls >= 0 ? table.Number(at[w].balls) : table.Blank();
        }
    }
    table.Finish("FallOfWickets");
}

// Each stand from the ball records: runs (extras too) and deliveries from one wicket to the next,
// between the first two batsmen seen at the crease in it.
struct Stand {
    int first = 0, second = 0;
    int runs = 0, balls = 0;
};

void AddBall(Stand& stand, const BallRecord& ball, bool legal)
{
    if (stand.first == 0) stand.first = ball.Striker;
    if (stand.second == 0 && ball.NonStriker != stand.first) stand.second = ball.NonStriker;
    if (stand.second == 0 && ball.Striker != stand.first) stand.second = ball.Striker;
    stand.runs += ball.RunsOffBat + ball.ExtraRuns;
    if (legal) ++stand.balls;
}

void StandRow(const MatchData& m, XlsxTable& table, int i, int wicket, const Stand& stand, bool unbroken)
{
    table.NextRow();
    table.Number(i);
    table.Text(m.BattingTeam[i]);
    table.Number(wicket);
    table.Text(Batsman(m, i, stand.first));
    table.Text(Batsman(m, i, stand.second));
    table.Number(stand.runs);
    table.Number(stand.balls);
    table.Text(unbroken ? "unbroken" : "");
}

void PartnershipsTable(const MatchData& m, lxw_workbook* book, XlsxFormats& formats)
{
    XlsxTable table(book, formats, "Partnerships",
                    {{"Innings", FigureChars},
                     {"Side", NameChars},
                     {"Wicket", FigureChars},
                     {"Batsman", NameChars},
                     {"Partner", NameChars},
                     {"Runs", FigureChars},
                     {"Balls", FigureChars},
                     {"Unbroken", FigureChars + 2}},
                    PrintTitle(m));
    for (int i = 1; i <= m.InningsCount; ++i) {
        if (!InningsHeld(m, i)) continue;
        Stand stand;
        bool open = false;
        int wicket = 1;
        const int balls = BallCount(m, i);
        for (int k = 1; k <= balls; ++k) {
            const BallRecord& ball = m.BallEvent[i][k];
            AddBall(stand, ball, CountsTowardsOver(m, i, k));
            open = true;
            if (ball.WicketNo == 0) continue;
            StandRow(m, table, i, wicket++, stand, false);
            stand = Stand();
            open = false;
        }
        if (open) StandRow(m, table, i, wicket, stand, true);
    }
    table.Finish("Partnerships");
}

void BallRow(const MatchData& m, XlsxTable& table, int i, const BallRecord& ball, const BattingFacts& facts,
             int legalInOver, int score)
{
    const bool wicket = ball.WicketNo > 0;
    // Each kind of extra has its column, 0 where the ball gave none of that kind.
    auto extra = [&](bool kind) { table.Number(kind ? ball.ExtraRuns : 0); };
    const int completedOvers = ball.Over > 0 ? ball.Over - 1 : 0;
    table.NextRow();
    table.Number(i);
    table.Number(completedOvers);
    table.Number(legalInOver);
    table.Text(OverBall(completedOvers, legalInOver));
    table.Text(Bowler(m, i, ball.Bowler));
    table.Text(Batsman(m, i, ball.Striker));
    table.Text(Batsman(m, i, ball.NonStriker));
    table.Number(ball.RunsOffBat);
    extra(ball.ExtraType == ExtraWide);
    extra(ball.ExtraType == ExtraNoBall);
    extra(ball.ExtraType == ExtraBye);
    extra(ball.ExtraType == ExtraLegBye);
    // Penalty runs and any other kind the file names.
    extra(ball.ExtraType != ExtraWide && ball.ExtraType != ExtraNoBall && ball.ExtraType != ExtraBye &&
          ball.ExtraType != ExtraLegBye);
    table.Number(ball.RunsOffBat + ball.ExtraRuns);
    // Numbered as the fall of wickets numbers them; a retirement is no wicket.
    const std::string label = wicket && ball.WicketNo <= MaxPositions ? facts.wickets[ball.WicketNo].label : "";
    label.empty() || label == "*" ? table.Blank() : table.Number(NumericValue(label));
    wicket ? table.Text(ball.HowOut == HowOutBowled ? "bowled" : HowOutWords(m, ball.HowOut)) : table.Blank();
    wicket ? table.Text(Batsman(m, i, ball.OutBatPos)) : table.Blank();
    table.Number(score);
}

// One row per ball record, in file order; the runs add up to the score after the last ball.
void BallsTable(const MatchData& m, lxw_workbook* book, XlsxFormats& formats)
{
    XlsxTable table(book, formats, "Balls",
                    {{"Innings", FigureChars},
                     {"Over", FigureChars - 2},
                     {"Ball", FigureChars - 2},
                     {"Over.ball", FigureChars + 1},
                     {"Bowler", NameChars},
                     {"Striker", NameChars},
                     {"Non-striker", NameChars},
                     {"Off bat", FigureChars},
                     {"Wides", FigureChars - 1},
                     {"No-balls", FigureChars + 1},
                     {"Byes", FigureChars - 2},
                     {"Leg-byes", FigureChars + 1},
                     {"Other extras", FigureChars + 4},
                     {"Runs", FigureChars - 2},
                     {"Wicket", FigureChars - 1},
                     {"How out", WordsChars},
                     {"Batsman out", NameChars},
                     {"Score", FigureChars - 1}},
                    PrintTitle(m));
    for (int i = 1; i <= m.InningsCount; ++i) {
        if (!InningsHeld(m, i)) continue;
        const BattingFacts facts = WorkOutBatting(m, i);
        int score = 0, legal = 0;
        const int balls = BallCount(m, i);
        for (int k = 1; k <= balls; ++k) {
            const BallRecord& ball = m.BallEvent[i][k];
            if (k == 1 || m.BallEvent[i][k - 1].Over != ball.Over) legal = 0;
            if (CountsTowardsOver(m, i, k)) ++legal;
            score += ball.RunsOffBat + ball.ExtraRuns;
            BallRow(m, table, i, ball, facts, legal, score);
        }
    }
    table.Finish("Balls");
}

}  // namespace

void WriteTables(const MatchData& m, lxw_workbook* book, XlsxFormats& formats)
{
    BattingTable(m, book, formats);
    BowlingTable(m, book, formats);
    FallOfWicketsTable(m, book, formats);
    PartnershipsTable(m, book, formats);
    BallsTable(m, book, formats);
}

}  // namespace stumpline
