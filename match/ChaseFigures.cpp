/*
 * Works out what an innings was chasing, how far its batting side stood ahead or behind, and how
 * its reviews read as text. Run totals come from m.Charts, so DeriveCharts must have filled that
 * before anything here is asked for. LeadText consults TargetOf and stays empty when there is a
 * target, so an innings shows one or the other, never both. An innings number outside the table
 * gives zero or an empty result.
 */
#include "ChaseFigures.h"

#include <algorithm>
#include <vector>

namespace stumpline {

namespace {

bool InTable(int innings)
{
    return innings >= 1 && innings <= MaxInnings;
}

bool HasSuperOver(const MatchData& m)
{
    for (int i = 1; i <= MaxInnings; ++i)
        if (m.InnSuperOver[i]) return true;
    return false;
}

// Each side bats twice: a first-class match, or one whose file holds a third innings.
bool TwoInningsEach(const MatchData& m)
{
    // Super overs also push the innings count past 2, so they are ruled out before it is looked
    // at.
    if (HasSuperOver(m)) return false;
    return m.InningsCount > 2 || m.MatchType == "Test" || m.MatchType == "MDM";
}

bool SameSide(const MatchData& m, int a, int b)
{
    return m.InningsHeader[a][HeaderBattingSide] == m.InningsHeader[b][HeaderBattingSide];
}

// The runs of the side batting in innings `side` against the other side's, innings 1 to `last`.
int32_t RunsAhead(const MatchData& m, int side, int last)
{
    int32_t ahead = 0;
    // With 300, 250 and 200 made by A, B and A, B stands at -300 + 250 - 200 = -250.
    for (int i = 1; i <= last; ++i)
        if (InningsHeld(m, i)) ahead += SameSide(m, i, side) ? InningsRuns(m, i) : -InningsRuns(m, i);
    return ahead;
}

// The second of a pair of super overs, after the other side's.
bool SecondSuperOver(const MatchData& m, int innings)
{
    if (!m.InnSuperOver[innings] || innings < 2 || !m.InnSuperOver[innings - 1]) return false;
    // Super overs pair off in order, so an odd number before this one makes it the reply. With
    // innings 3 to 6 flagged, innings 4 has one before it and chases; innings 5 has two and opens
    // a new pair.
    int before = 0;
    for (int i = 1; i < innings; ++i) before += m.InnSuperOver[i] ? 1 : 0;
    return before % 2 == 1 && !SameSide(m, innings - 1, innings);
}

}  // namespace

int32_t InningsRuns(const MatchData& m, int innings)
{
    return InTable(innings) ? m.Charts.Innings[innings].Score : 0;
}

InningsTarget TargetOf(const MatchData& m, int innings)
{
    if (!InTable(innings) || !InningsHeld(m, innings)) return {};
    // A target in the data wins over one worked out below, and only it carries overs and a method.
    if (m.InnTargetRuns[innings] > 0) return {m.InnTargetRuns[innings], m.InnTargetOvers[innings], m.ResultMethod};
    if (SecondSuperOver(m, innings)) return {InningsRuns(m, innings - 1) + 1, 0, ""};
    if (innings == MaxInnings && TwoInningsEach(m)) {
        // A side 250 behind needs 251, and one exactly level needs 1. A negative figure means it
        // already leads, so there is no target.
        const int32_t behind = -RunsAhead(m, innings, innings - 1);
        if (behind >= 0) return {behind + 1, 0, ""};
    }
    return {};
}

std::string LeadText(const MatchData& m, int innings)
{
    if (!InTable(innings) || innings < 2 || !InningsHeld(m, innings) || !TwoInningsEach(m)) return {};
    if (TargetOf(m, innings).runs > 0) return {};
    // Includes this innings' own runs, where TargetOf stops at the innings before.
    const int32_t ahead = RunsAhead(m, innings, innings);
    if (ahead == 0) return "scores level";
    return (ahead > 0 ? "lead by " : "trail by ") + std::to_string(ahead > 0 ? ahead : -ahead);
}

std::string ReviewsText(const MatchData& m, int innings)
{
    if (!InTable(innings) || m.InnReviews[innings].empty()) return {};
    struct SideReviews {
        std::string side;
        int taken = 0, upheld = 0, struckDown = 0;
    };
    // The batting side first, then the fielding side, then any other the data names.
    std::vector<SideReviews> sides{{m.BattingTeam[innings]}, {m.BowlingTeam[innings]}};
    for (const ReviewRecord& review : m.InnReviews[innings]) {
        auto side = std::find_if(sides.begin(), sides.end(), [&](const SideReviews& s) { return s.side == review.By; });
        // Inserting may move the vector's storage, so the iterator is taken afresh from the
        // insert.
        if (side == sides.end()) side = sides.insert(sides.end(), {review.By});
        ++side->taken;
        // Any other decision raises only the taken count, so the bracketed numbers can add up to
        // less than the total.
        side->upheld += review.Decision == "upheld" ? 1 : 0;
        side->struckDown += review.Decision == "struck down" ? 1 : 0;
    }
    std::string text;
    for (const SideReviews& s : sides) {
        if (s.taken == 0) continue;
        std::string outcome;
        if (s.upheld > 0) outcome = std::to_string(s.upheld) + " upheld";
        if (s.struckDown > 0) outcome += (outcome.empty() ? "" : ", ") + std::to_string(s.struckDown) + " struck down";
        const std::string name = s.side.empty() ? "unnamed side" : s.side;
        text += (text.empty() ? "Reviews: " : ", ") + name + " " + std::to_string(s.taken) +
                (outcome.empty() ? "" : " (" + outcome + ")");
    }
    return text;
}

}  // namespace stumpline
