#include <string>
#include <vector>

#include <stumpline/ComposePage.h>
#include "CricsheetDetails.h"
#include "DetailSections.h"
#include "FormatNumber.h"
#include "HeaderLayout.h"
#include <stumpline/MatchData.h>
#include "PageCanvas.h"
#include "SummarySections.h"

namespace stumpline {

namespace {

// The city, where ball-by-ball data names one the venue's name leaves out.
std::string CityPart(const MatchData& m)
{
    const std::string& venue = m.MatchInfo[MatchVenue].str();
    return m.City.empty() || venue.find(m.City) != std::string::npos ? "" : m.City;
}

std::string Joined(const std::vector<std::string>& parts)
{
    std::string joined;
    for (const std::string& part : parts)
        if (!part.empty()) joined += (joined.empty() ? "" : ", ") + part;
    return joined;
}

}  // namespace

std::string SheetTitle(const MatchData& m)
{
    const std::string city = CityPart(m);
    const std::string& venue = m.MatchInfo[MatchVenue].str();
    const std::string venueAndCity = city.empty() ? venue : venue.empty() ? city : venue + ", " + city;
    return m.MatchInfo[MatchTitle].str() + ", " + m.MatchInfo[MatchTeam1].str() + " vs " +
           m.MatchInfo[MatchTeam2].str() + ", " + venueAndCity + ", " + m.MatchInfo[MatchDate].str();
}

namespace {

constexpr int32_t HeaderSize = 11;
// Teams and dates, and the people of a list, are never left out: below the floor of the other
// texts they go smaller still.
constexpr int32_t SmallestWholeSize = 5;

using namespace HeaderLayout;

// The title lines an imported match may show, most complete first: each leaves out one more part
// of the details, least needed first (city, match number, the event's group, venue, the
// knockout's stage, the event), never the teams and dates: a series' title and a final's stage
// go only once every lesser part has gone.
std::vector<std::string> ImportedTitles(const MatchData& m)
{
    const std::string name = m.EventName.empty() ? MatchTypeLabel(m.MatchType) : m.EventName;
    const std::string grouped = EventTitle(name, m.EventStage, m.EventGroup, 0);
    const std::string staged = EventTitle(name, m.EventStage, "", 0);
    const std::string numbered = m.MatchInfo[MatchTitle].str();
    const std::string teams = m.MatchInfo[MatchTeam1].str() + " vs " + m.MatchInfo[MatchTeam2].str();
    const std::string& venue = m.MatchInfo[MatchVenue].str();
    const std::string& dates = m.MatchInfo[MatchDate].str();
    std::vector<std::string> titles = {
        Joined({numbered, teams, venue, CityPart(m), dates}),
        Joined({numbered, teams, venue, dates}),
        Joined({grouped, teams, venue, dates}),
        Joined({staged, teams, venue, dates}),
        Joined({staged, teams, dates}),
        Joined({name, teams, dates}),
        Joined({teams, dates}),
    };
    return titles;
}

// The title and the toss of an imported match on one line, at one size: the first of the
// titles that fits whole at a size down to the floor beside the toss, which ends at the box's
// edge. The teams and dates alone go smaller still, and only past that are they cut.
void PlaceImportedTitle(PageCanvas& canvas, float y)
{
    const MatchData& m = canvas.Match;
    const std::string toss = m.MatchInfo[MatchToss].empty() ? "" : "Toss: " + m.MatchInfo[MatchToss].str();
    auto titleRoom = [&canvas, &toss](int32_t size) {
        return toss.empty() ? TitleRoomAlone : Right - Gap - TextWidthMm(canvas, toss, size) - Gap - Left;
    };
    auto place = [&](const std::string& title, int32_t size) {
        PlaceText(canvas, Left, y, title, size);
        if (!toss.empty()) PlaceText(canvas, Right - Gap - TextWidthMm(canvas, toss, size), y, toss, size);
    };
    const std::vector<std::string> titles = ImportedTitles(m);
    for (const std::string& title : titles)
        for (int32_t size = HeaderSize; size >= SmallestFittedSize(HeaderSize); --size)
            if (TextWidthMm(canvas, title, size) <= titleRoom(size)) return place(title, size);
    const std::string& least = titles.back();
    for (int32_t size = SmallestFittedSize(HeaderSize) - 1; size >= SmallestWholeSize; --size)
        if (TextWidthMm(canvas, least, size) <= titleRoom(size)) return place(least, size);
    const float room = toss.empty() ? TitleRoomAlone : TitleRoomBeforeToss;
    PlaceText(canvas, Left, y, FitText(canvas, least, room, SmallestWholeSize), SmallestWholeSize);
    if (!toss.empty()) PlaceTextWithin(canvas, SecondColumn, y, toss, HeaderSize, TossRoom);
}

// A list of people in its room: whole at its size or smaller down to the floor of every text,
// below that smaller still rather than lose a person; only past that cut.
void PlaceListWithin(const DrawingSurface& surface, float x, float y, const std::string& list, float room)
{
    const int32_t size = SizeThatFits(surface, list, room, HeaderSize, SmallestWholeSize);
    if (size > 0)
        PlaceText(surface, x, y, list, size);
    else
        PlaceText(surface, x, y, FitText(surface, list, room, SmallestWholeSize), SmallestWholeSize);
}

// The non-empty umpires joined by ", "; the derived step has trimmed them already. Ball-by-ball
// data gives the third umpire as the one in the television box, and says so, and names the
// reserve umpire and the match referee after them.
std::string Umpires(const MatchData& m)
{
    const std::string& one = m.MatchInfo[MatchUmpire1].str();
    const std::string& two = m.MatchInfo[MatchUmpire2].str();
    const std::string third = m.MatchInfo[MatchUmpire3].str();
    const std::string three = !third.empty() && !m.TimesKnown ? "third umpire " + third : third;
    const std::string afterOne = !one.empty() && !two.empty() ? ", " : "";
    const bool joinThree = !three.empty() && (!two.empty() || !one.empty());
    const std::string afterTwo = joinThree ? ", " : "";
    std::string names = one + afterOne + two + afterTwo + three;
    if (!m.ReserveUmpires.empty()) names += (names.empty() ? "" : ", ") + ("reserve umpire " + m.ReserveUmpires);
    if (!m.MatchReferees.empty()) names += (names.empty() ? "" : "; ") + ("match referee " + m.MatchReferees);
    return "Umpire(s): " + names;
}

// Title and toss on the first line, umpires, scorer and page on the second: the same texts on
// a detail page and on a summary page, only the lines lie elsewhere. Ball-by-ball data names no
// scorer: there the umpires have the line up to the page number.
void PlaceHeaderTexts(PageCanvas& canvas, float firstLine, float secondLine)
{
    const MatchData& m = canvas.Match;
    const bool toss = !m.MatchInfo[MatchToss].empty();
    const bool imported = !m.TimesKnown;
    SetAlignment(canvas, AlignBottom);
    if (imported) {
        PlaceImportedTitle(canvas, firstLine);
    } else {
        PlaceTextWithin(canvas, Left, firstLine, SheetTitle(m), HeaderSize,
                        toss ? TitleRoomBeforeToss : TitleRoomAlone);
        if (toss)
            PlaceTextWithin(canvas, SecondColumn, firstLine, "Toss: " + m.MatchInfo[MatchToss].str(), HeaderSize,
                            TossRoom);
    }
    PlaceListWithin(canvas, Left, secondLine, Umpires(m), imported ? UmpiresRoomAlone : FirstColumnRoom);
    if (!imported)
        PlaceTextWithin(canvas, SecondColumn, secondLine, "Scorer: " + m.MatchInfo[MatchScorer].str(), HeaderSize,
                        ScorerRoom);
    PlaceText(canvas, PageX, secondLine, "Page " + FormatNumber(canvas.Page, ""), HeaderSize);
}

}  // namespace

void DrawDetailHeader(PageCanvas& canvas)
{
    PlaceHeaderTexts(canvas, DetailFirstLine, DetailSecondLine);
    DrawRule(canvas, BoxLeft, BoxTop, BoxWidth, 0.2f, RuleAcross);
    DrawRule(canvas, BoxLeft, BoxBottom, BoxWidth, 0.2f, RuleAcross);
    DrawRule(canvas, BoxLeft, BoxTop, BoxBottom - BoxTop, 0.2f, RuleDown);
    DrawRule(canvas, Right, BoxTop, BoxBottom - BoxTop, 0.2f, RuleDown);
}

// On the summary sheet's first two rows, without a box.
void DrawSummaryHeader(PageCanvas& canvas)
{
    PlaceHeaderTexts(canvas, SummaryRowY(canvas, 15, 1), SummaryRowY(canvas, 15, 2));
}

// The result in the first column; the player (or players) of the match in the second, or further
// left where the result leaves the room, so that no name of them is lost.
void DrawMatchOutcome(PageCanvas& canvas, float line)
{
    const MatchData& m = canvas.Match;
    SetAlignment(canvas, AlignBottom);
    float taken = Left;  // where the result ends
    if (!m.MatchResult.empty()) {
        const std::string result = "Result: " + m.MatchResult;
        PlaceTextWithin(canvas, Left, line, result, HeaderSize, FirstColumnRoom);
        const int32_t fits = SizeThatFits(canvas, result, FirstColumnRoom, HeaderSize, SmallestFittedSize(HeaderSize));
        taken = fits > 0 ? Left + TextWidthMm(canvas, result, fits) : SecondColumn - Gap;
    }
    if (m.PlayerOfMatch.empty()) return;
    const std::string players = "Player of the match: " + m.PlayerOfMatch;
    for (int32_t size = HeaderSize; size >= SmallestWholeSize; --size) {
        const float width = TextWidthMm(canvas, players, size);
        const float x = Right - Gap - width < SecondColumn ? Right - Gap - width : SecondColumn;
        if (x >= taken + Gap) return PlaceText(canvas, x, line, players, size);
    }
    PlaceListWithin(canvas, SecondColumn, line, players, TossRoom);
}

}  // namespace stumpline
