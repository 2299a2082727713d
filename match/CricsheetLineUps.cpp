#include "CricsheetLineUps.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Numbers.h"

namespace stumpline {

namespace {

// "concussion replacement", "impact player": the reason as a scorer writes it.
std::string ReplacedAs(const std::string& reason)
{
    if (reason == "impact_player") return "impact player";
    std::string words = reason.empty() ? "replacement" : reason + " replacement";
    std::replace(words.begin(), words.end(), '_', ' ');
    return words;
}

// Players who came in for another of the side during the match; a bowler finishing an over is
// no such replacement.
std::vector<CsReplacement> SideReplacements(const CsMatch& match, const std::string& team)
{
    std::vector<CsReplacement> side;
    for (const CsInnings& innings : match.Innings)
        for (const CsReplacement& r : innings.Replacements)
            if (r.Role.empty() && r.Team == team && std::none_of(side.begin(), side.end(), [&](const CsReplacement& s) {
                    return s.In == r.In && s.Out == r.Out;
                }))
                side.push_back(r);
    return side;
}

}  // namespace

void FillLineUp(const CsMatch& match, const TeamSheet& batting, int i, MatchData& m)
{
    const std::string& team = m.InningsHeader[i][HeaderBattingSide] == "1" ? match.Teams[0] : match.Teams[1];
    // Names (UTF-8) by batting position.
    std::vector<std::string> batted(MaxPositions + 1);
    for (int p = 1; p <= MaxPositions; ++p) {
        const int32_t n = RoundHalfEven(NumericValue(m.BatPlayerNo[i][p]));
        if (m.BatWentIn[i][p] && n >= 1 && static_cast<std::size_t>(n) <= batting.Names.size())
            batted[p] = batting.Names[n - 1];
    }
    auto positionOf = [&](const std::string& name) {
        const auto at = std::find(batted.begin() + 1, batted.end(), name);
        return at == batted.end() ? 0 : static_cast<int>(at - batted.begin());
    };
    std::vector<std::string> away;                        // gone before they could bat
    std::vector<std::pair<std::string, std::string>> in;  // came in and did not bat: name, note
    for (const CsReplacement& r : SideReplacements(match, team)) {
        const std::string note = r.In + ", " + ReplacedAs(r.Reason) + " for " + r.Out;
        const int out = positionOf(r.Out), came = positionOf(r.In);
        std::string& beside = m.BatReplacement[i][out > 0 ? out : came];
        if (out > 0 || came > 0) beside += (beside.empty() ? "" : "; ") + note;
        if (out > 0 && came == 0) away.push_back(r.In);
        if (out == 0) away.push_back(r.Out);
        if (out == 0 && came == 0) in.emplace_back(r.In, ReplacedAs(r.Reason) + " for " + r.Out);
    }
    std::string list;
    for (const std::string& name : batting.Names) {
        if (positionOf(name) > 0 || std::find(away.begin(), away.end(), name) != away.end()) continue;
        std::string entry = name;
        for (const auto& [player, note] : in)
            if (player == name) entry += " (" + note + ")";
        list += (list.empty() ? "" : ", ") + entry;
    }
    m.InnDidNotBat[i] = list;
}

}  // namespace stumpline
