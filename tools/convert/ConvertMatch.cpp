#include "ConvertMatch.h"

#include <stumpline/CodePage.h>
#include "CricsheetDetails.h"
#include <stumpline/MatchData.h>
#include "PlayClock.h"

using namespace stumpline;

namespace {

constexpr std::size_t NameWidth = 24;  // characters a 25-byte name field keeps

MatchForm FormOf(const std::string& matchType)
{
    if (matchType == "Test" || matchType == "MDM") return MatchForm::Days;
    if (matchType == "T20" || matchType == "IT20") return MatchForm::Twenty;
    return MatchForm::OneDay;
}

// The same match gives the same times on every run.
uint64_t Seed(const MatchData& m)
{
    uint64_t hash = 1469598103934665603ULL;
    std::string key = m.MatchInfo[2].str() + "|" + m.MatchInfo[3].str() + "|" + m.MatchStartDate;
    for (char c : key) hash = (hash ^ static_cast<uint8_t>(c)) * 1099511628211ULL;
    return hash;
}

// The handheld's fields hold Windows-1252, a byte a character.
bool Fits(const std::string& text)
{
    return Utf8ToCp1252(text).size() <= NameWidth;
}

// The title heads the sheet before the sides, venue and date: the event when its name fits,
// else the kind of match with its number or stage in the event.
std::string Title(const MatchData& m)
{
    if (!m.EventName.empty() && Fits(m.EventName)) return m.EventName;
    std::string title = MatchTypeLabel(m.MatchType);
    if (!m.EventStage.empty())
        title += ", " + m.EventStage;
    else if (m.EventMatchNumber > 0)
        title += ", match " + std::to_string(m.EventMatchNumber);
    return title;
}

// Cricsheet venues often run past the field: drop the town after the comma, else take the town.
std::string VenueText(const MatchData& m)
{
    const std::string& venue = m.MatchInfo[4].str();
    if (Fits(venue)) return venue;
    std::string ground = venue.substr(0, venue.find(','));
    if (Fits(ground)) return ground;
    return m.City.empty() ? ground : m.City;
}

// Follows "Toss: " on the sheet.
std::string TossText(const MatchData& m)
{
    if (m.TossWinner.empty()) return "";
    std::string text = m.TossWinner + ", to " + m.TossDecision;
    return Fits(text) ? text : m.TossWinner + " (" + m.TossDecision + ")";
}

void FillMatchInfo(const MatchData& m, HandheldMatch& out)
{
    out.MatchInfo[1] = Utf8ToCp1252(Title(m));
    for (int k : {2, 3, 5, 6, 7, 8}) out.MatchInfo[k] = Utf8ToCp1252(m.MatchInfo[k]);
    out.MatchInfo[4] = Utf8ToCp1252(VenueText(m));
    out.MatchInfo[9] = "Cricsheet";  // the data names no scorer; the ball-by-ball record is Cricsheet's
    out.MatchInfo[12] = Utf8ToCp1252(TossText(m));
}

// The handheld knows two retirements: retired and retired injured.
uint8_t HandheldHowOut(int code)
{
    if (code == HowOutRetiredOut || code == HowOutRetiredNotOut) return HowOutRetired;
    if (code == HowOutAbsentHurt) return HowOutRetiredInjured;
    return static_cast<uint8_t>(code);
}

// The handheld has no code for a run-out without a fielder: it stores the unknown fielder.
std::string HandheldFielder(const MatchData& m, int i, int p)
{
    const bool runOut = m.BatHowOut[i][p] == std::to_string(HowOutRunOut);
    if (runOut && m.BatFielder[i][p] == std::to_string(FielderNone)) return std::to_string(FielderUnknown);
    return m.BatFielder[i][p].str();
}

HandheldTime Clock(const PlayStampTime& t)
{
    return {t.Hour, t.Minute};
}

// Replays the innings' deliveries on the play clock: every record of a delivery takes its time,
// a batsman goes in a minute before the first ball he is part of, and goes out at the ball he
// was out on.
class InningsTimes {
public:
    InningsTimes(const MatchData& m, int i, PlayClock& clock) : m_(m), i_(i), clock_(clock) {}

    void Write(HandheldInnings& out);

private:
    BallGap GapAfter(int previousBall, bool newOver) const;
    void NoteBatsmen(const BallRecord& ball, HandheldInnings& out, const PlayStampTime& at);

    const MatchData& m_;
    int i_;
    PlayClock& clock_;
    bool seen_[MaxPositions + 1] = {};
};

// What happened on the delivery before: its ball is its first record bowled by someone.
BallGap InningsTimes::GapAfter(int previousBall, bool newOver) const
{
    BallGap gap;
    if (previousBall == 0) return gap;
    gap.NewOver = newOver;
    if (newOver) return gap;
    const BallRecord& ball = m_.BallEvent[i_][previousBall];
    gap.AfterBoundary = ball.RunsOffBat == 4 || ball.RunsOffBat == 6;
    gap.AfterRebowl = ball.ExtraType == ExtraWide || ball.ExtraType == ExtraNoBall;
    for (int k = previousBall; k >= 1 && m_.BallDelivery[i_][k] == m_.BallDelivery[i_][previousBall]; --k)
        gap.AfterWicket = gap.AfterWicket || m_.BallEvent[i_][k].WicketNo > 0;
    for (int k = previousBall + 1;
         k <= BallCount(m_, i_) && m_.BallDelivery[i_][k] == m_.BallDelivery[i_][previousBall]; ++k)
        gap.AfterWicket = gap.AfterWicket || m_.BallEvent[i_][k].WicketNo > 0;
    return gap;
}

void InningsTimes::NoteBatsmen(const BallRecord& ball, HandheldInnings& out, const PlayStampTime& at)
{
    for (int p : {ball.Striker, ball.NonStriker, ball.OutBatPos}) {
        if (p < 1 || p > MaxPositions || seen_[p]) continue;
        seen_[p] = true;
        out.BatTimeIn[p] = Clock(clock_.Before(60));
    }
    if (ball.OutBatPos >= 1 && ball.OutBatPos <= MaxPositions) out.BatTimeOut[ball.OutBatPos] = Clock(at);
}

void InningsTimes::Write(HandheldInnings& out)
{
    PlayStampTime at;
    int previousBall = 0;  // the ball of the delivery before, and of this one
    int thisBall = 0;
    const int balls = BallCount(m_, i_);
    for (int k = 1; k <= balls; ++k) {
        const BallRecord& record = m_.BallEvent[i_][k];
        if (k == 1 || m_.BallDelivery[i_][k] != m_.BallDelivery[i_][k - 1]) {
            previousBall = thisBall;
            thisBall = 0;
            const bool newOver = previousBall > 0 && record.Over != m_.BallEvent[i_][previousBall].Over;
            if (newOver) clock_.EndOver();
            at = clock_.Ball(GapAfter(previousBall, newOver));
        }
        if (thisBall == 0 && record.Bowler != 0) thisBall = k;
        NoteBatsmen(record, out, at);
        HandheldBall ball;
        ball.Over = record.Over;
        ball.Bowler = record.Bowler;
        ball.Striker = record.Striker;
        ball.NonStriker = record.NonStriker;
        ball.Day = at.Day;
        ball.Hour = at.Hour;
        ball.Minute = at.Minute;
        ball.Second = at.Second;
        ball.RunsOffBat = record.RunsOffBat;
        ball.ExtraType = record.ExtraType;
        ball.ExtraRuns = record.ExtraRuns;
        ball.HowOut = HandheldHowOut(record.HowOut);
        ball.WicketNo = record.WicketNo;
        ball.OutBatPos = record.OutBatPos;
        out.AddBall(ball);
    }
}

HandheldInnings ConvertInnings(const MatchData& m, int i, PlayClock& clock)
{
    HandheldInnings out;
    for (int f = 1; f <= HeaderFields; ++f) out.Header[f] = m.InningsHeader[i][f].str();
    for (int p = 1; p <= MaxPositions; ++p) {
        out.BatPlayerNo[p] = m.BatPlayerNo[i][p].str();
        out.BatRuns[p] = m.BatRuns[i][p].str();
        out.BatBalls[p] = m.BatBalls[i][p].str();
        out.BatHowOut[p] =
            m.BatHowOut[i][p].empty() ? "" : std::to_string(HandheldHowOut(std::stoi(m.BatHowOut[i][p].str())));
        out.BatFielder[p] = HandheldFielder(m, i, p);
        out.BatBowler[p] = m.BatBowler[i][p].str();
        const BowlPartRecord& part = m.BowlPart[i][p];
        out.BowlPart[p][0] = part.OpenOvers;
        out.BowlPart[p][1] = part.OpenBalls;
        out.BowlPart[p][2] = part.PartCounted;
        out.BowlPlayerNo[p] = m.BowlPlayerNo[i][p].str();
        out.BowlOvers[p] = m.BowlOvers[i][p].str();
        out.BowlMaidens[p] = m.BowlMaidens[i][p].str();
        out.BowlRuns[p] = m.BowlRuns[i][p].str();
        out.BowlWickets[p] = m.BowlWickets[i][p].str();
        out.BowlWides[p] = m.BowlWides[i][p].str();
        out.BowlNoBalls[p] = m.BowlNoBalls[i][p].str();
    }
    InningsTimes(m, i, clock).Write(out);
    return out;
}

}  // namespace

HandheldMatch ConvertMatch(const MatchData& m)
{
    HandheldMatch out;
    out.DatabaseName = Utf8ToCp1252(m.MatchInfo[2].str() + " v " + m.MatchInfo[3].str());
    FillMatchInfo(m, out);
    for (int n = 1; n <= MaxPositions; ++n) {
        out.TeamSheet1[n] = Utf8ToCp1252(m.TeamSheet1[n]);
        out.TeamSheet2[n] = Utf8ToCp1252(m.TeamSheet2[n]);
    }
    PlayClock clock(FormOf(m.MatchType), Seed(m));
    for (int i = 1; i <= m.InningsCount; ++i) {
        if (i > 1) clock.StartInnings();
        out.InningsPresent[i] = "1";
        out.Innings[i] = ConvertInnings(m, i, clock);
    }
    return out;
}
