#include "BowlingFigures.h"

#include "DeriveInnings.h"
#include "FormatNumber.h"
#include "Numbers.h"

namespace stumpline {

namespace {

constexpr double BallsToTenths = 10.0;
constexpr const char* OversMask = "##0.0";

int16_t AddRounded(int16_t sum, double value)
{
    return static_cast<int16_t>(RoundHalfEven(sum + value));
}

FigureTexts FigureOf(double value)
{
    FigureTexts texts;
    if (value > 0) texts.onCards = FormatNumber(value, "");
    const int32_t whole = RoundHalfEven(value);
    if (whole > 0) texts.inWorkbook = FormatNumber(whole, "");
    return texts;
}

FigureTexts OversOf(double overs)
{
    const std::string text = FormatNumber(overs, OversMask);
    return {overs > 0 ? text : std::string(), text};
}

std::string Shown(double value, const char* mask = "")
{
    return value > 0 ? FormatNumber(value, mask) : std::string();
}

BowlingTotals TotalsOf(const MatchData& m, int i, const BowlingFacts& facts)
{
    BowlingTotals totals;
    totals.byes = Shown(m.InnByes[i]);
    totals.legByes = Shown(m.InnLegByes[i]);
    totals.wides = Shown(m.InnWides[i]);
    totals.noBalls = Shown(m.InnNoBalls[i]);
    totals.overs = Shown(m.InnOvers[i], OversMask);
    totals.maidens = Shown(facts.maidens);
    totals.runs = Shown(facts.runs);
    totals.wickets = Shown(facts.wickets);
    totals.penalties = Shown(m.InnPenalties[i]);
    const int32_t byes = m.InnByes[i] + m.InnLegByes[i] + m.InnPenalties[i];
    if (byes > 0) totals.runsWithByes = FormatNumber(byes + facts.runs, "");
    return totals;
}

}  // namespace

BowlingFacts WorkOutBowling(const MatchData& m, int i)
{
    BowlingFacts facts;
    if (i < 1 || i > MaxInnings) return facts;
    for (int k = 1; k <= MaxPositions; ++k) {
        const BowlPartRecord& part = m.BowlPart[i][k];
        const float overColumns = OverColumnsOf(m, i, k);
        if (!(overColumns > 0)) continue;
        BowlerFigures& bowler = facts.bowlers[k];
        bowler.bowled = true;
        bowler.gridRows = GridRowsOf(overColumns);
        bowler.position = FormatNumber(k, "") + ".";
        bowler.overs = OversOf(m.BowlOversNum[i][k] + part.OpenBalls / BallsToTenths);
        bowler.byes = FigureOf(m.BowlByes[i][k]);
        bowler.legByes = FigureOf(m.BowlLegByes[i][k]);
        bowler.wides = FigureOf(NumericValue(m.BowlWides[i][k]));
        bowler.noBalls = FigureOf(NumericValue(m.BowlNoBalls[i][k]));
        const double maidens = NumericValue(m.BowlMaidens[i][k]);
        const double runs = NumericValue(m.BowlRuns[i][k]);
        const double wickets = NumericValue(m.BowlWickets[i][k]);
        bowler.maidens = FigureOf(maidens);
        bowler.runs = FigureOf(runs);
        bowler.wickets = FigureOf(wickets);
        // Only figures above 0 are shown, and only those are summed.
        if (maidens > 0) facts.maidens = AddRounded(facts.maidens, maidens);
        if (runs > 0) facts.runs = AddRounded(facts.runs, runs);
        if (wickets > 0) facts.wickets = AddRounded(facts.wickets, wickets);
    }
    facts.totals = TotalsOf(m, i, facts);
    return facts;
}

}  // namespace stumpline
