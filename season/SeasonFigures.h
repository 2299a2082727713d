#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CricsheetData.h"
#include <stumpline/MatchData.h>

namespace stumpline {

// A player's batting over the matches, super overs left out.
struct SeasonBatting {
    int Innings = 0;
    int NotOuts = 0;  // retired hurt and retired not out are not out
    int Runs = 0;
    int Highest = -1;  // -1 before his first innings
    bool HighestNotOut = false;
    int Balls = 0;
    int Hundreds = 0, Fifties = 0, Ducks = 0;
    int Fours = 0, Sixes = 0;
};

struct SeasonBowling {
    int Balls = 0;  // legal balls: an over of the match's length is that many
    int Maidens = 0;
    int Runs = 0;
    int Wickets = 0;
    int BestWickets = -1, BestRuns = 0;  // the best innings: most wickets, then fewest runs
    int FiveWickets = 0;
};

struct SeasonFielding {
    int Catches = 0, Stumpings = 0, RunOuts = 0;
};

struct SeasonPlayer {
    std::string Name;  // UTF-8, as his latest match names him
    std::string Id;    // Cricsheet's registry id, empty for a handheld match
    std::set<std::string> Teams;
    int Matches = 0;
    SeasonBatting Batting;
    SeasonBowling Bowling;
    SeasonFielding Fielding;
    std::string NameDate;  // the date of the match his name is taken from
};

// One match taken into the figures, so that every figure can be traced.
struct SeasonMatch {
    std::string Id, Date, Event, Teams, Result;
};

struct SeasonFigures {
    std::map<std::string, SeasonPlayer> Players;  // by registry id (handheld: by team and name)
    std::vector<SeasonMatch> Matches;
};

// Adds the match (loaded and derived) to the figures, from the values its sheet shows.
// `read` is the same match's Cricsheet data, for its people's ids and full names; null for a
// handheld match. With a team, only that team's players are counted.
void AddMatchFigures(SeasonFigures& season, const MatchData& m, const std::string& matchId, const CsMatch* read,
                     const std::string& team);

// A score becomes his highest when it is more, or as much and not out.
void TakeHighest(SeasonBatting& batting, int runs, bool notOut);
// Figures of an innings become his best with more wickets, or as many for fewer runs.
void TakeBest(SeasonBowling& bowling, int wickets, int runs);

// Averages as scorers work them out; each 0 (and `Known` false) where there is nothing to divide by.
struct Ratio {
    bool Known = false;
    double Value = 0;
};
Ratio BattingAverage(const SeasonBatting& batting);     // runs per dismissal
Ratio BattingStrikeRate(const SeasonBatting& batting);  // runs per hundred balls
Ratio BowlingAverage(const SeasonBowling& bowling);     // runs per wicket
Ratio Economy(const SeasonBowling& bowling);            // runs per six balls
Ratio BowlingStrikeRate(const SeasonBowling& bowling);  // balls per wicket

// "57*" for a highest score not out, "57" otherwise; empty before the first innings.
std::string HighestText(const SeasonBatting& batting);
// Balls as six-ball overs as the sheet writes them: "12", "12.3".
std::string OversText(int balls);
// "5/23"; empty when he bowled in no innings.
std::string BestText(const SeasonBowling& bowling);

// The players in the order of a table: batting by runs, bowling by wickets (then fewer runs) with
// those who did not bowl left out, fielding by dismissals; ties by name.
std::vector<const SeasonPlayer*> ByRuns(const SeasonFigures& season);
std::vector<const SeasonPlayer*> ByWickets(const SeasonFigures& season);
std::vector<const SeasonPlayer*> ByDismissals(const SeasonFigures& season);

}  // namespace stumpline
