#include "ConvertMatch.h"

#include <stdexcept>

#include "CodePage.h"
#include "ConvertInnings.h"
#include "MatchData.h"
#include "MatchDetails.h"
#include "PlayClock.h"

namespace {

MatchForm FormOf(const std::string& matchType)
{
    if (matchType == "Test" || matchType == "MDM") return MatchForm::Days;
    if (matchType == "T20" || matchType == "IT20") return MatchForm::Twenty;
    return MatchForm::OneDay;
}

// The same match gives the same times on every run.
uint64_t Seed(const CsMatch& match)
{
    uint64_t hash = 1469598103934665603ULL;
    std::string key = match.Teams[0] + "|" + match.Teams[1] + "|" + (match.Dates.empty() ? "" : match.Dates[0]);
    for (char c : key) hash = (hash ^ static_cast<uint8_t>(c)) * 1099511628211ULL;
    return hash;
}

}  // namespace

HandheldMatch ConvertMatch(const CsMatch& match)
{
    if (match.Innings.size() > static_cast<std::size_t>(MaxInnings)) throw std::runtime_error("more than four innings");
    HandheldMatch out;
    out.DatabaseName = Utf8ToCp1252(match.Teams[0] + " v " + match.Teams[1]);
    FillMatchInfo(match, out);
    const std::vector<TeamSheet> sheets = BuildTeamSheets(match);
    for (std::size_t n = 0; n < sheets[0].Names.size(); ++n) out.TeamSheet1[n + 1] = Utf8ToCp1252(sheets[0].Names[n]);
    for (std::size_t n = 0; n < sheets[1].Names.size(); ++n) out.TeamSheet2[n + 1] = Utf8ToCp1252(sheets[1].Names[n]);

    PlayClock clock(FormOf(match.MatchType), Seed(match));
    for (std::size_t i = 0; i < match.Innings.size(); ++i) {
        const CsInnings& innings = match.Innings[i];
        const bool teamOneBats = innings.Team == match.Teams[0];
        if (!teamOneBats && innings.Team != match.Teams[1]) throw std::runtime_error(innings.Team + " is not in this match");
        if (i > 0) clock.StartInnings();
        const InningsSides sides{sheets[teamOneBats ? 0 : 1], sheets[teamOneBats ? 1 : 0], teamOneBats};
        out.InningsPresent[i + 1] = "1";
        out.Innings[i + 1] = ConvertInnings(innings, sides, match.BallsPerOver, clock);
    }
    return out;
}
