#include "ShownMatch.h"

#include "BattingFigures.h"
#include "BowlingFigures.h"
#include "ChartFigures.h"
#include "MatchData.h"

namespace {
MatchData* Shown = nullptr;
}

void ShowMatch(MatchData& m)
{
    Shown = &m;
}

MatchData& Match()
{
    static const std::unique_ptr<MatchData> none = NewMatch();
    return Shown != nullptr ? *Shown : *none;
}

const ChartsState& Charts()
{
    return Match().Charts;
}

bool InningsHeld(int innings)
{
    return InningsHeld(Match(), innings);
}

int BallCount(int innings)
{
    return BallCount(Match(), innings);
}

bool CountsTowardsOver(int innings, int k)
{
    return CountsTowardsOver(Match(), innings, k);
}

BattingFacts WorkOutBatting(int innings)
{
    return WorkOutBatting(Match(), innings);
}

BowlingFacts WorkOutBowling(int innings)
{
    return WorkOutBowling(Match(), innings);
}

const char* InningsLabel(int innings)
{
    return InningsLabel(Match(), innings);
}

std::string InningsCaption(int innings)
{
    return InningsCaption(Match(), innings);
}

bool InningsLabelShown(int innings)
{
    return InningsLabelShown(Match(), innings);
}

std::string InningsNote(int innings)
{
    return InningsNote(Match(), innings);
}

std::string DidNotBatText(int innings)
{
    return DidNotBatText(Match(), innings);
}

std::string HowOutWords(int32_t howOut)
{
    return HowOutWords(Match(), howOut);
}
