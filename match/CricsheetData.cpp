#include "CricsheetData.h"

#include <algorithm>
#include <array>
#include <charconv>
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

[[noreturn]] void Refuse(std::string_view what, std::string_view fault)
{
    std::string text = "not a Cricsheet match: ";
    text.append(what).append(" ").append(fault);
    throw CricsheetRefusal(text);
}

const JsonNode& Required(const JsonMember& member)
{
    if (!member.Value.Exists()) Refuse("\"" + std::string(member.Key) + "\"", "is missing");
    return member.Value;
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

// The bytes that are, or may start, a control character: C0, DEL and the lead byte of C1.
constexpr std::array<bool, 256> MayBeControl = [] {
    std::array<bool, 256> control{};
    for (int byte = 0; byte < 0x20; ++byte) control[byte] = true;
    control[0x7F] = control[0xC2] = true;
    return control;
}();

// Names, places and the match's details are one line of text in every output, as given: a
// control character in one (a NUL would end it early) is refused rather than passed on. Nearly
// every text has no byte that may start one, and is taken at once.
std::string CheckedText(std::string_view text, std::string_view what)
{
    const auto mayBe = [](char c) { return MayBeControl[static_cast<unsigned char>(c)]; };
    if (std::none_of(text.begin(), text.end(), mayBe)) return std::string(text);
    const int control = FirstControlCharacter(text);
    if (control < 0) return std::string(text);
    char code[48];
    std::snprintf(code, sizeof code, "holds a control character (U+%04X)", static_cast<unsigned>(control));
    Refuse(what, code);
}

std::string TextOf(const JsonNode& node, std::string_view what)
{
    if (!node.IsText()) Refuse(what, "is not a text");
    return CheckedText(node.Text(), what);
}

std::string Text(const JsonMember& member)
{
    return TextOf(Required(member), member.Key);
}

std::string OptionalText(const JsonMember& member)
{
    return member.Value.Exists() ? TextOf(member.Value, member.Key) : std::string();
}

int CountOf(const JsonNode& node, std::string_view what)
{
    if (!node.IsInteger() || node.Integer() < 0 || node.Integer() > LargestCount) Refuse(what, "is not a count");
    return static_cast<int>(node.Integer());
}

// A count written as a text of digits ("5"), as some files write a count and every file an
// object's key.
int CountOfDigits(std::string_view text, std::string_view what)
{
    int count = 0;
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string_view::npos)
        Refuse(what, "is not a count");
    std::from_chars(text.data(), text.data() + text.size(), count);
    return count;
}

// A count that some files write as a text of digits ("5").
int CountOrDigits(const JsonNode& node, std::string_view what)
{
    if (!node.IsText()) return CountOf(node, what);
    return CountOfDigits(node.Text(), what);
}

// Overs as Cricsheet writes them, whole or with the balls of a part over after the point (8.4).
double OversOf(const JsonNode& node, std::string_view what)
{
    if (node.IsInteger()) return CountOf(node, what);
    const double overs = node.IsNumber() ? node.Number() : -1;
    const double tenths = overs * 10;
    if (!(overs >= 0 && overs <= LargestCount) || std::abs(tenths - std::round(tenths)) > 1e-6)
        Refuse(what, "is not a number of overs");
    return overs;
}

int OptionalCount(const JsonMember& member)
{
    return member.Value.Exists() ? CountOf(member.Value, member.Key) : 0;
}

std::vector<JsonNode> ArrayOf(const JsonNode& node, std::string_view what)
{
    if (!node.IsList()) Refuse(what, "is not a list");
    return node.Elements();
}

std::vector<JsonNode> List(const JsonMember& member)
{
    return ArrayOf(Required(member), member.Key);
}

std::vector<JsonNode> OptionalList(const JsonMember& member)
{
    return member.Value.Exists() ? ArrayOf(member.Value, member.Key) : std::vector<JsonNode>();
}

std::vector<std::string> Texts(const JsonMember& member)
{
    std::vector<std::string> texts;
    for (const JsonNode& item : OptionalList(member)) texts.push_back(TextOf(item, member.Key));
    return texts;
}

CsFielder ReadFielder(const JsonNode& node)
{
    JsonMember name{"name"}, substitute{"substitute"};
    node.Find({&name, &substitute});
    return {OptionalText(name), substitute.Value.Flag()};
}

CsWicket ReadWicket(const JsonNode& node)
{
    JsonMember playerOut{"player_out"}, kind{"kind"}, fielders{"fielders"};
    node.Find({&playerOut, &kind, &fielders});
    CsWicket wicket;
    wicket.PlayerOut = Text(playerOut);
    wicket.Kind = Text(kind);
    for (const JsonNode& f : OptionalList(fielders)) wicket.Fielders.push_back(ReadFielder(f));
    return wicket;
}

void ReadReplacements(const JsonNode& node, CsBallPlace at, std::vector<CsReplacement>& out)
{
    JsonMember match{"match"}, role{"role"};
    node.Find({&match, &role});
    for (const JsonMember* group : {&match, &role})
        for (const JsonNode& r : OptionalList(*group)) {
            JsonMember team{"team"}, in{"in"}, gone{"out"}, reason{"reason"}, asRole{"role"};
            r.Find({&team, &in, &gone, &reason, &asRole});
            out.push_back({OptionalText(team), OptionalText(in), OptionalText(gone), OptionalText(reason),
                           OptionalText(asRole), at});
        }
}

// A text the sheets never show, kept only when it is one: a field of another kind leaves it empty
// rather than refuse a match that reads without it.
std::string KeptText(const JsonMember& member)
{
    if (!member.Value.IsText() || FirstControlCharacter(member.Value.Text()) >= 0) return {};
    return std::string(member.Value.Text());
}

// Names the sheets show only beside the rest: the texts of a list, any other item left out.
std::vector<std::string> KeptTexts(const JsonMember& member)
{
    std::vector<std::string> texts;
    if (!member.Value.IsList()) return texts;
    for (const JsonNode& item : member.Value.Elements())
        if (item.IsText() && FirstControlCharacter(item.Text()) < 0) texts.emplace_back(item.Text());
    return texts;
}

void ReadReview(const JsonNode& node, CsBallPlace at, std::vector<CsReview>& out)
{
    JsonMember by{"by"}, umpire{"umpire"}, batter{"batter"}, decision{"decision"}, type{"type"},
        umpiresCall{"umpires_call"};
    node.Find({&by, &umpire, &batter, &decision, &type, &umpiresCall});
    out.push_back({KeptText(by), KeptText(umpire), KeptText(batter), KeptText(decision), KeptText(type),
                   umpiresCall.Value.Flag(), at});
}

CsDelivery ReadDelivery(const JsonNode& node, CsBallPlace at, CsInnings& innings)
{
    JsonMember batter{"batter"}, nonStriker{"non_striker"}, bowler{"bowler"}, runs{"runs"}, extras{"extras"},
        wickets{"wickets"}, replacements{"replacements"}, review{"review"};
    node.Find({&batter, &nonStriker, &bowler, &runs, &extras, &wickets, &replacements, &review});
    CsDelivery d;
    d.Batter = Text(batter);
    d.NonStriker = Text(nonStriker);
    d.Bowler = Text(bowler);
    JsonMember offTheBat{"batter"}, nonBoundary{"non_boundary"}, total{"total"};
    Required(runs).Find({&offTheBat, &nonBoundary, &total});
    d.BatterRuns = CountOf(Required(offTheBat), "runs off the bat");
    d.NonBoundary = nonBoundary.Value.Flag();
    JsonMember wides{"wides"}, noBalls{"noballs"}, byes{"byes"}, legByes{"legbyes"}, penalty{"penalty"};
    extras.Value.Find({&wides, &noBalls, &byes, &legByes, &penalty});
    d.Wides = OptionalCount(wides);
    d.NoBalls = OptionalCount(noBalls);
    d.Byes = OptionalCount(byes);
    d.LegByes = OptionalCount(legByes);
    d.Penalty = OptionalCount(penalty);
    for (const JsonNode& w : OptionalList(wickets)) d.Wickets.push_back(ReadWicket(w));
    if (replacements.Value.Exists()) ReadReplacements(replacements.Value, at, innings.Replacements);
    if (review.Value.IsObject()) ReadReview(review.Value, at, innings.Reviews);
    if (d.Total() != CountOf(Required(total), "a delivery's total"))
        throw CricsheetRefusal("not a Cricsheet match: a delivery's runs do not add up to its total");
    return d;
}

// The members of one innings, found before any is read: the innings of the match are counted
// first, so that a match of too many is refused before the rest of it is read.
struct InningsMembers {
    JsonMember Team{"team"}, Overs{"overs"}, PenaltyRuns{"penalty_runs"}, Declared{"declared"}, Forfeited{"forfeited"},
        SuperOver{"super_over"}, Target{"target"}, MiscountedOvers{"miscounted_overs"}, AbsentHurt{"absent_hurt"},
        Powerplays{"powerplays"};

    explicit InningsMembers(const JsonNode& node)
    {
        node.Find({&Team, &Overs, &PenaltyRuns, &Declared, &Forfeited, &SuperOver, &Target, &MiscountedOvers,
                   &AbsentHurt, &Powerplays});
    }
};

CsOver ReadOver(const JsonNode& node, CsInnings& innings, std::size_t& deliveries)
{
    JsonMember number{"over"}, balls{"deliveries"};
    node.Find({&number, &balls});
    CsOver over;
    over.Index = CountOf(Required(number), "an over's number");
    if (over.Index >= MaxOvers) throw CricsheetRefusal(TooManyOversProblem);
    const std::vector<JsonNode> listed = List(balls);
    // Room for them at once, within the sheet's bound on an innings' balls.
    over.Deliveries.reserve(std::min<std::size_t>(listed.size(), MaxBalls));
    for (const JsonNode& d : listed) {
        if (++deliveries > static_cast<std::size_t>(MaxBalls)) throw CricsheetRefusal(TooManyBallsProblem);
        over.Deliveries.push_back(ReadDelivery(d, {innings.Overs.size(), over.Deliveries.size()}, innings));
    }
    return over;
}

// A powerplay whose overs are not overs is left out rather than refuse the match.
void ReadPowerplays(const JsonMember& member, std::vector<CsPowerplay>& out)
{
    if (!member.Value.IsList()) return;
    for (const JsonNode& node : member.Value.Elements()) {
        JsonMember from{"from"}, to{"to"}, type{"type"};
        node.Find({&from, &to, &type});
        if (!from.Value.IsNumber() || !to.Value.IsNumber()) continue;
        const double first = from.Value.Number(), last = to.Value.Number();
        if (!(first >= 0 && first <= last && last <= MaxOvers)) continue;
        out.push_back({first, last, KeptText(type)});
    }
}

CsInnings ReadInnings(const InningsMembers& node)
{
    CsInnings innings;
    innings.Team = Text(node.Team);
    // Every delivery is at least one ball record of the sheet.
    std::size_t deliveries = 0;
    for (const JsonNode& o : OptionalList(node.Overs)) innings.Overs.push_back(ReadOver(o, innings, deliveries));
    JsonMember before{"pre"}, after{"post"};
    node.PenaltyRuns.Value.Find({&before, &after});
    innings.PenaltyBefore = OptionalCount(before);
    innings.PenaltyAfter = OptionalCount(after);
    innings.Declared = node.Declared.Value.Flag();
    innings.Forfeited = node.Forfeited.Value.Flag();
    innings.SuperOver = node.SuperOver.Value.Flag();
    JsonMember targetRuns{"runs"}, targetOvers{"overs"};
    node.Target.Value.Find({&targetRuns, &targetOvers});
    innings.TargetRuns = OptionalCount(targetRuns);
    if (targetOvers.Value.Exists()) innings.TargetOvers = OversOf(targetOvers.Value, targetOvers.Key);
    for (const auto& [over, count] : node.MiscountedOvers.Value.Members()) {
        JsonMember balls{"balls"};
        count.Find({&balls});
        const int allowed = CountOrDigits(Required(balls), "a miscounted over's balls");
        const int index = CountOfDigits(over, "a miscounted over");
        innings.MiscountedOvers[index] = allowed;
        JsonMember umpire{"umpire"};
        count.Find({&umpire});
        if (std::string name = KeptText(umpire); !name.empty()) innings.MiscountUmpires[index] = std::move(name);
    }
    innings.AbsentHurt = Texts(node.AbsentHurt);
    ReadPowerplays(node.Powerplays, innings.Powerplays);
    return innings;
}

CsOutcome ReadOutcome(const JsonNode& node)
{
    JsonMember winner{"winner"}, by{"by"}, result{"result"}, method{"method"}, eliminator{"eliminator"},
        bowlOut{"bowl_out"};
    node.Find({&winner, &by, &result, &method, &eliminator, &bowlOut});
    CsOutcome outcome;
    outcome.Winner = OptionalText(winner);
    JsonMember runs{"runs"}, wickets{"wickets"}, innings{"innings"};
    by.Value.Find({&runs, &wickets, &innings});
    outcome.ByRuns = OptionalCount(runs);
    outcome.ByWickets = OptionalCount(wickets);
    outcome.ByInnings = OptionalCount(innings);
    outcome.Result = OptionalText(result);
    outcome.Method = OptionalText(method);
    outcome.Eliminator = OptionalText(eliminator);
    outcome.BowlOut = OptionalText(bowlOut);
    return outcome;
}

void ReadEvent(const JsonNode& event, CsMatch& match)
{
    JsonMember name{"name"}, stage{"stage"}, group{"group"}, number{"match_number"};
    event.Find({&name, &stage, &group, &number});
    match.EventName = OptionalText(name);
    match.EventStage = OptionalText(stage);
    match.EventGroup = OptionalText(group);
    // Some events number their matches with a text ("3rd"); only a number is kept.
    if (number.Value.IsInteger()) match.EventMatchNumber = OptionalCount(number);
}

void ReadPlayers(const JsonNode& players, CsMatch& match)
{
    for (const auto& [team, names] : players.Members()) {
        std::vector<std::string>& listed = match.Players[CheckedText(team, "a team")];
        for (const JsonNode& name : ArrayOf(names, "players")) listed.push_back(TextOf(name, "a player"));
    }
}

// The people's ids and the season: Cricsheet gives a season as a text ("2021/22") or a year.
void ReadRegistry(const JsonMember& season, const JsonNode& registry, CsMatch& match)
{
    match.Season = season.Value.IsInteger() ? std::to_string(CountOf(season.Value, season.Key)) : OptionalText(season);
    JsonMember people{"people"};
    registry.Find({&people});
    if (!people.Value.Exists()) return;
    if (!people.Value.IsObject()) throw CricsheetRefusal("not a Cricsheet match: the registry's people are no object");
    for (const auto& [name, id] : people.Value.Members())
        match.Registry[CheckedText(name, "a name in the registry")] = TextOf(id, "a registry id");
}

void CheckVersion(const JsonNode& meta)
{
    JsonMember version{"data_version"};
    meta.Find({&version});
    const std::string given = OptionalText(version);
    if (!given.empty() && given.rfind("1.", 0) != 0)
        throw CricsheetRefusal("Cricsheet data version " + given + " is not one this program reads");
}

void ReadInfo(const JsonNode& info, CsMatch& match)
{
    JsonMember matchType{"match_type"}, teams{"teams"}, players{"players"}, venue{"venue"}, city{"city"},
        dates{"dates"}, event{"event"}, officials{"officials"}, toss{"toss"}, playerOfMatch{"player_of_match"},
        outcome{"outcome"}, ballsPerOver{"balls_per_over"}, gender{"gender"}, season{"season"}, registry{"registry"},
        overs{"overs"};
    info.Find({&matchType, &teams, &players, &venue, &city, &dates, &event, &officials, &toss, &playerOfMatch, &outcome,
               &ballsPerOver, &gender, &season, &registry, &overs});
    match.MatchType = OptionalText(matchType);
    match.Teams = Texts(teams);
    if (match.Teams.size() != 2 || match.Teams[0] == match.Teams[1])
        throw CricsheetRefusal("not a Cricsheet match: a match needs two teams");
    ReadPlayers(players.Value, match);
    match.Venue = OptionalText(venue);
    match.City = OptionalText(city);
    match.Dates = Texts(dates);
    if (event.Value.Exists()) ReadEvent(event.Value, match);
    JsonMember umpires{"umpires"}, tvUmpires{"tv_umpires"}, referees{"match_referees"}, reserves{"reserve_umpires"};
    officials.Value.Find({&umpires, &tvUmpires, &referees, &reserves});
    match.Umpires = Texts(umpires);
    match.TvUmpires = Texts(tvUmpires);
    match.MatchReferees = KeptTexts(referees);
    match.ReserveUmpires = KeptTexts(reserves);
    JsonMember tossWinner{"winner"}, tossDecision{"decision"};
    toss.Value.Find({&tossWinner, &tossDecision});
    match.TossWinner = OptionalText(tossWinner);
    match.TossDecision = OptionalText(tossDecision);
    match.PlayerOfMatch = Texts(playerOfMatch);
    if (outcome.Value.Exists()) match.Outcome = ReadOutcome(outcome.Value);
    if (ballsPerOver.Value.Exists()) match.BallsPerOver = CountOf(ballsPerOver.Value, ballsPerOver.Key);
    if (match.BallsPerOver < 1 || match.BallsPerOver > 9)
        throw CricsheetRefusal("not a Cricsheet match: " + std::to_string(match.BallsPerOver) + " balls an over");
    // The overs of an innings, as the sheets never show them: a count or nothing.
    if (overs.Value.IsInteger() && overs.Value.Integer() > 0 && overs.Value.Integer() <= MaxOvers)
        match.Overs = static_cast<int>(overs.Value.Integer());
    match.Gender = OptionalText(gender);
    ReadRegistry(season, registry.Value, match);
}

CsMatch ReadMatch(const JsonNode& root)
{
    if (root.IsList()) throw CricsheetRefusal("a JSON array, not a match");
    if (!root.IsObject()) throw CricsheetRefusal("not a Cricsheet match: the file is no JSON object");
    JsonMember meta{"meta"}, info{"info"}, innings{"innings"};
    root.Find({&meta, &info, &innings});
    if (meta.Value.IsObject()) CheckVersion(meta.Value);
    CsMatch match;
    ReadInfo(Required(info), match);
    std::vector<InningsMembers> found;
    for (const JsonNode& node : List(innings)) found.emplace_back(node);
    // Super overs follow the match's innings while there is room, and are left out after.
    const auto isMatchInnings = [](const InningsMembers& n) { return !n.SuperOver.Value.Flag(); };
    if (std::count_if(found.begin(), found.end(), isMatchInnings) > MaxInnings)
        throw CricsheetRefusal(TooManyInningsProblem);
    for (const InningsMembers& node : found) match.Innings.push_back(ReadInnings(node));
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
