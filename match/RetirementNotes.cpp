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
    const std::vector<OverFigure>& overs = m.Charts.Innings[innings].Overs;
    const std::vector<int32_t>& miscounted = m.InnMiscountedOvers[innings];
    const std::vector<std::string>& umpires = m.InnMiscountUmpires[innings];
    std::string text;
    for (std::size_t k = 0; k < miscounted.size(); ++k) {
        const int32_t over = miscounted[k];
        if (over < 1 || static_cast<std::size_t>(over) > overs.size()) continue;
        const int32_t balls = overs[static_cast<std::size_t>(over - 1)].LegalBalls;
        std::string note = "over " + std::to_string(over) + " of " + std::to_string(balls) + " balls";
        if (k < umpires.size() && !umpires[k].empty()) note += " (umpire " + umpires[k] + ")";
        text += (text.empty() ? "Miscounted: " : ", ") + note;
    }
    return text;
}

}  // namespace stumpline
