#include "RetirementNotes.h"

#include <cstddef>
#include <vector>

#include "BattingFigures.h"
#include "Numbers.h"

namespace stumpline {

namespace {

// The falls of the innings' fall-of-wickets list in order, retirements among them, by the
// wicket number each is held at.
std::vector<int> Falls(const MatchData& m, int innings)
{
    std::vector<int> falls;
    for (int w = 1; w <= MaxPositions; ++w)
        if (!m.FowBatName[innings][w].empty()) falls.push_back(w);
    return falls;
}

std::string ScoreAt(const MatchData& m, int innings, int wicket)
{
    return std::to_string(m.FowScore[innings][wicket]) + " in " + m.FowOver[innings][wicket] + " ov";
}

// The later row of a batter who came back, 0 when he did not.
int CameBackAt(const MatchData& m, int innings, int p)
{
    for (int q = p + 1; q <= MaxPositions; ++q)
        if (m.BatWentIn[innings][q] && m.BatName[innings][q] == m.BatName[innings][p]) return q;
    return 0;
}

}  // namespace

std::string RetirementsText(const MatchData& m, int innings)
{
    if (innings < 1 || innings > MaxInnings) return {};
    const std::vector<int> falls = Falls(m, innings);
    std::string text;
    for (int p = 1; p <= MaxPositions; ++p) {
        if (!m.BatWentIn[innings][p] || !IsRetirement(m.BatHowOut[innings][p])) continue;
        std::string note =
            m.BatName[innings][p] + ", " + HowOutWords(m, RoundHalfEven(NumericValue(m.BatHowOut[innings][p])));
        for (int w : falls)
            if (m.FowBatPos[innings][w] == p) note += " at " + ScoreAt(m, innings, w);
        // The batter of row q came in at the fall that left the side q - 2 down, retirements
        // counted: the first two opened.
        const int q = CameBackAt(m, innings, p);
        const std::size_t fall = static_cast<std::size_t>(q - 2);
        if (q > 2 && fall <= falls.size())
            note += ", returned at " + ScoreAt(m, innings, falls[fall - 1]);
        else if (q > 0)
            note += ", returned";
        text += (text.empty() ? "Retired: " : "; ") + note;
    }
    return text;
}

std::string MiscountsText(const MatchData& m, int innings)
{
    if (innings < 1 || innings > MaxInnings) return {};
    std::string text;
    for (const MiscountedOver& over : m.InnMiscounts[innings]) {
        std::string note = "over " + std::to_string(over.Over) + " of " + std::to_string(over.Balls) + " balls";
        if (!over.Umpire.empty()) note += " (umpire " + over.Umpire + ")";
        text += (text.empty() ? "Miscounted: " : ", ") + note;
    }
    return text;
}

}  // namespace stumpline
