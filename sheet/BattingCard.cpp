#include <string>

#include "BattingFigures.h"
#include "Canvas.h"
#include "DetailSections.h"
#include "MatchData.h"

namespace {

constexpr int32_t NameSize = 11;
constexpr int32_t DismissalSize = 9;
constexpr int32_t HeadingSmallSize = 8;
constexpr int32_t StarSize = 17;
constexpr int32_t StrokesSize = 7;
constexpr int32_t EndMarkSize = 14;
constexpr int32_t FowNameSize = 6;
constexpr std::size_t StrokesLine = 70;
constexpr std::size_t StrokesKept = 275;
constexpr std::size_t FowNameWidth = 8;
constexpr float StrokesLeft = 63.5f;

// Row k's texts stand on y = 10k + offset.
float RowY(int k, float offset)
{
    return 10.0f * k + offset;
}

void DrawHeadings(int i)
{
    const MatchData& m = Match();
    const bool twoEach = m.InningsCount > 2;
    SetAlignment(AlignBottom);
    PlaceText(15, twoEach ? 30 : 32, m.BattingTeam[i], NameSize);
    if (twoEach) PlaceText(15, 34, InningsLabel(i), NameSize);
    PlaceText(65, 32, "Runs scored", NameSize);
    PlaceText(155, 32, "How out", NameSize);
    PlaceText(185, 32, "Total", NameSize);
    PlaceText(54, 29, "Tm In", HeadingSmallSize);
    PlaceText(54, 34, "Tm out", HeadingSmallSize);
    SetAlignment(AlignBottomRight);
    PlaceText(145, 29, "x4", HeadingSmallSize);
    PlaceText(145, 34, "x6", HeadingSmallSize);
    PlaceText(152, 29, "min", HeadingSmallSize);
    PlaceText(152, 34, "balls", HeadingSmallSize);
}

void DrawDismissal(int k, const BattingRow& row)
{
    SetAlignment(AlignBottom);
    const DismissalLines lines = DetailCardDismissal(row);
    if (row.notOut) {
        // Not out stands between the two lines, with its star in the retired star's place.
        PlaceText(154, RowY(k, 31), lines.first, DismissalSize);
        PlaceText(170, RowY(k, 34), lines.second, StarSize);
    } else {
        PlaceText(154, RowY(k, 29), lines.first, DismissalSize);
        PlaceText(154, RowY(k, 34), lines.second, DismissalSize);
    }
    if (row.retired) PlaceText(170, RowY(k, 34), "*", StarSize);
}

// An empty text is a count not shown.
void DrawCount(float x, float y, const std::string& text)
{
    if (!text.empty()) PlaceText(x, y, text, NameSize);
}

void DrawBatsmanRow(int i, int k, const BattingRow& row)
{
    const MatchData& m = Match();
    SetAlignment(AlignBottomRight);
    PlaceText(18, RowY(k, 31), row.position, NameSize);
    SetAlignment(AlignBottom);
    PlaceText(19, RowY(k, 31), m.BatName[i][k], NameSize);
    DrawDismissal(k, row);

    SetAlignment(AlignBottomRight);
    PlaceText(192, RowY(k, 32), row.runsOnCards, NameSize);

    SetAlignment(AlignBottom);
    PlaceText(54, RowY(k, 29), m.BatTimeIn[i][k], NameSize);
    if (m.BatTimeOut[i][k] != NoTime) PlaceText(54, RowY(k, 34), m.BatTimeOut[i][k], NameSize);

    SetAlignment(AlignBottomRight);
    DrawCount(145, RowY(k, 29), row.fours);
    DrawCount(145, RowY(k, 34), row.sixes);
    DrawCount(152, RowY(k, 29), row.minutes);
    DrawCount(152, RowY(k, 34), row.ballsOnCards);
}

void DrawFallOfWickets(int i, const BattingFacts& facts)
{
    const MatchData& m = Match();
    const float b = static_cast<float>(m.InnBatsmen[i]);
    SetAlignment(AlignBottom);
    if (m.InnWickets[i] > 0) PlaceText(13.5f, 10 * b + 38, "FoW", HeadingSmallSize);
    for (int w = 1; w <= MaxPositions; ++w) {
        if (!facts.wickets[w].shown) continue;
        const float column = 9.0f * w;
        SetAlignment(AlignBottomRight);
        PlaceText(column + 12, 10 * b + 39, facts.wickets[w].label, NameSize);
        PlaceText(column + 12, 10 * b + 44, facts.wickets[w].score, NameSize);
        SetAlignment(AlignBottom);
        std::string name = m.FowBatName[i][w].substr(0, FowNameWidth);
        name.resize(FowNameWidth, ' ');
        PlaceText(column + 4.5f, 10 * b + 47.1f, name, FowNameSize);
        PlaceText(column + 4.5f, 10 * b + 49.6f, m.FowOver[i][w] + " ov", FowNameSize);
    }
}

void DrawTotals(int i, const BattingFacts& facts)
{
    const MatchData& m = Match();
    const float b = static_cast<float>(m.InnBatsmen[i]);
    SetAlignment(AlignBottom);
    PlaceText(171, 10 * b + 39, "Extras", NameSize);
    PlaceText(171, 10 * b + 44, "Total", NameSize);
    PlaceText(171, 10 * b + 49, "Wickets", NameSize);
    const TotalsTexts& totals = facts.totals;
    SetAlignment(AlignBottomRight);
    PlaceText(192, 10 * b + 39, totals.extras, NameSize);
    PlaceText(192, 10 * b + 44, totals.total, NameSize);
    PlaceText(192, 10 * b + 49, totals.wicketsOnCards, NameSize);
    if (totals.overs.empty()) return;

    const bool penalties = !totals.penalties.empty();
    SetAlignment(AlignBottom);
    if (penalties) PlaceText(152, 10 * b + 39, "Penalties", NameSize);
    PlaceText(152, 10 * b + 44, "Overs", NameSize);
    PlaceText(152, 10 * b + 49, "Rate", NameSize);
    SetAlignment(AlignBottomRight);
    if (penalties) PlaceText(168, 10 * b + 39, totals.penalties, NameSize);
    PlaceText(168, 10 * b + 44, totals.overs, NameSize);
    PlaceText(168, 10 * b + 49, totals.rate, NameSize);
}

// Strokes in lines of 70 characters, from the device's current position; a long innings is cut
// to 275 characters and " etc.". A dismissed batsman's strokes end with the end mark.
void DrawStrokes(int i, int k, const BattingRow& row)
{
    const MatchData& m = Match();
    std::string strokes = m.BatStrokes[i][k];
    if (row.resumed) strokes = "Continue...   " + strokes;
    if (strokes.size() >= StrokesKept) strokes = strokes.substr(0, StrokesKept) + " etc.";

    if (strokes.empty()) {
        // A position that did not bat holds no dismissal, whatever its codes say: a mark there
        // would land in the fall-of-wickets band or the over boxes below the card.
        if (row.notOut || !row.wentIn) return;
        DrawRule(StrokesLeft, RowY(k, 29.6f), 0, 0, "H");
        PlaceText(StrokesLeft, RowY(k, 29.6f), std::string(" ") + EndMark, EndMarkSize);
        return;
    }

    float y = RowY(k, 27.5f);
    for (std::size_t from = 0; from < strokes.size(); from += StrokesLine) {
        DrawRule(StrokesLeft, y, 0, 0, "H");
        PlaceText(StrokesLeft, y, std::string_view(strokes).substr(from, StrokesLine), StrokesSize);
        y += 2.5f;
    }
    // Nor does one that did not bat, whatever strokes the file gives it.
    const bool noMark = !row.wentIn || row.notOut || (row.retired && m.BatBowler[i][k] == "0");
    if (noMark) return;
    const PagePoint end = CurrentPagePoint();
    DrawRule(end.x, end.y + 1, 0, 0, "H");
    PlaceText(end.x, end.y + 1, std::string(1, EndMark), EndMarkSize);
}

}  // namespace

void DrawBattingCard()
{
    const MatchData& m = Match();
    const int i = m.CurInnings;
    const BattingFacts facts = WorkOutBatting(i);
    DrawHeadings(i);
    for (int k = 1; k <= MaxPositions; ++k)
        if (facts.rows[k].wentIn) DrawBatsmanRow(i, k, facts.rows[k]);
    DrawFallOfWickets(i, facts);
    DrawTotals(i, facts);

    SetAlignment(AlignBottomUpdateCp);
    for (int k = 1; k <= MaxPositions; ++k) DrawStrokes(i, k, facts.rows[k]);
    SetAlignment(AlignBottom);
}
