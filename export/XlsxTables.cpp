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

// A match with a super over says which rows are of it, in a column of its own at the end.
bool HasSuperOver(const MatchData& m)
{
    for (int i = 1; i <= m.InningsCount && i <= MaxInnings; ++i)
        if (m.InnSuperOver[i]) return true;
    return false;
}

std::vector<XlsxColumn> WithSuperOver(const MatchData& m, std::vector<XlsxColumn> columns)
{
    if (HasSuperOver(m)) columns.push_back({"Super over", FigureChars + 3});
    return columns;
}

void SuperOverCell(const MatchData& m, XlsxTable& table, int i)
{
    if (HasSuperOver(m)) table.Text(m.InnSuperOver[i] ? "super over" : "");
}

void BattingTable(const MatchData& m, lxw_workbook* book, XlsxFormats& formats)
{
    XlsxTable table(book, formats, "Batting",
                    WithSuperOver(m, {{"Innings", FigureChars},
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
                                      {"Carried on at", FigureChars + 4}}),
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
            SuperOverCell(m, table, i);
        }
    }
    table.Finish("Batting");
}

void BowlingTable(const MatchData& m, lxw_workbook* book, XlsxFormats& formats)
{
    XlsxTable table(book, formats, "Bowling",
                    WithSuperOver(m, {{"Innings", FigureChars},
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
                                      {"Economy", FigureChars + 1}}),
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
            SuperOverCell(m, table, i);
        }
    }
    table.Finish("Bowling");
}

void FallOfWicketsTable(const MatchData& m, lxw_workbook* book, XlsxFormats& formats)
{
    XlsxTable table(book, formats, "Fall of wickets",
                    WithSuperOver(m, {{"Innings", FigureChars},
                                      {"Side", NameChars},
                                      {"Wicket", FigureChars},
                                      {"Retired", FigureChars + 1},
                                      {"Batsman", NameChars},
                                      {"Score", FigureChars},
                                      {"Over", FigureChars},
                                      {"Balls", FigureChars},
                                      {"Stand", FigureChars},
                                      {"Stand balls", FigureChars + 4},
                                      {"Not out", NameChars},
                                      {"His runs", FigureChars + 1}}),
                    PrintTitle(m));
    for (int i = 1; i <= m.InningsCount; ++i) {
        if (!InningsHeld(m, i)) continue;
        const BattingFacts facts = WorkOutBatting(m, i);
        const std::vector<WicketBall> at = WicketBalls(m, i);
        const std::vector<FallFigure> fall = FallFigures(m, i);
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
            // The stand the wicket ended, and the batter left in with his score then.
            const FallFigure& f = fall[w];
            f.known ? table.Number(f.standRuns) : table.Blank();
            f.known ? table.Number(f.standBalls) : table.Blank();
            table.Text(Batsman(m, i, f.survivor));
            f.survivor > 0 ? table.Number(f.survivorRuns) : table.Blank();
            SuperOverCell(m, table, i);
        }
    }
    table.Finish("FallOfWickets");
}

// The partnerships as the charts count them: a new pair after every wicket and retirement,
// penalty runs awarded outside the overs in none.
void PartnershipsTable(const MatchData& m, lxw_workbook* book, XlsxFormats& formats)
{
    XlsxTable table(book, formats, "Partnerships",
                    WithSuperOver(m, {{"Innings", FigureChars},
                                      {"Side", NameChars},
                                      {"Wicket", FigureChars},
                                      {"Batsman", NameChars},
                                      {"Partner", NameChars},
                                      {"Runs", FigureChars},
                                      {"Balls", FigureChars},
                                      {"Unbroken", FigureChars + 2}}),
                    PrintTitle(m));
    for (int i = 1; i <= m.InningsCount; ++i) {
        if (!InningsHeld(m, i)) continue;
        for (const Partnership& p : m.Charts.Innings[i].Partnerships) {
            table.NextRow();
            table.Number(i);
            table.Text(m.BattingTeam[i]);
            table.Number(p.Wicket);
            table.Text(Batsman(m, i, p.First));
            table.Text(Batsman(m, i, p.Second));
            table.Number(p.Runs);
            table.Number(p.Balls);
            table.Text(p.End == PartnershipEnd::Unbroken     ? "unbroken"
                       : p.End == PartnershipEnd::Retirement ? "retired"
                                                             : "");
            SuperOverCell(m, table, i);
        }
    }
    table.Finish("Partnerships");
}

// One delivery: its first ball record and those that carry it on (byes run off a no-ball, a
// second wicket, penalty runs beside another extra); or penalty runs awarded outside the overs.
struct Delivery {
    const BallRecord* first = nullptr;
    int offBat = 0;
    int extras[5] = {};  // wides, no-balls, byes, leg-byes, penalty runs and any other kind
    const BallRecord* wickets[2] = {};
};

int ExtraColumn(const BallRecord& ball)
{
    switch (ball.ExtraType) {
    case ExtraWide: return 0;
    case ExtraNoBall: return 1;
    case ExtraBye: return 2;
    case ExtraLegBye: return 3;
    default: return 4;
    }
}

void AddRecord(Delivery& d, const BallRecord& ball)
{
    if (d.first == nullptr) d.first = &ball;
    d.offBat += ball.RunsOffBat;
    d.extras[ExtraColumn(ball)] += ball.ExtraRuns;
    if (ball.WicketNo == 0) return;
    for (const BallRecord*& w : d.wickets)
        if (w == nullptr) {
            w = &ball;
            break;
        }
}

int Runs(const Delivery& d)
{
    int runs = d.offBat;
    for (int extra : d.extras) runs += extra;
    return runs;
}

// Two wickets on one ball are joined, as the balls table of many matches joins them.
std::string WicketTexts(const MatchData& m, int i, const Delivery& d, bool howOut)
{
    std::string text;
    for (const BallRecord* w : d.wickets) {
        if (w == nullptr) continue;
        const std::string part = !howOut                     ? Batsman(m, i, w->OutBatPos)
                                 : w->HowOut == HowOutBowled ? std::string("bowled")
                                                             : HowOutWords(m, w->HowOut);
        text += (text.empty() ? "" : "; ") + part;
    }
    return text;
}

void BallRow(const MatchData& m, XlsxTable& table, int i, const Delivery& d, const BattingFacts& facts, int legalInOver,
             int score)
{
    const BallRecord& ball = *d.first;
    const int completedOvers = ball.Over > 0 ? ball.Over - 1 : 0;
    table.NextRow();
    table.Number(i);
    table.Number(completedOvers);
    table.Number(legalInOver);
    table.Text(OverBall(completedOvers, legalInOver));
    table.Text(Bowler(m, i, ball.Bowler));
    table.Text(Batsman(m, i, ball.Striker));
    table.Text(Batsman(m, i, ball.NonStriker));
    table.Number(d.offBat);
    // Each kind of extra has its column, 0 where the ball gave none of that kind.
    for (int extra : d.extras) table.Number(extra);
    table.Number(Runs(d));
    // Numbered as the fall of wickets numbers them; a retirement is no wicket.
    std::string label;
    for (const BallRecord* w : d.wickets)
        if (w != nullptr && w->WicketNo <= MaxPositions && label.empty() && facts.wickets[w->WicketNo].label != "*")
            label = facts.wickets[w->WicketNo].label;
    label.empty() ? table.Blank() : table.Number(NumericValue(label));
    const bool wicket = d.wickets[0] != nullptr;
    wicket ? table.Text(WicketTexts(m, i, d, true)) : table.Blank();
    wicket ? table.Text(WicketTexts(m, i, d, false)) : table.Blank();
    table.Number(score);
    SuperOverCell(m, table, i);
}

// One row per delivery, in the order bowled, and one for penalty runs awarded outside the overs;
// the runs add up to the innings' score.
void BallsTable(const MatchData& m, lxw_workbook* book, XlsxFormats& formats)
{
    XlsxTable table(book, formats, "Balls",
                    WithSuperOver(m, {{"Innings", FigureChars},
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
                                      {"Score", FigureChars - 1}}),
                    PrintTitle(m));
    for (int i = 1; i <= m.InningsCount; ++i) {
        if (!InningsHeld(m, i)) continue;
        const BattingFacts facts = WorkOutBatting(m, i);
        int score = 0, legal = 0;
        const int balls = BallCount(m, i);
        for (int k = 1; k <= balls;) {
            const BallRecord& ball = m.BallEvent[i][k];
            if (k == 1 || m.BallEvent[i][k - 1].Over != ball.Over) legal = 0;
            if (CountsTowardsOver(m, i, k)) ++legal;
            Delivery d;
            AddRecord(d, ball);
            // A penalty award outside the overs is a row of its own; what carries a delivery on joins it.
            const bool outside = AwardedOutsideOvers(m, i, k);
            for (++k; !outside && k <= balls && !StartsDelivery(m, i, k) && !AwardedOutsideOvers(m, i, k); ++k)
                AddRecord(d, m.BallEvent[i][k]);
            score += Runs(d);
            BallRow(m, table, i, d, facts, legal, score);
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
