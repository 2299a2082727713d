#include "BowlingFigures.h"
#include "Canvas.h"
#include "DetailSections.h"
#include "FormatNumber.h"
#include "MatchData.h"

namespace {

constexpr int32_t HeadingSize = 9;
constexpr int32_t NameSize = 11;
constexpr int32_t FigureSize = 9;
constexpr int32_t OverScoreSize = 6;
constexpr int OverBoxes = 18;
constexpr int ScoresPerLine = 25;

struct Column {
    const char* title;
    float titleX;
    float valueX;
};

constexpr Column Byes{"Bye", 144, 148};
constexpr Column LegByes{"LB", 150, 154};
constexpr Column Wides{"Wd", 156, 160};
constexpr Column NoBalls{"NB", 162, 166};
constexpr Column Overs{"Ov", 169.5f, 174};
constexpr Column Maidens{"Md", 175, 179};
constexpr Column Runs{"Ru", 181, 186};
constexpr Column Wickets{"Wi", 187.5f, 192};
constexpr Column FigureColumns[] = {Byes, LegByes, Wides, NoBalls, Overs, Maidens, Runs, Wickets};

void DrawHeadingRow(int i, float r)
{
    const float y = 10 * r + 54;
    SetAlignment(AlignBottom);
    PlaceText(15, y, Match().BowlingTeam[i], HeadingSize);
    SetAlignment(AlignBottomRight);
    for (int j = 1; j <= OverBoxes; ++j) PlaceText(5.0f * j + 52, y, FormatNumber(j, "###"), HeadingSize);
    SetAlignment(AlignBottom);
    for (const Column& column : FigureColumns) PlaceText(column.titleX, y, column.title, HeadingSize);
}

// A figure is written only when above 0.
void DrawFigure(const Column& column, float y, double value, std::string_view mask = "")
{
    if (value > 0) PlaceText(column.valueX, y, FormatNumber(value, mask), FigureSize);
}

void DrawBowlers(int i, float r, const BowlingFacts& facts)
{
    const MatchData& m = Match();
    int32_t extraRows = 0;
    for (int k = 1; k <= MaxPositions; ++k) {
        const BowlerFigures& bowler = facts.bowlers[k];
        if (!bowler.bowled) continue;
        const float firstRow = 10 * r + 51 + 10.0f * (extraRows + k);
        SetAlignment(AlignBottomRight);
        PlaceText(18, firstRow, FormatNumber(k, "") + ".", NameSize);
        SetAlignment(AlignBottom);
        PlaceText(18, firstRow, m.BowlName[i][k], NameSize);

        // The figures go on the bowler's last row.
        extraRows += bowler.gridRows - 1;
        const float y = 10 * r + 51 + 10.0f * (extraRows + k);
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
}

void DrawTotalsRow(int i, float r, float n, const BowlingFacts& facts)
{
    const MatchData& m = Match();
    const float y = 10 * (n + r) + 59;
    SetAlignment(AlignBottomRight);
    DrawFigure(Byes, y, m.InnByes[i]);
    DrawFigure(LegByes, y, m.InnLegByes[i]);
    DrawFigure(Wides, y, m.InnWides[i]);
    DrawFigure(NoBalls, y, m.InnNoBalls[i]);
    DrawFigure(Overs, y, m.InnOvers[i], "##0.0");
    DrawFigure(Maidens, y, facts.maidens);
    DrawFigure(Runs, y, facts.runs);
    DrawFigure(Wickets, y, facts.wickets);
}

// The score after every over, 25 to a line under the block, as far as the page has room.
void DrawOverScores(int i, int32_t r, int32_t n)
{
    const MatchData& m = Match();
    const int32_t limit = (21 - r - n) * 50 + 100;
    int32_t shown = m.InnOversBegun[i] < limit ? m.InnOversBegun[i] : limit;
    if (shown > MaxOvers) shown = MaxOvers;  // the table holds 500 overs
    const float base = 10.0f * (n + r) + 57;
    SetAlignment(AlignBottom);
    for (int32_t o = 1; o <= shown; ++o) {
        if (m.OverScore[i][o].empty()) continue;
        const int32_t line = (o - 1) / ScoresPerLine;
        const int32_t column = 1 + (o - 1) % ScoresPerLine;
        PlaceText(5.0f * column + 10, 2.0f * line + base, m.OverScore[i][o], OverScoreSize);
    }
    if (shown >= 1 && shown == limit) {
        const int32_t line = (shown - 1) / ScoresPerLine;
        const int32_t column = 1 + (shown - 1) % ScoresPerLine;
        PlaceText(5.0f * column + 15, 2.0f * line + base, " etc.", OverScoreSize);
    }
}

}  // namespace

void DrawBowlingAnalysis()
{
    const MatchData& m = Match();
    const int i = m.CurInnings;
    const int32_t r = Canvas.BowlRowBase;
    const int32_t n = m.InnBowlerRows[i];
    const BowlingFacts facts = WorkOutBowling(i);
    DrawHeadingRow(i, static_cast<float>(r));
    DrawBowlers(i, static_cast<float>(r), facts);
    DrawTotalsRow(i, static_cast<float>(r), static_cast<float>(n), facts);
    DrawOverScores(i, r, n);
}
