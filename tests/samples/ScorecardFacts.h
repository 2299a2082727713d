#pragma once
#include <map>
#include <string>
#include <vector>

// The scorecard of a Cricsheet match, worked out at test time straight from its JSON by the
// ordinary rules of scoring, to hold the bundled samples against. Names are UTF-8.

struct BatterFacts {
    int Runs = 0;
    int Balls = 0;             // faced: every delivery but a wide
    int Fours = 0, Sixes = 0;  // off the bat, not run or overthrows (non_boundary)
    std::string HowOut;        // the Cricsheet kind; empty when not out
    std::string Bowler;        // the bowler of the ball he was out on
    std::string Fielder;       // the first fielder named, if any
    bool FielderSubstitute = false;
    // Every fielder named for the dismissal, as scorers write him: his name, "sub (Name)" or "sub".
    std::vector<std::string> Fielders;
};

struct BowlerFacts {
    int Balls = 0;  // legal deliveries, a miscounted over counting as a whole one
    int Runs = 0;   // off the bat, wides and no-balls
    int Wickets = 0, Maidens = 0;
    int Wides = 0, NoBalls = 0, Byes = 0, LegByes = 0;  // runs of each kind
};

struct WicketFacts {
    int Score = 0;  // innings score after the ball
    std::string PlayerOut;
    std::string Kind;
    int Over = 0;                       // 0-based
    int Ball = 0;                       // legal balls of the over up to this one
    int StandRuns = 0, StandBalls = 0;  // since the fall before: every run, every ball but a wide
    std::string Survivor;               // the batter left in
    int SurvivorRuns = 0;               // his runs then
    // A retirement: the fall (its index in the list) last before the batter was back at the crease.
    bool CameBack = false;
    std::size_t BackAfter = 0;
};

struct ReplacementFacts {
    std::string In, Out, Reason;
};

// An over the data says the umpire miscounted: its number (1-based), the legal deliveries it
// holds, and the umpire where the data names one.
struct MiscountFacts {
    int Over = 0;
    int LegalBalls = 0;
    std::string Umpire;
};

struct PowerplayFacts {
    double From = 0, To = 0;
    std::string Type;
};

struct ReviewFacts {
    std::string By;  // the side that asked
    int Taken = 0, Upheld = 0, StruckDown = 0;
};

struct InningsFacts {
    std::string Team;
    bool SuperOver = false;
    int Total = 0;    // including penalty runs of every sort
    int Wickets = 0;  // retirements are no wickets
    int Retirements = 0;
    int Wides = 0, NoBalls = 0, Byes = 0, LegByes = 0, Penalties = 0;
    int PenaltiesAfter = 0;  // awarded after the last ball
    int BallsPerOver = 6;
    int Overs = 0;                     // overs begun
    int LastOverBalls = 0;             // legal balls of the last of them
    double RunRate = 0;                // runs an over of whole overs and balls
    std::vector<std::string> Players;  // the side as Cricsheet lists it
    std::vector<std::string> AbsentHurt;
    std::vector<ReplacementFacts> Replacements;  // of the side, over the whole match
    std::vector<std::string> BattingOrder;
    std::map<std::string, BatterFacts> Batters;
    std::map<std::string, BowlerFacts> Bowlers;
    // Every wicket and retirement in order; a batter who leaves the crease with no wicket (the
    // data's replacement in the batter's role) retires.
    std::vector<WicketFacts> Fall;
    std::vector<std::string> ScoreAfterOver;            // "runs/wickets" for overs 1.., retirements not out left out
    std::vector<int> OverRuns;                          // every run of each over, its deliveries' totals
    std::vector<std::vector<std::string>> OverBowlers;  // who bowled each over, in the order they came on
    std::vector<MiscountFacts> Miscounts;               // in the order of the overs
    std::vector<PowerplayFacts> Powerplays;             // as listed
    // The chase: the runs to win and the overs for them (0: not given), the data's or, where each
    // side bats twice or a super over follows the other side's, the runs the other side is ahead by
    // and one more; and where each side bats twice and no target is set, the lead at the end.
    int TargetRuns = 0;
    double TargetOvers = 0;
    bool HasLead = false;
    int Lead = 0;
    std::vector<ReviewFacts> Reviews;  // by side, in the order each first asked
};

// The innings in the file's order.
std::vector<InningsFacts> ReadScorecard(const std::string& path);

// The innings as the sheet shows them: the match's own, then super overs, four at most.
std::vector<InningsFacts> ShownInnings(const std::vector<InningsFacts>& innings);

bool IsRetirement(const std::string& kind);
