/*
 * Writes a replayed match as one JSON object of `meta`, `info` and `innings`. ScoredMatchJson
 * makes a single JsonText and hands it by reference from helper to helper; each appends where the
 * last one stopped, so the order of the calls is the order of the members in the text, and each
 * Begin needs its End before the caller goes on. The helpers read the set-up and the game and
 * change neither. Parts that may be absent, such as the officials or a target, are tested before
 * their key is written, so that no key is left without a value.
 */
#include "ScoringJson.h"

#include <cmath>
#include <set>

#include "JsonText.h"

namespace stumpline {

namespace {

// Overs as Cricsheet writes them: whole overs as a whole number, 8.4 for 8 overs and 4 balls.
void Overs(JsonText& json, double overs)
{
    // The test is exact: 20.0 equals its floor and goes out as 20, while 8.4 has the floor 8 and
    // goes out as a number with its fraction.
    if (overs == std::floor(overs))
        json.Integer(static_cast<long long>(overs));
    else
        json.Number(overs);
}

void Officials(JsonText& json, const ScoringSetup& setup)
{
    if (setup.MatchReferees.empty() && setup.ReserveUmpires.empty() && setup.TvUmpires.empty() && setup.Umpires.empty())
        return;
    json.Key("officials");
    json.BeginObject();
    json.TextsMember("match_referees", setup.MatchReferees);
    json.TextsMember("reserve_umpires", setup.ReserveUmpires);
    json.TextsMember("tv_umpires", setup.TvUmpires);
    json.TextsMember("umpires", setup.Umpires);
    json.EndObject();
}

// The caller writes this only once the match has ended. The margin goes into an inner object `by`,
// opened only when one of its three counts is not 0: a win by an innings and 20 runs has ByInnings
// 1 and ByRuns 20, and both go in there; a tie has no margin and so no `by`.
void Outcome(JsonText& json, const ScoringOutcome& outcome)
{
    json.Key("outcome");
    json.BeginObject();
    if (outcome.ByInnings != 0 || outcome.ByRuns != 0 || outcome.ByWickets != 0) {
        json.Key("by");
        json.BeginObject();
        json.CountMember("innings", outcome.ByInnings);
        json.CountMember("runs", outcome.ByRuns);
        json.CountMember("wickets", outcome.ByWickets);
        json.EndObject();
    }
    json.TextMember("eliminator", outcome.Eliminator);
    json.TextMember("method", outcome.Method);
    json.TextMember("result", outcome.Result);
    json.TextMember("winner", outcome.Winner);
    json.EndObject();
}

// Each team's name is a key of the object, so the two names must differ, which ScoringSetupProblem
// demands. A player listed twice is written twice here, unlike in Registry.
void Players(JsonText& json, const ScoringSetup& setup)
{
    json.Key("players");
    json.BeginObject();
    for (const ScoringTeam& team : setup.Teams) {
        json.Key(team.Name);
        json.BeginList();
        for (const std::string& player : team.Players) json.Text(player);
        json.EndList();
    }
    json.EndObject();
}

// Only the players whose id came with them: none is made up for the others. A name listed twice
// is one person, and a key once.
void Registry(JsonText& json, const ScoringSetup& setup)
{
    // Turns true with the first id found, when both objects are opened; it also tells the end
    // whether there are two objects to close.
    bool any = false;
    std::set<std::string> written;
    for (const ScoringTeam& team : setup.Teams)
        for (const std::string& player : team.Players) {
            const auto id = setup.Registry.find(player);
            // insert gives false in `second` for a name already written, so a player listed in
            // both teams gets one entry, at the first place met.
            if (id == setup.Registry.end() || !written.insert(player).second) continue;
            if (!any) {
                json.Key("registry");
                json.BeginObject();
                json.Key("people");
                json.BeginObject();
                any = true;
            }
            json.TextMember(player, id->second);
        }
    if (!any) return;
    json.EndObject();
    json.EndObject();
}

// The keys go out in alphabetical order, and the calls to Officials, Outcome, Players and Registry
// stand where their own keys fall in it; a new member belongs at its place in that order.
void Info(JsonText& json, const ScoringSetup& setup, const ScoredGame& game)
{
    json.Key("info");
    json.BeginObject();
    json.Key("balls_per_over");
    json.Integer(setup.BallsPerOver);
    json.TextMember("city", setup.City);
    json.Key("dates");
    json.BeginList();
    for (const std::string& date : setup.Dates) json.Text(date);
    json.EndList();
    if (!setup.EventName.empty()) {
        json.Key("event");
        json.BeginObject();
        json.TextMember("name", setup.EventName);
        json.CountMember("match_number", setup.EventMatchNumber);
        json.EndObject();
    }
    json.TextMember("gender", setup.Gender);
    json.Key("match_type");
    json.Text(setup.MatchType);
    Officials(json, setup);
    if (game.Ended) Outcome(json, game.Outcome);
    json.CountMember("overs", setup.Overs);
    Players(json, setup);
    Registry(json, setup);
    json.TextMember("season", setup.Season);
    json.TextMember("team_type", setup.TeamType);
    json.Key("teams");
    json.BeginList();
    json.Text(setup.Teams[0].Name);
    json.Text(setup.Teams[1].Name);
    json.EndList();
    if (!setup.TossWinner.empty()) {
        json.Key("toss");
        json.BeginObject();
        json.TextMember("decision", setup.TossDecision);
        json.TextMember("winner", setup.TossWinner);
        json.EndObject();
    }
    json.TextMember("venue", setup.Venue);
    json.EndObject();
}

// Writes a list item without a key, so the caller must have a list open. Delivery uses it alike
// for the wickets of the ball and for retirements, which share one type.
void Wicket(JsonText& json, const ScoringWicket& w)
{
    json.BeginObject();
    if (!w.Fielders.empty()) {
        json.Key("fielders");
        json.BeginList();
        for (const ScoringFielder& f : w.Fielders) {
            json.BeginObject();
            json.TextMember("name", f.Name);
            json.TrueMember("substitute", f.Substitute);
            json.EndObject();
        }
        json.EndList();
    }
    json.Key("kind");
    json.Text(w.Kind);
    json.Key("player_out");
    json.Text(w.PlayerOut);
    json.EndObject();
}

// Writes one of the two lists inside `replacements`: those with a role under `role`, the others
// under `match`. Delivery calls it once for each, and a list without entries leaves no key.
void ReplacementGroup(JsonText& json, const std::vector<ScoringEvent>& replacements, bool roles)
{
    bool any = false;
    for (const ScoringEvent& r : replacements) {
        // Skips what belongs to the other list. With roles true, an empty Role gives true == true
        // and is passed over; with roles false, a named Role gives false == false and is passed
        // over. So each replacement lands in exactly one list.
        if (r.Role.empty() == roles) continue;
        if (!any) {
            json.Key(roles ? "role" : "match");
            json.BeginList();
            any = true;
        }
        json.BeginObject();
        json.TextMember("in", r.PlayerIn);
        json.TextMember("out", r.PlayerOut);
        json.TextMember("reason", r.Reason);
        if (roles)
            json.TextMember("role", r.Role);
        else
            json.TextMember("team", r.Team);
        json.EndObject();
    }
    if (any) json.EndList();
}

void Review(JsonText& json, const ScoringEvent& r)
{
    json.Key("review");
    json.BeginObject();
    json.TextMember("batter", r.ReviewBatter);
    json.TextMember("by", r.ReviewBy);
    json.TextMember("decision", r.Decision);
    json.TextMember("type", r.ReviewType);
    json.TextMember("umpire", r.Umpire);
    json.TrueMember("umpires_call", r.UmpiresCall);
    json.EndObject();
}

// The extras are what is left of the total without the batter's runs, so the two add up to it: a
// total of 5 with 4 off the bat leaves 1.
void Runs(JsonText& json, const ScoringEvent& ball)
{
    json.Key("runs");
    json.BeginObject();
    json.Key("batter");
    json.Integer(ball.BatterRuns);
    json.Key("extras");
    json.Integer(DeliveryTotal(ball) - ball.BatterRuns);
    json.TrueMember("non_boundary", ball.NonBoundary);
    json.Key("total");
    json.Integer(DeliveryTotal(ball));
    json.EndObject();
}

void Delivery(JsonText& json, const ScoredDelivery& d)
{
    // Ball is a plain pointer that starts as null: the replay must have set it, and the event it
    // points to must outlive this call.
    const ScoringEvent& ball = *d.Ball;
    json.BeginObject();
    json.Key("batter");
    json.Text(d.Batter);
    json.Key("bowler");
    json.Text(d.Bowler);
    if (DeliveryTotal(ball) != ball.BatterRuns) {
        json.Key("extras");
        json.BeginObject();
        json.CountMember("byes", ball.Byes);
        json.CountMember("legbyes", ball.LegByes);
        json.CountMember("noballs", ball.NoBalls);
        json.CountMember("penalty", ball.Penalty);
        json.CountMember("wides", ball.Wides);
        json.EndObject();
    }
    json.Key("non_striker");
    json.Text(d.NonStriker);
    if (!d.Replacements.empty()) {
        json.Key("replacements");
        json.BeginObject();
        ReplacementGroup(json, d.Replacements, false);
        ReplacementGroup(json, d.Replacements, true);
        json.EndObject();
    }
    if (!d.Reviews.empty()) Review(json, d.Reviews.front());
    Runs(json, ball);
    if (!ball.Wickets.empty() || !d.Retirements.empty()) {
        json.Key("wickets");
        json.BeginList();
        // The ball's own wickets come before the retirements, which happened after it.
        for (const ScoringWicket& w : ball.Wickets) Wicket(json, w);
        for (const ScoringWicket& w : d.Retirements) Wicket(json, w);
        json.EndList();
    }
    json.EndObject();
}

void Powerplays(JsonText& json, const std::vector<ScoringEvent>& powerplays)
{
    if (powerplays.empty()) return;
    json.Key("powerplays");
    json.BeginList();
    for (const ScoringEvent& p : powerplays) {
        json.BeginObject();
        json.Key("from");
        Overs(json, p.From);
        json.Key("to");
        Overs(json, p.To);
        json.TextMember("type", p.PowerplayType);
        json.EndObject();
    }
    json.EndList();
}

void InningsOvers(JsonText& json, const ScoredInnings& innings)
{
    json.Key("overs");
    json.BeginList();
    for (const ScoredOver& over : innings.Overs) {
        json.BeginObject();
        json.Key("over");
        json.Integer(over.Index);
        json.Key("deliveries");
        json.BeginList();
        for (const ScoredDelivery& d : over.Deliveries) Delivery(json, d);
        json.EndList();
        json.EndObject();
    }
    json.EndList();
}

void Miscounts(JsonText& json, const ScoredInnings& innings)
{
    if (innings.MiscountedOvers.empty()) return;
    json.Key("miscounted_overs");
    json.BeginObject();
    // The map is ordered by number, so over 2 comes before over 10, as it would not if the keys
    // were sorted as texts.
    for (const auto& [over, miscount] : innings.MiscountedOvers) {
        json.Key(std::to_string(over));
        json.BeginObject();
        json.Key("balls");
        json.Integer(miscount.Balls);
        json.TextMember("umpire", miscount.Umpire);
        json.EndObject();
    }
    json.EndObject();
}

// The place in game.Innings is passed rather than the innings itself, as TargetOf needs the whole
// game: a target can rest on the first innings' total.
void Innings(JsonText& json, const ScoringSetup& setup, const ScoredGame& game, std::size_t number)
{
    const ScoredInnings& innings = game.Innings[number];
    json.BeginObject();
    json.Key("team");
    json.Text(innings.Team);
    InningsOvers(json, innings);
    json.TextsMember("absent_hurt", innings.AbsentHurt);
    json.TrueMember("declared", innings.Declared);
    json.TrueMember("forfeited", innings.Forfeited);
    Miscounts(json, innings);
    if (innings.PenaltyBefore != 0 || innings.PenaltyAfter != 0) {
        json.Key("penalty_runs");
        json.BeginObject();
        json.CountMember("post", innings.PenaltyAfter);
        json.CountMember("pre", innings.PenaltyBefore);
        json.EndObject();
    }
    Powerplays(json, innings.Powerplays);
    json.TrueMember("super_over", innings.SuperOver);
    // Runs of 0 mean no target, and the object is left out. A target with Overs 0 gives only its
    // runs.
    if (const InningsTarget target = TargetOf(setup, game, number); target.Runs > 0) {
        json.Key("target");
        json.BeginObject();
        if (target.Overs > 0) {
            json.Key("overs");
            Overs(json, target.Overs);
        }
        json.Key("runs");
        json.Integer(target.Runs);
        json.EndObject();
    }
    json.EndObject();
}

}  // namespace

std::string ScoredMatchJson(const ScoringSetup& setup, const ScoredGame& game)
{
    JsonText json;
    // Some 200 bytes a delivery: one growth of the text at most.
    std::size_t deliveries = 0;
    for (const ScoredInnings& innings : game.Innings)
        for (const ScoredOver& over : innings.Overs) deliveries += over.Deliveries.size();
    json.Reserve(4096 + 200 * deliveries);
    json.BeginObject();
    json.Key("meta");
    json.BeginObject();
    json.Key("data_version");
    json.Text("1.1.0");
    json.Key("created");
    // The time of creation if the set-up has one, otherwise the first date. The list is tested
    // before front(), which an empty one does not allow; then an empty text is written.
    json.Text(!setup.Created.empty() ? setup.Created : setup.Dates.empty() ? std::string() : setup.Dates.front());
    json.Key("revision");
    json.Integer(1);
    json.EndObject();
    Info(json, setup, game);
    json.Key("innings");
    json.BeginList();
    for (std::size_t k = 0; k < game.Innings.size(); ++k) Innings(json, setup, game, k);
    json.EndList();
    json.EndObject();
    return std::move(json).Written();
}

}  // namespace stumpline
