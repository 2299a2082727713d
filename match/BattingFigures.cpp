#include "BattingFigures.h"

#include <cctype>
#include <utility>

#include "ChaseFigures.h"
#include "FormatNumber.h"
#include "Numbers.h"
#include "RunRate.h"

namespace stumpline {

namespace {

int32_t CountOf(const std::string& text, char c)
{
    int32_t n = 0;
    for (char d : text)
        if (d == c) ++n;
    return n;
}

// The first later position that holds the same batsman, or 0.
int ResumptionOf(const MatchData& m, int i, int k)
{
    for (int j = k + 1; j <= MaxPositions; ++j)
        if (m.BatName[i][j] == m.BatName[i][k]) return j;
    return 0;
}

// A substitute as scorers write him: "sub (Name)", or "sub" when the data does not name him.
std::string SubstituteName(const std::string& name)
{
    return name.empty() ? "sub" : "sub (" + name + ")";
}

std::string OneFielder(const MatchData& m, int i, int32_t code, const std::string& substitute)
{
    if (code == FielderUnknown) return "Unknown";
    if (code == FielderSubstitute) return ScorersWording(m) ? SubstituteName(substitute) : "Sub";
    // Fielder codes are one below the player number; a code past the team sheet names nobody.
    if (code < 0 || code + 1 > MaxPositions) return {};
    const bool teamOneBats = m.InningsHeader[i][HeaderBattingSide] == "1";
    return teamOneBats ? m.TeamSheet2[code + 1].str() : m.TeamSheet1[code + 1].str();
}

// Every fielder of the dismissal, as scorers join a run out's: "Mendis/Madushanka".
std::string FielderName(const MatchData& m, int i, int k)
{
    std::string names = OneFielder(m, i, RoundHalfEven(NumericValue(m.BatFielder[i][k])), m.BatSubstitute[i][k]);
    for (const FielderRef& more : m.BatMoreFielders[i][k]) {
        const std::string name = OneFielder(m, i, more.Code, more.Substitute);
        if (!name.empty()) names += (names.empty() ? "" : "/") + name;
    }
    return names;
}

std::string BowlerName(const MatchData& m, int i, int k)
{
    const int32_t b = RoundHalfEven(NumericValue(m.BatBowler[i][k]));
    if (b < 0 || b > MaxPositions) return {};
    return m.BowlName[i][b];
}

void WorkOutDismissal(const MatchData& m, int i, int k, BattingRow& row)
{
    row.notOut = m.BatBowler[i][k] == "0" && m.BatHowOut[i][k] == "0";
    if (row.notOut) return;
    row.howOut = RoundHalfEven(NumericValue(m.BatHowOut[i][k]));
    row.fielder = FielderName(m, i, k);
    row.bowler = BowlerName(m, i, k);
    row.caughtAndBowled = row.howOut == HowOutCaught && TrimSpaces(row.bowler) == TrimSpaces(row.fielder);
    row.scorersWording = ScorersWording(m);
    row.howOutWords = HowOutWords(m, row.howOut);
}

// Fours (strokes of 4 and of 5), sixes and minutes, each with what an earlier retired row of the
// same batsman carried on; handed on to this row's own resumption when it has some of its own.
struct Carried {
    int32_t fours[MaxPositions + 1] = {};
    int32_t sixes[MaxPositions + 1] = {};
    int32_t minutes[MaxPositions + 1] = {};
};

// A count with what was carried to it, handed on to the row's resumption.
int32_t WithCarried(int32_t own, int32_t (&carried)[MaxPositions + 1], int k, int resumption)
{
    const int32_t value = own + carried[k];
    if (resumption > 0) carried[resumption] = value;
    return value;
}

std::string Plain(double value)
{
    return FormatNumber(value, "");
}

std::string Whole(double value)
{
    return Plain(RoundHalfEven(value));
}

// A carried count as text when the row has some of its own.
std::string CountText(bool shown, int32_t own, int32_t (&carried)[MaxPositions + 1], int k, int resumption)
{
    return shown ? Plain(WithCarried(own, carried, k, resumption)) : std::string();
}

// Strokes of 4 and of 6 that the data says were run or overthrows, by batting position.
struct NotBoundaries {
    int32_t fours[MaxPositions + 1] = {};
    int32_t sixes[MaxPositions + 1] = {};
};

// One pass over the innings' balls for every batsman; a striker past the card is nobody's.
NotBoundaries CountNotBoundaries(const MatchData& m, int i)
{
    NotBoundaries counts;
    const int balls = BallCount(m, i);
    for (int b = 1; b <= balls; ++b) {
        const BallRecord& ball = m.BallEvent[i][b];
        if (!m.BallNonBoundary[i][b] || ball.Striker > MaxPositions) continue;
        if (ball.RunsOffBat == 4) ++counts.fours[ball.Striker];
        if (ball.RunsOffBat == 6) ++counts.sixes[ball.Striker];
    }
    return counts;
}

void WorkOutCounts(const MatchData& m, int i, int k, const NotBoundaries& notBoundaries, BattingRow& row,
                   Carried& carried)
{
    const std::string& strokes = m.BatStrokes[i][k];
    // Only a 4 or a 6 can be a boundary; a 5 or 7 off the bat was run or came from overthrows.
    const int32_t fours = CountOf(strokes, '4') - notBoundaries.fours[k];
    const int32_t sixes = CountOf(strokes, '6') - notBoundaries.sixes[k];
    const int32_t seconds = m.BatSeconds[i][k];
    row.fours = CountText(fours > 0, fours, carried.fours, k, row.resumption);
    row.sixes = CountText(sixes > 0, sixes, carried.sixes, k, row.resumption);
    row.minutes = CountText(seconds > 0, RoundHalfEven(seconds / 60.0), carried.minutes, k, row.resumption);
    const double balls = NumericValue(m.BatBalls[i][k]);
    if (balls > 0) row.ballsOnCards = Plain(balls);
    // Ball-by-ball data gives a batter back from a retirement his whole innings' balls on the later row.
    const bool wholeLater = row.resumption > 0 && ScorersWording(m);
    if (RoundHalfEven(balls) > 0 && !wholeLater) row.ballsInWorkbook = Whole(balls);
}

// Runs in brackets for a retired row that resumes: they are counted on the later row.
std::string RunsText(const std::string& runs, const BattingRow& row)
{
    return row.resumption > 0 ? "(" + runs + ")" : runs;
}

void WorkOutFallOfWickets(const MatchData& m, int i, BattingFacts& facts)
{
    for (int w = 1; w <= MaxPositions; ++w) {
        if (m.FowBatName[i][w].empty()) continue;
        FallOfWicket& wicket = facts.wickets[w];
        wicket.shown = true;
        const int out = m.FowBatPos[i][w];
        if (out >= 1 && out <= MaxPositions && IsRetirement(m.BatHowOut[i][out])) {
            wicket.label = "*";
            ++facts.retirementsSeen;
        } else {
            wicket.label = Plain(w - facts.retirementsSeen);
        }
        wicket.score = Plain(m.FowScore[i][w]);
    }
}

}  // namespace

const char* InningsLabel(const MatchData& m, int innings)
{
    if (innings >= 1 && innings <= MaxInnings && m.InnSuperOver[innings]) return "Super over";
    return innings <= 2 ? "1st Innings" : "2nd Innings";
}

std::string InningsCaption(const MatchData& m, int innings)
{
    std::string label = InningsLabel(m, innings);
    for (char& c : label) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const bool inTable = innings >= 1 && innings <= MaxInnings;
    return (inTable ? m.BattingTeam[innings] : std::string()) + ", " + label;
}

bool InningsLabelShown(const MatchData& m, int innings)
{
    if (innings < 1 || innings > MaxInnings) return false;
    if (m.InnSuperOver[innings]) return true;
    for (int i = 1; i <= MaxInnings; ++i)
        if (m.InnSuperOver[i]) return false;
    return m.InningsCount > 2;
}

std::string TargetText(const MatchData& m, int innings)
{
    const InningsTarget target = TargetOf(m, innings);
    if (target.runs <= 0) return {};
    const std::string text = "Target " + std::to_string(target.runs);
    const std::string method = target.method.empty() ? "" : " (" + target.method + ")";
    if (!(target.overs > 0)) return text + method;
    const int32_t balls = BallsOfOvers(target.overs, m.BallsPerOver);
    // A match of sets of five balls counts its target in balls, as the Hundred does.
    if (m.BallsPerOver != HandheldBallsPerOver) return text + " in " + std::to_string(balls) + " balls" + method;
    // Part overs as overs and balls: "in 8.4 overs".
    if (balls % m.BallsPerOver != 0) return text + " in " + FormatNumber(target.overs, "##0.0") + " overs" + method;
    const int32_t whole = balls / m.BallsPerOver;
    return text + " in " + std::to_string(whole) + (whole == 1 ? " over" : " overs") + method;
}

std::string InningsNote(const MatchData& m, int innings)
{
    if (innings < 1 || innings > MaxInnings) return {};
    if (m.InnForfeited[innings]) return "forfeited";
    const std::string target = TargetText(m, innings);
    if (!m.InnFollowOn[innings]) return target;
    return target.empty() ? "following on" : target + "; following on";
}

std::string DidNotBatText(const MatchData& m, int innings)
{
    if (innings < 1 || innings > MaxInnings || m.InnDidNotBat[innings].empty()) return {};
    return "Did not bat: " + m.InnDidNotBat[innings];
}

std::vector<std::string> BattingSideNames(const MatchData& m, int innings)
{
    std::vector<std::string> names;
    if (innings < 1 || innings > MaxInnings) return names;
    const bool teamOneBats = m.InningsHeader[innings][HeaderBattingSide] == "1";
    for (int p = 1; p <= MaxPositions; ++p)
        names.push_back(teamOneBats ? m.TeamSheet1[p].str() : m.TeamSheet2[p].str());
    return names;
}

bool IsRetirement(std::string_view howOut)
{
    return howOut == "10" || howOut == "11" || howOut == "13";
}

bool ScorersWording(const MatchData& m)
{
    return !m.TimesKnown;
}

std::string HowOutWords(const MatchData& m, int32_t howOut)
{
    if (howOut < 0 || howOut >= HowOutCodes) return {};
    // The handheld's short texts stand for the common dismissals; the rest, and what only
    // ball-by-ball data knows, read in full. Empty: the handheld's text.
    static constexpr char ScorersTexts[HowOutCodes][24] = {
        "",
        "",
        "",
        "",
        "",
        "",
        "obstructing the field",
        "handled the ball",
        "hit the ball twice",
        "timed out",
        "",
        "retired hurt",
        "retired out",
        "retired not out",
        "absent hurt",
        "",
    };
    if (ScorersWording(m) && *ScorersTexts[howOut] != '\0') return ScorersTexts[howOut];
    return m.HowOutText[howOut];
}

bool CreditsBowler(int32_t howOut)
{
    return howOut == HowOutBowled || howOut == HowOutCaught || howOut == HowOutLbw || howOut == HowOutHitWicket ||
           howOut == HowOutStumped;
}

namespace {

// "c Smith". The handheld writes the blank even where no fielder is named ("lbw "); ball-by-ball
// data names none for an lbw, and a run-out nobody is named for reads "run out".
std::string WithFielder(const BattingRow& row)
{
    if (!row.scorersWording) return row.howOutWords + " " + row.fielder;
    if (row.howOut == HowOutRunOut && row.fielder == "sub") return "run out (sub)";
    if (row.fielder.empty()) return row.howOut == HowOutRunOut ? "run out" : row.howOutWords;
    return row.howOutWords + " " + row.fielder;
}

}  // namespace

DismissalWords SummaryDismissal(const BattingRow& row)
{
    if (row.notOut) return {"not out", "*"};
    if (row.howOut == HowOutBowled) return {"bowled", row.bowler};
    if (row.howOut == HowOutCaught && row.caughtAndBowled) return {"caught & bowled", row.bowler};
    if (CreditsBowler(row.howOut)) return {WithFielder(row), row.bowler};
    if (row.howOut == HowOutRunOut) return {WithFielder(row), ""};
    // 6 and above name the dismissal alone; codes outside the texts give none.
    return {row.howOutWords, ""};
}

DismissalLines DetailCardDismissal(const BattingRow& row)
{
    if (row.notOut) return {"not out", "*"};
    if (row.howOut == HowOutBowled) return {"", "b " + row.bowler};
    if (row.howOut == HowOutCaught && row.caughtAndBowled) return {"", "c&b " + row.bowler};
    // A run out credits no bowler: its second and later fielders take the free second line
    // rather than being cut at the column's edge.
    const std::size_t joined = row.fielder.find('/');
    if (row.howOut == HowOutRunOut && row.scorersWording && joined != std::string::npos)
        return {row.howOutWords + " " + row.fielder.substr(0, joined + 1), row.fielder.substr(joined + 1)};
    return {SummaryDismissal(row).howOut, CreditsBowler(row.howOut) ? "b " + row.bowler : ""};
}

namespace {

TotalsTexts TotalsOf(const MatchData& m, int i, const BattingFacts& facts)
{
    TotalsTexts texts;
    texts.extras = FormatNumber(m.InnExtras[i], "###");
    texts.total = FormatNumber(facts.total, "###");
    texts.wicketsOnCards = FormatNumber(m.InnWickets[i] - facts.retirementsSeen, "###");
    texts.wicketsInWorkbook = FormatNumber(facts.wicketsInWorkbook, "###");
    if (m.InnPenalties[i] > 0) texts.penalties = FormatNumber(m.InnPenalties[i], "##0");
    const std::pair<const char*, int32_t> kinds[] = {
        {"b", m.InnByes[i]}, {"lb", m.InnLegByes[i]}, {"w", m.InnWides[i]}, {"nb", m.InnNoBalls[i]}};
    for (const auto& [kind, runs] : kinds) {
        if (runs <= 0) continue;
        texts.extrasByKind += (texts.extrasByKind.empty() ? "" : ", ") + std::string(kind) + " " + Plain(runs);
        texts.extrasByKindShort += (texts.extrasByKindShort.empty() ? "" : " ") + std::string(kind) + Plain(runs);
    }
    if (m.InnOvers[i] > 0) {
        texts.overs = FormatNumber(m.InnOvers[i], "##0.0");
        texts.rate =
            FormatNumber(RunRate(facts.total, BallsOfOvers(m.InnOvers[i], m.BallsPerOver), m.BallsPerOver), "#0.0");
    }
    return texts;
}

}  // namespace

BattingFacts WorkOutBatting(const MatchData& m, int i)
{
    BattingFacts facts;
    if (i < 1 || i > MaxInnings) return facts;
    Carried carried;
    const NotBoundaries notBoundaries = CountNotBoundaries(m, i);
    for (int k = 1; k <= MaxPositions; ++k) {
        BattingRow& row = facts.rows[k];
        if (!m.BatWentIn[i][k]) continue;
        row.wentIn = true;
        row.retired = IsRetirement(m.BatHowOut[i][k]);
        if (row.retired) row.resumption = ResumptionOf(m, i, k);
        if (row.resumption > 0) facts.rows[row.resumption].resumed = true;
        WorkOutDismissal(m, i, k, row);

        row.position = Plain(k) + ".";
        row.runs = NumericValue(m.BatRuns[i][k]);
        row.runsOnCards = RunsText(Plain(row.runs), row);
        row.runsInWorkbook = RunsText(Whole(row.runs), row);
        if (row.resumption == 0) facts.cardTotal = RoundHalfEven(facts.cardTotal + row.runs);
        WorkOutCounts(m, i, k, notBoundaries, row, carried);
        // A batsman absent hurt did not bat: no runs, no balls.
        if (RoundHalfEven(NumericValue(m.BatHowOut[i][k])) == HowOutAbsentHurt && ScorersWording(m))
            row.runsOnCards = row.runsInWorkbook = row.ballsOnCards = row.ballsInWorkbook = "";
    }
    WorkOutFallOfWickets(m, i, facts);
    // The handheld's own count holds its retirements; ball-by-ball data's count them as scorers do.
    facts.wicketsInWorkbook = ScorersWording(m) ? m.InnWickets[i] - facts.retirementsSeen : m.InnWickets[i];
    facts.total = facts.cardTotal + m.InnExtras[i];
    facts.totals = TotalsOf(m, i, facts);
    return facts;
}

}  // namespace stumpline
