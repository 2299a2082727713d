/*
 * Parses the JSON text once and copies what a score-sheet needs into plain structs. ReadCricsheet
 * takes the match details first, then hands each innings down through ReadInnings, ReadDelivery
 * and ReadWicket, which return filled values. Keys read with at() alone are required and throw
 * when missing; keys read with value() or behind contains() are optional and leave a default.
 */
#include "Cricsheet.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// A missing key gives an empty list, so callers need no check of their own; an item that is not a
// string throws.
std::vector<std::string> Texts(const json& node, const char* key)
{
    std::vector<std::string> texts;
    if (node.contains(key))
        for (const json& item : node.at(key)) texts.push_back(item.get<std::string>());
    return texts;
}

CsWicket ReadWicket(const json& node)
{
    CsWicket wicket;
    wicket.PlayerOut = node.at("player_out").get<std::string>();
    wicket.Kind = node.at("kind").get<std::string>();
    // A fielder without a name still takes a place in the list, with an empty Name.
    if (node.contains("fielders"))
        for (const json& f : node.at("fielders"))
            wicket.Fielders.push_back({f.value("name", std::string()), f.value("substitute", false)});
    return wicket;
}

CsDelivery ReadDelivery(const json& node)
{
    CsDelivery d;
    d.Batter = node.at("batter").get<std::string>();
    d.NonStriker = node.at("non_striker").get<std::string>();
    d.Bowler = node.at("bowler").get<std::string>();
    d.BatterRuns = node.at("runs").at("batter").get<int>();
    if (node.contains("extras")) {
        const json& extras = node.at("extras");
        d.Wides = extras.value("wides", 0);
        d.NoBalls = extras.value("noballs", 0);
        d.Byes = extras.value("byes", 0);
        d.LegByes = extras.value("legbyes", 0);
        d.Penalty = extras.value("penalty", 0);
    }
    if (node.contains("wickets"))
        for (const json& w : node.at("wickets")) d.Wickets.push_back(ReadWicket(w));
    // Checks the parts against the total the data states: a wide that runs to the boundary has
    // batter 0 and wides 5, so the total must be 5. An extra of a kind not read above fails here
    // instead of dropping out of the score.
    if (d.Total() != node.at("runs").at("total").get<int>())
        throw std::runtime_error("a delivery's runs do not add up to its total");
    return d;
}

CsInnings ReadInnings(const json& node)
{
    CsInnings innings;
    innings.Team = node.at("team").get<std::string>();
    // This is a copy because value() returns by value. An innings without overs stays in the match
    // with an empty list.
    const json overs = node.value("overs", json::array());
    for (const json& o : overs) {
        CsOver over;
        over.Index = o.at("over").get<int>();
        for (const json& d : o.at("deliveries")) over.Deliveries.push_back(ReadDelivery(d));
        innings.Overs.push_back(over);
    }
    if (node.contains("penalty_runs")) {
        innings.PenaltyBefore = node.at("penalty_runs").value("pre", 0);
        innings.PenaltyAfter = node.at("penalty_runs").value("post", 0);
    }
    return innings;
}

}  // namespace

CsMatch ReadCricsheet(const std::string& jsonText)
{
    const json root = json::parse(jsonText);
    const json& info = root.at("info");
    CsMatch match;
    match.MatchType = info.value("match_type", std::string());
    match.Teams = Texts(info, "teams");
    // FillMatchInfo indexes Teams[0] and Teams[1] without a check and relies on this one.
    if (match.Teams.size() != 2) throw std::runtime_error("a match needs two teams");
    const json players = info.value("players", json::object());
    for (const auto& [team, names] : players.items())
        for (const json& name : names) match.Players[team].push_back(name.get<std::string>());
    match.Venue = info.value("venue", std::string());
    match.City = info.value("city", std::string());
    match.Dates = Texts(info, "dates");
    if (info.contains("event")) {
        const json& event = info.at("event");
        match.EventName = event.value("name", std::string());
        // A stage wins over a group; with neither, the text stays empty.
        match.EventStage = event.contains("stage") ? event.value("stage", std::string()) : event.value("group", std::string());
        // A match number that is not numeric is passed over, and the 0 left in place means no
        // number.
        if (event.contains("match_number") && event.at("match_number").is_number())
            match.EventMatchNumber = event.at("match_number").get<int>();
    }
    if (info.contains("officials")) {
        match.Umpires = Texts(info.at("officials"), "umpires");
        match.TvUmpires = Texts(info.at("officials"), "tv_umpires");
    }
    if (info.contains("toss")) {
        match.TossWinner = info.at("toss").value("winner", std::string());
        match.TossDecision = info.at("toss").value("decision", std::string());
    }
    match.BallsPerOver = info.value("balls_per_over", 6);
    for (const json& innings : root.at("innings")) {
        if (innings.value("super_over", false)) continue;  // the handheld scores the match proper only
        match.Innings.push_back(ReadInnings(innings));
    }
    return match;
}
