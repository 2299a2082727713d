#include "BallsCsv.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace stumpline {

namespace {

const char* const Columns[] = {
    "match_id",    "date",         "event",       "match_number", "match_type",     "gender",       "season",
    "venue",       "city",         "innings",     "super_over",   "batting_team",   "bowling_team", "over",
    "ball",        "batter",       "batter_id",   "non_striker",  "non_striker_id", "bowler",       "bowler_id",
    "runs_batter", "runs_extras",  "runs_total",  "wides",        "noballs",        "byes",         "legbyes",
    "penalty",     "non_boundary", "wicket_kind", "player_out",   "player_out_id",  "fielders",
};

// A row of fields, separated by commas; each field as RFC 4180 wants it: in quotes, with its
// quotes doubled, when it holds a separator.
class Row {
public:
    void Field(const std::string& text)
    {
        if (fields_++ > 0) text_ += ',';
        if (text.find_first_of(",\"\r\n") == std::string::npos) {
            text_ += text;
            return;
        }
        text_ += '"';
        for (char c : text) {
            if (c == '"') text_ += '"';
            text_ += c;
        }
        text_ += '"';
    }
    void Number(int number) { Field(std::to_string(number)); }
    void Flag(bool flag) { Field(flag ? "true" : "false"); }
    // The row, ended as RFC 4180 ends lines.
    void AppendTo(std::string& out) const { out.append(text_).append("\r\n"); }

private:
    std::string text_;
    int fields_ = 0;
};

std::string IdOf(const CsMatch& match, const std::string& name)
{
    const auto found = match.Registry.find(name);
    return found == match.Registry.end() ? std::string() : found->second;
}

// Two wickets on one ball (a run-out and a retirement) share the ball's row, joined by "; ".
std::string Joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : "; ") + part;
    return text;
}

void WicketFields(const CsMatch& match, const CsDelivery& d, Row& row)
{
    std::vector<std::string> kinds, players, ids, fielders;
    for (const CsWicket& w : d.Wickets) {
        kinds.push_back(w.Kind);
        players.push_back(w.PlayerOut);
        ids.push_back(IdOf(match, w.PlayerOut));
        for (const CsFielder& f : w.Fielders)
            if (f.Substitute)
                fielders.push_back(f.Name.empty() ? "sub" : f.Name + " (sub)");  // the sheet's "c sub"
            else if (!f.Name.empty())
                fielders.push_back(f.Name);
    }
    for (const std::vector<std::string>* parts : {&kinds, &players, &ids, &fielders}) row.Field(Joined(*parts));
}

// The columns every row of the match starts with.
void MatchFields(const CsMatch& match, const std::string& matchId, Row& row)
{
    row.Field(matchId);
    row.Field(match.Dates.empty() ? std::string() : match.Dates.front());
    row.Field(match.EventName);
    row.Field(match.EventMatchNumber > 0 ? std::to_string(match.EventMatchNumber) : std::string());
    for (const std::string* text : {&match.MatchType, &match.Gender, &match.Season, &match.Venue, &match.City})
        row.Field(*text);
}

void DeliveryFields(const CsMatch& match, const CsDelivery& d, Row& row)
{
    for (const std::string* name : {&d.Batter, &d.NonStriker, &d.Bowler}) {
        row.Field(*name);
        row.Field(IdOf(match, *name));
    }
    for (int number :
         {d.BatterRuns, d.Total() - d.BatterRuns, d.Total(), d.Wides, d.NoBalls, d.Byes, d.LegByes, d.Penalty})
        row.Number(number);
    row.Flag(d.NonBoundary);
    WicketFields(match, d, row);
}

}  // namespace

std::string BallsCsvHeader()
{
    Row header;
    for (const char* column : Columns) header.Field(column);
    std::string text;
    header.AppendTo(text);
    return text;
}

void AppendBallsCsv(const CsMatch& match, const std::string& matchId, std::string& out)
{
    Row start;
    MatchFields(match, matchId, start);
    for (std::size_t i = 0; i < match.Innings.size(); ++i) {
        const CsInnings& innings = match.Innings[i];
        const std::string& bowling = innings.Team == match.Teams[0] ? match.Teams[1] : match.Teams[0];
        for (const CsOver& over : innings.Overs)
            for (std::size_t ball = 0; ball < over.Deliveries.size(); ++ball) {
                Row row = start;
                row.Number(static_cast<int>(i + 1));
                row.Flag(innings.SuperOver);
                row.Field(innings.Team);
                row.Field(bowling);
                row.Number(over.Index + 1);
                row.Number(static_cast<int>(ball + 1));
                DeliveryFields(match, over.Deliveries[ball], row);
                row.AppendTo(out);
            }
    }
}

}  // namespace stumpline
