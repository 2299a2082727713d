#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "MatchData.h"

// What a batting card shows of one batting position; the detail card, the summary card and the
// workbook each place and word these facts their own way.
struct BattingRow {
    bool wentIn = false;    // he batted
    bool notOut = false;    // bowler and how-out both "0"
    bool retired = false;   // how-out "10" or "11"
    int resumption = 0;     // for a retired row: the later position of the same batsman, 0 none
    bool resumed = false;   // an earlier retired row carries on here
    double runs = 0;
    std::string runsText;   // in brackets for a retired row that resumes: those runs are not in the total
    // Counts with what an earlier retired row carried on; 0 leaves the cell empty.
    int32_t fours = 0;
    int32_t sixes = 0;
    int32_t minutes = 0;
    bool hasMinutes = false;  // he was at the crease for some seconds (under half a minute shows "0")
    double balls = 0;
    // The dismissal: a how-out code outside the texts gives none.
    int32_t howOut = -1;
    bool caughtAndBowled = false;  // caught by the bowler himself
    std::string fielder;           // "Sub", "Unknown", a fielding side's player, or empty
    std::string bowler;
};

struct FallOfWicket {
    bool shown = false;     // the wicket has a batsman's name
    std::string label;      // "*" for a retirement, else the wicket's number less the retirements before it
};

// The totals block as every card words it, each text empty where it is not shown: penalties only
// when there are some, overs and rate only when the innings has overs.
struct TotalsTexts {
    std::string extras;
    std::string total;
    std::string wickets;  // less the retirements seen
    std::string penalties;
    std::string overs;
    std::string rate;
};

struct BattingFacts {
    BattingRow rows[MaxPositions + 1];
    FallOfWicket wickets[MaxPositions + 1];
    int32_t cardTotal = 0;        // runs of the rows that count, without extras
    int32_t total = 0;            // card total plus extras
    int32_t retirementsSeen = 0;  // fall-of-wickets columns shown as "*"
    int32_t wicketsShown = 0;     // wickets less the retirements seen
    TotalsTexts totals;
};

// The batting facts of innings i (1..4) from the loaded and derived model.
BattingFacts WorkOutBatting(int innings);

// "1st Innings" for innings 1 and 2 (each side's first), "2nd Innings" for 3 and 4.
const char* InningsLabel(int innings);

// How-out "10" or "11": a retirement, not a wicket.
bool IsRetirement(std::string_view howOut);

// "c", "lbw", "r/o"...: the how-out text of a code, empty outside the table.
std::string HowOutWords(int32_t howOut);

// Bowled, caught, lbw, hit wicket and stumped: the wicket is the bowler's.
bool CreditsBowler(int32_t howOut);

// A dismissal written out, as the summary card and the workbook give it: "bowled",
// "caught & bowled", "c Smith", "r/o Sub", "retired"..., beside the bowler's plain name where
// the wicket is his; "not out" beside "*" for a batsman not out.
struct DismissalWords {
    std::string howOut;
    std::string bowler;
};
DismissalWords DismissalInWords(const BattingRow& row);
