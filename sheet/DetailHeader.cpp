#include "Canvas.h"
#include "DetailSections.h"
#include "FormatNumber.h"
#include "MatchData.h"
#include "ViewState.h"

namespace {

constexpr int32_t HeaderSize = 11;

std::string Title()
{
    const MatchData& m = Match();
    return m.MatchInfo[1].str() + ", " + m.MatchInfo[2].str() + " vs " + m.MatchInfo[3].str() + ", " +
           m.MatchInfo[4].str() + ", " + m.MatchInfo[5].str();
}

// The non-empty umpires joined by ", "; the derived step has trimmed them already.
std::string Umpires()
{
    const MatchData& m = Match();
    const std::string& one = m.MatchInfo[6].str();
    const std::string& two = m.MatchInfo[7].str();
    const std::string& three = m.MatchInfo[8].str();
    const std::string afterOne = !one.empty() && !two.empty() ? ", " : "";
    const bool joinThree = !three.empty() && (!two.empty() || !one.empty());
    const std::string afterTwo = joinThree ? ", " : "";
    return "Umpire(s): " + one + afterOne + two + afterTwo + three;
}

}  // namespace

void DrawDetailHeader()
{
    const MatchData& m = Match();
    SetAlignment(AlignBottom);
    PlaceText(15, 19, Title(), HeaderSize);
    if (!m.MatchInfo[12].empty()) PlaceText(130, 19, "Toss: " + m.MatchInfo[12].str(), HeaderSize);
    PlaceText(15, 24, Umpires(), HeaderSize);
    PlaceText(130, 24, "Scorer: " + m.MatchInfo[9].str(), HeaderSize);
    PlaceText(177, 24, "Page " + FormatNumber(View.DrawPage, ""), HeaderSize);

    DrawRule(13, 15, 180, 0.2f, "H");
    DrawRule(13, 25, 180, 0.2f, "H");
    DrawRule(13, 15, 10, 0.2f, "V");
    DrawRule(193, 15, 10, 0.2f, "V");
}
