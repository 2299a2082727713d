#include "CricsheetReader.h"

#include "CricsheetChecks.h"
#include "CricsheetData.h"
#include "CricsheetDetails.h"
#include "CricsheetInnings.h"
#include "CricsheetLineUps.h"
#include <stumpline/MatchData.h>
#include <stumpline/Notice.h>

namespace stumpline {

namespace {

// The innings the sheet shows: the match's own first, then super overs while there is room.
struct InningsOrder {
    std::vector<const CsInnings*> Shown;
    std::vector<const CsInnings*> LeftOut;
};

InningsOrder OrderInnings(const CsMatch& match)
{
    InningsOrder order;
    for (const CsInnings& innings : match.Innings)
        if (!innings.SuperOver) order.Shown.push_back(&innings);
    for (const CsInnings& innings : match.Innings)
        if (innings.SuperOver)
            (order.Shown.size() < static_cast<std::size_t>(MaxInnings) ? order.Shown : order.LeftOut)
                .push_back(&innings);
    return order;
}

// Follow-on: the side that batted second goes in again at once.
bool FollowsOn(const std::vector<const CsInnings*>& shown, std::size_t k)
{
    return k == 2 && !shown[k]->SuperOver && shown[1]->Team == shown[2]->Team;
}

// The overs the data says were miscounted that it holds balls of, in order.
std::vector<MiscountedOver> MiscountsOf(const CsInnings& innings)
{
    std::vector<MiscountedOver> miscounts;
    for (const CsOver& over : innings.Overs) {
        const auto allowed = innings.MiscountedOvers.find(over.Index);
        if (over.Deliveries.empty() || allowed == innings.MiscountedOvers.end()) continue;
        const auto umpire = innings.MiscountUmpires.find(over.Index);
        miscounts.push_back({over.Index + 1, allowed->second,
                             umpire == innings.MiscountUmpires.end() ? std::string() : umpire->second});
    }
    return miscounts;
}

void ReadInnings(const CsMatch& match, const std::vector<TeamSheet>& sheets, const std::vector<const CsInnings*>& shown,
                 MatchData& m)
{
    for (std::size_t k = 0; k < shown.size(); ++k) {
        const CsInnings& innings = *shown[k];
        const bool teamOneBats = innings.Team == match.Teams[0];
        if (!teamOneBats && innings.Team != match.Teams[1])
            throw CricsheetRefusal("not a Cricsheet match: " + innings.Team + " is not in this match");
        const int i = static_cast<int>(k + 1);
        const InningsSides sides{sheets[teamOneBats ? 0 : 1], sheets[teamOneBats ? 1 : 0], teamOneBats};
        m.InningsPresent[i] = "1";
        m.InningsCount = i;
        m.CurInnings = i;
        ReadCricsheetInnings(innings, sides, match.BallsPerOver, m, i);
        m.InnDeclared[i] = innings.Declared;
        m.InnForfeited[i] = innings.Forfeited;
        m.InnSuperOver[i] = innings.SuperOver;
        m.InnFollowOn[i] = FollowsOn(shown, k);
        m.InnTargetRuns[i] = innings.TargetRuns;
        m.InnTargetOvers[i] = static_cast<float>(innings.TargetOvers);
        m.InnPenaltiesBefore[i] = innings.PenaltyBefore;
        m.InnPenaltiesAfter[i] = innings.PenaltyAfter;
        m.InnMiscounts[i] = MiscountsOf(innings);
        for (const CsPowerplay& p : innings.Powerplays) m.InnPowerplays[i].push_back({p.From, p.To, p.Type});
        for (const CsReview& review : innings.Reviews) m.InnReviews[i].push_back({review.By, review.Decision});
        if (!innings.SuperOver && !innings.Forfeited) FillLineUp(match, sides.Batting, i, m);
    }
}

void NoticeLeftOut(const CsMatch& match, const std::vector<const CsInnings*>& leftOut, std::vector<Notice>& notices)
{
    if (leftOut.empty()) return;
    std::string text = "The sheet has room for four innings: ";
    // Each side's turn in a super over is an innings of its own, so the count is of innings.
    text += std::to_string(leftOut.size()) + " further super-over innings";
    text += " of " + match.Teams[0] + " v " + match.Teams[1] + " left out.";
    notices.push_back({text, "Super overs left out", NoticeKind::SuperOversLeftOut});
}

}  // namespace

int32_t LoadCricsheetBytes(const std::vector<uint8_t>& bytes, MatchData& m, std::string& problem,
                           std::vector<Notice>& notices)
{
    CsMatch read;
    return LoadCricsheetBytes(bytes, m, problem, notices, read);
}

int32_t LoadCricsheetBytes(const std::vector<uint8_t>& bytes, MatchData& m, std::string& problem,
                           std::vector<Notice>& notices, CsMatch& read)
{
    try {
        read = ReadCricsheet(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        const CsMatch& match = read;
        CheckCricsheetMatch(match);
        const InningsOrder order = OrderInnings(match);
        const std::vector<TeamSheet> sheets = BuildTeamSheets(match);
        for (std::size_t n = 0; n < sheets[0].Names.size(); ++n) m.TeamSheet1[n + 1] = sheets[0].Names[n];
        for (std::size_t n = 0; n < sheets[1].Names.size(); ++n) m.TeamSheet2[n + 1] = sheets[1].Names[n];
        FillMatchDetails(match, m);
        ReadInnings(match, sheets, order.Shown, m);
        NoticeLeftOut(match, order.LeftOut, notices);
    } catch (const CricsheetRefusal& refusal) {
        problem = refusal.what();
        return 0;
    }
    return 1;
}

}  // namespace stumpline
