#include <stumpline/MatchJson.h>

#include <nlohmann/json.hpp>
#include <string>

#include "BattingFigures.h"
#include <stumpline/MatchData.h>
#include <stumpline/PagePlan.h>
#include "RunRate.h"

namespace stumpline {

namespace {

// Floats as 32-bit values, so each prints as the shortest text that reads back to the same float.
using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// The model's texts are UTF-8, as JSON's are.
Json Text(std::string_view text)
{
    return std::string(text);
}

template <typename Table>
Json Texts(const Table& table, int first, int last)
{
    Json list = Json::array();
    for (int k = first; k <= last; ++k) list.push_back(Text(table[k]));
    return list;
}

Json Batting(const MatchData& m, int i, int p)
{
    return {
        {"Position", p},
        {"BatPlayerNo", Text(m.BatPlayerNo[i][p])},
        {"BatName", Text(m.BatName[i][p])},
        {"BatRuns", Text(m.BatRuns[i][p])},
        {"BatHowOut", Text(m.BatHowOut[i][p])},
        {"BatFielder", Text(m.BatFielder[i][p])},
        {"BatBowler", Text(m.BatBowler[i][p])},
        {"BatTimeIn", Text(m.BatTimeIn[i][p])},
        {"BatTimeOutFile", Text(m.BatTimeOutFile[i][p])},
        {"BatTimeOut", Text(m.BatTimeOut[i][p])},
        {"BatBalls", Text(m.BatBalls[i][p])},
        {"BatStrokes", Text(m.BatStrokes[i][p])},
        {"BatSeconds", m.BatSeconds[i][p]},
        {"BatStartStamp", m.BatStartStamp[i][p]},
        {"BatEndStamp", m.BatEndStamp[i][p]},
    };
}

Json MoreFielders(const MatchData& m, int i, int p)
{
    Json list = Json::array();
    for (const FielderRef& f : m.BatMoreFielders[i][p])
        list.push_back({{"Code", f.Code}, {"Substitute", Text(f.Substitute)}});
    return list;
}

Json Bowling(const MatchData& m, int i, int b)
{
    const BowlPartRecord& part = m.BowlPart[i][b];
    return {
        {"Position", b},
        {"BowlPlayerNo", Text(m.BowlPlayerNo[i][b])},
        {"BowlName", Text(m.BowlName[i][b])},
        {"BowlOvers", Text(m.BowlOvers[i][b])},
        {"BowlOversNum", m.BowlOversNum[i][b]},
        {"BowlMaidens", Text(m.BowlMaidens[i][b])},
        {"BowlRuns", Text(m.BowlRuns[i][b])},
        {"BowlWickets", Text(m.BowlWickets[i][b])},
        {"BowlWides", Text(m.BowlWides[i][b])},
        {"BowlNoBalls", Text(m.BowlNoBalls[i][b])},
        {"OpenOvers", part.OpenOvers},
        {"OpenBalls", part.OpenBalls},
        {"PartCounted", part.PartCounted},
        {"BowlByes", m.BowlByes[i][b]},
        {"BowlLegByes", m.BowlLegByes[i][b]},
    };
}

Json FallOfWicket(const MatchData& m, int i, int w)
{
    return {
        {"Wicket", w},
        {"FowScore", m.FowScore[i][w]},
        {"FowBatPos", m.FowBatPos[i][w]},
        {"FowBatName", Text(m.FowBatName[i][w])},
        {"FowOver", Text(m.FowOver[i][w])},
    };
}

// Runs an over of the innings' total, unrounded: the cards show it to one decimal.
float InningsRunRate(const MatchData& m, int i)
{
    const int32_t balls = BallsOfOvers(m.InnOvers[i], m.BallsPerOver);
    return static_cast<float>(RunRate(WorkOutBatting(m, i).total, balls, m.BallsPerOver));
}

Json Innings(const MatchData& m, int i)
{
    Json innings = {
        {"Number", i},
        {"Held", true},
        {"InningsHeader", Texts(m.InningsHeader[i], 0, HeaderFields)},
        {"BattingTeam", Text(m.BattingTeam[i])},
        {"BowlingTeam", Text(m.BowlingTeam[i])},
        {"InnWickets", WorkOutBatting(m, i).wicketsInWorkbook},
        {"InnExtras", m.InnExtras[i]},
        {"InnPenalties", m.InnPenalties[i]},
        {"InnOvers", m.InnOvers[i]},
        {"InnOversBegun", m.InnOversBegun[i]},
        {"RunRate", InningsRunRate(m, i)},
        {"InnBatsmen", m.InnBatsmen[i]},
        {"InnBowlerRows", m.InnBowlerRows[i]},
        {"InnWides", m.InnWides[i]},
        {"InnNoBalls", m.InnNoBalls[i]},
        {"InnByes", m.InnByes[i]},
        {"InnLegByes", m.InnLegByes[i]},
        {"InnCurOver", m.InnCurOver[i]},
    };
    for (int p = 1; p <= MaxPositions; ++p) innings["Batting"].push_back(Batting(m, i, p));
    for (int b = 1; b <= MaxPositions; ++b) innings["Bowling"].push_back(Bowling(m, i, b));
    for (int w = 1; w <= MaxPositions; ++w) innings["FallOfWickets"].push_back(FallOfWicket(m, i, w));
    int overs = m.InnOversBegun[i] < MaxOvers ? m.InnOversBegun[i] : MaxOvers;
    innings["OverScore"] = Texts(m.OverScore[i], 1, overs);
    return innings;
}

// What only ball-by-ball data tells; a handheld file's output stays as it was, without it.
Json BallByBallMatch(const MatchData& m)
{
    Json match = {
        {"TimesKnown", m.TimesKnown},
        {"BallsPerOver", m.BallsPerOver},
        {"MatchType", Text(m.MatchType)},
        {"EventName", Text(m.EventName)},
        {"EventStage", Text(m.EventStage)},
        {"EventGroup", Text(m.EventGroup)},
        {"EventMatchNumber", m.EventMatchNumber},
        {"City", Text(m.City)},
        {"MatchDates", Text(m.MatchDates)},
        {"MatchStartDate", Text(m.MatchStartDate)},
        {"TossWinner", Text(m.TossWinner)},
        {"TossDecision", Text(m.TossDecision)},
        {"MatchResult", Text(m.MatchResult)},
        {"PlayerOfMatch", Text(m.PlayerOfMatch)},
        {"Replacements", Texts(m.Replacements, 1, 2)},
        {"Innings", Json::array()},
    };
    for (int i = 1; i <= m.InningsCount; ++i) {
        Json innings = {
            {"Number", i},
            {"InnSuperOver", m.InnSuperOver[i]},
            {"InnDeclared", m.InnDeclared[i]},
            {"InnForfeited", m.InnForfeited[i]},
            {"InnFollowOn", m.InnFollowOn[i]},
            {"InnTargetRuns", m.InnTargetRuns[i]},
            {"InnTargetOvers", m.InnTargetOvers[i]},
            {"InnPenaltiesBefore", m.InnPenaltiesBefore[i]},
            {"InnPenaltiesAfter", m.InnPenaltiesAfter[i]},
            {"BatWentIn", Json::array()},
            {"BatSubstitute", Texts(m.BatSubstitute[i], 1, MaxPositions)},
            {"BatMoreFielders", Json::array()},
        };
        for (int p = 1; p <= MaxPositions; ++p) innings["BatWentIn"].push_back(m.BatWentIn[i][p]);
        for (int p = 1; p <= MaxPositions; ++p) innings["BatMoreFielders"].push_back(MoreFielders(m, i, p));
        match["Innings"].push_back(innings);
    }
    return match;
}

Json PlanJson(const MatchData& m, ViewKind view)
{
    const ViewPlan planned = BuildPagePlan(m, view);
    Json plan = {{"PageCount", planned.PageCount}, {"PagePlan", Json::array()}};
    for (int k = 1; k <= planned.PageCount; ++k) plan["PagePlan"].push_back(planned.PagePlan[k]);
    if (view == ViewKind::Summary) plan["SummaryRowHeight"] = planned.SummaryRowHeight;
    return plan;
}

}  // namespace

std::string MatchJson(const MatchData& m, const LengthCheck& length)
{
    Json lengthWarning = nullptr;
    if (length.BytesRead != length.FileLength)
        lengthWarning = {{"BytesRead", length.BytesRead}, {"FileLength", length.FileLength}};
    Json out;
    // Both plans come from the innings the open derived.
    Json summaryPlan = PlanJson(m, ViewKind::Summary);
    Json detailPlan = PlanJson(m, ViewKind::Detail);
    out["MatchInfo"] = Texts(m.MatchInfo, 0, MatchInfoFields);
    out["TeamSheet1"] = Texts(m.TeamSheet1, 0, MaxPositions);
    out["TeamSheet2"] = Texts(m.TeamSheet2, 0, MaxPositions);
    out["InningsCount"] = m.InningsCount;
    out["LengthWarning"] = lengthWarning;
    out["Innings"] = Json::array();
    for (int i = 1; i <= m.InningsCount; ++i)
        out["Innings"].push_back(InningsHeld(m, i) ? Innings(m, i) : Json{{"Number", i}, {"Held", false}});
    out["DetailPlan"] = detailPlan;
    out["SummaryPlan"] = summaryPlan;
    if (!m.TimesKnown) out["BallByBall"] = BallByBallMatch(m);
    return out.dump(1) + "\n";
}

}  // namespace stumpline
