#pragma once
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace stumpline {

// One match in Cricsheet's ball-by-ball JSON (data versions 1.0.0 and 1.1.0), reduced to what a
// score-sheet needs. Texts are UTF-8 as Cricsheet gives them.

// Why a file is not taken: the reason, in words for the user.
struct CricsheetRefusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A match beyond the sheet's room, refused as soon as it shows: as the file is read, so that the
// rest of it costs nothing, or as the sheet fills.
constexpr const char* TooManyInningsProblem = "a match of more than four innings is too large for the sheet";
constexpr const char* TooManyOversProblem = "an innings of more than 500 overs is too large for the sheet";
constexpr const char* TooManyBallsProblem = "an innings of more than 3000 balls is too large for the sheet";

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
    bool NonBoundary = false;  // a 4 or 6 run or from overthrows, not a boundary
    int Wides = 0, NoBalls = 0, Byes = 0, LegByes = 0, Penalty = 0;
    std::vector<CsWicket> Wickets;

    int Total() const { return BatterRuns + Wides + NoBalls + Byes + LegByes + Penalty; }
    bool Legal() const { return Wides == 0 && NoBalls == 0; }
};

struct CsOver {
    int Index = 0;  // 0-based over of the innings
    std::vector<CsDelivery> Deliveries;
};

// Where a delivery stands in its innings: its over's place in the innings' overs and its own in
// the over.
struct CsBallPlace {
    std::size_t Over = 0, Delivery = 0;
    bool operator==(const CsBallPlace&) const = default;
};

// A player who came in for another during the match (a concussion replacement, or a bowler
// finishing an injured bowler's over).
struct CsReplacement {
    std::string Team;  // empty when the data does not say
    std::string In, Out, Reason, Role;
    CsBallPlace Ball;  // the delivery it is given on
};

// A review of a delivery's decision.
struct CsReview {
    std::string By, Umpire, Batter, Decision, Type;
    bool UmpiresCall = false;
    CsBallPlace Ball;  // the delivery reviewed
};

struct CsPowerplay {
    double From = 0, To = 0;  // in overs and balls: 0.1 to 9.6
    std::string Type;         // "mandatory", ...
};

struct CsInnings {
    std::string Team;
    std::vector<CsOver> Overs;
    int PenaltyBefore = 0;  // innings-level penalty runs awarded before the first ball
    int PenaltyAfter = 0;   // and after the last
    bool Declared = false, Forfeited = false, SuperOver = false;
    int TargetRuns = 0;
    double TargetOvers = 0;                      // in overs and balls: 8.4 is 8 overs and 4 balls
    std::map<int, int> MiscountedOvers;          // over (0-based) -> the legal balls the umpire allowed in it
    std::map<int, std::string> MiscountUmpires;  // over (0-based) -> the umpire who miscounted it, where named
    std::vector<std::string> AbsentHurt;
    std::vector<CsReplacement> Replacements;  // in the order of the deliveries
    std::vector<CsReview> Reviews;            // likewise
    std::vector<CsPowerplay> Powerplays;
};

struct CsOutcome {
    std::string Winner;
    int ByRuns = 0, ByWickets = 0, ByInnings = 0;
    std::string Result;      // "draw", "tie", "no result"
    std::string Method;      // "D/L", "DLS", ...
    std::string Eliminator;  // who won the super over of a tie
    std::string BowlOut;
};

struct CsMatch {
    std::string MatchType;  // "Test", "ODI", "T20", ...
    std::vector<std::string> Teams;
    std::map<std::string, std::vector<std::string>> Players;  // by team, as listed
    std::string Venue, City;
    std::vector<std::string> Dates;  // "YYYY-MM-DD"
    std::string EventName, EventStage, EventGroup;
    int EventMatchNumber = 0;
    std::vector<std::string> Umpires, TvUmpires, MatchReferees, ReserveUmpires;
    std::string TossWinner, TossDecision;
    std::vector<std::string> PlayerOfMatch;
    CsOutcome Outcome;
    int BallsPerOver = 6;
    int Overs = 0;                   // of an innings, where the data says; 0 otherwise
    std::vector<CsInnings> Innings;  // in the order of the file, super overs included

    // For tables of many matches: who is who across them, and when and what the match was.
    std::map<std::string, std::string> Registry;  // Cricsheet's id of each person, by name
    std::string Gender;                           // "male", "female"
    std::string Season;                           // "2019", "2021/22"
};

// Reads a match from the bytes of a Cricsheet JSON file. Throws CricsheetRefusal with the reason
// when the bytes are not such a match (malformed JSON says where: line and column).
CsMatch ReadCricsheet(const char* bytes, std::size_t size);

}  // namespace stumpline
