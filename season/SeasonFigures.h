#pragma once
#include <cstdint>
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
    int Innings = 0;  // the innings he bowled in
    int Balls = 0;    // the balls of his overs as the sheet writes them (an over of the match's length is that many)
    int Maidens = 0;
    int Runs = 0;
    int Wickets = 0;
    int BestWickets = -1, BestRuns = 0;            // the best innings: most wickets, then fewest runs
    int BestMatchWickets = -1, BestMatchRuns = 0;  // the same over the innings of one match
    int FourWickets = 0;                           // innings of four wickets exactly
    int FiveWickets = 0;                           // innings of five or more
    int TenWickets = 0;                            // matches of ten or more
};

struct SeasonFielding {
    int Catches = 0, Stumpings = 0, RunOuts = 0;  // every fielder of a run out is credited with it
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
    std::string Id, Date, Event, Team1, Team2, Result;
    std::string MatchType, Format, Gender, Venue;  // empty for a handheld match
    // What tells the match from every other: Cricsheet's id where the file is named by it, and
    // the file's bytes. A match sharing any of them with one counted already is a repeat.
    std::vector<std::string> Keys;
};

struct SeasonFigures {
    std::map<std::string, SeasonPlayer> Players;  // by registry id (handheld: by team and name)
    std::vector<SeasonMatch> Matches;
    std::set<std::string> Seen;  // the keys of the matches counted
    int Repeats = 0;             // matches given again, left out
    int LeftOut = 0;             // matches the filters left out
};

// Which matches a season keeps; an empty filter keeps every match. A handheld match knows its
// teams but no event, season, kind of match or gender.
struct SeasonFilter {
    std::string Team, Event, Season;
    std::string Format;  // one of FormatNames, any case
    std::string Gender;  // "male", "female", as Cricsheet has it
};

// The kinds of match `--format` takes, from Cricsheet's match type: "Test", "ODI", "T20" (in
// six-ball overs; the Hundred's sets of five are "Hundred"), "multi-day", "one-day".
inline constexpr const char* FormatNames[] = {"Test", "ODI", "T20", "Hundred", "multi-day", "one-day"};
// The kind of a Cricsheet match as FormatNames names it; Cricsheet's own type when it is none of them.
std::string FormatOf(const CsMatch& read);

// Whether the filter keeps the match; `read` is null for a handheld match.
bool Kept(const SeasonFilter& filter, const MatchData& m, const CsMatch* read);

// What tells a match apart: "id:1384410" where the file is named by a Cricsheet id, and
// "bytes:" with a digest of the file's bytes.
std::vector<std::string> MatchKeys(const std::string& matchId, const std::vector<uint8_t>& bytes);

// Adds the match (loaded and derived) to the figures, from the values its sheet shows; a match
// sharing a key with one counted already is counted as a repeat instead. `read` is the same
// match's Cricsheet data, for its people's ids and full names, its kind and its legal balls;
// null for a handheld match. With a team, only that team's players are counted.
void AddMatchFigures(SeasonFigures& season, const MatchData& m, const std::string& matchId, const CsMatch* read,
                     const std::string& team, const std::vector<std::string>& keys);

// A score becomes his highest when it is more, or as much and not out.
void TakeHighest(SeasonBatting& batting, int runs, bool notOut);
// Figures become the best with more wickets, or as many for fewer runs.
void TakeBest(int& bestWickets, int& bestRuns, int wickets, int runs);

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
std::string BestText(int bestWickets, int bestRuns);

// Catches, run-outs and stumpings together.
int Dismissals(const SeasonFielding& fielding);

// The players in the order of a table: batting by runs, bowling by wickets (then fewer runs) with
// those who did not bowl left out, fielding by dismissals; ties by name.
std::vector<const SeasonPlayer*> ByRuns(const SeasonFigures& season);
std::vector<const SeasonPlayer*> ByWickets(const SeasonFigures& season);
std::vector<const SeasonPlayer*> ByDismissals(const SeasonFigures& season);
// The same with only those who made a dismissal, for pages that would otherwise list every player.
std::vector<const SeasonPlayer*> ByFielders(const SeasonFigures& season);

}  // namespace stumpline
