#include "SeasonFigures.h"

#include <algorithm>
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
        own.Balls += Whole(row.ballsInWorkbook);
        // The row that carries on shows what the retired row hit only when it hits some itself.
        own.Fours = std::max(own.Fours, Whole(row.fours));
        own.Sixes = std::max(own.Sixes, Whole(row.sixes));
        if (row.resumption > 0) {
            BatsmanInnings& later = counts[row.resumption];
            later.Balls += own.Balls;
            later.Fours = std::max(later.Fours, own.Fours);
            later.Sixes = std::max(later.Sixes, own.Sixes);
            continue;
        }
        const std::string name = people.NameOf(side, Whole(m.BatPlayerNo[i][k].str()));
        if (!name.empty()) AddInnings(PlayerOf(season, people, side, name, date).Batting, row, own);
    }
}

void AddBowling(SeasonFigures& season, const MatchData& m, const People& people, int i, const std::string& date)
{
    const int side = 3 - SideBatting(m, i);
    const BowlingFacts facts = WorkOutBowling(m, i);
    for (int k = 1; k <= MaxPositions; ++k) {
        const BowlerFigures& figures = facts.bowlers[k];
        const std::string name = people.NameOf(side, Whole(m.BowlPlayerNo[i][k].str()));
        if (!figures.bowled || name.empty()) continue;
        SeasonBowling& bowling = PlayerOf(season, people, side, name, date).Bowling;
        // The overs as the sheet writes them: whole overs of the match's length, then the balls.
        const double overs = NumericValue(figures.overs.inWorkbook);
        const int whole = static_cast<int>(std::floor(overs));
        const int balls = whole * m.BallsPerOver + RoundHalfEven((overs - whole) * 10);
        const int runs = Whole(figures.runs.inWorkbook);
        const int wickets = Whole(figures.wickets.inWorkbook);
        bowling.Balls += balls;
        bowling.Maidens += Whole(figures.maidens.inWorkbook);
        bowling.Runs += runs;
        bowling.Wickets += wickets;
        TakeBest(bowling, wickets, runs);
        if (wickets >= 5) ++bowling.FiveWickets;
    }
}

// The fielder the sheet names for a dismissal: a fielding side's player, or a substitute by name.
std::string FielderOf(const MatchData& m, const People& people, int i, int k)
{
    const int code = Whole(m.BatFielder[i][k].str());
    if (code == FielderSubstitute) return m.BatSubstitute[i][k];
    return code >= 0 ? people.NameOf(3 - SideBatting(m, i), code + 1) : std::string();
}

void AddFielding(SeasonFigures& season, const MatchData& m, const People& people, int i, const BattingFacts& facts,
                 const std::string& date)
{
    for (int k = 1; k <= MaxPositions; ++k) {
        const BattingRow& row = facts.rows[k];
        const bool credited = row.howOut == HowOutCaught || row.howOut == HowOutStumped || row.howOut == HowOutRunOut;
        if (!row.wentIn || row.notOut || !credited) continue;
        const std::string name = FielderOf(m, people, i, k);
        if (name.empty()) continue;
        SeasonFielding& fielding = PlayerOf(season, people, 3 - SideBatting(m, i), name, date).Fielding;
        if (row.howOut == HowOutCaught) ++fielding.Catches;
        if (row.howOut == HowOutStumped) ++fielding.Stumpings;
        if (row.howOut == HowOutRunOut) ++fielding.RunOuts;
    }
}

SeasonMatch Listing(const MatchData& m, const std::string& matchId, const People& people, const std::string& date)
{
    return {matchId, date, m.EventName, people.Team(1) + " v " + people.Team(2), m.MatchResult};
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

void AddMatchFigures(SeasonFigures& season, const MatchData& m, const std::string& matchId, const CsMatch* read,
                     const std::string& team)
{
    const People people(m, read, team);
    const std::string date = read != nullptr && !read->Dates.empty() ? read->Dates.front() : m.MatchStartDate;
    season.Matches.push_back(Listing(m, matchId, people, date));
    for (int side = 1; side <= 2; ++side) {
        if (!people.Counted(side)) continue;
        for (int no = 1; no <= MaxPositions; ++no) {
            const std::string name = people.NameOf(side, no);
            if (!name.empty()) ++PlayerOf(season, people, side, name, date).Matches;
        }
    }
    // A super over's balls are no part of a player's averages.
    for (int i = 1; i <= MaxInnings; ++i) {
        if (!InningsHeld(m, i) || m.InnSuperOver[i]) continue;
        const BattingFacts facts = WorkOutBatting(m, i);
        if (people.Counted(SideBatting(m, i))) AddBatting(season, m, people, i, facts, date);
        if (!people.Counted(3 - SideBatting(m, i))) continue;
        AddBowling(season, m, people, i, date);
        AddFielding(season, m, people, i, facts, date);
    }
}

void TakeHighest(SeasonBatting& batting, int runs, bool notOut)
{
    if (runs < batting.Highest || (runs == batting.Highest && !notOut)) return;
    batting.Highest = runs;
    batting.HighestNotOut = notOut;
}

void TakeBest(SeasonBowling& bowling, int wickets, int runs)
{
    if (wickets < bowling.BestWickets || (wickets == bowling.BestWickets && runs >= bowling.BestRuns)) return;
    bowling.BestWickets = wickets;
    bowling.BestRuns = runs;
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

std::string BestText(const SeasonBowling& bowling)
{
    if (bowling.BestWickets < 0) return {};
    return std::to_string(bowling.BestWickets) + "/" + std::to_string(bowling.BestRuns);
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
        [](const SeasonPlayer& p) {
            const SeasonFielding& f = p.Fielding;
            return Rank(-(f.Catches + f.Stumpings + f.RunOuts), 0);
        });
}

}  // namespace stumpline
