#pragma once
#include <array>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace stumpline {

// A match scored ball by ball: a set-up and an append-only list of events, replayed to the match
// as Cricsheet JSON, the scorer's state and the warnings. Nothing is kept between calls: every
// state, the earlier ones too, is the replay of a list. Texts are UTF-8.

struct ScoringTeam {
    std::string Name;
    std::vector<std::string> Players;  // as the scorer names them
};

struct ScoringSetup {
    std::array<ScoringTeam, 2> Teams;
    std::string TossWinner, TossDecision;  // the decision: "bat" or "field"
    std::string MatchType = "T20";         // Cricsheet's: "Test", "ODI", "T20", "MDM", "IT20", ...
    int Overs = 0;                         // overs an innings; 0 when innings are not limited
    int BallsPerOver = 6;
    int NoBallRuns = 1, WideRuns = 1;  // what a no-ball and a wide cost before any run off them
    // The ends change after this many legal balls instead of after every over (10 in the Hundred,
    // whose overs are sets of 5); 0 for every over.
    int EndsChangeBalls = 0;
    // Since October 2022 the batter coming in after a catch takes the striker's end, whether or
    // not the batters crossed.
    bool CaughtBatterTakesStrike = true;
    int BowlerOverLimit = 0;  // the most overs one bowler may bowl in an innings; 0 for no limit
    std::string Gender;       // "male", "female"
    std::string TeamType;     // "international", "club"
    std::string Season, Venue, City, EventName;
    int EventMatchNumber = 0;
    std::vector<std::string> Dates;  // "YYYY-MM-DD"
    std::vector<std::string> Umpires, TvUmpires, MatchReferees, ReserveUmpires;
    std::string Created;  // the file's `meta.created`, "YYYY-MM-DD"; the first date when empty
    // Cricsheet's ids of the players taken from an earlier file, by name; nobody else gets one.
    std::map<std::string, std::string> Registry;
};

enum class ScoringEventKind {
    Ball,         // a delivery: its runs, extras and wickets
    NewBatter,    // a batter comes in (or back, after retiring) at an end
    Bowler,       // the bowler of the over, or the one who finishes it
    SwapEnds,     // the batters are at the other ends from where the scorer has them
    EndOver,      // the umpire ends the over before its balls are up
    OverGoesOn,   // the umpire lets the over go on past its balls
    Retire,       // a batter retires: hurt, not out or out
    AbsentHurt,   // a batter who cannot bat
    Penalty,      // penalty runs awarded away from a ball
    Replacement,  // a player comes in for another: for the match or in a role
    Review,       // a review of the last ball's decision
    Powerplay,    // a powerplay of the current innings
    Declare,      // the batting side declares
    Forfeit,      // the batting side forfeits the innings just begun
    Innings,      // the next innings begins
    FollowOn,     // the side that has just batted bats again
    SuperOver,    // an innings of a super over begins
    Target,       // the target is revised (runs and overs), or none is set when its runs are 0
    MatchEnd,     // the match ends with its result
    Player,       // a late change of a side's list: a player added, or a name corrected
    Undo,         // an earlier event is taken back; taking back an undo puts its event back
    Replace,      // an earlier event is replaced by another
};

enum class BatterEnd { Unsaid, Striker, NonStriker };

struct ScoringFielder {
    std::string Name;  // empty when nobody is named
    bool Substitute = false;
};

struct ScoringWicket {
    std::string Kind;  // Cricsheet's: "caught", "bowled", "run out", "retired hurt", ...
    std::string PlayerOut;
    std::vector<ScoringFielder> Fielders;
};

struct ScoringOutcome {
    std::string Winner;
    int ByRuns = 0, ByWickets = 0, ByInnings = 0;
    std::string Result;      // "draw", "tie", "no result"
    std::string Method;      // "D/L", "DLS", ...
    std::string Eliminator;  // who won the super over of a tie
};

struct ScoringEvent {
    ScoringEventKind Kind = ScoringEventKind::Ball;

    // A ball.
    int BatterRuns = 0;
    bool NonBoundary = false;  // 4 or 6 run, not a boundary
    int Wides = 0, NoBalls = 0, Byes = 0, LegByes = 0, Penalty = 0;
    std::vector<ScoringWicket> Wickets;  // at most two
    // After a run out, the end of the batter who is not out; Unsaid where the runs say it.
    BatterEnd NotOutEnd = BatterEnd::Unsaid;

    // A new batter (with his end: Unsaid for the end left open), a bowler, who retires (Retired
    // is the wicket kind: "retired hurt", "retired not out", "retired out"), who is absent hurt.
    std::string Player;
    BatterEnd End = BatterEnd::Unsaid;
    std::string Retired;
    std::string Umpire;  // who ended the over early or let it go on

    // Penalty runs away from a ball, to the batting side or to the fielding side.
    int Runs = 0;
    bool ToFieldingSide = false;

    // A replacement: for the match (Role empty) or in a role ("bowler", ...).
    std::string Team, PlayerIn, PlayerOut, Reason, Role;
    // A late change of Team's list: Player added, or (Was given) Was's name corrected to Player.
    std::string Was;

    // A review.
    std::string ReviewBy, ReviewBatter, Decision;  // the decision: "upheld", "struck down"
    std::string ReviewType;                        // what was reviewed: "wicket", ...
    bool UmpiresCall = false;

    // A powerplay, in overs and balls (0.1 to 5.6), with its type ("mandatory", ...).
    double From = 0, To = 0;
    std::string PowerplayType;

    // The batting side of the innings that begins (Innings, SuperOver): empty for the side whose
    // turn it is.
    std::string BattingTeam;

    // A revised target: its runs and overs (0 when the overs are not limited).
    int TargetRuns = 0;
    double TargetOvers = 0;

    ScoringOutcome Outcome;

    // Undo and Replace: the 0-based number of the earlier event, and the event put in its place.
    int Of = -1;
    std::vector<ScoringEvent> With;  // one event for a Replace
};

enum class ScoringAsk {
    Nothing,  // the next ball can be scored
    Innings,  // the next innings (or the match's end)
    Batters,  // a batter for an empty end
    Bowler,   // the bowler of the next over
    Result,   // the result of the match
};

// What the scorer sees after the events: the current innings and who is where.
struct ScoringState {
    int Innings = 0;  // 1-based; 0 before the first
    std::string BattingTeam, BowlingTeam;
    int Runs = 0, Wickets = 0;
    int Overs = 0, Balls = 0;  // completed overs and the legal balls of the one in progress
    std::string Striker, NonStriker;
    std::string Bowler;     // of the over in progress, or of the over just ended
    std::string BowlerDue;  // the bowler at the next over's end: not the one who bowled the last
    ScoringAsk Ask = ScoringAsk::Innings;
    bool OverEnded = false, InningsEnded = false, MatchEnded = false;
    int Target = 0;      // 0 when the innings has none
    int RunsNeeded = 0;  // with a target
    int BallsLeft = -1;  // in a limited innings; -1 otherwise
};

struct ScoringWarning {
    int Event = 0;  // 0-based number of the event in the list
    std::string Text;
};

struct ScoredMatch {
    std::string Json;  // Cricsheet JSON, data version 1.1.0
    ScoringState State;
    std::array<ScoringTeam, 2> Teams;  // the sides and their players, as the late changes leave them
    std::vector<ScoringWarning> Warnings;
};

// Why a set-up cannot be scored (two teams of one name, an over of no balls, ...), or empty.
std::string ScoringSetupProblem(const ScoringSetup& setup);

// Replays the events from the set-up: undo and replace apply first, the events in force then play
// in order. An event that cannot apply (a ball before a bowler) is left out with a warning; a
// set-up that cannot be scored gives no JSON and its warning (event -1).
ScoredMatch ReplayScoring(const ScoringSetup& setup, std::span<const ScoringEvent> events);

// A scoring as a file: JSON lines, the set-up on the first and one event on each line after, so
// that a file cut anywhere is a scoring up to its last whole line.
struct ScoringFile {
    ScoringSetup Setup;
    std::vector<ScoringEvent> Events;
};

std::string ScoringSetupLine(const ScoringSetup& setup);
std::string ScoringEventLine(const ScoringEvent& event);
std::string ScoringFileText(const ScoringFile& file);

// Reads a scoring file. A line that is no set-up or event gives a message naming the line
// ("line 7: a ball's runs are not a count") and no scoring; an unfinished last line (no newline
// at its end) is left out, as a write cut short leaves it.
struct ScoringFileRead {
    bool Read = false;
    ScoringFile File;
    std::string Problem;
};
ScoringFileRead ReadScoringFile(std::string_view text);

// Reads one event line of a file, as it would be read after the set-up; the problem names no line.
struct ScoringEventRead {
    bool Read = false;
    ScoringEvent Event;
    std::string Problem;
};
ScoringEventRead ReadScoringEvent(std::string_view line);

// The events a scorer would have entered for a Cricsheet match: the set-up, each innings, the
// bowler of each over, each new batter and his end where the engine cannot tell it, every ball,
// and a swap of ends where the strike is not what the runs make it. Refused like the open refuses
// (the reason in Problem).
struct DerivedScoring {
    bool Derived = false;
    ScoringFile File;
    std::string Problem;
    int Balls = 0;             // deliveries
    int StrikeSetByHand = 0;   // swaps of ends the scorer entered
    int CatchesSince2022 = 0;  // catches on or after 2022-10-01 with a batter coming in
    int CatchEndsAsked = 0;    // of those, where the incoming batter's end had to be given
};
DerivedScoring DeriveScoring(std::string_view cricsheetJson);

}  // namespace stumpline
