/*
 * Turns the parsed match into the two team sheets and the texts of the match details.
 * BuildTeamSheets walks the deliveries to collect names, and a name's place in the list becomes
 * the number TeamSheet::PlayerNo returns, so the order of adding is part of the result.
 * FillMatchInfo composes its texts in UTF-8, with shorter wording for some that exceed 24
 * characters, and converts them to Windows-1252 as the last step.
 */
#include "MatchDetails.h"

#include <algorithm>
#include <stdexcept>

#include "CodePage.h"

namespace {

constexpr std::size_t NameWidth = 24;  // characters a 25-byte name field keeps
constexpr std::size_t MaxSheet = 15;

// A name keeps its first position, so meeting it again cannot shift a player number.
void AddOnce(std::vector<std::string>& names, const std::string& name)
{
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

std::vector<std::string> BattingOrder(const CsMatch& match, const std::string& team)
{
    std::vector<std::string> order;
    for (const CsInnings& innings : match.Innings) {
        if (innings.Team != team) continue;
        for (const CsOver& over : innings.Overs)
            for (const CsDelivery& d : over.Deliveries) {
                // The batter goes before the non-striker, so the pair at the side's first ball of
                // the match get numbers 1 and 2.
                AddOnce(order, d.Batter);
                AddOnce(order, d.NonStriker);
                // Catches a player given out who has not been named at either end.
                for (const CsWicket& w : d.Wickets) AddOnce(order, w.PlayerOut);
            }
    }
    return order;
}

// Bowlers who are on no list of the side (a replacement the data names only when he bowls).
std::vector<std::string> Bowlers(const CsMatch& match, const std::string& team)
{
    // Gathers everyone who bowled while another side batted, listed or not; BuildTeamSheets drops
    // the known names through AddOnce.
    std::vector<std::string> bowlers;
    for (const CsInnings& innings : match.Innings) {
        if (innings.Team == team) continue;
        for (const CsOver& over : innings.Overs)
            for (const CsDelivery& d : over.Deliveries) AddOnce(bowlers, d.Bowler);
    }
    return bowlers;
}

// Measured after conversion, since an accented letter such as é takes two bytes in UTF-8 but one
// in the field.
bool Fits(const std::string& text) { return Utf8ToCp1252(text).size() <= NameWidth; }

std::string MatchTypeLabel(const std::string& type)
{
    if (type == "T20" || type == "IT20") return "T20";
    if (type == "ODI" || type == "ODM") return "ODI";
    return type;
}

// The title heads the sheet before the sides, venue and date: the event when its name fits,
// else the kind of match with its number or stage in the event.
std::string Title(const CsMatch& match)
{
    if (!match.EventName.empty() && Fits(match.EventName)) return match.EventName;
    std::string title = MatchTypeLabel(match.MatchType);
    // A stage wins over a number. With no stage and number 7, a T20 gives "T20, match 7".
    if (!match.EventStage.empty())
        title += ", " + match.EventStage;
    else if (match.EventMatchNumber > 0)
        title += ", match " + std::to_string(match.EventMatchNumber);
    return title;
}

// Cricsheet venues often run past the field: drop the town after the comma, else take the town.
std::string VenueText(const CsMatch& match)
{
    if (Fits(match.Venue)) return match.Venue;
    // Without a comma find() gives npos and substr keeps the whole name, which then fails the next
    // test too and leaves the choice to the city.
    std::string ground = match.Venue.substr(0, match.Venue.find(','));
    if (Fits(ground)) return ground;
    return match.City.empty() ? ground : match.City;
}

std::string DateText(const std::vector<std::string>& dates)
{
    static const char* const Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (dates.empty()) return "";
    // Dates are cut by position as YYYY-MM-DD; stoi drops the leading zero, so "07" prints as 7.
    auto day = [](const std::string& d) { return std::to_string(std::stoi(d.substr(8, 2))); };
    // Maps months 1..12 to indexes 0..11: "01" gives 12 % 12 = 0, Jan, and "12" gives 23 % 12 =
    // 11, Dec.
    auto month = [](const std::string& d) { return std::string(Months[(std::stoi(d.substr(5, 2)) + 11) % 12]); };
    auto year = [](const std::string& d) { return d.substr(0, 4); };
    const std::string& first = dates.front();
    const std::string& last = dates.back();
    if (dates.size() == 1) return day(first) + " " + month(first) + " " + year(first);
    // Compares year and month together: 2023-06-16 to 2023-06-20 gives "16-20 Jun 2023", while
    // 2023-06-28 to 2023-07-02 falls through to "28 Jun - 2 Jul 2023".
    if (first.substr(0, 7) == last.substr(0, 7)) return day(first) + "-" + day(last) + " " + month(first) + " " + year(first);
    return day(first) + " " + month(first) + " - " + day(last) + " " + month(last) + " " + year(last);
}

// Follows "Toss: " on the sheet.
std::string TossText(const CsMatch& match)
{
    if (match.TossWinner.empty()) return "";
    std::string text = match.TossWinner + ", to " + match.TossDecision;
    // The bracketed form is two characters shorter than the full one.
    return Fits(text) ? text : match.TossWinner + " (" + match.TossDecision + ")";
}

std::string Nth(const std::vector<std::string>& texts, std::size_t k) { return k < texts.size() ? texts[k] : ""; }

}  // namespace

int TeamSheet::PlayerNo(const std::string& name) const
{
    for (std::size_t n = 0; n < Names.size(); ++n)
        if (Names[n] == name) return static_cast<int>(n + 1);
    return 0;
}

std::vector<TeamSheet> BuildTeamSheets(const CsMatch& match)
{
    std::vector<TeamSheet> sheets;
    for (const std::string& team : match.Teams) {
        TeamSheet sheet;
        sheet.Names = BattingOrder(match, team);
        auto listed = match.Players.find(team);
        if (listed != match.Players.end())
            for (const std::string& name : listed->second) AddOnce(sheet.Names, name);
        // Bowlers go last, so a replacement found only here takes a number after the listed
        // players.
        for (const std::string& name : Bowlers(match, team)) AddOnce(sheet.Names, name);
        if (sheet.Names.size() > MaxSheet) throw std::runtime_error(team + " has more than 15 players");
        sheets.push_back(sheet);
    }
    return sheets;
}

void FillMatchInfo(const CsMatch& match, HandheldMatch& out)
{
    // The index is the field number, so the order of these lines matters; entry 0 only fills the
    // place before field 1.
    const std::string texts[13] = {
        "",
        Title(match),
        match.Teams[0],
        match.Teams[1],
        VenueText(match),
        DateText(match.Dates),
        Nth(match.Umpires, 0),
        Nth(match.Umpires, 1),
        Nth(match.TvUmpires, 0),
        "Cricsheet",  // the data names no scorer; the ball-by-ball record is Cricsheet's
        "",
        "",
        TossText(match),
    };
    for (int k = 1; k <= 12; ++k) out.MatchInfo[k] = Utf8ToCp1252(texts[k]);
}
