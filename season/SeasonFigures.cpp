#include "SeasonFigures.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cmath>
#include <utility>

#include "BattingFigures.h"
#include "BowlingFigures.h"
#include "CricsheetDetails.h"
#include <stumpline/MatchData.h>
#include "Numbers.h"
#include "RunRate.h"

namespace stumpline {

namespace {

constexpr int SixBallOver = 6;

// The people of the open match by side (1, 2) and player number: full names and registry ids from
// Cricsheet's data where there is some, else the handheld's team sheets.
class People {
public:
    People(const MatchData& m, const CsMatch* read, const std::string& team) : team_(team)
    {
        if (read != nullptr) {
            const std::vector<TeamSheet> sheets = BuildTeamSheets(*read);
            for (int side = 1; side <= 2; ++side) {
                teams_[side] = read->Teams[side - 1];
                names_[side] = sheets[side - 1].Names;
            }
            registry_ = &read->Registry;
            return;
        }
        teams_[1] = m.MatchInfo[MatchTeam1].str();
        teams_[2] = m.MatchInfo[MatchTeam2].str();
        for (int no = 1; no <= MaxPositions; ++no) {
            names_[1].push_back(m.TeamSheet1[no].str());
            names_[2].push_back(m.TeamSheet2[no].str());
        }
    }

    const std::string& Team(int side) const { return teams_[side]; }
    // The side of a team's name: 1 or 2, 0 for neither.
    int SideOf(const std::string& team) const { return team == teams_[1] ? 1 : team == teams_[2] ? 2 : 0; }
    // Whether a side's figures are counted: every side's, or only the team asked for.
    bool Counted(int side) const { return team_.empty() || teams_[side] == team_; }

    // The name of a side's player number, empty for a number that names nobody.
    std::string NameOf(int side, int playerNo) const
    {
        if (playerNo < 1 || playerNo > static_cast<int>(names_[side].size())) return {};
        return names_[side][static_cast<std::size_t>(playerNo - 1)];
    }

    std::string IdOf(const std::string& name) const
    {
        if (registry_ == nullptr) return {};
        const auto found = registry_->find(name);
        return found == registry_->end() ? std::string() : found->second;
    }

private:
    std::string team_;
    std::string teams_[3];
    std::vector<std::string> names_[3];
    const std::map<std::string, std::string>* registry_ = nullptr;
};

int Whole(const std::string& text)
{
    return RoundHalfEven(NumericValue(text));
}

// The player a name stands for in the figures, made on first sight.
SeasonPlayer& PlayerOf(SeasonFigures& season, const People& people, int side, const std::string& name,
                       const std::string& date)
{
    const std::string id = people.IdOf(name);
    // A handheld match knows no ids: its players are told apart by team and name.
    SeasonPlayer& player = season.Players[id.empty() ? people.Team(side) + '\x1f' + name : id];
    player.Id = id;
    player.Teams.insert(people.Team(side));
    if (player.Name.empty() || date >= player.NameDate) {
        player.Name = name;
        player.NameDate = date;
    }
    return player;
}

int SideBatting(const MatchData& m, int innings)
{
    return m.InningsHeader[innings][HeaderBattingSide] == "1" ? 1 : 2;
}

// One batsman's innings: a retired row that resumes later gives its balls, fours and sixes to the
// row that carries on, which holds his runs.
struct BatsmanInnings {
    int Balls = 0, Fours = 0, Sixes = 0;
};

void AddInnings(SeasonBatting& batting, const BattingRow& row, const BatsmanInnings& counts)
{
    const int runs = RoundHalfEven(row.runs);
    const bool out = !row.notOut && !row.retired;
    ++batting.Innings;
    if (!out) ++batting.NotOuts;
    batting.Runs += runs;
    TakeHighest(batting, runs, !out);
    batting.Balls += counts.Balls;
    batting.Fours += counts.Fours;
    batting.Sixes += counts.Sixes;
    if (runs >= 100) ++batting.Hundreds;
    if (runs >= 50 && runs < 100) ++batting.Fifties;
    if (out && runs == 0) ++batting.Ducks;
}

void AddBatting(SeasonFigures& season, const MatchData& m, const People& people, int i, const BattingFacts& facts,
                const std::string& date)
{
    const int side = SideBatting(m, i);
    BatsmanInnings counts[MaxPositions + 1];
    for (int k = 1; k <= MaxPositions; ++k) {
        const BattingRow& row = facts.rows[k];
        if (!row.wentIn || row.howOut == HowOutAbsentHurt) continue;
        BatsmanInnings& own = counts[k];
        // The row that carries on holds the balls of his whole innings, as it holds his runs.
        own.Balls = Whole(row.ballsInWorkbook);
        // It shows what the retired row hit only when it hits some itself.
        own.Fours = std::max(own.Fours, Whole(row.fours));
        own.Sixes = std::max(own.Sixes, Whole(row.sixes));
        if (row.resumption > 0) {
            BatsmanInnings& later = counts[row.resumption];
            later.Fours = std::max(later.Fours, own.Fours);
            later.Sixes = std::max(later.Sixes, own.Sixes);
            continue;
        }
        const std::string name = people.NameOf(side, Whole(m.BatPlayerNo[i][k].str()));
        if (!name.empty()) AddInnings(PlayerOf(season, people, side, name, date).Batting, row, own);
    }
}

// A bowler's wickets and runs over the innings of one match.
using MatchBowling = std::map<SeasonPlayer*, std::pair<int, int>>;

// The balls of a bowler's overs as the sheet writes them: whole overs of the match's length, then the balls.
int SheetBalls(const MatchData& m, const BowlerFigures& figures)
{
    const double overs = NumericValue(figures.overs.inWorkbook);
    const int whole = static_cast<int>(std::floor(overs));
    return whole * m.BallsPerOver + RoundHalfEven((overs - whole) * 10);
}

// The legal balls he bowled in an innings of ball-by-ball data. The sheet counts an over the
// umpire miscounted as a whole over; an average counts the balls bowled.
int LegalBalls(const CsInnings& innings, const std::string& bowler)
{
    int balls = 0;
    for (const CsOver& over : innings.Overs)
        for (const CsDelivery& d : over.Deliveries) balls += d.Bowler == bowler && d.Legal() ? 1 : 0;
    return balls;
}

// `data` is the innings in the ball-by-ball data, null for a handheld match.
void AddBowling(SeasonFigures& season, const MatchData& m, const People& people, int i, const CsInnings* data,
                const std::string& date, MatchBowling& match)
{
    const int side = 3 - SideBatting(m, i);
    const BowlingFacts facts = WorkOutBowling(m, i);
    for (int k = 1; k <= MaxPositions; ++k) {
        const BowlerFigures& figures = facts.bowlers[k];
        const std::string name = people.NameOf(side, Whole(m.BowlPlayerNo[i][k].str()));
        if (!figures.bowled || name.empty()) continue;
        SeasonPlayer& player = PlayerOf(season, people, side, name, date);
        SeasonBowling& bowling = player.Bowling;
        const int balls = data != nullptr ? LegalBalls(*data, name) : SheetBalls(m, figures);
        const int runs = Whole(figures.runs.inWorkbook);
        const int wickets = Whole(figures.wickets.inWorkbook);
        ++bowling.Innings;
        bowling.Balls += balls;
        bowling.Maidens += Whole(figures.maidens.inWorkbook);
        bowling.Runs += runs;
        bowling.Wickets += wickets;
        TakeBest(bowling.BestWickets, bowling.BestRuns, wickets, runs);
        if (wickets == 4) ++bowling.FourWickets;
        if (wickets >= 5) ++bowling.FiveWickets;
        match[&player].first += wickets;
        match[&player].second += runs;
    }
}

void AddMatchBowling(const MatchBowling& match)
{
    for (const auto& [player, figures] : match) {
        SeasonBowling& bowling = player->Bowling;
        TakeBest(bowling.BestMatchWickets, bowling.BestMatchRuns, figures.first, figures.second);
        if (figures.first >= 10) ++bowling.TenWickets;
    }
}

// The fielder the sheet names for a dismissal: a fielding side's player, or a substitute by name.
// A fielder as the sheet codes him: a substitute by his name, a player by his place in the
// fielding side; empty where the code names nobody.
std::string FielderNamed(const MatchData& m, const People& people, int i, int code, const std::string& substitute)
{
    if (code == FielderSubstitute) return substitute;
    return code >= 0 ? people.NameOf(3 - SideBatting(m, i), code + 1) : std::string();
}

// Every fielder the sheet credits with batsman k's dismissal: the catcher or the keeper, or each
// fielder of a run out (often the thrower and the one who broke the wicket).
std::vector<std::string> FieldersOf(const MatchData& m, const People& people, int i, int k)
{
    std::vector<std::string> names = {
        FielderNamed(m, people, i, Whole(m.BatFielder[i][k].str()), m.BatSubstitute[i][k])};
    for (const FielderRef& more : m.BatMoreFielders[i][k])
        names.push_back(FielderNamed(m, people, i, more.Code, more.Substitute));
    std::erase(names, std::string());
    return names;
}

void AddFielding(SeasonFigures& season, const MatchData& m, const People& people, int i, const BattingFacts& facts,
                 const std::string& date)
{
    for (int k = 1; k <= MaxPositions; ++k) {
        const BattingRow& row = facts.rows[k];
        const bool credited = row.howOut == HowOutCaught || row.howOut == HowOutStumped || row.howOut == HowOutRunOut;
        if (!row.wentIn || row.notOut || !credited) continue;
        for (const std::string& name : FieldersOf(m, people, i, k)) {
            SeasonFielding& fielding = PlayerOf(season, people, 3 - SideBatting(m, i), name, date).Fielding;
            if (row.howOut == HowOutCaught) ++fielding.Catches;
            if (row.howOut == HowOutStumped) ++fielding.Stumpings;
            if (row.howOut == HowOutRunOut) ++fielding.RunOuts;
        }
    }
}

SeasonMatch Listing(const MatchData& m, const std::string& matchId, const CsMatch* read, const People& people,
                    const std::string& date)
{
    SeasonMatch match;
    match.Id = matchId;
    match.Date = date;
    match.Event = m.EventName;
    match.Team1 = people.Team(1);
    match.Team2 = people.Team(2);
    match.Result = m.MatchResult;
    if (read != nullptr) {
        match.MatchType = read->MatchType;
        match.Format = FormatOf(*read);
        match.Gender = read->Gender;
        match.Venue = read->Venue;
    } else {
        match.Venue = m.MatchInfo[MatchVenue].str();
    }
    return match;
}

bool SameText(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// 128 bits of the bytes: FNV-1a, and beside it a second hash of another start and mix, with the length.
std::string Digest(const std::vector<uint8_t>& bytes)
{
    uint64_t first = 14695981039346656037ull, second = 0x84222325cbf29ce4ull;
    for (const uint8_t byte : bytes) {
        first = (first ^ byte) * 1099511628211ull;
        second = (second ^ byte) * 0x100000001b3ull;
        second ^= second >> 29;
    }
    char text[48];
    std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(first),
                  static_cast<unsigned long long>(second));
    return std::to_string(bytes.size()) + ":" + text;
}

// The match's first day: "2019-07-14" from ball-by-ball data, the scorer's own words for a handheld match.
std::string DateOf(const MatchData& m, const CsMatch* read)
{
    if (read != nullptr) return read->Dates.empty() ? std::string() : read->Dates.front();
    return m.MatchStartDate.empty() ? m.MatchInfo[MatchDate].str() : m.MatchStartDate;
}

// The players a table keeps, in the order of their figures' ranks (smallest first), ties by name.
using Rank = std::pair<int, int>;
std::vector<const SeasonPlayer*> Ranked(const SeasonFigures& season, bool (*keep)(const SeasonPlayer&),
                                        Rank (*rank)(const SeasonPlayer&))
{
    std::vector<const SeasonPlayer*> players;
    for (const auto& [key, player] : season.Players)
        if (keep(player)) players.push_back(&player);
    std::stable_sort(players.begin(), players.end(), [rank](const SeasonPlayer* a, const SeasonPlayer* b) {
        const Rank first = rank(*a), second = rank(*b);
        return first != second ? first < second : a->Name < b->Name;
    });
    return players;
}

Ratio Divided(double value, double by)
{
    if (by <= 0) return {};
    return {true, value / by};
}

}  // namespace

std::string FormatOf(const CsMatch& read)
{
    if (read.MatchType == "T20" || read.MatchType == "IT20") return read.BallsPerOver == 5 ? "Hundred" : "T20";
    if (read.MatchType == "MDM") return "multi-day";
    if (read.MatchType == "ODM") return "one-day";
    return read.MatchType;
}

bool Kept(const SeasonFilter& filter, const MatchData& m, const CsMatch* read)
{
    const std::string team1 = read != nullptr ? read->Teams[0] : m.MatchInfo[MatchTeam1].str();
    const std::string team2 = read != nullptr ? read->Teams[1] : m.MatchInfo[MatchTeam2].str();
    if (!filter.Team.empty() && filter.Team != team1 && filter.Team != team2) return false;
    if (read == nullptr)
        return filter.Event.empty() && filter.Season.empty() && filter.Format.empty() && filter.Gender.empty();
    if (!filter.Event.empty() && read->EventName != filter.Event) return false;
    if (!filter.Season.empty() && read->Season != filter.Season) return false;
    if (!filter.Format.empty() && !SameText(FormatOf(*read), filter.Format)) return false;
    return filter.Gender.empty() || read->Gender == filter.Gender;
}

std::vector<std::string> MatchKeys(const std::string& matchId, const std::vector<uint8_t>& bytes)
{
    std::vector<std::string> keys;
    // Cricsheet names each file by its match id; its data holds no id of its own.
    const bool cricsheetId = !matchId.empty() && matchId.size() <= 15 &&
                             std::ranges::all_of(matchId, [](char c) { return c >= '0' && c <= '9'; });
    if (cricsheetId) keys.push_back("id:" + matchId);
    keys.push_back("bytes:" + Digest(bytes));
    return keys;
}

void AddMatchFigures(SeasonFigures& season, const MatchData& m, const std::string& matchId, const CsMatch* read,
                     const std::string& team, const std::vector<std::string>& keys)
{
    if (std::ranges::any_of(keys, [&season](const std::string& key) { return season.Seen.contains(key); })) {
        ++season.Repeats;
        return;
    }
    season.Seen.insert(keys.begin(), keys.end());
    const People people(m, read, team);
    const std::string date = DateOf(m, read);
    season.Matches.push_back(Listing(m, matchId, read, people, date));
    season.Matches.back().Keys = keys;
    for (int side = 1; side <= 2; ++side) {
        if (!people.Counted(side)) continue;
        for (int no = 1; no <= MaxPositions; ++no) {
            const std::string name = people.NameOf(side, no);
            if (!name.empty()) ++PlayerOf(season, people, side, name, date).Matches;
        }
    }
    // A super over's balls are no part of a player's averages.
    MatchBowling bowling;
    // The sheet holds the match's own innings in the data's order, super overs after them.
    std::vector<const CsInnings*> data;
    if (read != nullptr)
        for (const CsInnings& innings : read->Innings)
            if (!innings.SuperOver) data.push_back(&innings);
    for (int i = 1; i <= MaxInnings; ++i) {
        if (!InningsHeld(m, i) || m.InnSuperOver[i]) continue;
        const std::size_t k = static_cast<std::size_t>(i - 1);
        const CsInnings* inData = k < data.size() ? data[k] : nullptr;
        const BattingFacts facts = WorkOutBatting(m, i);
        if (people.Counted(SideBatting(m, i))) AddBatting(season, m, people, i, facts, date);
        if (!people.Counted(3 - SideBatting(m, i))) continue;
        AddBowling(season, m, people, i, inData, date, bowling);
        AddFielding(season, m, people, i, facts, date);
    }
    AddMatchBowling(bowling);
}

void TakeHighest(SeasonBatting& batting, int runs, bool notOut)
{
    if (runs < batting.Highest || (runs == batting.Highest && !notOut)) return;
    batting.Highest = runs;
    batting.HighestNotOut = notOut;
}

void TakeBest(int& bestWickets, int& bestRuns, int wickets, int runs)
{
    if (wickets < bestWickets || (wickets == bestWickets && runs >= bestRuns)) return;
    bestWickets = wickets;
    bestRuns = runs;
}

Ratio BattingAverage(const SeasonBatting& batting)
{
    return Divided(batting.Runs, batting.Innings - batting.NotOuts);
}

Ratio BattingStrikeRate(const SeasonBatting& batting)
{
    return Divided(100.0 * batting.Runs, batting.Balls);
}

Ratio BowlingAverage(const SeasonBowling& bowling)
{
    return Divided(bowling.Runs, bowling.Wickets);
}

Ratio Economy(const SeasonBowling& bowling)
{
    // The sheets' own rate, over six-ball overs whatever the matches' sets were.
    if (bowling.Balls <= 0) return {};
    return {true, RunRate(bowling.Runs, bowling.Balls, SixBallOver)};
}

Ratio BowlingStrikeRate(const SeasonBowling& bowling)
{
    return Divided(bowling.Balls, bowling.Wickets);
}

std::string HighestText(const SeasonBatting& batting)
{
    if (batting.Highest < 0) return {};
    return std::to_string(batting.Highest) + (batting.HighestNotOut ? "*" : "");
}

std::string OversText(int balls)
{
    const std::string overs = std::to_string(balls / SixBallOver);
    return balls % SixBallOver == 0 ? overs : overs + "." + std::to_string(balls % SixBallOver);
}

std::string BestText(int bestWickets, int bestRuns)
{
    if (bestWickets < 0) return {};
    return std::to_string(bestWickets) + "/" + std::to_string(bestRuns);
}

int Dismissals(const SeasonFielding& fielding)
{
    return fielding.Catches + fielding.Stumpings + fielding.RunOuts;
}

std::vector<const SeasonPlayer*> ByRuns(const SeasonFigures& season)
{
    return Ranked(
        season, [](const SeasonPlayer& p) { return p.Matches > 0; },
        [](const SeasonPlayer& p) { return Rank(-p.Batting.Runs, 0); });
}

std::vector<const SeasonPlayer*> ByWickets(const SeasonFigures& season)
{
    return Ranked(
        season, [](const SeasonPlayer& p) { return p.Bowling.Balls > 0 || p.Bowling.Runs > 0; },
        [](const SeasonPlayer& p) { return Rank(-p.Bowling.Wickets, p.Bowling.Runs); });
}

std::vector<const SeasonPlayer*> ByDismissals(const SeasonFigures& season)
{
    return Ranked(
        season, [](const SeasonPlayer&) { return true; },
        [](const SeasonPlayer& p) { return Rank(-Dismissals(p.Fielding), 0); });
}

std::vector<const SeasonPlayer*> ByFielders(const SeasonFigures& season)
{
    return Ranked(
        season, [](const SeasonPlayer& p) { return Dismissals(p.Fielding) > 0; },
        [](const SeasonPlayer& p) { return Rank(-Dismissals(p.Fielding), 0); });
}

}  // namespace stumpline
