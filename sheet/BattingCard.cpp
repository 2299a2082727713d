#include <string>
#include <utility>

#include "BattingCardLayout.h"
#include "BattingFigures.h"
#include "CardStrokes.h"
#include "ChartFigures.h"
#include "DetailSections.h"
#include <stumpline/MatchData.h>
#include "NameForms.h"
#include "PageCanvas.h"
#include "TextFit.h"
#include "TextLines.h"

namespace stumpline {

namespace {

constexpr int32_t NameSize = 11;
constexpr int32_t DismissalSize = 9;
constexpr int32_t HeadingSmallSize = 8;
constexpr int32_t StarSize = 17;
constexpr int32_t EndMarkSize = 14;
constexpr int32_t FowNameSize = 6;
constexpr int32_t LeftInSize = 6;
constexpr int32_t LeftInSmallest = 4;
constexpr int32_t DeclaredSize = 9;
constexpr int32_t TargetSize = 9;
constexpr int32_t ExtrasByKindSize = 9;
constexpr int32_t DidNotBatSize = 8;
constexpr int32_t DidNotBatSmallest = 5;
constexpr float DidNotBatSmallPitch = 2.2f;
constexpr int32_t ReplacementSize = 6;
constexpr int32_t ReplacementSmallest = 4;
constexpr float ReplacementLine = 34.5f;  // under the name, clear of the row's rule

using namespace BattingCardLayout;

// The band under the card's last row b.
float BandY(float b, float line)
{
    return RowPitch * b + line;
}

// Row k's texts stand on y = 10k + line.
float RowY(int k, float line)
{
    return RowPitch * static_cast<float>(k) + line;
}

void DrawHeadings(PageCanvas& canvas, int i)
{
    const MatchData& m = canvas.Match;
    const bool named = InningsLabelShown(canvas.Match, i);
    SetAlignment(canvas, AlignBottom);
    PlaceTextWithin(canvas, TeamX, named ? TeamAboveInningsLine : RunsLine, m.BattingTeam[i], NameSize, TeamRoom);
    if (named) PlaceText(canvas, TeamX, LowerLine, InningsLabel(canvas.Match, i), NameSize);
    PlaceText(canvas, StrokesHeadingX, RunsLine, "Runs scored", NameSize);
    PlaceText(canvas, HowOutHeadingX, RunsLine, "How out", NameSize);
    PlaceText(canvas, TotalHeadingX, RunsLine, "Total", NameSize);
    PlaceText(canvas, TimeX, UpperLine, "Tm In", HeadingSmallSize);
    PlaceText(canvas, TimeX, LowerLine, "Tm out", HeadingSmallSize);
    SetAlignment(canvas, AlignBottomRight);
    PlaceText(canvas, FoursRightX, UpperLine, "x4", HeadingSmallSize);
    PlaceText(canvas, FoursRightX, LowerLine, "x6", HeadingSmallSize);
    PlaceText(canvas, MinutesRightX, UpperLine, "min", HeadingSmallSize);
    PlaceText(canvas, MinutesRightX, LowerLine, "balls", HeadingSmallSize);
}

void DrawDismissal(const DrawingSurface& surface, int k, const BattingRow& row)
{
    SetAlignment(surface, AlignBottom);
    const DismissalLines lines = DetailCardDismissal(row);
    if (row.notOut) {
        // Not out stands between the two lines, with its star in the retired star's place.
        PlaceTextWithin(surface, DismissalX, RowY(k, NotOutLine), lines.first, DismissalSize, DismissalRoom);
        PlaceText(surface, StarX, RowY(k, LowerLine), lines.second, StarSize);
        return;
    }
    const float upper =
        PlaceTextWithin(surface, DismissalX, RowY(k, UpperLine), lines.first, DismissalSize, DismissalRoom);
    PlaceTextWithin(surface, DismissalX, RowY(k, LowerLine), lines.second, DismissalSize, DismissalRoom);
    // The tall star reaches up beside the first line: after it, where "retired injured" runs long.
    const float afterUpper = DismissalX + upper + Gap;
    if (row.retired) PlaceText(surface, afterUpper > StarX ? afterUpper : StarX, RowY(k, LowerLine), "*", StarSize);
}

// An empty text is a count not shown.
void DrawCount(PageCanvas& canvas, float x, float y, const std::string& text)
{
    if (!text.empty()) PlaceText(canvas, x, y, text, NameSize);
}

// A replacement under the name of the player he replaced, in the time column too where the data
// gives no times.
void DrawReplacement(PageCanvas& canvas, int i, int k)
{
    const MatchData& m = canvas.Match;
    const std::string& note = m.BatReplacement[i][k];
    if (note.empty()) return;
    const float room = m.TimesKnown ? NameRoom : StrokesLeft - Gap - NameX;
    PlaceTextWithin(canvas, NameX, RowY(k, ReplacementLine), note, ReplacementSize, room, ReplacementSmallest);
}

void DrawBatsmanRow(PageCanvas& canvas, int i, int k, const BattingRow& row)
{
    const MatchData& m = canvas.Match;
    SetAlignment(canvas, AlignBottomRight);
    PlaceText(canvas, NumberRightX, RowY(k, NotOutLine), row.position, NameSize);
    SetAlignment(canvas, AlignBottom);
    PlaceTextWithin(canvas, NameX, RowY(k, NotOutLine), m.BatName[i][k], NameSize, NameRoom);
    DrawReplacement(canvas, i, k);
    DrawDismissal(canvas, k, row);

    SetAlignment(canvas, AlignBottomRight);
    PlaceText(canvas, RunsRightX, RowY(k, RunsLine), row.runsOnCards, NameSize);

    SetAlignment(canvas, AlignBottom);
    PlaceText(canvas, TimeX, RowY(k, UpperLine), m.BatTimeIn[i][k], NameSize);
    if (m.BatTimeOut[i][k] != NoTime) PlaceText(canvas, TimeX, RowY(k, LowerLine), m.BatTimeOut[i][k], NameSize);

    SetAlignment(canvas, AlignBottomRight);
    DrawCount(canvas, FoursRightX, RowY(k, UpperLine), row.fours);
    DrawCount(canvas, FoursRightX, RowY(k, LowerLine), row.sixes);
    DrawCount(canvas, MinutesRightX, RowY(k, UpperLine), row.minutes);
    DrawCount(canvas, MinutesRightX, RowY(k, LowerLine), row.ballsOnCards);
}

// The score of the batter left in when a wicket fell, starred as a not-out score is, before the
// wicket's number in its column.
void DrawLeftIn(PageCanvas& canvas, float x, float right, float y, const FallFigure& fall)
{
    if (!fall.known || fall.survivor == 0) return;
    PlaceTextWithin(canvas, x, y, std::to_string(fall.survivorRuns) + "*", LeftInSize, right - x, LeftInSmallest);
}

void DrawFallOfWickets(PageCanvas& canvas, int i, const BattingFacts& facts)
{
    const MatchData& m = canvas.Match;
    const float b = static_cast<float>(m.InnBatsmen[i]);
    SetAlignment(canvas, AlignBottomRight);
    if (m.InnWickets[i] > 0) PlaceText(canvas, FowHeadingRightX, BandY(b, FowHeadingLine), "FoW", HeadingSmallSize);
    const SideNames side(BattingSideNames(m, i));
    const std::vector<FallFigure> fall = FallFigures(m, i);
    for (int w = 1; w <= MaxPositions; ++w) {
        if (!facts.wickets[w].shown) continue;
        // Wicket w's column ends at the card's edge plus w columns.
        const float columnRight = Left + FowColumnWidth * static_cast<float>(w);
        SetAlignment(canvas, AlignBottomRight);
        PlaceText(canvas, columnRight - 1, BandY(b, BandFirstLine), facts.wickets[w].label, NameSize);
        PlaceText(canvas, columnRight - 1, BandY(b, BandSecondLine), facts.wickets[w].score, NameSize);
        SetAlignment(canvas, AlignBottom);
        const float nameX = columnRight - FowColumnWidth + 0.5f;
        DrawLeftIn(canvas, nameX, columnRight - 1 - TextWidthMm(canvas, facts.wickets[w].label, NameSize) - Gap / 2,
                   BandY(b, BandFirstLine), fall[static_cast<std::size_t>(w)]);
        // Whole where it fits, else as a scorer shortens it there: "RE van der Merwe", "V Singh", "Singh".
        const std::string name =
            FirstFormThatFits(canvas, side.NameForms(m.FowBatName[i][w]), FowTextRoom, FowNameSize);
        PlaceTextWithin(canvas, nameX, BandY(b, FowNameLine), name, FowNameSize, FowTextRoom);
        PlaceTextWithin(canvas, nameX, BandY(b, FowOverLine), m.FowOver[i][w] + " ov", FowNameSize, FowTextRoom);
    }
}

// Where the band is free to the right of the fall-of-wickets columns, however many there are.
float AfterWickets(const BattingFacts& facts)
{
    int columns = 0;
    for (int w = 1; w <= MaxPositions; ++w)
        if (facts.wickets[w].shown) columns = w;
    return Left + FowColumnWidth * static_cast<float>(columns) + Gap;
}

// The labels of the overs block stand in one column, moved left as far as the widest figure of
// a Test innings needs ("Overs 116.0"), so that no label touches its figure.
float OversBlockLabelX(const DrawingSurface& surface, const TotalsTexts& totals)
{
    const std::pair<const char*, const std::string*> rows[] = {
        {"Penalties", &totals.penalties}, {"Overs", &totals.overs}, {"Rate", &totals.rate}};
    float x = OversLabelX;
    for (const auto& [label, value] : rows) {
        if (value->empty()) continue;
        const float fits = OversValueRightX - TextWidthMm(surface, *value, NameSize) - LabelGap -
                           TextWidthMm(surface, label, NameSize);
        if (fits < x) x = fits;
    }
    return x;
}

// A revised target, "following on" or "forfeited", right of the fall-of-wickets columns. Answers
// where the band's first line is free from.
float DrawTarget(PageCanvas& canvas, int i, const BattingFacts& facts)
{
    const MatchData& m = canvas.Match;
    const std::string note = InningsNote(canvas.Match, i);
    const float afterWickets = AfterWickets(facts);
    if (note.empty()) return afterWickets;
    const float b = static_cast<float>(m.InnBatsmen[i]);
    const float x = afterWickets > TargetX ? afterWickets : TargetX;
    SetAlignment(canvas, AlignBottom);
    return x + PlaceTextWithin(canvas, x, BandY(b, BandFirstLine), note, TargetSize, TargetRight - x) + Gap;
}

// The extras by kind on the extras' line, ending before "Penalties" or before "Extras", in the
// room the target leaves them: as the summary card writes them, or closer.
void DrawExtrasByKind(PageCanvas& canvas, int i, const BattingFacts& facts, float freeFrom)
{
    const TotalsTexts& totals = facts.totals;
    if (totals.extrasByKind.empty()) return;
    const float right =
        (totals.penalties.empty() || totals.overs.empty() ? TotalsLabelX : OversBlockLabelX(canvas, totals)) - Gap;
    const float room = right - freeFrom;
    const std::string text =
        FirstFormThatFits(canvas, {totals.extrasByKind, totals.extrasByKindShort}, room, ExtrasByKindSize);
    SetAlignment(canvas, AlignBottomRight);
    PlaceTextWithin(canvas, right, BandY(static_cast<float>(canvas.Match.InnBatsmen[i]), BandFirstLine), text,
                    ExtrasByKindSize, room);
}

// Those who did not bat, under the target line and clear of the fall-of-wickets columns and the
// overs: on two lines where they fit, else in a smaller size on as many as they take.
void DrawDidNotBat(PageCanvas& canvas, int i, const BattingFacts& facts)
{
    const std::string list = DidNotBatText(canvas.Match, i);
    if (list.empty()) return;
    const float b = static_cast<float>(canvas.Match.InnBatsmen[i]);
    const float x = AfterWickets(facts);
    const float room = TargetRight - x;
    const int32_t size = ListSize(canvas, list, room, DidNotBatSize, DidNotBatSmallest, 2);
    const std::vector<std::string> lines = ListLines(canvas, list, room, size);
    const float pitch = lines.size() <= 2 ? BandThirdLine - BandSecondLine : DidNotBatSmallPitch;
    const float first =
        lines.size() <= 2 ? BandSecondLine : BandThirdLine - pitch * static_cast<float>(lines.size() - 1);
    SetAlignment(canvas, AlignBottom);
    for (std::size_t k = 0; k < lines.size(); ++k)
        PlaceTextWithin(canvas, x, BandY(b, first + pitch * static_cast<float>(k)), lines[k], size, room);
}

void DrawTotals(PageCanvas& canvas, int i, const BattingFacts& facts)
{
    const MatchData& m = canvas.Match;
    const float b = static_cast<float>(m.InnBatsmen[i]);
    SetAlignment(canvas, AlignBottom);
    PlaceText(canvas, TotalsLabelX, BandY(b, BandFirstLine), "Extras", NameSize);
    PlaceText(canvas, TotalsLabelX, BandY(b, BandSecondLine), "Total", NameSize);
    PlaceText(canvas, TotalsLabelX, BandY(b, BandThirdLine), "Wickets", NameSize);
    const TotalsTexts& totals = facts.totals;
    SetAlignment(canvas, AlignBottomRight);
    PlaceText(canvas, TotalsValueRightX, BandY(b, BandFirstLine), totals.extras, NameSize);
    PlaceText(canvas, TotalsValueRightX, BandY(b, BandSecondLine), totals.total, NameSize);
    PlaceText(canvas, TotalsValueRightX, BandY(b, BandThirdLine), totals.wicketsOnCards, NameSize);
    if (m.InnDeclared[i]) PlaceText(canvas, DeclaredRightX, BandY(b, BandThirdLine), "dec", DeclaredSize);
    if (totals.overs.empty()) return;

    const bool penalties = !totals.penalties.empty();
    const float labelX = OversBlockLabelX(canvas, totals);
    SetAlignment(canvas, AlignBottom);
    if (penalties) PlaceText(canvas, labelX, BandY(b, BandFirstLine), "Penalties", NameSize);
    PlaceText(canvas, labelX, BandY(b, BandSecondLine), "Overs", NameSize);
    PlaceText(canvas, labelX, BandY(b, BandThirdLine), "Rate", NameSize);
    SetAlignment(canvas, AlignBottomRight);
    if (penalties) PlaceText(canvas, OversValueRightX, BandY(b, BandFirstLine), totals.penalties, NameSize);
    PlaceText(canvas, OversValueRightX, BandY(b, BandSecondLine), totals.overs, NameSize);
    PlaceText(canvas, OversValueRightX, BandY(b, BandThirdLine), totals.rate, NameSize);
}

// The strokes of row k; a resumed innings says so first. A dismissed batsman's strokes end with
// the end mark.
void DrawStrokes(PageCanvas& canvas, int i, int k, const BattingRow& row)
{
    const MatchData& m = canvas.Match;
    std::string strokes = m.BatStrokes[i][k];
    if (row.resumed) strokes = "Continue...   " + strokes;

    if (strokes.empty()) {
        // A position that did not bat holds no dismissal, whatever its codes say: a mark there
        // would land in the fall-of-wickets band or the over boxes below the card. Nor does a
        // batsman absent hurt, who did not bat either.
        if (row.notOut || !row.wentIn || row.howOut == HowOutAbsentHurt) return;
        DrawRule(canvas, StrokesX, RowY(k, EndMarkAloneLine), 0, 0, RuleAcross);
        PlaceText(canvas, StrokesX, RowY(k, EndMarkAloneLine), " " + std::string(EndMark), EndMarkSize);
        return;
    }
    // Nor does one that did not bat, whatever strokes the file gives it.
    const bool noMark = !row.wentIn || row.notOut || (row.retired && m.BatBowler[i][k] == "0");
    DrawStrokesInRow(canvas, k, strokes, !noMark);
}

}  // namespace

void DrawBattingCard(PageCanvas& canvas, int i)
{
    const BattingFacts facts = WorkOutBatting(canvas.Match, i);
    DrawHeadings(canvas, i);
    for (int k = 1; k <= MaxPositions; ++k)
        if (facts.rows[k].wentIn) DrawBatsmanRow(canvas, i, k, facts.rows[k]);
    DrawFallOfWickets(canvas, i, facts);
    DrawTotals(canvas, i, facts);
    DrawExtrasByKind(canvas, i, facts, DrawTarget(canvas, i, facts));
    DrawDidNotBat(canvas, i, facts);

    SetAlignment(canvas, AlignBottomUpdateCp);
    for (int k = 1; k <= MaxPositions; ++k) DrawStrokes(canvas, i, k, facts.rows[k]);
    SetAlignment(canvas, AlignBottom);
}

}  // namespace stumpline
