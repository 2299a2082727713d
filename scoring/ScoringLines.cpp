#include <stumpline/Scoring.h>

#include <stumpline/MatchLimits.h>

#include <cmath>
#include <set>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace stumpline {

namespace {

using Json = nlohmann::ordered_json;

// Why one line is no set-up or event.
struct LineFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct KindName {
    ScoringEventKind Kind;
    const char* Name;
};
constexpr KindName KindNames[] = {
    {ScoringEventKind::Ball, "ball"},
    {ScoringEventKind::NewBatter, "new_batter"},
    {ScoringEventKind::Bowler, "bowler"},
    {ScoringEventKind::SwapEnds, "swap_ends"},
    {ScoringEventKind::EndOver, "end_over"},
    {ScoringEventKind::OverGoesOn, "over_goes_on"},
    {ScoringEventKind::Retire, "retire"},
    {ScoringEventKind::AbsentHurt, "absent_hurt"},
    {ScoringEventKind::Penalty, "penalty"},
    {ScoringEventKind::Replacement, "replacement"},
    {ScoringEventKind::Review, "review"},
    {ScoringEventKind::Powerplay, "powerplay"},
    {ScoringEventKind::Declare, "declare"},
    {ScoringEventKind::Forfeit, "forfeit"},
    {ScoringEventKind::Innings, "innings"},
    {ScoringEventKind::FollowOn, "follow_on"},
    {ScoringEventKind::SuperOver, "super_over"},
    {ScoringEventKind::Target, "target"},
    {ScoringEventKind::MatchEnd, "match_end"},
    {ScoringEventKind::Undo, "undo"},
    {ScoringEventKind::Replace, "replace"},
};

const char* NameOf(ScoringEventKind kind)
{
    for (const KindName& k : KindNames)
        if (k.Kind == kind) return k.Name;
    return "";
}

// Far above any real count, far below an overflow of their sums.
constexpr int64_t LargestCount = 100000;

// --- writing ---

void PutText(Json& into, const char* key, const std::string& text)
{
    if (!text.empty()) into[key] = text;
}

void PutCount(Json& into, const char* key, int count)
{
    if (count != 0) into[key] = count;
}

void PutFlag(Json& into, const char* key, bool flag)
{
    if (flag) into[key] = true;
}

void PutEnd(Json& into, const char* key, BatterEnd end)
{
    if (end != BatterEnd::Unsaid) into[key] = end == BatterEnd::Striker ? "striker" : "non_striker";
}

Json WicketJson(const ScoringWicket& w)
{
    Json wicket = {{"kind", w.Kind}, {"player_out", w.PlayerOut}};
    if (!w.Fielders.empty()) {
        Json fielders = Json::array();
        for (const ScoringFielder& f : w.Fielders) {
            Json fielder = Json::object();
            PutText(fielder, "name", f.Name);
            PutFlag(fielder, "substitute", f.Substitute);
            fielders.push_back(fielder);
        }
        wicket["fielders"] = fielders;
    }
    return wicket;
}

Json OutcomeJson(const ScoringOutcome& o)
{
    Json outcome = Json::object();
    PutText(outcome, "winner", o.Winner);
    PutCount(outcome, "by_runs", o.ByRuns);
    PutCount(outcome, "by_wickets", o.ByWickets);
    PutCount(outcome, "by_innings", o.ByInnings);
    PutText(outcome, "result", o.Result);
    PutText(outcome, "method", o.Method);
    PutText(outcome, "eliminator", o.Eliminator);
    return outcome;
}

Json EventJson(const ScoringEvent& e)
{
    Json json = {{"event", NameOf(e.Kind)}};
    PutCount(json, "runs", e.BatterRuns);
    PutFlag(json, "non_boundary", e.NonBoundary);
    PutCount(json, "wides", e.Wides);
    PutCount(json, "noballs", e.NoBalls);
    PutCount(json, "byes", e.Byes);
    PutCount(json, "legbyes", e.LegByes);
    PutCount(json, "penalty", e.Penalty);
    if (!e.Wickets.empty()) {
        Json wickets = Json::array();
        for (const ScoringWicket& w : e.Wickets) wickets.push_back(WicketJson(w));
        json["wickets"] = wickets;
    }
    PutEnd(json, "not_out_end", e.NotOutEnd);
    PutText(json, "player", e.Player);
    PutEnd(json, "end", e.End);
    PutText(json, "retired", e.Retired);
    PutText(json, "umpire", e.Umpire);
    PutCount(json, "penalty_runs", e.Runs);
    PutFlag(json, "to_fielding_side", e.ToFieldingSide);
    PutText(json, "team", e.Team);
    PutText(json, "in", e.PlayerIn);
    PutText(json, "out", e.PlayerOut);
    PutText(json, "reason", e.Reason);
    PutText(json, "role", e.Role);
    PutText(json, "by", e.ReviewBy);
    PutText(json, "batter", e.ReviewBatter);
    PutText(json, "decision", e.Decision);
    PutFlag(json, "umpires_call", e.UmpiresCall);
    if (e.Kind == ScoringEventKind::Powerplay) {
        json["from"] = e.From;
        json["to"] = e.To;
    }
    PutText(json, "type", e.PowerplayType);
    PutText(json, "batting_team", e.BattingTeam);
    PutCount(json, "target_runs", e.TargetRuns);
    if (e.TargetOvers != 0) json["target_overs"] = e.TargetOvers;
    if (e.Kind == ScoringEventKind::MatchEnd) json["outcome"] = OutcomeJson(e.Outcome);
    if (e.Of >= 0) json["of"] = e.Of;
    if (!e.With.empty()) json["with"] = EventJson(e.With.front());
    return json;
}

// --- reading ---

// A field named in a message as the line gives it: "runs" is not a count.
std::string Named(const char* key)
{
    return std::string("\"") + key + "\"";
}

std::string Text(const Json& node, const char* what)
{
    if (!node.is_string()) throw LineFault(Named(what) + " is not a text");
    const std::string text = node.get<std::string>();
    for (std::size_t k = 0; k < text.size(); ++k) {
        const auto byte = static_cast<unsigned char>(text[k]);
        const bool c1 = byte == 0xC2 && k + 1 < text.size() && static_cast<unsigned char>(text[k + 1]) <= 0x9F;
        if (byte < 0x20 || byte == 0x7F || c1) throw LineFault(Named(what) + " holds a control character");
    }
    return text;
}

int Count(const Json& node, const char* what)
{
    if (!node.is_number_integer() || node.get<int64_t>() < 0 || node.get<int64_t>() > LargestCount)
        throw LineFault(Named(what) + " is not a count");
    return static_cast<int>(node.get<int64_t>());
}

bool Flag(const Json& node, const char* what)
{
    if (!node.is_boolean()) throw LineFault(Named(what) + " is not true or false");
    return node.get<bool>();
}

// Overs and balls, 0 to a large count: 8.4 is 8 overs and 4 balls.
double Overs(const Json& node, const char* what)
{
    const double overs = node.is_number() ? node.get<double>() : -1;
    if (!(overs >= 0 && overs <= LargestCount)) throw LineFault(Named(what) + " is not a number of overs");
    return overs;
}

BatterEnd End(const Json& node, const char* what)
{
    const std::string end = Text(node, what);
    if (end == "striker") return BatterEnd::Striker;
    if (end == "non_striker") return BatterEnd::NonStriker;
    throw LineFault(Named(what) + " is neither \"striker\" nor \"non_striker\"");
}

std::vector<std::string> Texts(const Json& node, const char* what)
{
    if (!node.is_array()) throw LineFault(Named(what) + " is not a list");
    std::vector<std::string> texts;
    for (const Json& item : node) texts.push_back(Text(item, what));
    return texts;
}

const Json& Object(const Json& node, const char* what)
{
    if (!node.is_object()) throw LineFault(Named(what) + " is not an object");
    return node;
}

ScoringWicket ReadWicket(const Json& node)
{
    ScoringWicket w;
    for (const auto& [key, value] : Object(node, "wickets").items()) {
        if (key == "kind") w.Kind = Text(value, "kind");
        else if (key == "player_out") w.PlayerOut = Text(value, "player_out");
        else if (key == "fielders") {
            if (!value.is_array()) throw LineFault("the fielders are not a list");
            for (const Json& f : value) {
                ScoringFielder fielder;
                for (const auto& [fk, fv] : Object(f, "fielders").items()) {
                    if (fk == "name") fielder.Name = Text(fv, "name");
                    else if (fk == "substitute") fielder.Substitute = Flag(fv, "substitute");
                    else throw LineFault("a fielder has an unknown \"" + fk + "\"");
                }
                w.Fielders.push_back(fielder);
            }
        } else throw LineFault("a wicket has an unknown \"" + key + "\"");
    }
    if (w.Kind.empty() || w.PlayerOut.empty()) throw LineFault("a wicket needs its kind and the player out");
    return w;
}

ScoringOutcome ReadOutcome(const Json& node)
{
    ScoringOutcome o;
    for (const auto& [key, value] : Object(node, "outcome").items()) {
        if (key == "winner") o.Winner = Text(value, "winner");
        else if (key == "by_runs") o.ByRuns = Count(value, "by_runs");
        else if (key == "by_wickets") o.ByWickets = Count(value, "by_wickets");
        else if (key == "by_innings") o.ByInnings = Count(value, "by_innings");
        else if (key == "result") o.Result = Text(value, "result");
        else if (key == "method") o.Method = Text(value, "method");
        else if (key == "eliminator") o.Eliminator = Text(value, "eliminator");
        else throw LineFault("the outcome has an unknown \"" + key + "\"");
    }
    return o;
}

ScoringEventKind KindOf(const Json& node)
{
    const std::string name = Text(node, "event");
    for (const KindName& k : KindNames)
        if (name == k.Name) return k.Kind;
    throw LineFault("\"" + name + "\" is no event");
}

ScoringEvent ReadEvent(const Json& node, int depth)
{
    if (!node.is_object()) throw LineFault("an event is an object");
    if (!node.contains("event")) throw LineFault("the line names no event");
    ScoringEvent e;
    e.Kind = KindOf(node["event"]);
    for (const auto& [key, v] : node.items()) {
        if (key == "event") continue;
        else if (key == "runs") e.BatterRuns = Count(v, "runs");
        else if (key == "non_boundary") e.NonBoundary = Flag(v, "non_boundary");
        else if (key == "wides") e.Wides = Count(v, "wides");
        else if (key == "noballs") e.NoBalls = Count(v, "noballs");
        else if (key == "byes") e.Byes = Count(v, "byes");
        else if (key == "legbyes") e.LegByes = Count(v, "legbyes");
        else if (key == "penalty") e.Penalty = Count(v, "penalty");
        else if (key == "wickets") {
            if (!v.is_array() || v.size() > 2) throw LineFault("the wickets are not a list of at most two");
            for (const Json& w : v) e.Wickets.push_back(ReadWicket(w));
        } else if (key == "not_out_end") e.NotOutEnd = End(v, "not_out_end");
        else if (key == "player") e.Player = Text(v, "player");
        else if (key == "end") e.End = End(v, "end");
        else if (key == "retired") e.Retired = Text(v, "retired");
        else if (key == "umpire") e.Umpire = Text(v, "umpire");
        else if (key == "penalty_runs") e.Runs = Count(v, "penalty_runs");
        else if (key == "to_fielding_side") e.ToFieldingSide = Flag(v, "to_fielding_side");
        else if (key == "team") e.Team = Text(v, "team");
        else if (key == "in") e.PlayerIn = Text(v, "in");
        else if (key == "out") e.PlayerOut = Text(v, "out");
        else if (key == "reason") e.Reason = Text(v, "reason");
        else if (key == "role") e.Role = Text(v, "role");
        else if (key == "by") e.ReviewBy = Text(v, "by");
        else if (key == "batter") e.ReviewBatter = Text(v, "batter");
        else if (key == "decision") e.Decision = Text(v, "decision");
        else if (key == "umpires_call") e.UmpiresCall = Flag(v, "umpires_call");
        else if (key == "from") e.From = Overs(v, "from");
        else if (key == "to") e.To = Overs(v, "to");
        else if (key == "type") e.PowerplayType = Text(v, "type");
        else if (key == "batting_team") e.BattingTeam = Text(v, "batting_team");
        else if (key == "target_runs") e.TargetRuns = Count(v, "target_runs");
        else if (key == "target_overs") e.TargetOvers = Overs(v, "target_overs");
        else if (key == "outcome") e.Outcome = ReadOutcome(v);
        else if (key == "of") e.Of = Count(v, "of");
        else if (key == "with" && depth == 0) e.With.push_back(ReadEvent(v, 1));
        else throw LineFault("an event has an unknown \"" + key + "\"");
    }
    const bool correction = e.Kind == ScoringEventKind::Undo || e.Kind == ScoringEventKind::Replace;
    if (correction && e.Of < 0) throw LineFault("an undo or replace names the event by \"of\"");
    if ((e.Kind == ScoringEventKind::Replace) != (e.With.size() == 1))
        throw LineFault("a replace, and only a replace, gives the event \"with\"");
    return e;
}

ScoringTeam ReadTeam(const Json& node)
{
    ScoringTeam team;
    for (const auto& [key, value] : Object(node, "teams").items()) {
        if (key == "name") team.Name = Text(value, "name");
        else if (key == "players") team.Players = Texts(value, "players");
        else throw LineFault("a team has an unknown \"" + key + "\"");
    }
    return team;
}

ScoringSetup ReadSetup(const Json& node)
{
    ScoringSetup s;
    for (const auto& [key, v] : Object(node, "setup").items()) {
        if (key == "teams") {
            if (!v.is_array() || v.size() != 2) throw LineFault("the set-up needs two teams");
            s.Teams = {ReadTeam(v[0]), ReadTeam(v[1])};
        } else if (key == "toss_winner") s.TossWinner = Text(v, "toss_winner");
        else if (key == "toss_decision") s.TossDecision = Text(v, "toss_decision");
        else if (key == "match_type") s.MatchType = Text(v, "match_type");
        else if (key == "overs") s.Overs = Count(v, "overs");
        else if (key == "balls_per_over") s.BallsPerOver = Count(v, "balls_per_over");
        else if (key == "no_ball_runs") s.NoBallRuns = Count(v, "no_ball_runs");
        else if (key == "wide_runs") s.WideRuns = Count(v, "wide_runs");
        else if (key == "ends_change_balls") s.EndsChangeBalls = Count(v, "ends_change_balls");
        else if (key == "caught_batter_takes_strike") s.CaughtBatterTakesStrike = Flag(v, "caught_batter_takes_strike");
        else if (key == "bowler_over_limit") s.BowlerOverLimit = Count(v, "bowler_over_limit");
        else if (key == "gender") s.Gender = Text(v, "gender");
        else if (key == "team_type") s.TeamType = Text(v, "team_type");
        else if (key == "season") s.Season = Text(v, "season");
        else if (key == "venue") s.Venue = Text(v, "venue");
        else if (key == "city") s.City = Text(v, "city");
        else if (key == "event") s.EventName = Text(v, "event");
        else if (key == "match_number") s.EventMatchNumber = Count(v, "match_number");
        else if (key == "dates") s.Dates = Texts(v, "dates");
        else if (key == "umpires") s.Umpires = Texts(v, "umpires");
        else if (key == "tv_umpires") s.TvUmpires = Texts(v, "tv_umpires");
        else if (key == "match_referees") s.MatchReferees = Texts(v, "match_referees");
        else if (key == "reserve_umpires") s.ReserveUmpires = Texts(v, "reserve_umpires");
        else if (key == "created") s.Created = Text(v, "created");
        else if (key == "registry") {
            for (const auto& [name, id] : Object(v, "registry").items()) s.Registry[name] = Text(id, "registry");
        } else throw LineFault("the set-up has an unknown \"" + key + "\"");
    }
    if (const std::string problem = ScoringSetupProblem(s); !problem.empty()) throw LineFault(problem);
    return s;
}

Json SetupJson(const ScoringSetup& s)
{
    Json teams = Json::array();
    for (const ScoringTeam& t : s.Teams) teams.push_back({{"name", t.Name}, {"players", t.Players}});
    Json setup = {{"teams", teams}};
    PutText(setup, "toss_winner", s.TossWinner);
    PutText(setup, "toss_decision", s.TossDecision);
    setup["match_type"] = s.MatchType;
    PutCount(setup, "overs", s.Overs);
    setup["balls_per_over"] = s.BallsPerOver;
    setup["no_ball_runs"] = s.NoBallRuns;
    setup["wide_runs"] = s.WideRuns;
    PutCount(setup, "ends_change_balls", s.EndsChangeBalls);
    setup["caught_batter_takes_strike"] = s.CaughtBatterTakesStrike;
    PutCount(setup, "bowler_over_limit", s.BowlerOverLimit);
    PutText(setup, "gender", s.Gender);
    PutText(setup, "team_type", s.TeamType);
    PutText(setup, "season", s.Season);
    PutText(setup, "venue", s.Venue);
    PutText(setup, "city", s.City);
    PutText(setup, "event", s.EventName);
    PutCount(setup, "match_number", s.EventMatchNumber);
    setup["dates"] = s.Dates;
    if (!s.Umpires.empty()) setup["umpires"] = s.Umpires;
    if (!s.TvUmpires.empty()) setup["tv_umpires"] = s.TvUmpires;
    if (!s.MatchReferees.empty()) setup["match_referees"] = s.MatchReferees;
    if (!s.ReserveUmpires.empty()) setup["reserve_umpires"] = s.ReserveUmpires;
    PutText(setup, "created", s.Created);
    if (!s.Registry.empty()) setup["registry"] = s.Registry;
    return setup;
}

// One line of the file: the set-up on the first, an event on each after.
void ReadLine(std::string_view line, bool first, ScoringFile& file)
{
    const Json node = Json::parse(line.begin(), line.end(), nullptr, false);
    if (node.is_discarded()) throw LineFault("not JSON");
    if (first) {
        if (!node.is_object() || !node.contains("setup")) throw LineFault("the first line is the set-up");
        file.Setup = ReadSetup(node["setup"]);
        return;
    }
    file.Events.push_back(ReadEvent(node, 0));
}

}  // namespace

std::string ScoringSetupProblem(const ScoringSetup& s)
{
    if (s.Teams[0].Name.empty() || s.Teams[1].Name.empty() || s.Teams[0].Name == s.Teams[1].Name)
        return "the set-up needs two teams of different names";
    if (s.BallsPerOver < 1 || s.BallsPerOver > 9) return "an over is of 1 to 9 balls";
    for (const ScoringTeam& team : s.Teams)
        if (std::set<std::string>(team.Players.begin(), team.Players.end()).size() >
            static_cast<std::size_t>(MaxPositions))
            return team.Name + " lists more than " + std::to_string(MaxPositions) + " players";
    if (!s.TossWinner.empty() && s.TossWinner != s.Teams[0].Name && s.TossWinner != s.Teams[1].Name)
        return "the toss's winner is neither team";
    for (const auto& [name, id] : s.Registry)
        if (name.empty() || id.empty()) return "a registry entry needs a name and an id";
    return "";
}

std::string ScoringSetupLine(const ScoringSetup& setup)
{
    return Json{{"setup", SetupJson(setup)}}.dump() + "\n";
}

std::string ScoringEventLine(const ScoringEvent& event)
{
    return EventJson(event).dump() + "\n";
}

std::string ScoringFileText(const ScoringFile& file)
{
    std::string text = ScoringSetupLine(file.Setup);
    for (const ScoringEvent& e : file.Events) text += ScoringEventLine(e);
    return text;
}

ScoringFileRead ReadScoringFile(std::string_view text)
{
    ScoringFileRead read;
    std::size_t start = 0;
    int number = 0;
    // A last line without its newline is one whose write was cut short.
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', start)) {
        ++number;
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        try {
            ReadLine(line, number == 1, read.File);
        } catch (const LineFault& fault) {
            read.Problem = "line " + std::to_string(number) + ": " + fault.what();
            read.File = {};
            return read;
        }
    }
    if (number == 0) {
        read.Problem = "line 1: the set-up is missing";
        return read;
    }
    read.Read = true;
    return read;
}

}  // namespace stumpline
