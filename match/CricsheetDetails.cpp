/*
 * Turns a match read from Cricsheet into what the sheet shows around the score: numbered player
 * lists, a title, a date range, a result sentence and the replacements. BuildTeamSheets and
 * FillMatchDetails are separate passes over the same CsMatch, and neither needs the other to run
 * first. The helpers take that match as const and keep no state between calls. FillMatchDetails
 * reads Teams[0] and Teams[1] unchecked, so the match must hold two teams, as ReadCricsheet
 * ensures. Wording rests on the outcome Cricsheet gives, and deliveries are counted only to settle
 * a tied match's super overs.
 */
#include "CricsheetDetails.h"

#include <algorithm>
#include <cctype>

namespace stumpline {

namespace {

// Keeps the order of first appearance, which a set would lose; a name's place in the list later
// becomes the player's number.
void AddOnce(std::vector<std::string>& names, const std::string& name)
{
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

// Order of first appearance over all the team's innings, super overs included: a second innings
// adds only names the first did not have. The player out is added as well, since a wicket may name
// someone who is neither batter nor non-striker of a delivery.
std::vector<std::string> BattingOrder(const CsMatch& match, const std::string& team)
{
    std::vector<std::string> order;
    for (const CsInnings& innings : match.Innings) {
        if (innings.Team != team) continue;
        for (const CsOver& over : innings.Overs)
            for (const CsDelivery& d : over.Deliveries) {
                AddOnce(order, d.Batter);
                AddOnce(order, d.NonStriker);
                for (const CsWicket& w : d.Wickets) AddOnce(order, w.PlayerOut);
            }
    }
    return order;
}

// Bowlers who are on no list of the side (a replacement the data names only when he bowls).
std::vector<std::string> Bowlers(const CsMatch& match, const std::string& team)
{
    std::vector<std::string> bowlers;
    for (const CsInnings& innings : match.Innings) {
        // With two teams, an innings that is not this team's is one it bowled in.
        if (innings.Team == team) continue;
        for (const CsOver& over : innings.Overs)
            for (const CsDelivery& d : over.Deliveries) AddOnce(bowlers, d.Bowler);
    }
    return bowlers;
}

// Finds the word inside longer ones too and ignores case: "Semifinal" contains "final". An empty
// word is always found, so callers test for that first.
bool ContainsWord(const std::string& text, const std::string& word)
{
    auto lower = [](std::string s) {
        // The cast matters: tolower is undefined for the negative values a plain char may give for
        // UTF-8 bytes.
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    return lower(text).find(lower(word)) != std::string::npos;
}

}  // namespace

std::string EventTitle(const std::string& name, const std::string& stage, const std::string& group, int number)
{
    std::string title = name;
    // The separator depends on what is there already, so a title without a name starts cleanly
    // with its stage or group.
    auto add = [&title](const std::string& part) { title += (title.empty() ? "" : ", ") + part; };
    // A stage the event's name already gives is named once: no "Final, Final".
    if (!stage.empty() && !ContainsWord(name, stage)) add(stage);
    // "B" becomes "Group B", while "Group B" stays as it is.
    if (!group.empty()) add(ContainsWord(group, "group") ? group : "Group " + group);
    if (number > 0) add("match " + std::to_string(number));
    return title;
}

namespace {

// The event with its stage, group and match number: "ICC World Cup, Group B, match 40".
std::string Title(const CsMatch& match)
{
    // Without an event name the match type stands in, as in "T20, match 3".
    const std::string name = match.EventName.empty() ? MatchTypeLabel(match.MatchType) : match.EventName;
    return EventTitle(name, match.EventStage, match.EventGroup, match.EventMatchNumber);
}

// k counts from 0; past the end gives an empty text, so a match with one umpire leaves the second
// blank.
std::string Nth(const std::vector<std::string>& texts, std::size_t k)
{
    return k < texts.size() ? texts[k] : "";
}

std::string Joined(const std::vector<std::string>& texts)
{
    std::string joined;
    for (const std::string& text : texts) joined += (joined.empty() ? "" : ", ") + text;
    return joined;
}

std::string Counted(int n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// Each text starts with its own space, so the caller can append it directly and an empty method
// leaves no trace.
std::string MethodText(const std::string& method)
{
    if (method.empty()) return "";
    if (method == "D/L" || method == "DLS") return " (" + method + " method)";
    if (method == "Awarded") return " (match awarded)";
    return " (" + method + ")";
}

// Innings-level penalty runs belong to no delivery, so they are added apart from the deliveries'
// totals.
int InningsRuns(const CsInnings& innings)
{
    int runs = innings.PenaltyBefore + innings.PenaltyAfter;
    for (const CsOver& over : innings.Overs)
        for (const CsDelivery& d : over.Deliveries) runs += d.Total();
    return runs;
}

// Fours and sixes off the bat, in the match and its super overs, as a tied super over is decided.
int Boundaries(const CsMatch& match, const std::string& team)
{
    int boundaries = 0;
    for (const CsInnings& innings : match.Innings)
        if (innings.Team == team)
            for (const CsOver& over : innings.Overs)
                for (const CsDelivery& d : over.Deliveries)
                    boundaries += !d.NonBoundary && (d.BatterRuns == 4 || d.BatterRuns == 6) ? 1 : 0;
    return boundaries;
}

// n counts from 1; 0 or anything above 5 gives "last".
const char* Ordinal(std::size_t n)
{
    static constexpr char Ordinals[5][7] = {"first", "second", "third", "fourth", "fifth"};
    return n >= 1 && n <= 5 ? Ordinals[n - 1] : "last";
}

// How a tie was settled: "England won the super over", "super over tied; England won on boundary
// count", from the super-over innings the data holds, with Cricsheet's eliminator for the winner.
std::string TieBreak(const CsMatch& match)
{
    const CsOutcome& o = match.Outcome;
    if (!o.BowlOut.empty()) return "; " + o.BowlOut + " won the bowl-out";
    std::vector<const CsInnings*> supers;
    for (const CsInnings& innings : match.Innings)
        if (innings.SuperOver) supers.push_back(&innings);
    // Super-over innings are paired in file order and the last full pair decides. Five of them
    // make 2 pairs, so indexes 2 and 3 are compared and the fifth is ignored.
    const std::size_t pairs = supers.size() / 2;
    if (pairs == 0) return o.Eliminator.empty() ? "" : "; " + o.Eliminator + " won the super over";
    const CsInnings& first = *supers[2 * pairs - 2];
    const CsInnings& second = *supers[2 * pairs - 1];
    const int firstRuns = InningsRuns(first), secondRuns = InningsRuns(second);
    const std::string tied = pairs > 1 ? "; super overs tied" : "; super over tied";
    // Even the last pair can be level. The eliminator is then believed before the boundary count,
    // and with neither to separate the sides the text ends at the tie.
    if (firstRuns == secondRuns) {
        std::string winner = o.Eliminator;
        const int a = Boundaries(match, first.Team), b = Boundaries(match, second.Team);
        if (winner.empty() && a != b) winner = a > b ? first.Team : second.Team;
        return winner.empty() ? tied : tied + "; " + winner + " won on boundary count";
    }
    const std::string winner =
        !o.Eliminator.empty() ? o.Eliminator : (firstRuns > secondRuns ? first.Team : second.Team);
    if (pairs == 1) return "; " + winner + " won the super over";
    // Earlier pairs must have been tied for another to follow: 3 pairs give "super overs tied; X
    // won the third super over".
    return (pairs > 2 ? "; super overs tied; " : "; super over tied; ") + winner + " won the " + Ordinal(pairs) +
           " super over";
}

// "Shubman Gill for Mayank Agarwal (concussion)"; a bowler finishing another's over says so.
std::string ReplacementText(const CsReplacement& r)
{
    std::string text = r.In + " for " + r.Out;
    if (!r.Role.empty()) text += " as " + r.Role;
    if (!r.Reason.empty()) text += " (" + r.Reason + ")";
    return text;
}

void FillReplacements(const CsMatch& match, MatchData& m)
{
    for (const CsInnings& innings : match.Innings)
        for (const CsReplacement& r : innings.Replacements) {
            // A role replacement names no team: he bowls, so he is of the fielding side.
            const std::string& team =
                r.Team.empty() ? (innings.Team == match.Teams[0] ? match.Teams[1] : match.Teams[0]) : r.Team;
            // The sheet's slots are 1 and 2 in the order of match.Teams; a team that is neither is
            // left out.
            const int t = team == match.Teams[0] ? 1 : team == match.Teams[1] ? 2 : 0;
            if (t == 0) continue;
            std::string& list = m.Replacements[t];
            // Appends, so m's replacement texts must be empty before the fill, unlike the details
            // that are simply assigned.
            list += (list.empty() ? "" : "; ") + ReplacementText(r);
        }
}

}  // namespace

std::string MatchTypeLabel(const std::string& type)
{
    if (type == "T20" || type == "IT20") return "T20";
    if (type == "ODI" || type == "ODM") return "ODI";
    return type;
}

// Numbers start at 1, leaving 0 for a name that is not on the sheet.
int TeamSheet::PlayerNo(const std::string& name) const
{
    for (std::size_t n = 0; n < Names.size(); ++n)
        if (Names[n] == name) return static_cast<int>(n + 1);
    return 0;
}

// Sheets come in the order of match.Teams. Those who batted come first, then the rest of the
// listed side, then bowlers found nowhere else; changing this order renumbers the players.
std::vector<TeamSheet> BuildTeamSheets(const CsMatch& match)
{
    std::vector<TeamSheet> sheets;
    for (const std::string& team : match.Teams) {
        TeamSheet sheet;
        sheet.Names = BattingOrder(match, team);
        auto listed = match.Players.find(team);
        if (listed != match.Players.end())
            for (const std::string& name : listed->second) AddOnce(sheet.Names, name);
        for (const std::string& name : Bowlers(match, team)) AddOnce(sheet.Names, name);
        // Checked once duplicates are merged, so only distinct names count.
        if (sheet.Names.size() > static_cast<std::size_t>(MaxPositions))
            throw CricsheetRefusal(team + " has more than 15 players");
        sheets.push_back(sheet);
    }
    return sheets;
}

std::string DateRange(const std::vector<std::string>& dates)
{
    static constexpr char Months[12][4] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (const std::string& d : dates)
        if (d.size() != 10 || d[4] != '-' || d[7] != '-' ||
            !std::all_of(d.begin(), d.end(), [](char c) { return c == '-' || (c >= '0' && c <= '9'); }))
            return Joined(dates);  // not the usual YYYY-MM-DD: shown as given
    // Must precede front() and back(), as an empty list passes the loop above.
    if (dates.empty()) return "";
    auto day = [](const std::string& d) { return std::to_string(std::stoi(d.substr(8, 2))); };
    // Maps 1-12 to indexes 0-11 ("08" gives 19 % 12 = 7, Aug); the remainder keeps a month such as
    // 00 or 13 inside the table.
    auto month = [](const std::string& d) { return std::string(Months[(std::stoi(d.substr(5, 2)) + 11) % 12]); };
    auto year = [](const std::string& d) { return d.substr(0, 4); };
    // The list is taken to be in date order; it is not sorted here.
    const std::string& first = dates.front();
    const std::string& last = dates.back();
    if (dates.size() == 1 || first == last) return day(first) + " " + month(first) + " " + year(first);
    // Equal "YYYY-MM" prefixes share month and year: 2021-08-04 to 2021-08-08 gives "4-8 Aug
    // 2021".
    if (first.substr(0, 7) == last.substr(0, 7))
        return day(first) + "-" + day(last) + " " + month(first) + " " + year(first);
    if (year(first) == year(last))
        return day(first) + " " + month(first) + " - " + day(last) + " " + month(last) + " " + year(last);
    return day(first) + " " + month(first) + " " + year(first) + " - " + day(last) + " " + month(last) + " " +
           year(last);
}

std::string ResultText(const CsMatch& match)
{
    const CsOutcome& o = match.Outcome;
    if (!o.Winner.empty()) {
        std::string text = o.Winner + " won";
        // Tested before runs because an innings win also carries runs: ByInnings 1 with ByRuns 46
        // gives "by an innings and 46 runs". With no margin at all the text stays "X won".
        if (o.ByInnings > 0)
            text += " by an innings and " + Counted(o.ByRuns, "run", "runs");
        else if (o.ByRuns > 0)
            text += " by " + Counted(o.ByRuns, "run", "runs");
        else if (o.ByWickets > 0)
            text += " by " + Counted(o.ByWickets, "wicket", "wickets");
        return text + MethodText(o.Method);
    }
    if (o.Result == "tie") return "Match tied" + MethodText(o.Method) + TieBreak(match);
    if (o.Result == "no result") return "No result";
    if (o.Result == "draw") return "Match drawn";
    // Any other result is shown as given, and is empty when the data has no outcome.
    return o.Result;
}

void FillMatchDetails(const CsMatch& match, MatchData& m)
{
    const std::string toss = match.TossWinner.empty() ? "" : match.TossWinner + ", to " + match.TossDecision;
    // Index 0 is a filler so that positions match the sheet's fields, which are numbered 1 to 12.
    const std::string texts[13] = {
        "",
        Title(match),
        match.Teams[0],
        match.Teams[1],
        match.Venue,
        DateRange(match.Dates),
        Nth(match.Umpires, 0),
        Nth(match.Umpires, 1),
        Nth(match.TvUmpires, 0),
        "",  // the data names no scorer
        "",
        "",
        toss,
    };
    for (int k = 1; k <= 12; ++k) m.MatchInfo[k] = texts[k];
    m.TimesKnown = false;
    m.BallsPerOver = match.BallsPerOver;
    m.MatchType = match.MatchType;
    m.EventName = match.EventName;
    m.EventStage = match.EventStage;
    m.EventGroup = match.EventGroup;
    m.EventMatchNumber = match.EventMatchNumber;
    m.City = match.City;
    // Reads back the date range from field 5, so it must follow the loop that fills MatchInfo.
    m.MatchDates = m.MatchInfo[5].str();
    m.MatchStartDate = Nth(match.Dates, 0);
    m.TossWinner = match.TossWinner;
    m.TossDecision = match.TossDecision;
    m.MatchResult = ResultText(match);
    m.PlayerOfMatch = Joined(match.PlayerOfMatch);
    m.ResultMethod = match.Outcome.Method;
    m.MatchReferees = Joined(match.MatchReferees);
    m.ReserveUmpires = Joined(match.ReserveUmpires);
    FillReplacements(match, m);
}

}  // namespace stumpline
