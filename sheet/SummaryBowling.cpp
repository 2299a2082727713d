#include "BowlingFigures.h"
#include "Canvas.h"
#include "FormatNumber.h"
#include "MatchData.h"
#include "SummarySections.h"

namespace {

constexpr int32_t TextSize = 11;
constexpr float LineBase = 17;
constexpr float RuleBase = 18;
constexpr float TotalsBase = 19;  // the totals line sits 2 mm lower than the bowler lines

struct Column {
    const char* title;
    float titleX;
    float valueX;
};

constexpr Column Byes{"Bye", 143, 147};
constexpr Column LegByes{"LB", 149, 153};
constexpr Column Wides{"Wd", 155, 159};
constexpr Column NoBalls{"NB", 161, 165};
constexpr Column Overs{"Ov", 169.5f, 174};
constexpr Column Maidens{"Md", 175, 179};
constexpr Column Runs{"Ru", 181, 186};
constexpr Column Wickets{"Wi", 187.5f, 192};
constexpr Column FigureColumns[] = {Byes, LegByes, Wides, NoBalls, Overs, Maidens, Runs, Wickets};

// A figure is written, right-aligned, only when above 0.
void DrawFigure(const Column& column, float y, double value, std::string_view mask = "")
{
    if (value > 0) PlaceText(column.valueX, y, FormatNumber(value, mask), TextSize);
}

void DrawHeading(int n, int32_t row)
{
    const float y = SummaryRowY(LineBase, row);
    SetAlignment(AlignBottom);
    PlaceText(105, y, Match().BowlingTeam[n], TextSize);
    for (const Column& column : FigureColumns) PlaceText(column.titleX, y, column.title, TextSize);
}

void DrawBowlerLine(int n, int k, const BowlerFigures& bowler, int32_t row)
{
    const float y = SummaryRowY(LineBase, row);
    SetAlignment(AlignBottomRight);
    PlaceText(108, y, FormatNumber(k, "") + ".", TextSize);
    SetAlignment(AlignBottom);
    PlaceText(110, y, Match().BowlName[n][k], TextSize);
    SetAlignment(AlignBottomRight);
    DrawFigure(Byes, y, bowler.byes);
    DrawFigure(LegByes, y, bowler.legByes);
    DrawFigure(Wides, y, bowler.wides);
    DrawFigure(NoBalls, y, bowler.noBalls);
    DrawFigure(Overs, y, bowler.overs, "##0.0");
    DrawFigure(Maidens, y, bowler.maidens);
    DrawFigure(Runs, y, bowler.runs);
    DrawFigure(Wickets, y, bowler.wickets);
}

// The innings' extras by kind and overs, and the sums of the bowlers; no label.
void DrawTotalsLine(int n, const BowlingFacts& facts, int32_t row)
{
    const MatchData& m = Match();
    const float y = SummaryRowY(TotalsBase, row);
    SetAlignment(AlignBottomRight);
    DrawFigure(Byes, y, m.InnByes[n]);
    DrawFigure(LegByes, y, m.InnLegByes[n]);
    DrawFigure(Wides, y, m.InnWides[n]);
    DrawFigure(NoBalls, y, m.InnNoBalls[n]);
    DrawFigure(Overs, y, m.InnOvers[n], "##0.0");
    DrawFigure(Maidens, y, facts.maidens);
    DrawFigure(Runs, y, facts.runs);
    DrawFigure(Wickets, y, facts.wickets);
}

}  // namespace

void DrawSummaryBowling(int n)
{
    if (n < 1 || n > MaxInnings) return;
    int32_t& row = SummaryRows.SummaryRow;
    row = SummaryRows.SummaryBowlRow;
    DrawHeading(n, row);

    // One line for every bowler who bowled, however long his spell, packed one under the other.
    const BowlingFacts facts = WorkOutBowling(n);
    for (int k = 1; k <= MaxPositions; ++k)
        if (facts.bowlers[k].bowled) DrawBowlerLine(n, k, facts.bowlers[k], ++row);
    DrawRule(145, SummaryRowY(RuleBase, row), 48, 0.2f, "H");
    DrawTotalsLine(n, facts, ++row);

    row += 2;
    SummaryRows.SummaryBowlRow = row;
    SetAlignment(AlignBottom);
    // The next card starts below whichever reaches further down, the bowling or the fall of wickets.
    if (row < SummaryRows.SummaryFowRow) row = SummaryRows.SummaryFowRow;
}
