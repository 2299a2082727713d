#include "ScorecardFacts.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

bool BowlersWicket(const std::string& kind)
{
    return kind == "bowled" || kind == "caught" || kind == "caught and bowled" || kind == "lbw" || kind == "stumped" ||
           kind == "hit wicket";
}

int Extra(const json& delivery, const char* kind)
{
    return delivery.contains("extras") ? delivery.at("extras").value(kind, 0) : 0;
}

void Appear(InningsFacts& inn, const std::string& name)
{
    if (std::find(inn.BattingOrder.begin(), inn.BattingOrder.end(), name) == inn.BattingOrder.end())
        inn.BattingOrder.push_back(name);
    inn.Batters[name];
}

InningsFacts ReadInnings(const json& node, int ballsPerOver)
{
    InningsFacts inn;
    inn.BallsPerOver = ballsPerOver;
    inn.Team = node.at("team").get<std::string>();
    const json penalties = node.value("penalty_runs", json::object());
    const int before = penalties.value("pre", 0), after = penalties.value("post", 0);
    inn.Total = before;
    inn.Penalties = before + after;
    inn.PenaltiesAfter = after;
    const json& overs = node.contains("overs") ? node.at("overs") : json::array();
    std::vector<std::string> crease;
    std::map<std::string, std::size_t> away;  // a retired batter, by the fall of his retirement
    int standRuns = 0, standBalls = 0;
    int lastOverLegal = 0;  // legal balls of the over before
    auto fall = [&](const std::string& out, const std::string& kind, const std::string& survivor, int over, int ball) {
        inn.Fall.push_back({inn.Total, out, kind, over, ball, standRuns, standBalls, survivor,
                            survivor.empty() ? 0 : inn.Batters[survivor].Runs});
        standRuns = standBalls = 0;
        if (IsRetirement(kind)) away[out] = inn.Fall.size() - 1;
        if (IsRetirement(kind))
            ++inn.Retirements;
        else
            ++inn.Wickets;
    };
    for (std::size_t o = 0; o < overs.size(); ++o) {
        const json& deliveries = overs[o].at("deliveries");
        std::map<std::string, int> conceded;
        int legal = 0, overRuns = 0;
        std::vector<std::string> overBowlers;
        for (const json& d : deliveries) {
            const std::string batter = d.at("batter"), bowlerName = d.at("bowler");
            if (std::find(overBowlers.begin(), overBowlers.end(), bowlerName) == overBowlers.end())
                overBowlers.push_back(bowlerName);
            overRuns += d.at("runs").at("total").get<int>();
            const std::string nonStriker = d.at("non_striker");
            if (d.contains("review")) {
                const json& review = d.at("review");
                const std::string by = review.value("by", std::string());
                auto side = std::find_if(inn.Reviews.begin(), inn.Reviews.end(),
                                         [&](const ReviewFacts& r) { return r.By == by; });
                if (side == inn.Reviews.end()) side = inn.Reviews.insert(inn.Reviews.end(), {by});
                ++side->Taken;
                side->Upheld += review.value("decision", "") == "upheld" ? 1 : 0;
                side->StruckDown += review.value("decision", "") == "struck down" ? 1 : 0;
            }
            for (const std::string& name : std::vector<std::string>(crease)) {
                if (name == batter || name == nonStriker) continue;
                std::string kind = "retired not out";
                for (const json& r : d.value("replacements", json::object()).value("role", json::array()))
                    if (r.value("out", "") == name && r.value("reason", "").find("injur") != std::string::npos)
                        kind = "retired hurt";
                const std::string other = crease.front() == name ? crease.back() : crease.front();
                inn.Batters[name].HowOut = kind;
                // Noticed at an over's first ball, he left at the end of the over before.
                const bool betweenOvers = legal == 0 && o > 0;
                fall(name, kind, other == name ? "" : other, static_cast<int>(betweenOvers ? o - 1 : o),
                     betweenOvers ? lastOverLegal : legal);
                crease.erase(std::find(crease.begin(), crease.end(), name));
            }
            for (const std::string& name : {batter, nonStriker})
                if (auto gone = away.find(name); gone != away.end()) {
                    inn.Fall[gone->second].CameBack = true;
                    inn.Fall[gone->second].BackAfter = inn.Fall.size() - 1;
                    away.erase(gone);
                }
            crease = {batter, nonStriker};
            Appear(inn, batter);
            Appear(inn, nonStriker);
            const int off = d.at("runs").at("batter"), wides = Extra(d, "wides"), noBalls = Extra(d, "noballs");
            inn.Total += d.at("runs").at("total").get<int>();
            standRuns += d.at("runs").at("total").get<int>();
            standBalls += Extra(d, "wides") == 0 ? 1 : 0;
            inn.Wides += wides;
            inn.NoBalls += noBalls;
            inn.Byes += Extra(d, "byes");
            inn.LegByes += Extra(d, "legbyes");
            inn.Penalties += Extra(d, "penalty");
            inn.Batters[batter].Runs += off;
            const bool boundary = !d.at("runs").value("non_boundary", false);
            if (boundary && off == 4) ++inn.Batters[batter].Fours;
            if (boundary && off == 6) ++inn.Batters[batter].Sixes;
            if (wides == 0) ++inn.Batters[batter].Balls;
            BowlerFacts& bowler = inn.Bowlers[bowlerName];
            const bool isLegal = wides == 0 && noBalls == 0;
            bowler.Balls += isLegal ? 1 : 0;
            legal += isLegal ? 1 : 0;
            bowler.Runs += off + wides + noBalls;
            conceded[bowlerName] += off + wides + noBalls;
            bowler.Wides += wides;
            bowler.NoBalls += noBalls;
            bowler.Byes += Extra(d, "byes");
            bowler.LegByes += Extra(d, "legbyes");
            for (const json& w : d.value("wickets", json::array())) {
                const std::string out = w.at("player_out"), kind = w.at("kind");
                Appear(inn, out);
                BatterFacts& b = inn.Batters[out];
                b.HowOut = kind;
                b.Bowler = bowlerName;
                const bool fielded = w.contains("fielders") && !w.at("fielders").empty();
                b.Fielder = fielded ? w.at("fielders")[0].value("name", std::string()) : "";
                b.FielderSubstitute = fielded && w.at("fielders")[0].value("substitute", false);
                b.Fielders.clear();
                for (const json& f : w.value("fielders", json::array())) {
                    const std::string name = f.value("name", std::string());
                    if (f.value("substitute", false))
                        b.Fielders.push_back(name.empty() ? "sub" : "sub (" + name + ")");
                    else if (!name.empty())
                        b.Fielders.push_back(name);
                }
                if (BowlersWicket(kind)) ++bowler.Wickets;
                const std::string survivor = out == batter ? nonStriker : batter;
                fall(out, kind, survivor == out ? "" : survivor, static_cast<int>(o), legal);
                crease.erase(std::remove(crease.begin(), crease.end(), out), crease.end());
            }
        }
        const std::string over = std::to_string(overs[o].at("over").get<int>());
        // An over the umpire miscounted is a whole over, unless it is the innings' last.
        const json miscounts = node.value("miscounted_overs", json::object());
        const bool miscounted = o + 1 < overs.size() && miscounts.contains(over);
        if (miscounts.contains(over) && !deliveries.empty())
            inn.Miscounts.push_back(
                {overs[o].at("over").get<int>() + 1, legal, miscounts.at(over).value("umpire", std::string())});
        inn.OverRuns.push_back(overRuns);
        inn.OverBowlers.push_back(overBowlers);
        if (miscounted) inn.Bowlers[deliveries.back().at("bowler").get<std::string>()].Balls += ballsPerOver - legal;
        if (conceded.size() == 1 && (legal >= ballsPerOver || miscounted) && conceded.begin()->second == 0)
            ++inn.Bowlers[conceded.begin()->first].Maidens;
        // Penalty runs awarded after the last ball are in the total, not in the last over.
        inn.ScoreAfterOver.push_back(std::to_string(inn.Total) + "/" + std::to_string(inn.Wickets));
        if (o + 1 == overs.size()) inn.Total += after;
        inn.LastOverBalls = legal;
        lastOverLegal = legal;
    }
    inn.Overs = static_cast<int>(overs.size());
    const bool whole = inn.LastOverBalls >= ballsPerOver;
    const int balls = (whole ? inn.Overs : inn.Overs - 1) * ballsPerOver + (whole ? 0 : inn.LastOverBalls);
    inn.RunRate = balls > 0 ? inn.Total * static_cast<double>(ballsPerOver) / balls : 0;
    inn.SuperOver = node.value("super_over", false);
    for (const json& p : node.value("powerplays", json::array()))
        inn.Powerplays.push_back(
            {p.at("from").get<double>(), p.at("to").get<double>(), p.value("type", std::string())});
    if (node.contains("target")) {
        inn.TargetRuns = node.at("target").value("runs", 0);
        inn.TargetOvers = node.at("target").value("overs", 0.0);
    }
    for (const json& name : node.value("absent_hurt", json::array())) inn.AbsentHurt.push_back(name);
    return inn;
}

// The runs of `team` less the other side's, in the innings before `end`.
int Ahead(const std::vector<InningsFacts>& innings, std::size_t end, const std::string& team)
{
    int ahead = 0;
    for (std::size_t k = 0; k < end; ++k) ahead += innings[k].Team == team ? innings[k].Total : -innings[k].Total;
    return ahead;
}

// A Test's or a first-class match's fourth innings chases what the other side is ahead by, and
// every innings after the first that chases nothing ends with a lead; the second super over of a
// pair chases the first.
void AddChase(std::vector<InningsFacts>& innings, const std::string& matchType)
{
    std::vector<std::size_t> superOvers;
    for (std::size_t k = 0; k < innings.size(); ++k)
        if (innings[k].SuperOver) superOvers.push_back(k);
    for (std::size_t s = 1; s < superOvers.size(); s += 2) {
        InningsFacts& second = innings[superOvers[s]];
        if (second.TargetRuns == 0 && superOvers[s] == superOvers[s - 1] + 1)
            second.TargetRuns = innings[superOvers[s - 1]].Total + 1;
    }
    const bool twice = superOvers.empty() && (innings.size() > 2 || matchType == "Test" || matchType == "MDM");
    if (!twice) return;
    for (std::size_t k = 1; k < innings.size(); ++k) {
        InningsFacts& inn = innings[k];
        if (k == 3 && inn.TargetRuns == 0 && Ahead(innings, 3, inn.Team) <= 0)
            inn.TargetRuns = 1 - Ahead(innings, 3, inn.Team);
        if (inn.TargetRuns > 0) continue;
        inn.HasLead = true;
        inn.Lead = Ahead(innings, k + 1, inn.Team);
    }
}

}  // namespace

bool IsRetirement(const std::string& kind)
{
    // Retired out is out, a wicket like any other.
    return kind.rfind("retired", 0) == 0 && kind != "retired out";
}

std::vector<InningsFacts> ReadScorecard(const std::string& path)
{
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    const json root = json::parse(in);
    std::vector<InningsFacts> innings;
    const json& info = root.at("info");
    const int ballsPerOver = info.value("balls_per_over", 6);
    std::vector<ReplacementFacts> replacements[2];
    const std::vector<std::string> teams = info.at("teams");
    for (const json& node : root.at("innings")) {
        innings.push_back(ReadInnings(node, ballsPerOver));
        for (const json& over : node.value("overs", json::array()))
            for (const json& d : over.at("deliveries"))
                for (const json& r : d.value("replacements", json::object()).value("match", json::array()))
                    replacements[r.at("team") == teams[0] ? 0 : 1].push_back({r.at("in"), r.at("out"), r.at("reason")});
    }
    AddChase(innings, info.value("match_type", std::string()));
    for (InningsFacts& inn : innings) {
        const int side = inn.Team == teams[0] ? 0 : 1;
        inn.Replacements = replacements[side];
        if (info.contains("players")) inn.Players = info.at("players").value(inn.Team, std::vector<std::string>());
    }
    return innings;
}

std::vector<InningsFacts> ShownInnings(const std::vector<InningsFacts>& innings)
{
    std::vector<InningsFacts> shown;
    for (bool superOver : {false, true})
        for (const InningsFacts& inn : innings)
            if (inn.SuperOver == superOver && shown.size() < 4) shown.push_back(inn);
    return shown;
}
