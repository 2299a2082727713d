#pragma once
#include <map>
#include <string>
#include <vector>

// One match in Cricsheet's ball-by-ball JSON, reduced to what a score-sheet needs. Texts are
// UTF-8 as Cricsheet gives them.

struct CsFielder {
    std::string Name;  // empty when Cricsheet names nobody
    bool Substitute = false;
};

struct CsWicket {
    std::string PlayerOut;
    std::string Kind;  // "caught", "run out", "retired hurt", ...
    std::vector<CsFielder> Fielders;
};

struct CsDelivery {
    std::string Batter, NonStriker, Bowler;
    int BatterRuns = 0;
    int Wides = 0, NoBalls = 0, Byes = 0, LegByes = 0, Penalty = 0;
    std::vector<CsWicket> Wickets;

    int Total() const { return BatterRuns + Wides + NoBalls + Byes + LegByes + Penalty; }
    bool Legal() const { return Wides == 0 && NoBalls == 0; }
};

struct CsOver {
    int Index = 0;  // 0-based over of the innings
    std::vector<CsDelivery> Deliveries;
};

struct CsInnings {
    std::string Team;
    std::vector<CsOver> Overs;
    int PenaltyBefore = 0;  // innings-level penalty runs awarded before the first ball
    int PenaltyAfter = 0;   // and after the last
};

struct CsMatch {
    std::string MatchType;  // "Test", "ODI", "T20", ...
    std::vector<std::string> Teams;
    std::map<std::string, std::vector<std::string>> Players;  // by team, as listed
    std::string Venue, City;
    std::vector<std::string> Dates;  // "YYYY-MM-DD"
    std::string EventName, EventStage;
    int EventMatchNumber = 0;
    std::vector<std::string> Umpires, TvUmpires;
    std::string TossWinner, TossDecision;
    int BallsPerOver = 6;
    std::vector<CsInnings> Innings;
};

// Reads a match from the text of a Cricsheet JSON file; throws std::runtime_error (or the JSON
// library's exception) when the text is not such a match.
CsMatch ReadCricsheet(const std::string& jsonText);
