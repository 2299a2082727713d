#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <stumpline/MatchData.h>

namespace stumpline {

// What a batting line shows of one batting position, decided once for the detail card, the
// summary card and the workbook, which only place it. A text left empty is not shown.
struct BattingRow {
    bool wentIn = false;   // he batted
    bool notOut = false;   // bowler and how-out both "0"
    bool retired = false;  // retired and not out (IsRetirement); every output marks the row with "*"
    int resumption = 0;    // for a retired row: the later position of the same batsman, 0 none
    bool resumed = false;  // an earlier retired row carries on here
    std::string position;  // "3."
    double runs = 0;
    // In brackets for a retired row that resumes: those runs are not in the total. The cards
    // show the runs as stored, the workbook as a whole number.
    std::string runsOnCards;
    std::string runsInWorkbook;
    // With what an earlier retired row carried on; shown when the row has some of its own.
    std::string fours;
    std::string sixes;
    std::string minutes;  // shown for any seconds at the crease, "0" under half a minute
    // Not carried. The cards show the balls as stored when above 0, the workbook the whole
    // number when that is above 0, except on a retired row of ball-by-ball data that resumes:
    // the later row holds his whole innings' balls, and a table that adds the column counts
    // them once.
    std::string ballsOnCards;
    std::string ballsInWorkbook;
    // The dismissal: a how-out code outside the texts gives none.
    int32_t howOut = -1;
    bool caughtAndBowled = false;  // caught by the bowler himself
    bool scorersWording = false;   // ScorersWording of the match
    std::string howOutWords;       // HowOutWords of the how-out code
    // "Sub" or "sub (Name)", "Unknown", a fielding side's player, or empty; every fielder of a run
    // out joined by "/".
    std::string fielder;
    std::string bowler;
};

struct FallOfWicket {
    bool shown = false;  // the wicket has a batsman's name
    std::string label;   // "*" for a retirement, else the wicket's number less the retirements before it
    std::string score;
};

// The totals block, each text empty where it is not shown: penalties only when there are some,
// overs and rate only when the innings has overs. The cards show the wickets less the
// retirements in the fall of wickets; the workbook the innings' own count.
struct TotalsTexts {
    std::string extras;
    std::string total;
    std::string wicketsOnCards;
    std::string wicketsInWorkbook;
    std::string penalties;
    // The extras by kind, beside "Extras" where there is room: "b 4, lb 8, w 12, nb 3", and the
    // same closer, "b4 lb8 w12 nb3"; empty when there are none of those kinds.
    std::string extrasByKind;
    std::string extrasByKindShort;
    std::string overs;
    std::string rate;
};

struct BattingFacts {
    BattingRow rows[MaxPositions + 1];
    FallOfWicket wickets[MaxPositions + 1];
    int32_t cardTotal = 0;          // runs of the rows that count, without extras
    int32_t total = 0;              // card total plus extras
    int32_t retirementsSeen = 0;    // fall-of-wickets entries shown as "*"
    int32_t wicketsInWorkbook = 0;  // as the workbook and the match's JSON count them
    TotalsTexts totals;
};

// The batting facts of innings i (1..4) from the loaded and derived model.
BattingFacts WorkOutBatting(const MatchData& m, int innings);

// "1st Innings" for innings 1 and 2 (each side's first), "2nd Innings" for 3 and 4; "Super over"
// for a super over.
const char* InningsLabel(const MatchData& m, int innings);

// "India, 1st innings" (the side as the model holds it): how the outline and the charts name an
// innings.
std::string InningsCaption(const MatchData& m, int innings);

// Whether the cards name the innings: when each side bats twice, and always for a super over
// (the main innings of a match with one are each side's only innings, and are not named).
bool InningsLabelShown(const MatchData& m, int innings);

// "Target 187 in 41 overs" ("in 100 balls" where an over is not six balls), "Target 187 in 41
// overs (D/L)" where a method revised it, "Target 139" where the runs before set it; else empty.
std::string TargetText(const MatchData& m, int innings);

// What the cards note beside the innings: its target, "following on", or "forfeited".
std::string InningsNote(const MatchData& m, int innings);

// "Did not bat: A, B, C" for an innings whose data names the side's other players, else empty.
std::string DidNotBatText(const MatchData& m, int innings);

// How-out "10", "11" or "13" (retired, retired hurt, retired not out): not out, so not a wicket.
// Retired out is out, and counts as one.
bool IsRetirement(std::string_view howOut);

// The names of the batting side of innings i as its team sheet lists them.
std::vector<std::string> BattingSideNames(const MatchData& m, int innings);

// "c", "lbw", "r/o"...: the how-out text of a code, empty outside the table. Ball-by-ball data
// names the rarer dismissals in full: "obstructing the field", "retired hurt", "absent hurt".
std::string HowOutWords(const MatchData& m, int32_t howOut);

// Ball-by-ball data is worded as scorers write it ("retired hurt", "c sub (Name)", "run out"); a
// handheld file keeps the handheld's own texts. True for ball-by-ball data, the only kind without
// times of play.
bool ScorersWording(const MatchData& m);

// Bowled, caught, lbw, hit wicket and stumped: the wicket is the bowler's.
bool CreditsBowler(int32_t howOut);

// A dismissal as the summary card and the workbook write it: "bowled", "caught & bowled",
// "c Smith", "r/o Sub", "retired"..., beside the bowler's plain name where the wicket is his;
// ball-by-ball data gives "c sub (Name)", "run out" for a run-out nobody is named for, "lbw";
// "not out" beside "*" for a batsman not out.
struct DismissalWords {
    std::string howOut;
    std::string bowler;
};
DismissalWords SummaryDismissal(const BattingRow& row);

// The same dismissal on the detail card's two lines, with the bowler's part shortened:
// "b Smith", "c&b Smith" on the second line; "not out" and "*" for a batsman not out.
struct DismissalLines {
    std::string first;
    std::string second;
};
DismissalLines DetailCardDismissal(const BattingRow& row);

}  // namespace stumpline
