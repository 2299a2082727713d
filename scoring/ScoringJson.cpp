#include "ScoringJson.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace stumpline {

namespace {

using Json = nlohmann::ordered_json;

// Overs as Cricsheet writes them: whole overs as a whole number, 8.4 for 8 overs and 4 balls.
Json Overs(double overs)
{
    if (overs == std::floor(overs)) return static_cast<int>(overs);
    return overs;
}

void PutText(Json& into, const char* key, const std::string& text)
{
    if (!text.empty()) into[key] = text;
}

void PutTexts(Json& into, const char* key, const std::vector<std::string>& texts)
{
    if (!texts.empty()) into[key] = texts;
}

void PutCount(Json& into, const char* key, int count)
{
    if (count != 0) into[key] = count;
}

Json Officials(const ScoringSetup& setup)
{
    Json officials = Json::object();
    PutTexts(officials, "match_referees", setup.MatchReferees);
    PutTexts(officials, "reserve_umpires", setup.ReserveUmpires);
    PutTexts(officials, "tv_umpires", setup.TvUmpires);
    PutTexts(officials, "umpires", setup.Umpires);
    return officials;
}

Json Outcome(const ScoringOutcome& outcome)
{
    Json json = Json::object();
    Json by = Json::object();
    PutCount(by, "innings", outcome.ByInnings);
    PutCount(by, "runs", outcome.ByRuns);
    PutCount(by, "wickets", outcome.ByWickets);
    if (!by.empty()) json["by"] = by;
    PutText(json, "eliminator", outcome.Eliminator);
    PutText(json, "method", outcome.Method);
    PutText(json, "result", outcome.Result);
    PutText(json, "winner", outcome.Winner);
    return json;
}

// Only the players whose id came with them: none is made up for the others.
Json Registry(const ScoringSetup& setup)
{
    Json people = Json::object();
    for (const ScoringTeam& team : setup.Teams)
        for (const std::string& player : team.Players)
            if (auto id = setup.Registry.find(player); id != setup.Registry.end()) people[player] = id->second;
    return people;
}

Json Info(const ScoringSetup& setup, const ScoredGame& game)
{
    Json info = Json::object();
    info["balls_per_over"] = setup.BallsPerOver;
    PutText(info, "city", setup.City);
    info["dates"] = setup.Dates;
    if (!setup.EventName.empty()) {
        Json event = {{"name", setup.EventName}};
        PutCount(event, "match_number", setup.EventMatchNumber);
        info["event"] = event;
    }
    PutText(info, "gender", setup.Gender);
    info["match_type"] = setup.MatchType;
    if (Json officials = Officials(setup); !officials.empty()) info["officials"] = officials;
    if (game.Ended) info["outcome"] = Outcome(game.Outcome);
    PutCount(info, "overs", setup.Overs);
    Json players = Json::object();
    for (const ScoringTeam& team : setup.Teams) players[team.Name] = team.Players;
    info["players"] = players;
    if (Json people = Registry(setup); !people.empty()) info["registry"] = {{"people", people}};
    PutText(info, "season", setup.Season);
    PutText(info, "team_type", setup.TeamType);
    info["teams"] = {setup.Teams[0].Name, setup.Teams[1].Name};
    if (!setup.TossWinner.empty()) info["toss"] = {{"decision", setup.TossDecision}, {"winner", setup.TossWinner}};
    PutText(info, "venue", setup.Venue);
    return info;
}

Json Wicket(const ScoringWicket& w)
{
    Json wicket = Json::object();
    if (!w.Fielders.empty()) {
        Json fielders = Json::array();
        for (const ScoringFielder& f : w.Fielders) {
            Json fielder = Json::object();
            PutText(fielder, "name", f.Name);
            if (f.Substitute) fielder["substitute"] = true;
            fielders.push_back(fielder);
        }
        wicket["fielders"] = fielders;
    }
    wicket["kind"] = w.Kind;
    wicket["player_out"] = w.PlayerOut;
    return wicket;
}

Json Replacements(const std::vector<ScoringEvent>& replacements)
{
    Json groups = Json::object();
    for (const ScoringEvent& r : replacements) {
        Json one = Json::object();
        PutText(one, "in", r.PlayerIn);
        PutText(one, "out", r.PlayerOut);
        PutText(one, "reason", r.Reason);
        PutText(one, r.Role.empty() ? "team" : "role", r.Role.empty() ? r.Team : r.Role);
        groups[r.Role.empty() ? "match" : "role"].push_back(one);
    }
    return groups;
}

Json Review(const ScoringEvent& r)
{
    Json review = Json::object();
    PutText(review, "batter", r.ReviewBatter);
    PutText(review, "by", r.ReviewBy);
    PutText(review, "decision", r.Decision);
    PutText(review, "umpire", r.Umpire);
    if (r.UmpiresCall) review["umpires_call"] = true;
    return review;
}

Json Delivery(const ScoredDelivery& d)
{
    const ScoringEvent& ball = d.Ball;
    Json delivery = Json::object();
    delivery["batter"] = d.Batter;
    delivery["bowler"] = d.Bowler;
    Json extras = Json::object();
    PutCount(extras, "byes", ball.Byes);
    PutCount(extras, "legbyes", ball.LegByes);
    PutCount(extras, "noballs", ball.NoBalls);
    PutCount(extras, "penalty", ball.Penalty);
    PutCount(extras, "wides", ball.Wides);
    if (!extras.empty()) delivery["extras"] = extras;
    delivery["non_striker"] = d.NonStriker;
    if (!d.Replacements.empty()) delivery["replacements"] = Replacements(d.Replacements);
    if (!d.Reviews.empty()) delivery["review"] = Review(d.Reviews.front());
    Json runs = {{"batter", ball.BatterRuns}, {"extras", DeliveryTotal(ball) - ball.BatterRuns}};
    if (ball.NonBoundary) runs["non_boundary"] = true;
    runs["total"] = DeliveryTotal(ball);
    delivery["runs"] = runs;
    if (!ball.Wickets.empty() || !d.Retirements.empty()) {
        Json wickets = Json::array();
        for (const ScoringWicket& w : ball.Wickets) wickets.push_back(Wicket(w));
        for (const ScoringWicket& w : d.Retirements) wickets.push_back(Wicket(w));
        delivery["wickets"] = wickets;
    }
    return delivery;
}

Json Powerplays(const std::vector<ScoringEvent>& powerplays)
{
    Json list = Json::array();
    for (const ScoringEvent& p : powerplays) {
        Json one = {{"from", Overs(p.From)}, {"to", Overs(p.To)}};
        PutText(one, "type", p.PowerplayType);
        list.push_back(one);
    }
    return list;
}

Json Innings(const ScoringSetup& setup, const ScoredGame& game, std::size_t number)
{
    const ScoredInnings& innings = game.Innings[number];
    Json json = Json::object();
    json["team"] = innings.Team;
    Json overs = Json::array();
    for (const ScoredOver& over : innings.Overs) {
        Json deliveries = Json::array();
        for (const ScoredDelivery& d : over.Deliveries) deliveries.push_back(Delivery(d));
        overs.push_back({{"over", over.Index}, {"deliveries", deliveries}});
    }
    json["overs"] = overs;
    PutTexts(json, "absent_hurt", innings.AbsentHurt);
    if (innings.Declared) json["declared"] = true;
    if (innings.Forfeited) json["forfeited"] = true;
    if (!innings.MiscountedOvers.empty()) {
        Json miscounted = Json::object();
        for (const auto& [over, miscount] : innings.MiscountedOvers) {
            Json one = {{"balls", miscount.Balls}};
            PutText(one, "umpire", miscount.Umpire);
            miscounted[std::to_string(over)] = one;
        }
        json["miscounted_overs"] = miscounted;
    }
    if (innings.PenaltyBefore != 0 || innings.PenaltyAfter != 0) {
        Json penalty = Json::object();
        PutCount(penalty, "post", innings.PenaltyAfter);
        PutCount(penalty, "pre", innings.PenaltyBefore);
        json["penalty_runs"] = penalty;
    }
    if (!innings.Powerplays.empty()) json["powerplays"] = Powerplays(innings.Powerplays);
    if (innings.SuperOver) json["super_over"] = true;
    if (const InningsTarget target = TargetOf(setup, game, number); target.Runs > 0) {
        Json t = Json::object();
        if (target.Overs > 0) t["overs"] = Overs(target.Overs);
        t["runs"] = target.Runs;
        json["target"] = t;
    }
    return json;
}

}  // namespace

std::string ScoredMatchJson(const ScoringSetup& setup, const ScoredGame& game)
{
    Json match = Json::object();
    const std::string created = !setup.Created.empty() ? setup.Created
                                : setup.Dates.empty()  ? std::string()
                                                       : setup.Dates.front();
    match["meta"] = {{"data_version", "1.1.0"}, {"created", created}, {"revision", 1}};
    match["info"] = Info(setup, game);
    Json innings = Json::array();
    for (std::size_t k = 0; k < game.Innings.size(); ++k) innings.push_back(Innings(setup, game, k));
    match["innings"] = innings;
    return match.dump();
}

}  // namespace stumpline
