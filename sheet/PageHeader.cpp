#include "Canvas.h"
#include "ComposePage.h"
#include "DetailSections.h"
#include "FormatNumber.h"
#include "HeaderLayout.h"
#include "MatchData.h"
#include "SummarySections.h"
#include "ViewState.h"

namespace {

// The venue with its city, where ball-by-ball data names a city the venue's name leaves out.
std::string VenueAndCity()
{
    const MatchData& m = Match();
    const std::string& venue = m.MatchInfo[MatchVenue].str();
    if (m.City.empty() || venue.find(m.City) != std::string::npos) return venue;
    return venue.empty() ? m.City : venue + ", " + m.City;
}

}  // namespace

std::string SheetTitle()
{
    const MatchData& m = Match();
    return m.MatchInfo[MatchTitle].str() + ", " + m.MatchInfo[MatchTeam1].str() + " vs " +
           m.MatchInfo[MatchTeam2].str() + ", " + VenueAndCity() + ", " + m.MatchInfo[MatchDate].str();
}

namespace {

constexpr int32_t HeaderSize = 11;

using namespace HeaderLayout;

// The non-empty umpires joined by ", "; the derived step has trimmed them already. Ball-by-ball
// data gives the third umpire as the one in the television box, and says so.
std::string Umpires()
{
    const MatchData& m = Match();
    const std::string& one = m.MatchInfo[MatchUmpire1].str();
    const std::string& two = m.MatchInfo[MatchUmpire2].str();
    const std::string third = m.MatchInfo[MatchUmpire3].str();
    const std::string three = !third.empty() && !m.TimesKnown ? "third umpire " + third : third;
    const std::string afterOne = !one.empty() && !two.empty() ? ", " : "";
    const bool joinThree = !three.empty() && (!two.empty() || !one.empty());
    const std::string afterTwo = joinThree ? ", " : "";
    return "Umpire(s): " + one + afterOne + two + afterTwo + three;
}

// Title and toss on the first line, umpires, scorer and page on the second: the same texts on
// a detail page and on a summary page, only the lines lie elsewhere.
void PlaceHeaderTexts(float firstLine, float secondLine)
{
    const MatchData& m = Match();
    const bool toss = !m.MatchInfo[MatchToss].empty();
    SetAlignment(AlignBottom);
    PlaceTextWithin(Left, firstLine, SheetTitle(), HeaderSize, toss ? TitleRoomBeforeToss : TitleRoomAlone);
    if (toss) PlaceTextWithin(SecondColumn, firstLine, "Toss: " + m.MatchInfo[MatchToss].str(), HeaderSize, TossRoom);
    PlaceTextWithin(Left, secondLine, Umpires(), HeaderSize, FirstColumnRoom);
    PlaceTextWithin(SecondColumn, secondLine, "Scorer: " + m.MatchInfo[MatchScorer].str(), HeaderSize, ScorerRoom);
    PlaceText(PageX, secondLine, "Page " + FormatNumber(View().DrawPage, ""), HeaderSize);
}

}  // namespace

void DrawDetailHeader()
{
    PlaceHeaderTexts(DetailFirstLine, DetailSecondLine);
    DrawRule(BoxLeft, BoxTop, BoxWidth, 0.2f, "H");
    DrawRule(BoxLeft, BoxBottom, BoxWidth, 0.2f, "H");
    DrawRule(BoxLeft, BoxTop, BoxBottom - BoxTop, 0.2f, "V");
    DrawRule(Right, BoxTop, BoxBottom - BoxTop, 0.2f, "V");
}

// On the summary sheet's first two rows, without a box.
void DrawSummaryHeader()
{
    PlaceHeaderTexts(SummaryRowY(15, 1), SummaryRowY(15, 2));
}

void DrawMatchOutcome(float line)
{
    const MatchData& m = Match();
    SetAlignment(AlignBottom);
    if (!m.MatchResult.empty()) PlaceTextWithin(Left, line, "Result: " + m.MatchResult, HeaderSize, FirstColumnRoom);
    if (!m.PlayerOfMatch.empty())
        PlaceTextWithin(SecondColumn, line, "Player of the match: " + m.PlayerOfMatch, HeaderSize, TossRoom);
}
