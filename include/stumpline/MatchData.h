#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <stumpline/ChartTypes.h>
#include <stumpline/MatchLimits.h>
#include <stumpline/ShortText.h>

namespace stumpline {

// A time of "00:00" means none: a batsman who did not go in, or no time out.
constexpr const char* NoTime = "00:00";

// How-out codes; 0..4 are the bowler's wickets.
enum HowOutCode : int {
    HowOutBowled = 0,
    HowOutLbw = 1,
    HowOutHitWicket = 2,
    HowOutCaught = 3,
    HowOutStumped = 4,
    HowOutRunOut = 5,
    HowOutRetired = 10,
    HowOutRetiredInjured = 11,
    // Known from ball-by-ball data only; the handheld has no such codes and no texts for them.
    HowOutRetiredOut = 12,
    HowOutRetiredNotOut = 13,
    HowOutAbsentHurt = 14,
};

// Extra types of a ball record.
enum ExtraTypeCode : int {
    ExtraNone = 0,
    ExtraWide = 1,
    ExtraNoBall = 2,
    ExtraBye = 3,
    ExtraLegBye = 4,
    ExtraNewOverLine = 90,
};

// A review of an umpire's decision, as ball-by-ball data gives it.
struct ReviewRecord {
    std::string By;        // the side that asked for it
    std::string Decision;  // "upheld", "struck down", or empty when the data does not say
};

// Fielder codes below 0; 0 and above are the fielding side's player number minus 1.
constexpr int FielderSubstitute = -1;
constexpr int FielderUnknown = -2;
// No fielder to name: a run-out whose fielder the data does not give, or a dismissal without one.
constexpr int FielderNone = -3;

// A fielder of a dismissal: a code as BatFielder holds it (the fielding side's player number
// minus 1, FielderSubstitute or FielderUnknown) and a substitute's name where the data gives one.
struct FielderRef {
    int32_t Code = FielderUnknown;
    std::string Substitute;
};

// The match details, MatchInfo 1..12; 10 and 11 are kept but shown nowhere.
enum MatchInfoField : int {
    MatchTitle = 1,
    MatchTeam1 = 2,
    MatchTeam2 = 3,
    MatchVenue = 4,
    MatchDate = 5,
    MatchUmpire1 = 6,
    MatchUmpire2 = 7,
    MatchUmpire3 = 8,
    MatchScorer = 9,
    MatchToss = 12,
};
constexpr int MatchInfoFields = 12;

// Innings header fields the viewer uses.
enum HeaderField : int {
    HeaderBattingSide = 1,
    HeaderWickets = 2,
    HeaderPartOverBowler = 5,
    HeaderPartOverBalls = 6,
    HeaderOvers = 9,
    HeaderExtras = 16,
    HeaderBallCount = 18,
    HeaderPenalties = 23,
};
constexpr int HeaderFields = 24;

struct BowlPartRecord {
    uint8_t OpenOvers = 0;    // overs begun and not completed
    uint8_t OpenBalls = 0;    // the tenths digit of the overs shown
    uint8_t PartCounted = 0;  // 0: the innings' unfinished over is added to this bowler
    uint8_t Unused = 0;
};

struct BallRecord {
    uint16_t Over = 0;
    uint8_t Bowler = 0;  // 0: not a delivery
    uint8_t Striker = 0;
    uint8_t NonStriker = 0;
    uint8_t Day = 0;
    uint8_t Hour = 0;
    uint8_t Minute = 0;
    uint8_t Second = 0;
    uint8_t RunsOffBat = 0;
    uint8_t ExtraType = 0;
    uint8_t ExtraRuns = 0;
    uint8_t HowOut = 0;
    uint8_t WicketNo = 0;
    uint8_t OutBatPos = 0;
    uint16_t BowlerOver = 0;
    int32_t PlayStamp = 0;
};

// An over of other than the match's balls, as the umpire counted it: its number (1-based), the
// legal balls he allowed in it and his name, where the data gives it.
struct MiscountedOver {
    int32_t Over = 0;
    int32_t Balls = 0;
    std::string Umpire;
};

// A powerplay: its first and last ball in overs and balls (0.1 to 9.6) and its kind ("mandatory",
// "batting", "fielding").
struct PowerplaySpan {
    double From = 0, To = 0;
    std::string Type;
};

using Name = FullText;  // the handheld reader cuts its 25-byte fields to 24 characters
using Code3 = ShortText<3>;
using Code4 = ShortText<4>;
using Code5 = ShortText<5>;

// One match: written by the reader and the derived-figure step, read by everyone else. Its
// texts are UTF-8, whichever reader filled them. A fresh one has every number 0, every text
// empty and the how-out texts filled. It is large (the ball tables): hold it on the heap.
struct MatchData {
    Name MatchInfo[MatchInfoFields + 1];
    Name TeamSheet1[MaxPositions + 1];
    Name TeamSheet2[MaxPositions + 1];
    Code5 InningsPresent[MaxInnings + 1];
    int32_t InningsCount = 0;
    int32_t CurInnings = 0;
    std::string DatabasePath;
    std::string HowOutText[HowOutCodes] = {
        "b",
        "lbw",
        "hw",
        "c",
        "s",
        "r/o",
        "obstructing field",
        "handled ball",
        "hit ball twice",
        "timed out",
        "retired",
        "retired injured",
    };

    // Per innings.
    Code5 InningsHeader[MaxInnings + 1][HeaderFields + 1];
    std::string BattingTeam[MaxInnings + 1];
    std::string BowlingTeam[MaxInnings + 1];
    int32_t InnWickets[MaxInnings + 1] = {};
    int32_t InnExtras[MaxInnings + 1] = {};
    int32_t InnPenalties[MaxInnings + 1] = {};
    float InnOvers[MaxInnings + 1] = {};
    float InnPartOver[MaxInnings + 1] = {};
    int32_t InnOversBegun[MaxInnings + 1] = {};
    int32_t InnBatsmen[MaxInnings + 1] = {};
    int32_t InnBowlerRows[MaxInnings + 1] = {};
    int32_t InnWides[MaxInnings + 1] = {};
    int32_t InnNoBalls[MaxInnings + 1] = {};
    int32_t InnByes[MaxInnings + 1] = {};
    int32_t InnLegByes[MaxInnings + 1] = {};
    int32_t InnCurOver[MaxInnings + 1] = {};

    // Batting, by innings and batting position.
    Code3 BatPlayerNo[MaxInnings + 1][MaxPositions + 1];
    Code4 BatRuns[MaxInnings + 1][MaxPositions + 1];
    Code3 BatHowOut[MaxInnings + 1][MaxPositions + 1];
    Code3 BatFielder[MaxInnings + 1][MaxPositions + 1];
    Code3 BatBowler[MaxInnings + 1][MaxPositions + 1];
    std::string BatTimeIn[MaxInnings + 1][MaxPositions + 1];
    std::string BatTimeOutFile[MaxInnings + 1][MaxPositions + 1];
    std::string BatTimeOut[MaxInnings + 1][MaxPositions + 1];
    Code4 BatBalls[MaxInnings + 1][MaxPositions + 1];
    std::string BatName[MaxInnings + 1][MaxPositions + 1];
    std::string BatStrokes[MaxInnings + 1][MaxPositions + 1];
    int32_t BatSeconds[MaxInnings + 1][MaxPositions + 1] = {};
    int32_t BatStartStamp[MaxInnings + 1][MaxPositions + 1] = {};
    int32_t BatEndStamp[MaxInnings + 1][MaxPositions + 1] = {};

    // Fall of wickets, by innings and wicket number.
    int32_t FowScore[MaxInnings + 1][MaxPositions + 1] = {};
    uint8_t FowBatPos[MaxInnings + 1][MaxPositions + 1] = {};
    std::string FowBatName[MaxInnings + 1][MaxPositions + 1];
    std::string FowOver[MaxInnings + 1][MaxPositions + 1];

    // Bowling, by innings and bowling position.
    Code3 BowlPlayerNo[MaxInnings + 1][MaxPositions + 1];
    Code4 BowlOvers[MaxInnings + 1][MaxPositions + 1];
    float BowlOversNum[MaxInnings + 1][MaxPositions + 1] = {};
    Code4 BowlMaidens[MaxInnings + 1][MaxPositions + 1];
    Code4 BowlRuns[MaxInnings + 1][MaxPositions + 1];
    Code3 BowlWickets[MaxInnings + 1][MaxPositions + 1];
    Code3 BowlWides[MaxInnings + 1][MaxPositions + 1];
    Code3 BowlNoBalls[MaxInnings + 1][MaxPositions + 1];
    BowlPartRecord BowlPart[MaxInnings + 1][MaxPositions + 1];
    std::string BowlName[MaxInnings + 1][MaxPositions + 1];
    int16_t BowlByes[MaxInnings + 1][MaxPositions + 1] = {};
    uint8_t BowlLegByes[MaxInnings + 1][MaxPositions + 1] = {};

    // Score after every over, and every ball in file order.
    std::string OverScore[MaxInnings + 1][MaxOvers + 1];
    BallRecord BallEvent[MaxInnings + 1][MaxBalls + 1];

    // What each reader knows. The handheld gives times of play and nothing below them but the
    // batsmen who went in; ball-by-ball data gives no times and everything else. Texts are
    // UTF-8, in full.
    bool TimesKnown = true;  // false: no time in, time out or minutes is shown or worked out
    int32_t BallsPerOver = HandheldBallsPerOver;
    std::string MatchType;  // "Test", "ODI", "T20", "MDM", ...
    std::string EventName;
    std::string EventStage;  // "Final", "Semi Final"
    std::string EventGroup;  // "B": the group of a group stage
    int32_t EventMatchNumber = 0;
    std::string City;
    std::string MatchDates;      // as a range: "18-23 Jun 2021"
    std::string MatchStartDate;  // the first day, as the data gives it: "2021-06-18"
    std::string TossWinner;
    std::string TossDecision;  // "bat" or "field"
    std::string MatchResult;   // as a scorer writes it: "Pakistan won by 31 runs", "No result"
    std::string PlayerOfMatch;
    std::string ResultMethod;     // "D/L", "DLS": how the result, and a target revised for it, were worked out
    std::string MatchReferees;    // joined by ", "
    std::string ReserveUmpires;   // likewise
    std::string Replacements[3];  // by team 1 and 2: "X for Y (concussion)", joined by "; "

    // Per innings.
    bool InnDeclared[MaxInnings + 1] = {};
    bool InnForfeited[MaxInnings + 1] = {};
    bool InnFollowOn[MaxInnings + 1] = {};
    bool InnSuperOver[MaxInnings + 1] = {};
    int32_t InnTargetRuns[MaxInnings + 1] = {};       // a revised target set for this innings, 0 none
    float InnTargetOvers[MaxInnings + 1] = {};        // the overs it was set in, as 8.4; 0 not given
    int32_t InnPenaltiesBefore[MaxInnings + 1] = {};  // penalty runs awarded before the first ball
    int32_t InnPenaltiesAfter[MaxInnings + 1] = {};   // and after the last; the rest came on balls
    std::string InnDidNotBat[MaxInnings + 1];         // the batting side's players who did not bat, joined by ", "
    // The overs (1-based) the umpire miscounted that stand as whole overs, in order; the
    // innings' last over is left as bowled.
    std::vector<int32_t> InnMiscountedOvers[MaxInnings + 1];
    // Every over the data says the umpire miscounted, its last included, as the running score
    // notes it; and the powerplays as the data gives them.
    std::vector<MiscountedOver> InnMiscounts[MaxInnings + 1];
    std::vector<PowerplaySpan> InnPowerplays[MaxInnings + 1];
    std::vector<ReviewRecord> InnReviews[MaxInnings + 1];  // in the order of the deliveries

    // Per batting position: who batted, filled by both readers; a substitute who took the catch.
    bool BatWentIn[MaxInnings + 1][MaxPositions + 1] = {};
    std::string BatSubstitute[MaxInnings + 1][MaxPositions + 1];
    // The fielders of a run out after the first (BatFielder and BatSubstitute), in the data's
    // order: a run out often names the thrower and the one who broke the wicket.
    std::vector<FielderRef> BatMoreFielders[MaxInnings + 1][MaxPositions + 1];
    // A replacement beside the player he replaced: "Usama Mir, concussion replacement for Shadab Khan".
    std::string BatReplacement[MaxInnings + 1][MaxPositions + 1];
    // The delivery of the data (1, 2, ... in the innings) each ball record came from; 0 for the
    // handheld, whose records are the deliveries.
    int16_t BallDelivery[MaxInnings + 1][MaxBalls + 1] = {};
    // A 4 or 6 off the bat that was run or came from overthrows: no boundary.
    bool BallNonBoundary[MaxInnings + 1][MaxBalls + 1] = {};

    // The chart figures of every innings the file holds, derived with the rest (DeriveMatch).
    ChartsState Charts;
};

// A fresh match on the heap.
std::unique_ptr<MatchData> NewMatch();

// True when the file holds a data block for innings i (its presence value is above 0).
bool InningsHeld(const MatchData& m, int innings);

// Numeric value of a header field of innings i.
double HeaderValue(const MatchData& m, int innings, int field);

// Ball records of innings i as its header gives them, held to the table (0..3000).
int BallCount(const MatchData& m, int innings);

}  // namespace stumpline
