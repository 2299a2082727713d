#include "Canvas.h"
#include "ComposePage.h"
#include "DetailSections.h"
#include "FormatNumber.h"
#include "MatchData.h"
#include "SummarySections.h"
#include "ViewState.h"

std::string SheetTitle()
{
    const MatchData& m = Match();
    return m.MatchInfo[MatchTitle].str() + ", " + m.MatchInfo[MatchTeam1].str() + " vs " +
           m.MatchInfo[MatchTeam2].str() + ", " + m.MatchInfo[MatchVenue].str() + ", " + m.MatchInfo[MatchDate].str();
}

namespace {

constexpr int32_t HeaderSize = 11;

// The non-empty umpires joined by ", "; the derived step has trimmed them already.
std::string Umpires()
{
    const MatchData& m = Match();
    const std::string& one = m.MatchInfo[MatchUmpire1].str();
    const std::string& two = m.MatchInfo[MatchUmpire2].str();
    const std::string& three = m.MatchInfo[MatchUmpire3].str();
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
    SetAlignment(AlignBottom);
    PlaceText(15, firstLine, SheetTitle(), HeaderSize);
    if (!m.MatchInfo[MatchToss].empty()) PlaceText(130, firstLine, "Toss: " + m.MatchInfo[MatchToss].str(), HeaderSize);
    PlaceText(15, secondLine, Umpires(), HeaderSize);
    PlaceText(130, secondLine, "Scorer: " + m.MatchInfo[MatchScorer].str(), HeaderSize);
    PlaceText(177, secondLine, "Page " + FormatNumber(View.DrawPage, ""), HeaderSize);
}

}  // namespace

void DrawDetailHeader()
{
    PlaceHeaderTexts(19, 24);
    DrawRule(13, 15, 180, 0.2f, "H");
    DrawRule(13, 25, 180, 0.2f, "H");
    DrawRule(13, 15, 10, 0.2f, "V");
    DrawRule(193, 15, 10, 0.2f, "V");
}

// On the summary sheet's first two rows, without a box.
void DrawSummaryHeader()
{
    PlaceHeaderTexts(SummaryRowY(15, 1), SummaryRowY(15, 2));
}
