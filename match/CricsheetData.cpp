#include "CricsheetData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "JsonNode.h"
#include <stumpline/MatchLimits.h>

namespace stumpline {

namespace {

// Far above any real count and far below anything that could overflow a sum of them.
constexpr int64_t LargestCount = 1000000;

JsonNode Member(const JsonNode& node, const char* key)
{
    if (!node.Has(key)) throw CricsheetRefusal(std::string("not a Cricsheet match: \"") + key + "\" is missing");
    return node.At(key);
}

// The first control character in UTF-8 text (C0, DEL or C1), or -1 when it holds none.
int FirstControlCharacter(std::string_view text)
{
    for (std::size_t k = 0; k < text.size(); ++k) {
        const auto byte = static_cast<unsigned char>(text[k]);
        if (byte < 0x20 || byte == 0x7F) return byte;
        // U+0080 to U+009F are the two bytes C2 80 to C2 9F.
        if (byte == 0xC2 && k + 1 < text.size() && static_cast<unsigned char>(text[k + 1]) <= 0x9F)
            return static_cast<unsigned char>(text[k + 1]);
    }
    return -1;
}

// Names, places and the match's details are one line of text in every output, as given: a
// control character in one (a NUL would end it early) is refused rather than passed on.
std::string CheckedText(std::string text, const char* what)
{
    const int control = FirstControlCharacter(text);
    if (control < 0) return text;
    char code[8];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(control));
    throw CricsheetRefusal(std::string("not a Cricsheet match: ") + what + " holds a control character (" + code + ")");
}

std::string TextOf(const JsonNode& node, const char* what)
{
    if (!node.IsText()) throw CricsheetRefusal(std::string("not a Cricsheet match: ") + what + " is not a text");
    return CheckedText(node.Text(), what);
}

std::string Text(const JsonNode& node, const char* key)
{
    return TextOf(Member(node, key), key);
}

std::string OptionalText(const JsonNode& node, const char* key)
{
    return node.Has(key) ? TextOf(node.At(key), key) : std::string();
}

int CountOf(const JsonNode& node, const char* what)
{
    if (!node.IsInteger() || node.Integer() < 0 || node.Integer() > LargestCount)
        throw CricsheetRefusal(std::string("not a Cricsheet match: ") + what + " is not a count");
    return static_cast<int>(node.Integer());
}

// A count written as a text of digits ("5"), as some files write a count and every file an
// object's key.
int CountOfDigits(const std::string& text, const char* what)
{
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos)
        throw CricsheetRefusal(std::string("not a Cricsheet match: ") + what + " is not a count");
    return std::stoi(text);
}

// A count that some files write as a text of digits ("5").
int CountOrDigits(const JsonNode& node, const char* what)
{
    if (!node.IsText()) return CountOf(node, what);
    return CountOfDigits(node.Text(), what);
}

// Overs as Cricsheet writes them, whole or with the balls of a part over after the point (8.4).
double OversOf(const JsonNode& node, const char* what)
{
    if (node.IsInteger()) return CountOf(node, what);
    const double overs = node.IsNumber() ? node.Number() : -1;
    const double tenths = overs * 10;
    if (!(overs >= 0 && overs <= LargestCount) || std::abs(tenths - std::round(tenths)) > 1e-6)
        throw CricsheetRefusal(std::string("not a Cricsheet match: ") + what + " is not a number of overs");
    return overs;
}

int OptionalCount(const JsonNode& node, const char* key)
{
    return node.Has(key) ? CountOf(node.At(key), key) : 0;
}

bool OptionalFlag(const JsonNode& node, const char* key)
{
    return node.At(key).Flag();
}

std::vector<JsonNode> ArrayOf(const JsonNode& node, const char* what)
{
    if (!node.IsList()) throw CricsheetRefusal(std::string("not a Cricsheet match: ") + what + " is not a list");
    return node.Elements();
}

std::vector<std::string> Texts(const JsonNode& node, const char* key)
{
    std::vector<std::string> texts;
    if (node.Has(key))
        for (const JsonNode& item : ArrayOf(node.At(key), key)) texts.push_back(TextOf(item, key));
    return texts;
}

CsWicket ReadWicket(const JsonNode& node)
{
    CsWicket wicket;
    wicket.PlayerOut = Text(node, "player_out");
    wicket.Kind = Text(node, "kind");
    if (node.Has("fielders"))
        for (const JsonNode& f : ArrayOf(node.At("fielders"), "fielders"))
            wicket.Fielders.push_back({OptionalText(f, "name"), OptionalFlag(f, "substitute")});
    return wicket;
}

void ReadReplacements(const JsonNode& node, std::vector<CsReplacement>& out)
{
    for (const char* group : {"match", "role"}) {
        if (!node.Has(group)) continue;
        for (const JsonNode& r : ArrayOf(node.At(group), group))
            out.push_back({OptionalText(r, "team"), OptionalText(r, "in"), OptionalText(r, "out"),
                           OptionalText(r, "reason"), OptionalText(r, "role")});
    }
}

CsDelivery ReadDelivery(const JsonNode& node, CsInnings& innings)
{
    CsDelivery d;
    d.Batter = Text(node, "batter");
    d.NonStriker = Text(node, "non_striker");
    d.Bowler = Text(node, "bowler");
    const JsonNode runs = Member(node, "runs");
    d.BatterRuns = CountOf(Member(runs, "batter"), "runs off the bat");
    d.NonBoundary = OptionalFlag(runs, "non_boundary");
    if (node.Has("extras")) {
        const JsonNode extras = node.At("extras");
        d.Wides = OptionalCount(extras, "wides");
        d.NoBalls = OptionalCount(extras, "noballs");
        d.Byes = OptionalCount(extras, "byes");
        d.LegByes = OptionalCount(extras, "legbyes");
        d.Penalty = OptionalCount(extras, "penalty");
    }
    if (node.Has("wickets"))
        for (const JsonNode& w : ArrayOf(node.At("wickets"), "wickets")) d.Wickets.push_back(ReadWicket(w));
    if (node.Has("replacements")) ReadReplacements(node.At("replacements"), innings.Replacements);
    if (d.Total() != CountOf(Member(runs, "total"), "a delivery's total"))
        throw CricsheetRefusal("not a Cricsheet match: a delivery's runs do not add up to its total");
    return d;
}

CsInnings ReadInnings(const JsonNode& node)
{
    CsInnings innings;
    innings.Team = Text(node, "team");
    // Every delivery is at least one ball record of the sheet.
    std::size_t deliveries = 0;
    if (node.Has("overs"))
        for (const JsonNode& o : ArrayOf(node.At("overs"), "overs")) {
            CsOver over;
            over.Index = CountOf(Member(o, "over"), "an over's number");
            if (over.Index >= MaxOvers) throw CricsheetRefusal(TooManyOversProblem);
            for (const JsonNode& d : ArrayOf(Member(o, "deliveries"), "deliveries")) {
                if (++deliveries > static_cast<std::size_t>(MaxBalls)) throw CricsheetRefusal(TooManyBallsProblem);
                over.Deliveries.push_back(ReadDelivery(d, innings));
            }
            innings.Overs.push_back(std::move(over));
        }
    if (node.Has("penalty_runs")) {
        innings.PenaltyBefore = OptionalCount(node.At("penalty_runs"), "pre");
        innings.PenaltyAfter = OptionalCount(node.At("penalty_runs"), "post");
    }
    innings.Declared = OptionalFlag(node, "declared");
    innings.Forfeited = OptionalFlag(node, "forfeited");
    innings.SuperOver = OptionalFlag(node, "super_over");
    if (node.Has("target")) {
        innings.TargetRuns = OptionalCount(node.At("target"), "runs");
        if (node.At("target").Has("overs")) innings.TargetOvers = OversOf(node.At("target").At("overs"), "overs");
    }
    for (const auto& [over, count] : node.At("miscounted_overs").Members())
        innings.MiscountedOvers[CountOfDigits(over, "a miscounted over")] =
            CountOrDigits(Member(count, "balls"), "a miscounted over's balls");
    innings.AbsentHurt = Texts(node, "absent_hurt");
    return innings;
}

CsOutcome ReadOutcome(const JsonNode& node)
{
    CsOutcome outcome;
    outcome.Winner = OptionalText(node, "winner");
    if (node.Has("by")) {
        const JsonNode by = node.At("by");
        outcome.ByRuns = OptionalCount(by, "runs");
        outcome.ByWickets = OptionalCount(by, "wickets");
        outcome.ByInnings = OptionalCount(by, "innings");
    }
    outcome.Result = OptionalText(node, "result");
    outcome.Method = OptionalText(node, "method");
    outcome.Eliminator = OptionalText(node, "eliminator");
    outcome.BowlOut = OptionalText(node, "bowl_out");
    return outcome;
}

void ReadEvent(const JsonNode& event, CsMatch& match)
{
    match.EventName = OptionalText(event, "name");
    match.EventStage = OptionalText(event, "stage");
    match.EventGroup = OptionalText(event, "group");
    // Some events number their matches with a text ("3rd"); only a number is kept.
    if (event.Has("match_number") && event.At("match_number").IsInteger())
        match.EventMatchNumber = OptionalCount(event, "match_number");
}

// The people's ids and the season: Cricsheet gives a season as a text ("2021/22") or a year.
void ReadRegistry(const JsonNode& info, CsMatch& match)
{
    match.Gender = OptionalText(info, "gender");
    if (info.Has("season"))
        match.Season = info.At("season").IsInteger() ? std::to_string(CountOf(info.At("season"), "season"))
                                                     : OptionalText(info, "season");
    if (!info.At("registry").Has("people")) return;
    const JsonNode people = info.At("registry").At("people");
    if (!people.IsObject()) throw CricsheetRefusal("not a Cricsheet match: the registry's people are no object");
    for (const auto& [name, id] : people.Members())
        match.Registry[CheckedText(name, "a name in the registry")] = TextOf(id, "a registry id");
}

void CheckVersion(const JsonNode& root)
{
    if (!root.Has("meta") || !root.At("meta").IsObject()) return;
    const std::string version = OptionalText(root.At("meta"), "data_version");
    if (!version.empty() && version.rfind("1.", 0) != 0)
        throw CricsheetRefusal("Cricsheet data version " + version + " is not one this program reads");
}

CsMatch ReadMatch(const JsonNode& root)
{
    if (root.IsList()) throw CricsheetRefusal("a JSON array, not a match");
    if (!root.IsObject()) throw CricsheetRefusal("not a Cricsheet match: the file is no JSON object");
    CheckVersion(root);
    const JsonNode info = Member(root, "info");
    CsMatch match;
    match.MatchType = OptionalText(info, "match_type");
    match.Teams = Texts(info, "teams");
    if (match.Teams.size() != 2 || match.Teams[0] == match.Teams[1])
        throw CricsheetRefusal("not a Cricsheet match: a match needs two teams");
    if (info.Has("players") && info.At("players").IsObject())
        for (const auto& [team, names] : info.At("players").Members()) {
            std::vector<std::string>& listed = match.Players[CheckedText(team, "a team")];
            for (const JsonNode& name : ArrayOf(names, "players")) listed.push_back(TextOf(name, "a player"));
        }
    match.Venue = OptionalText(info, "venue");
    match.City = OptionalText(info, "city");
    match.Dates = Texts(info, "dates");
    if (info.Has("event")) ReadEvent(info.At("event"), match);
    if (info.Has("officials")) {
        match.Umpires = Texts(info.At("officials"), "umpires");
        match.TvUmpires = Texts(info.At("officials"), "tv_umpires");
    }
    if (info.Has("toss")) {
        match.TossWinner = OptionalText(info.At("toss"), "winner");
        match.TossDecision = OptionalText(info.At("toss"), "decision");
    }
    match.PlayerOfMatch = Texts(info, "player_of_match");
    if (info.Has("outcome")) match.Outcome = ReadOutcome(info.At("outcome"));
    if (info.Has("balls_per_over")) match.BallsPerOver = CountOf(info.At("balls_per_over"), "balls_per_over");
    if (match.BallsPerOver < 1 || match.BallsPerOver > 9)
        throw CricsheetRefusal("not a Cricsheet match: " + std::to_string(match.BallsPerOver) + " balls an over");
    ReadRegistry(info, match);
    const std::vector<JsonNode> innings = ArrayOf(Member(root, "innings"), "innings");
    // Super overs follow the match's innings while there is room, and are left out after.
    const auto isMatchInnings = [](const JsonNode& n) { return !OptionalFlag(n, "super_over"); };
    if (std::count_if(innings.begin(), innings.end(), isMatchInnings) > MaxInnings)
        throw CricsheetRefusal(TooManyInningsProblem);
    for (const JsonNode& node : innings) match.Innings.push_back(ReadInnings(node));
    return match;
}

}  // namespace

CsMatch ReadCricsheet(const char* bytes, std::size_t size)
{
    JsonDocument document;
    std::string problem;
    if (!document.Parse(bytes, size, problem)) throw CricsheetRefusal(problem);
    return ReadMatch(document.Root());
}

}  // namespace stumpline
