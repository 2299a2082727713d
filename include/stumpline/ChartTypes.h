#pragma once
#include <cstdint>
#include <vector>

#include <stumpline/MatchLimits.h>

namespace stumpline {

// One over of an innings, from its ball records.
struct OverFigure {
    int32_t Over = 0;        // over number, 1-based
    int32_t Runs = 0;        // every run of the over, extras and penalties included
    int32_t Conceded = 0;    // charged to the bowler: runs off the bat, wides and no-balls
    int32_t Score = 0;       // the innings' score after it
    int32_t Wickets = 0;     // wickets that fell in it; a retirement is none
    int32_t LegalBalls = 0;  // deliveries that count towards the over
    bool Maiden = false;     // a full over with nothing charged to the bowler
};

// Parted: a new pair came in with no wicket on the records, which only a damaged file shows.
enum class PartnershipEnd { Unbroken, Wicket, Retirement, Parted };

// The runs made while one pair was at the crease. First is the one who went in earlier.
struct Partnership {
    int32_t Wicket = 0;  // the wicket it was for: 1 for the openers
    int32_t First = 0;   // batting positions
    int32_t Second = 0;
    int32_t FirstRuns = 0;  // off the bat
    int32_t SecondRuns = 0;
    int32_t FirstBalls = 0;  // faced
    int32_t SecondBalls = 0;
    int32_t Extras = 0;
    int32_t Runs = 0;   // the batters' runs and the extras
    int32_t Balls = 0;  // faced by either
    PartnershipEnd End = PartnershipEnd::Unbroken;
};

// A batter's whole innings: a batter who retired and came back is one line, at the position he
// first went in at.
struct BatterFigure {
    int32_t Position = 0;
    int32_t Runs = 0;
    int32_t Balls = 0;
    bool NotOut = false;         // no wicket of his on the records: unbeaten, or retired not out
    bool HasStrikeRate = false;  // a batter who faced no ball has none
    double StrikeRate = 0.0;     // runs per hundred balls
};

struct BowlerFigure {
    int32_t Position = 0;
    int32_t Balls = 0;  // legal deliveries
    int32_t Conceded = 0;
    int32_t Maidens = 0;
    int32_t Wickets = 0;  // bowled, caught, lbw, hit wicket and stumped
    bool HasEconomy = false;
    double Economy = 0.0;  // runs per over
};

// The innings after one delivery: a wide or a no-ball adds runs and no legal ball.
struct DeliveryFigure {
    int32_t LegalBalls = 0;  // of the innings so far
    int32_t Score = 0;
    int32_t Wickets = 0;  // that fell on it
};

struct InningsChart {
    int32_t BallsPerOver = HandheldBallsPerOver;  // the match's, always above 0
    std::vector<OverFigure> Overs;                // over 1 to the last over with a ball record, none skipped
    std::vector<Partnership> Partnerships;
    std::vector<BatterFigure> Batters;
    std::vector<BowlerFigure> Bowlers;
    std::vector<DeliveryFigure> Deliveries;  // in the order bowled
    int32_t Score = 0;                       // every run of the innings' ball records
    int32_t Wickets = 0;                     // retirements left out
    // Penalty runs awarded before the first ball and after the last: in the score, but in no
    // over and no partnership.
    int32_t PenaltyBefore = 0;
    int32_t PenaltyAfter = 0;
};

// The figures of every innings the file holds, worked out once with the other derived figures,
// so that a page drawn again does not count the balls again.
struct ChartsState {
    InningsChart Innings[MaxInnings + 1];
};

}  // namespace stumpline
