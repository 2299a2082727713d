/*
 * Draws one row for each partnership of an innings: the wicket's number, the two batters, a bar
 * split by who scored, and the runs with the balls. DrawPartnerships first derives one row height,
 * text size and bar scale for the whole list, then walks the rows from the top down. Text
 * alignment is state kept on the surface, so it is set again before each group of texts that needs
 * another.
 */
#include <string>

#include "ChartAxes.h"
#include "ChartSections.h"
#include <stumpline/CodePage.h>
#include "FormatNumber.h"
#include "NameForms.h"

namespace stumpline {

namespace {

constexpr float ListTop = 10.5f;  // below the block's top
constexpr float ListHeight = 40.0f;
constexpr float LargestRow = 3.4f;
constexpr float WicketRight = 117.0f;  // the wicket's number ends here
constexpr float NamesLeft = 118.5f;
constexpr float BarLeft = 151.0f;
constexpr float BarWidth = 26.0f;
constexpr float FiguresRight = 193.0f;
constexpr int32_t FirstGrey = 70;    // the batter who went in earlier
constexpr int32_t SecondGrey = 185;  // his partner
constexpr int32_t ExtrasGrey = GreyWhite;
constexpr std::size_t NameLength = 14;
constexpr int32_t RowSize = 7;
constexpr int32_t SmallestNames = 5;  // a pair's names shrink to this before they are shortened
// 151 - 1.5 - 118.5 leaves 31 mm, with 1.5 mm clear before the bar.
constexpr float NamesRoom = BarLeft - 1.5f - NamesLeft;
// More pairs than two per batting position come only from a damaged file; the list stops there.
constexpr std::size_t MostRows = 2 * MaxPositions;

// A surname the list has room for: "de Kock", "van der Merwe".
std::string ListSurname(const std::string& name)
{
    const std::string surname = Surname(name);
    return surname.substr(0, BytesOfCharacters(surname, NameLength));
}

// "Kycia A Knight" as "Kycia Knight".
std::string FirstAndSurname(const std::string& name)
{
    const std::size_t space = name.find(' ');
    // No space, or a single one, means there is no middle part to drop, so the name goes back
    // whole and uncut.
    if (space == std::string::npos || space == name.find_last_of(' ')) return name;
    return name.substr(0, space) + " " + ListSurname(name);
}

// "Mehta & Ahmadi"; two of one surname are told apart by their initials, else by their first
// names, else by their whole names.
std::string PairNames(const std::string& first, const std::string& second)
{
    // The cut surnames are compared, so two long ones that differ only after the cut also go on to
    // the initials.
    if (ListSurname(first) != ListSurname(second)) return ListSurname(first) + " & " + ListSurname(second);
    if (InitialsAndSurname(first) != InitialsAndSurname(second))
        return InitialsAndSurname(first) + " & " + InitialsAndSurname(second);
    if (FirstAndSurname(first) != FirstAndSurname(second))
        return FirstAndSurname(first) + " & " + FirstAndSurname(second);
    return first + " & " + second;
}

std::string Ordinal(int n)
{
    const int lastTwo = n % 100;
    const char* suffix = "th";
    // 11, 12 and 13 keep "th", as does 112, whose last two digits are 12; 22 passes and gets "nd".
    if (lastTwo < 11 || lastTwo > 13) {
        if (n % 10 == 1) suffix = "st";
        if (n % 10 == 2) suffix = "nd";
        if (n % 10 == 3) suffix = "rd";
    }
    return std::to_string(n) + suffix;
}

// "45* (62)": runs, marked when unbroken or ended by a retirement, and balls.
std::string Figures(const Partnership& p)
{
    const char* mark = p.End == PartnershipEnd::Unbroken ? "*" : p.End == PartnershipEnd::Retirement ? " r" : "";
    return std::to_string(p.Runs) + mark + " (" + std::to_string(p.Balls) + ")";
}

void DrawBar(const DrawingSurface& surface, const Partnership& p, float y, float height, float runsPerMm)
{
    float x = BarLeft;
    const int32_t shares[] = {p.FirstRuns, p.SecondRuns, p.Extras};
    const int32_t greys[] = {FirstGrey, SecondGrey, ExtrasGrey};
    for (int k = 0; k < 3; ++k) {
        const float width = static_cast<float>(shares[k]) / runsPerMm;
        FillBox(surface, x, y, width, height, greys[k]);
        // Each share starts where the one before ended, so x finishes at the bar's right end.
        x += width;
    }
    // The outline comes after the fills, which would paint over it, and gives the white extras a
    // visible edge. A pair without runs has no bar to outline.
    if (x > BarLeft) OutlineBox(surface, BarLeft, y, x, y + height);
}

void DrawKey(const DrawingSurface& surface, float y)
{
    const float side = 2.2f;
    const char* names[] = {"first in", "partner", "extras"};
    const int32_t greys[] = {FirstGrey, SecondGrey, ExtrasGrey};
    float x = NamesLeft;
    SetAlignment(surface, AlignBottom);
    for (int k = 0; k < 3; ++k) {
        FillBox(surface, x, y - side, side, side, greys[k]);
        OutlineBox(surface, x, y - side, x + side, y);
        PlaceText(surface, x + side + 1, y + 0.2f, names[k], RowSize);
        x += 17;
    }
    PlaceText(surface, x, y + 0.2f, "* unbroken, r retired", RowSize);
}

}  // namespace

void DrawPartnerships(PageCanvas& canvas, int innings, const InningsChart& chart, float top)
{
    const MatchData& m = canvas.Match;
    SetAlignment(canvas, AlignBottom);
    PlaceText(canvas, ChartLayout::Middle + 2, top + 9, "Partnerships: runs (balls)", ChartLayout::LabelSize);
    const std::size_t count = chart.Partnerships.size() < MostRows ? chart.Partnerships.size() : MostRows;
    // An innings without partnerships keeps the heading but gets no key; this also keeps the
    // division below from a zero count.
    if (count == 0) return;
    // 11 pairs still have the full 3.4 mm each; 12 get 40 / 12, about 3.3 mm.
    const float fit = ListHeight / static_cast<float>(count);
    const float row = fit < LargestRow ? fit : LargestRow;
    const int32_t size = SizeForRows(row, RowSize);
    // Starting at 1 keeps the scale above zero when no pair has scored, since DrawBar divides by
    // it. With a best of 130 the scale is 5 runs per mm, so a stand of 65 is 13 mm long.
    int32_t most = 1;
    for (std::size_t k = 0; k < count; ++k)
        if (chart.Partnerships[k].Runs > most) most = chart.Partnerships[k].Runs;
    const float runsPerMm = static_cast<float>(most) / BarWidth;

    float y = top + ListTop;
    for (std::size_t k = 0; k < count; ++k) {
        const Partnership& p = chart.Partnerships[k];
        const float bottom = LevelWith(y + row / 2, size);
        SetAlignment(canvas, AlignBottomRight);
        PlaceText(canvas, WicketRight, bottom, Ordinal(p.Wicket), size);
        PlaceText(canvas, FiguresRight, bottom, Figures(p), size);
        SetAlignment(canvas, AlignBottom);
        const std::string names = PairNames(m.BatName[innings][p.First], m.BatName[innings][p.Second]);
        PlaceTextWithin(canvas, NamesLeft, bottom, names, SizeToFit(canvas, names, NamesRoom, size, SmallestNames),
                        NamesRoom);
        // The bar leaves 15% of the row free above and below: 2.38 mm of bar in a 3.4 mm row.
        DrawBar(canvas, p, y + row * 0.15f, row * 0.7f, runsPerMm);
        y += row;
    }
    // The key stands 54 mm below the block's top however few rows there are, above the headings
    // DrawRates puts at 62 mm.
    DrawKey(canvas, top + ListTop + ListHeight + 3.5f);
}

}  // namespace stumpline
