#pragma once
#include <map>
#include <string>
#include <vector>

#include <stumpline/Scoring.h>

namespace stumpline {

// What a replay writes down, as Cricsheet holds it: each delivery with who faced, who was at the
// other end and who bowled, and each innings with its fields.

struct ScoredDelivery {
    std::string Batter, NonStriker, Bowler;
    const ScoringEvent* Ball = nullptr;      // the runs, extras and wickets as entered
    std::vector<ScoringWicket> Retirements;  // batters who retired after this ball
    std::vector<ScoringEvent> Replacements;  // players who came in before this ball
    std::vector<ScoringEvent> Reviews;       // at most one
};

struct ScoredOver {
    int Index = 0;
    std::vector<ScoredDelivery> Deliveries;
};

struct Miscount {
    int Balls = 0;  // the legal balls the umpire allowed
    std::string Umpire;
};

struct ScoredInnings {
    std::string Team;
    bool SuperOver = false, Declared = false, Forfeited = false;
    int PenaltyBefore = 0, PenaltyAfter = 0;
    std::vector<ScoredOver> Overs;
    bool TargetSet = false;  // by a revision; otherwise the format's target holds
    int TargetRuns = 0;
    double TargetOvers = 0;
    std::map<int, Miscount> MiscountedOvers;
    std::vector<std::string> AbsentHurt;
    std::vector<ScoringEvent> Powerplays;
};

struct ScoredGame {
    std::vector<ScoredInnings> Innings;
    bool Ended = false;
    ScoringOutcome Outcome;
};

// Runs of a delivery and of an innings, penalty runs away from a ball included.
int DeliveryTotal(const ScoringEvent& ball);
int InningsTotal(const ScoredInnings& innings);

// The target written into the innings: a revision, or in a limited-overs match the first
// innings' total and one, over the format's overs, for the side batting second.
struct InningsTarget {
    int Runs = 0;  // 0 for none
    double Overs = 0;
};
InningsTarget TargetOf(const ScoringSetup& setup, const ScoredGame& game, std::size_t innings);

}  // namespace stumpline
