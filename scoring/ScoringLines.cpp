/*
 * Turns a match's scoring to and from text that holds one JSON object a line: the set-up on the
 * first, then an event on each. Writing runs from ScoringFileText through SetupJson and EventJson,
 * whose Put helpers leave out members at their empty value; reading runs through ReadLine to
 * ReadSetup or ReadEvent, whose At helpers put that value back for a missing key. A new event
 * field therefore needs its line in EventJson, in ReadEvent and in the list of keys there. Faults
 * in a line travel as LineFault and become the Problem text in ReadScoringFile and
 * ReadScoringEvent.
 */
#include <stumpline/Scoring.h>

#include <stumpline/MatchLimits.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <set>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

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
// Read in both directions, by NameOf when writing and by KindOf when reading, so each kind and
// each name may stand here once only. A kind without an entry is written as an empty name, which
// KindOf refuses.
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
    {ScoringEventKind::Player, "player_list"},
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

// Fits only flags that are false when missing. caught_batter_takes_strike is true when missing, so
// SetupJson writes it without this helper.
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
            // Starts as an object because a default Json is null: a fielder with no name and no
            // flag must come out as {}, which ReadFielder accepts, and not as null, which it
            // refuses.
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

// Apart from the powerplay's range and the outcome, a field that is not empty is written whatever
// the kind. Some keys lie close together: `penalty` holds Penalty, which is read with a ball's
// runs, while `penalty_runs` holds Runs; `review_type` holds ReviewType, while `type` holds
// PowerplayType.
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
    PutText(json, "was", e.Was);
    PutText(json, "by", e.ReviewBy);
    PutText(json, "batter", e.ReviewBatter);
    PutText(json, "decision", e.Decision);
    PutText(json, "review_type", e.ReviewType);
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
    // 0 counts as a place given, so the sign for no place is a negative number, and PutCount,
    // which drops 0, would lose it.
    if (e.Of >= 0) json["of"] = e.Of;
    // The new event is written whole by the same method. With is a list, but ReadEvent lets a
    // replace have exactly one event in it, so only the first is written.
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
    // The bytes are looked at after parsing, so an escape such as \n in the JSON has become the
    // byte 0x0A and is refused here as well.
    for (std::size_t k = 0; k < text.size(); ++k) {
        const auto byte = static_cast<unsigned char>(text[k]);
        // The control characters U+0080 to U+009F take two bytes in UTF-8, 0xC2 and then 0x80 to
        // 0x9F. So C2 85 is refused, while C2 A0, a no-break space, and C3 A9, an e with an acute
        // accent, pass. The test of k + 1 keeps the look ahead inside the text.
        const bool c1 = byte == 0xC2 && k + 1 < text.size() && static_cast<unsigned char>(text[k + 1]) <= 0x9F;
        if (byte < 0x20 || byte == 0x7F || c1) throw LineFault(Named(what) + " holds a control character");
    }
    return text;
}

int Count(const Json& node, const char* what)
{
    // 4.0 is refused, as the parser holds it as a floating number. An unsigned value too large for
    // int64_t turns negative in get and fails the second test. What passes is at most
    // LargestCount, so the cast to int loses nothing.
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
    // What is no number becomes -1, so that one range test refuses it along with negative values.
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

// Gives back the node it was given, so a check can stand inside an expression, as in OnlyKeys. The
// reference lives only as long as that node.
const Json& Object(const Json& node, const char* what)
{
    if (!node.is_object()) throw LineFault(Named(what) + " is not an object");
    return node;
}

// An object of these keys and no others: a key of no meaning is named rather than passed over.
void OnlyKeys(const Json& node, const char* key, const char* whose, std::initializer_list<std::string_view> keys)
{
    // A misspelt key would otherwise be read as missing and take its empty value: `wide` for
    // `wides` would lose the run without a word. As Object checks the node here, the readers that
    // call this first can look up members afterwards.
    for (const auto& [member, value] : Object(node, key).items())
        if (std::find(keys.begin(), keys.end(), member) == keys.end())
            throw LineFault(std::string(whose) + " has an unknown " + Named(member.c_str()));
}

// A member's value, or the value of no member when it is missing.
int CountAt(const Json& node, const char* key)
{
    // contains has to come first: on a const Json, [] with a key that is not there is undefined. A
    // key that is there with null is not missing; Count refuses it.
    return node.contains(key) ? Count(node[key], key) : 0;
}

std::string TextAt(const Json& node, const char* key)
{
    return node.contains(key) ? Text(node[key], key) : std::string();
}

bool FlagAt(const Json& node, const char* key, bool otherwise = false)
{
    return node.contains(key) ? Flag(node[key], key) : otherwise;
}

double OversAt(const Json& node, const char* key)
{
    return node.contains(key) ? Overs(node[key], key) : 0;
}

BatterEnd EndAt(const Json& node, const char* key)
{
    return node.contains(key) ? End(node[key], key) : BatterEnd::Unsaid;
}

std::vector<std::string> TextsAt(const Json& node, const char* key)
{
    return node.contains(key) ? Texts(node[key], key) : std::vector<std::string>();
}

ScoringFielder ReadFielder(const Json& node)
{
    OnlyKeys(node, "fielders", "a fielder", {"name", "substitute"});
    return {TextAt(node, "name"), FlagAt(node, "substitute")};
}

ScoringWicket ReadWicket(const Json& node)
{
    OnlyKeys(node, "wickets", "a wicket", {"kind", "player_out", "fielders"});
    ScoringWicket w{TextAt(node, "kind"), TextAt(node, "player_out"), {}};
    // TextAt gives an empty text for a missing key, so this one test refuses both a missing and an
    // empty value.
    if (w.Kind.empty() || w.PlayerOut.empty()) throw LineFault("a wicket needs its kind and the player out");
    if (node.contains("fielders")) {
        if (!node["fielders"].is_array()) throw LineFault(Named("fielders") + " is not a list");
        for (const Json& f : node["fielders"]) w.Fielders.push_back(ReadFielder(f));
    }
    return w;
}

ScoringOutcome ReadOutcome(const Json& node)
{
    OnlyKeys(node, "outcome", "the outcome",
             {"winner", "by_runs", "by_wickets", "by_innings", "result", "method", "eliminator"});
    // The values are given by position, so they must follow the order of ScoringOutcome's members.
    // The three counts are all int, and two of them swapped would still compile.
    return {TextAt(node, "winner"), CountAt(node, "by_runs"), CountAt(node, "by_wickets"), CountAt(node, "by_innings"),
            TextAt(node, "result"), TextAt(node, "method"),   TextAt(node, "eliminator")};
}

ScoringEventKind KindOf(const Json& node)
{
    const std::string name = Text(node, "event");
    for (const KindName& k : KindNames)
        if (name == k.Name) return k.Kind;
    throw LineFault("\"" + name + "\" is no event");
}

// ReadEvent calls this for each kind of event, not for balls alone; where the keys are missing,
// the fields come out as 0, false or empty.
void ReadBall(const Json& node, ScoringEvent& e)
{
    e.BatterRuns = CountAt(node, "runs");
    e.NonBoundary = FlagAt(node, "non_boundary");
    e.Wides = CountAt(node, "wides");
    e.NoBalls = CountAt(node, "noballs");
    e.Byes = CountAt(node, "byes");
    e.LegByes = CountAt(node, "legbyes");
    e.Penalty = CountAt(node, "penalty");
    if (node.contains("wickets")) {
        const Json& wickets = node["wickets"];
        if (!wickets.is_array() || wickets.size() > 2) throw LineFault("the wickets are not a list of at most two");
        for (const Json& w : wickets) e.Wickets.push_back(ReadWicket(w));
    }
    e.NotOutEnd = EndAt(node, "not_out_end");
}

// Checks against the keys of all kinds in one list, so a key is refused when no kind knows it, not
// when this kind has no use for it. depth is 0 for the event of a line and 1 for the one inside a
// replace.
ScoringEvent ReadEvent(const Json& node, int depth)
{
    if (!node.is_object()) throw LineFault("an event is an object");
    if (!node.contains("event")) throw LineFault("the line names no event");
    OnlyKeys(node, "event", "an event", {"event",       "runs",         "non_boundary", "wides",
                                         "noballs",     "byes",         "legbyes",      "penalty",
                                         "wickets",     "not_out_end",  "player",       "end",
                                         "retired",     "umpire",       "penalty_runs", "to_fielding_side",
                                         "team",        "in",           "out",          "reason",
                                         "role",        "by",           "batter",       "decision",
                                         "review_type", "umpires_call", "from",         "to",
                                         "type",        "batting_team", "target_runs",  "target_overs",
                                         "outcome",     "of",           "with",         "was"});
    ScoringEvent e;
    e.Kind = KindOf(node["event"]);
    ReadBall(node, e);
    e.Player = TextAt(node, "player");
    e.End = EndAt(node, "end");
    e.Retired = TextAt(node, "retired");
    e.Umpire = TextAt(node, "umpire");
    e.Runs = CountAt(node, "penalty_runs");
    e.ToFieldingSide = FlagAt(node, "to_fielding_side");
    e.Team = TextAt(node, "team");
    e.PlayerIn = TextAt(node, "in");
    e.PlayerOut = TextAt(node, "out");
    e.Reason = TextAt(node, "reason");
    e.Role = TextAt(node, "role");
    e.Was = TextAt(node, "was");
    e.ReviewBy = TextAt(node, "by");
    e.ReviewBatter = TextAt(node, "batter");
    e.Decision = TextAt(node, "decision");
    e.ReviewType = TextAt(node, "review_type");
    e.UmpiresCall = FlagAt(node, "umpires_call");
    e.From = OversAt(node, "from");
    e.To = OversAt(node, "to");
    e.PowerplayType = TextAt(node, "type");
    e.BattingTeam = TextAt(node, "batting_team");
    e.TargetRuns = CountAt(node, "target_runs");
    e.TargetOvers = OversAt(node, "target_overs");
    if (node.contains("outcome")) e.Outcome = ReadOutcome(node["outcome"]);
    // Read without CountAt, whose 0 for a missing key would pass as a place; left alone, Of keeps
    // its default, and the test below relies on that being negative.
    if (node.contains("of")) e.Of = Count(node["of"], "of");
    // A replace holds one event, itself no replace.
    if (node.contains("with")) {
        // Tested before the inner event is read, so the call goes one level deep at most, however
        // deeply a line is nested.
        if (depth > 0) throw LineFault("a replace holds no replace");
        e.With.push_back(ReadEvent(node["with"], depth + 1));
    }
    const bool correction = e.Kind == ScoringEventKind::Undo || e.Kind == ScoringEventKind::Replace;
    if (correction && e.Of < 0) throw LineFault("an undo or replace names the event by \"of\"");
    // Compares two yes-or-no answers, which must agree: a replace without `with` gives true and
    // false, a ball with one gives false and true, and both are refused.
    if ((e.Kind == ScoringEventKind::Replace) != (e.With.size() == 1))
        throw LineFault("a replace, and only a replace, gives the event \"with\"");
    return e;
}

ScoringTeam ReadTeam(const Json& node)
{
    OnlyKeys(node, "teams", "a team", {"name", "players"});
    return {TextAt(node, "name"), TextsAt(node, "players")};
}

std::map<std::string, std::string> ReadRegistry(const Json& node)
{
    std::map<std::string, std::string> ids;
    // The name is a key but goes through Text too, so it is checked for control characters like
    // the id.
    for (const auto& [name, id] : Object(node, "registry").items()) ids[Text(name, "registry")] = Text(id, "registry");
    return ids;
}

ScoringSetup ReadSetup(const Json& node)
{
    OnlyKeys(node, "setup", "the set-up",
             {"teams",
              "toss_winner",
              "toss_decision",
              "match_type",
              "overs",
              "balls_per_over",
              "no_ball_runs",
              "wide_runs",
              "ends_change_balls",
              "caught_batter_takes_strike",
              "bowler_over_limit",
              "gender",
              "team_type",
              "season",
              "venue",
              "city",
              "event",
              "match_number",
              "dates",
              "umpires",
              "tv_umpires",
              "match_referees",
              "reserve_umpires",
              "created",
              "registry"});
    ScoringSetup s;
    if (!node.contains("teams") || !node["teams"].is_array() || node["teams"].size() != 2)
        throw LineFault("the set-up needs two teams");
    s.Teams = {ReadTeam(node["teams"][0]), ReadTeam(node["teams"][1])};
    s.TossWinner = TextAt(node, "toss_winner");
    s.TossDecision = TextAt(node, "toss_decision");
    // This field and the three counts below tested with contains have defaults of their own in
    // ScoringSetup, which a missing key leaves in place. CountAt would set the counts to 0, and
    // ScoringSetupProblem refuses 0 balls an over.
    if (node.contains("match_type")) s.MatchType = Text(node["match_type"], "match_type");
    s.Overs = CountAt(node, "overs");
    if (node.contains("balls_per_over")) s.BallsPerOver = Count(node["balls_per_over"], "balls_per_over");
    if (node.contains("no_ball_runs")) s.NoBallRuns = Count(node["no_ball_runs"], "no_ball_runs");
    if (node.contains("wide_runs")) s.WideRuns = Count(node["wide_runs"], "wide_runs");
    s.EndsChangeBalls = CountAt(node, "ends_change_balls");
    s.CaughtBatterTakesStrike = FlagAt(node, "caught_batter_takes_strike", true);
    s.BowlerOverLimit = CountAt(node, "bowler_over_limit");
    s.Gender = TextAt(node, "gender");
    s.TeamType = TextAt(node, "team_type");
    s.Season = TextAt(node, "season");
    s.Venue = TextAt(node, "venue");
    s.City = TextAt(node, "city");
    s.EventName = TextAt(node, "event");
    s.EventMatchNumber = CountAt(node, "match_number");
    s.Dates = TextsAt(node, "dates");
    s.Umpires = TextsAt(node, "umpires");
    s.TvUmpires = TextsAt(node, "tv_umpires");
    s.MatchReferees = TextsAt(node, "match_referees");
    s.ReserveUmpires = TextsAt(node, "reserve_umpires");
    s.Created = TextAt(node, "created");
    if (node.contains("registry")) s.Registry = ReadRegistry(node["registry"]);
    // Comes last because the rules look at fields together, such as the toss's winner and the
    // teams' names. The problem found is thrown as a LineFault, so ReadScoringFile puts the line's
    // number before it.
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
    // Written whatever its value, as are the balls and runs below: a missing key is read as the
    // default, so wide runs of 0, if left out, could come back as another number.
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
    // The last argument, false, makes the parser give a discarded value for bad JSON rather than
    // throw its own exception, which the callers do not catch. An empty line is bad JSON too, so a
    // blank line is a fault.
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

// Gives the first broken rule as a sentence, or an empty text when all hold. ReadSetup uses it, so
// a set-up that fails here cannot be read back from its line.
std::string ScoringSetupProblem(const ScoringSetup& s)
{
    if (s.Teams[0].Name.empty() || s.Teams[1].Name.empty() || s.Teams[0].Name == s.Teams[1].Name)
        return "the set-up needs two teams of different names";
    if (s.BallsPerOver < 1 || s.BallsPerOver > 9) return "an over is of 1 to 9 balls";
    // The names go into a set, so a player listed twice counts once against MaxPositions.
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
    // dump() without an indent writes no line breaks and escapes those inside texts, so the
    // newline added is the only one, as ReadScoringFile needs to split the lines.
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
        // The line was cut at the \n, so one that ended in \r\n still has its \r to take off.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        try {
            ReadLine(line, number == 1, read.File);
        } catch (const LineFault& fault) {
            read.Problem = "line " + std::to_string(number) + ": " + fault.what();
            // What was read before the fault is thrown away, so no caller takes half a match for a
            // whole one.
            read.File = {};
            return read;
        }
    }
    // There was no newline at all, so no line was whole. A set-up whose newline is missing ends
    // here too, while a cut-off event after a whole set-up is dropped and the rest is read.
    if (number == 0) {
        read.Problem = "line 1: the set-up is missing";
        return read;
    }
    read.Read = true;
    return read;
}

// Reads one event by the same rules as a line of a file after the first, with a message that has
// no line number. A newline at the end does no harm, as JSON allows white space there.
ScoringEventRead ReadScoringEvent(std::string_view line)
{
    ScoringEventRead read;
    ScoringFile file;
    try {
        ReadLine(line, false, file);
    } catch (const LineFault& fault) {
        read.Problem = fault.what();
        return read;
    }
    read.Read = true;
    // ReadLine either adds exactly one event or throws, so front() has one to give.
    read.Event = std::move(file.Events.front());
    return read;
}

}  // namespace stumpline
