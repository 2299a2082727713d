#include "ConvertInnings.h"

#include <map>
#include <stdexcept>

#include "MatchData.h"

namespace {

// Fielder code for a dismissal in which no fielder takes part (bowled, lbw, hit wicket, the
// retirements, not out). The sheet writes the fielder's name after "lbw" and "hw", and names
// no one for a negative code other than the substitute's and the unknown fielder's.
constexpr int NoFielder = -3;

struct Batsman {
    std::string Name;
    int PlayerNo = 0;
    int Runs = 0, Balls = 0;
    int HowOut = -1;  // not out
    int Fielder = NoFielder;
    int BowlerPos = 0;
    HandheldTime In, Out;
};

// A bowler's part of one over of the innings.
struct OverShare {
    int Over = 0;
    int Legal = 0;
    int Conceded = 0;
    bool Whole = true;  // no other bowler bowled in this over
};

struct Bowler {
    std::string Name;
    int PlayerNo = 0;
    std::vector<OverShare> Shares;
    int Wickets = 0, Wides = 0, NoBalls = 0;
};

int HowOutCode(const std::string& kind)
{
    static const std::map<std::string, int> Codes = {
        {"bowled", HowOutBowled},        {"lbw", HowOutLbw},
        {"hit wicket", HowOutHitWicket}, {"caught", HowOutCaught},
        {"caught and bowled", HowOutCaught}, {"stumped", HowOutStumped},
        {"run out", HowOutRunOut},       {"obstructing the field", 6},
        {"handled the ball", 7},         {"hit the ball twice", 8},
        {"timed out", 9},                {"retired out", HowOutRetired},
        {"retired not out", HowOutRetired}, {"retired hurt", HowOutRetiredInjured},
    };
    auto code = Codes.find(kind);
    if (code == Codes.end()) throw std::runtime_error("unknown dismissal \"" + kind + "\"");
    return code->second;
}

bool IsRetirement(int code) { return code == HowOutRetired || code == HowOutRetiredInjured; }

HandheldTime Clock(const PlayStampTime& t) { return {t.Hour, t.Minute}; }

uint8_t Byte(int value, const char* what)
{
    if (value < 0 || value > 255) throw std::runtime_error(std::string("too many ") + what + " for the handheld");
    return static_cast<uint8_t>(value);
}

class InningsWriter {
public:
    InningsWriter(const InningsSides& sides, int ballsPerOver, PlayClock& clock)
        : sides_(sides), ballsPerOver_(ballsPerOver), clock_(clock)
    {
    }

    HandheldInnings Write(const CsInnings& innings);

private:
    void Deliver(const CsInnings& innings, const CsOver& over, std::size_t k);
    BallGap GapBefore(const CsOver& over, std::size_t k) const;
    std::vector<HandheldBall> SetExtras(const CsDelivery& d, HandheldBall& ball);
    void Tally(const CsDelivery& d, const HandheldBall& ball, int overIndex);
    void Dismiss(const CsWicket& wicket, const CsDelivery& d, int bowlerPos, HandheldBall& ball);
    int BatPosition(const std::string& name);
    int BowlPosition(const std::string& name);
    int FielderCode(const CsWicket& wicket, const CsDelivery& d) const;
    void Record(HandheldBall ball);
    // A record that is not a delivery (bowler 0) at the same time and batsmen as `at`,
    // carrying penalty runs as an extra of no kind.
    static HandheldBall Award(const HandheldBall& at, int penaltyRuns);
    void MarkShared(const CsOver& over);
    void WriteBatting();

    struct UnfinishedOver {
        int Over = -1;   // 0-based, -1 when no ball was bowled
        int Bowler = 0;  // bowling position of its last bowler
        int Balls = 0;   // legal balls in it
    };
    UnfinishedOver Unfinished(const CsInnings& innings) const;
    void WriteBowling(const UnfinishedOver& unfinished);
    void WriteHeader(const UnfinishedOver& unfinished);

    const InningsSides& sides_;
    int ballsPerOver_;
    PlayClock& clock_;
    HandheldInnings out_;
    std::vector<Batsman> batsmen_;       // by batting position minus 1
    std::map<std::string, int> atCrease_; // name -> batting position
    std::map<std::string, int> retired_;  // name -> position he retired from
    std::vector<Bowler> bowlers_;        // by bowling position minus 1
    int wickets_ = 0;
    int extras_ = 0, penalties_ = 0;
    HandheldBall last_;
};

HandheldInnings InningsWriter::Write(const CsInnings& innings)
{
    for (std::size_t o = 0; o < innings.Overs.size(); ++o) {
        if (o > 0) clock_.EndOver();
        const CsOver& over = innings.Overs[o];
        for (std::size_t k = 0; k < over.Deliveries.size(); ++k) Deliver(innings, over, k);
        MarkShared(over);
    }
    if (innings.PenaltyAfter > 0 && !out_.Balls.empty()) {
        // Penalty runs awarded after the last ball: a record that is not a delivery, so they
        // count in the score after the last over and in nothing of any bowler.
        Record(Award(last_, innings.PenaltyAfter));
    }
    penalties_ += innings.PenaltyBefore + innings.PenaltyAfter;
    extras_ += innings.PenaltyBefore + innings.PenaltyAfter;
    WriteBatting();
    const UnfinishedOver unfinished = Unfinished(innings);
    WriteBowling(unfinished);
    WriteHeader(unfinished);
    return out_;
}

void InningsWriter::MarkShared(const CsOver& over)
{
    for (const CsDelivery& d : over.Deliveries)
        if (d.Bowler != over.Deliveries.front().Bowler) {
            for (Bowler& b : bowlers_)
                if (!b.Shares.empty() && b.Shares.back().Over == over.Index) b.Shares.back().Whole = false;
            return;
        }
}

void InningsWriter::Record(HandheldBall ball)
{
    if (out_.Balls.size() >= static_cast<std::size_t>(MaxBalls)) throw std::runtime_error("more than 3000 ball records");
    out_.AddBall(ball);
    last_ = ball;
}

void InningsWriter::Deliver(const CsInnings& innings, const CsOver& over, std::size_t k)
{
    const CsDelivery& d = over.Deliveries[k];
    if (over.Index + 1 > MaxOvers) throw std::runtime_error("more than 500 overs");
    const PlayStampTime at = clock_.Ball(GapBefore(over, k));
    const bool firstBall = out_.Balls.empty();

    HandheldBall ball;
    ball.Over = static_cast<uint16_t>(over.Index + 1);
    ball.Bowler = static_cast<uint8_t>(BowlPosition(d.Bowler));
    ball.Striker = static_cast<uint8_t>(BatPosition(d.Batter));
    ball.NonStriker = static_cast<uint8_t>(BatPosition(d.NonStriker));
    ball.Day = at.Day;
    ball.Hour = at.Hour;
    ball.Minute = at.Minute;
    ball.Second = at.Second;
    ball.RunsOffBat = Byte(d.BatterRuns, "runs off one ball");
    if (firstBall && innings.PenaltyBefore > 0) Record(Award(ball, innings.PenaltyBefore));

    std::vector<HandheldBall> following = SetExtras(d, ball);
    // A bowler taking over in mid-over starts an over line of his own. A ball that is already
    // an extra of some kind cannot say so; his balls then join his previous over's box.
    if (k > 0 && d.Bowler != over.Deliveries[k - 1].Bowler && ball.ExtraType == ExtraNone)
        ball.ExtraType = ExtraNewOverLine;
    Tally(d, ball, over.Index);

    // One wicket goes on the ball; a second on the same ball (a run out and a retirement, say)
    // on a following record that is not a delivery.
    for (std::size_t w = 0; w < d.Wickets.size(); ++w) {
        if (w == 0) {
            Dismiss(d.Wickets[w], d, ball.Bowler, ball);
            continue;
        }
        HandheldBall more = Award(ball, 0);
        Dismiss(d.Wickets[w], d, ball.Bowler, more);
        following.push_back(more);
    }
    Record(ball);
    for (const HandheldBall& f : following) Record(f);
}

BallGap InningsWriter::GapBefore(const CsOver& over, std::size_t k) const
{
    BallGap gap;
    if (out_.Balls.empty()) return gap;
    gap.NewOver = k == 0;
    if (k > 0) {
        const CsDelivery& previous = over.Deliveries[k - 1];
        gap.AfterWicket = !previous.Wickets.empty();
        gap.AfterBoundary = previous.BatterRuns == 4 || previous.BatterRuns == 6;
        gap.AfterRebowl = !previous.Legal();
    }
    return gap;
}

HandheldBall InningsWriter::Award(const HandheldBall& at, int penaltyRuns)
{
    HandheldBall award = at;
    award.Bowler = 0;
    award.RunsOffBat = award.ExtraType = award.HowOut = award.WicketNo = award.OutBatPos = 0;
    award.ExtraRuns = Byte(penaltyRuns, "penalty runs");
    return award;
}

std::vector<HandheldBall> InningsWriter::SetExtras(const CsDelivery& d, HandheldBall& ball)
{
    // A ball record holds one kind of extra. Byes or leg-byes run off a no-ball follow on a
    // record of their own for the same bowler (the grid shows them as a mark after the
    // no-ball); penalty runs stand on the ball as an extra of no kind, or, beside another
    // kind, on a following record that is not a delivery.
    std::vector<HandheldBall> following;
    int penaltyLeft = d.Penalty;
    if (d.Wides > 0) {
        ball.ExtraType = ExtraWide;
        ball.ExtraRuns = Byte(d.Wides, "wides");
    } else if (d.NoBalls > 0) {
        ball.ExtraType = ExtraNoBall;
        ball.ExtraRuns = Byte(d.NoBalls, "no-balls");
    } else if (d.Byes > 0) {
        ball.ExtraType = ExtraBye;
        ball.ExtraRuns = Byte(d.Byes, "byes");
    } else if (d.LegByes > 0) {
        ball.ExtraType = ExtraLegBye;
        ball.ExtraRuns = Byte(d.LegByes, "leg-byes");
    } else if (d.Penalty > 0) {
        ball.ExtraRuns = Byte(d.Penalty, "penalty runs");
        penaltyLeft = 0;
    }
    if (d.NoBalls > 0 && (d.Byes > 0 || d.LegByes > 0)) {
        HandheldBall runs = ball;
        runs.RunsOffBat = 0;
        runs.ExtraType = d.Byes > 0 ? ExtraBye : ExtraLegBye;
        runs.ExtraRuns = Byte(d.Byes > 0 ? d.Byes : d.LegByes, "byes");
        following.push_back(runs);
    }
    if (penaltyLeft > 0) following.push_back(Award(ball, penaltyLeft));
    return following;
}

void InningsWriter::Tally(const CsDelivery& d, const HandheldBall& ball, int overIndex)
{
    Batsman& striker = batsmen_[ball.Striker - 1];
    striker.Runs += d.BatterRuns;
    if (d.Wides == 0) ++striker.Balls;
    Bowler& bowler = bowlers_[ball.Bowler - 1];
    if (bowler.Shares.empty() || bowler.Shares.back().Over != overIndex) bowler.Shares.push_back({overIndex});
    bowler.Shares.back().Legal += d.Legal() ? 1 : 0;
    bowler.Shares.back().Conceded += d.BatterRuns + d.Wides + d.NoBalls;
    bowler.Wides += d.Wides;
    bowler.NoBalls += d.NoBalls;
    extras_ += d.Wides + d.NoBalls + d.Byes + d.LegByes + d.Penalty;
    penalties_ += d.Penalty;
}

void InningsWriter::Dismiss(const CsWicket& wicket, const CsDelivery& d, int bowlerPos, HandheldBall& ball)
{
    const int code = HowOutCode(wicket.Kind);
    const int pos = BatPosition(wicket.PlayerOut);
    Batsman& out = batsmen_[pos - 1];
    out.HowOut = code;
    out.Fielder = FielderCode(wicket, d);
    out.BowlerPos = code <= HowOutStumped ? bowlerPos : 0;
    out.Out = HandheldTime{ball.Hour, ball.Minute};
    atCrease_.erase(wicket.PlayerOut);
    if (IsRetirement(code)) retired_[wicket.PlayerOut] = pos;
    if (code <= HowOutStumped) ++bowlers_[bowlerPos - 1].Wickets;
    // Retirements take a wicket number too: the sheet marks them "*" in the fall of wickets
    // and leaves them out of the wickets it shows.
    if (++wickets_ > MaxPositions) throw std::runtime_error("more than 15 wickets");
    ball.HowOut = static_cast<uint8_t>(code);
    ball.WicketNo = static_cast<uint8_t>(wickets_);
    ball.OutBatPos = static_cast<uint8_t>(pos);
}

int InningsWriter::BatPosition(const std::string& name)
{
    auto in = atCrease_.find(name);
    if (in != atCrease_.end()) return in->second;
    Batsman b;
    b.Name = name;
    b.PlayerNo = sides_.Batting.PlayerNo(name);
    if (b.PlayerNo == 0) throw std::runtime_error(name + " is on no team sheet");
    b.In = Clock(clock_.Before(60));
    // A batsman who retired and comes back goes in again at a new position. His runs and balls
    // there are his whole innings: the sheet brackets the retired row's runs and leaves them out
    // of the total, and carries fours, sixes and minutes, but not balls, to the new row.
    auto earlier = retired_.find(name);
    if (earlier != retired_.end()) {
        b.Runs = batsmen_[earlier->second - 1].Runs;
        b.Balls = batsmen_[earlier->second - 1].Balls;
    }
    if (batsmen_.size() >= static_cast<std::size_t>(MaxPositions)) throw std::runtime_error("more than 15 batting positions");
    batsmen_.push_back(b);
    const int pos = static_cast<int>(batsmen_.size());
    atCrease_[name] = pos;
    return pos;
}

int InningsWriter::BowlPosition(const std::string& name)
{
    for (std::size_t b = 0; b < bowlers_.size(); ++b)
        if (bowlers_[b].Name == name) return static_cast<int>(b + 1);
    Bowler b;
    b.Name = name;
    b.PlayerNo = sides_.Fielding.PlayerNo(name);
    if (b.PlayerNo == 0) throw std::runtime_error(name + " is on no team sheet");
    if (bowlers_.size() >= static_cast<std::size_t>(MaxPositions)) throw std::runtime_error("more than 15 bowlers");
    bowlers_.push_back(b);
    return static_cast<int>(bowlers_.size());
}

int InningsWriter::FielderCode(const CsWicket& wicket, const CsDelivery& d) const
{
    if (wicket.Kind == "caught and bowled") return sides_.Fielding.PlayerNo(d.Bowler) - 1;
    if (wicket.Kind != "caught" && wicket.Kind != "stumped" && wicket.Kind != "run out") return NoFielder;
    if (wicket.Fielders.empty() || wicket.Fielders.front().Name.empty()) return FielderUnknown;
    if (wicket.Fielders.front().Substitute) return FielderSubstitute;
    const int n = sides_.Fielding.PlayerNo(wicket.Fielders.front().Name);
    return n > 0 ? n - 1 : FielderUnknown;
}

void InningsWriter::WriteBatting()
{
    for (std::size_t k = 0; k < batsmen_.size(); ++k) {
        const Batsman& b = batsmen_[k];
        const int p = static_cast<int>(k + 1);
        out_.BatPlayerNo[p] = std::to_string(b.PlayerNo);
        out_.BatRuns[p] = std::to_string(b.Runs);
        out_.BatBalls[p] = std::to_string(b.Balls);
        out_.BatHowOut[p] = std::to_string(b.HowOut < 0 ? 0 : b.HowOut);
        out_.BatFielder[p] = std::to_string(b.Fielder);
        out_.BatBowler[p] = std::to_string(b.BowlerPos);
        out_.BatTimeIn[p] = b.In;
        out_.BatTimeOut[p] = b.Out;  // 00:00 for a batsman still in: the sheet takes the last ball's time
    }
}

InningsWriter::UnfinishedOver InningsWriter::Unfinished(const CsInnings& innings) const
{
    UnfinishedOver u;
    for (auto over = innings.Overs.rbegin(); over != innings.Overs.rend(); ++over) {
        if (over->Deliveries.empty()) continue;
        u.Over = over->Index;
        for (std::size_t b = 0; b < bowlers_.size(); ++b)
            if (bowlers_[b].Name == over->Deliveries.back().Bowler) u.Bowler = static_cast<int>(b + 1);
        for (const CsDelivery& d : over->Deliveries) u.Balls += d.Legal() ? 1 : 0;
        break;
    }
    return u;
}

void InningsWriter::WriteBowling(const UnfinishedOver& unfinished)
{
    // The innings' last over is its unfinished over (header fields 5 and 6), even when all its
    // balls were bowled: the handheld completes an over only when the next one starts. Its
    // bowler's figures leave it out (part counted 0), unless the over was shared or his other
    // overs leave balls over; then his figures hold every ball he bowled (part counted 1), as do
    // those of anyone else who bowled in it.
    for (std::size_t k = 0; k < bowlers_.size(); ++k) {
        const Bowler& b = bowlers_[k];
        const int p = static_cast<int>(k + 1);
        std::vector<OverShare> counted = b.Shares;
        bool partCounted = !counted.empty() && counted.back().Over == unfinished.Over;
        if (p == unfinished.Bowler && counted.back().Whole) {
            int otherBalls = 0;
            for (std::size_t s = 0; s + 1 < counted.size(); ++s) otherBalls += counted[s].Legal;
            if (otherBalls % ballsPerOver_ == 0) {
                counted.pop_back();
                partCounted = false;
            }
        }
        int balls = 0;
        for (const OverShare& s : counted) balls += s.Legal;
        int runs = 0, maidens = 0;
        for (const OverShare& s : b.Shares) {
            runs += s.Conceded;
            if (s.Whole && s.Legal >= ballsPerOver_ && s.Conceded == 0) ++maidens;
        }
        const int overs = balls / ballsPerOver_;
        const int begun = static_cast<int>(counted.size());
        out_.BowlPlayerNo[p] = std::to_string(b.PlayerNo);
        out_.BowlOvers[p] = std::to_string(overs);
        out_.BowlMaidens[p] = std::to_string(maidens);
        out_.BowlRuns[p] = std::to_string(runs);
        out_.BowlWickets[p] = std::to_string(b.Wickets);
        // Wides and no-balls as the runs they gave, so that the columns add up to the innings'
        // extras of those kinds on the totals row.
        out_.BowlWides[p] = std::to_string(b.Wides);
        out_.BowlNoBalls[p] = std::to_string(b.NoBalls);
        out_.BowlPart[p][0] = Byte(begun > overs ? begun - overs : 0, "overs");  // open overs
        out_.BowlPart[p][1] = static_cast<uint8_t>(balls % ballsPerOver_);    // open balls
        out_.BowlPart[p][2] = partCounted ? 1 : 0;
    }
}

void InningsWriter::WriteHeader(const UnfinishedOver& unfinished)
{
    out_.Header[HeaderBattingSide] = sides_.TeamOneBats ? "1" : "2";
    out_.Header[HeaderWickets] = std::to_string(wickets_);
    out_.Header[HeaderPartOverBowler] = std::to_string(unfinished.Bowler);
    out_.Header[HeaderPartOverBalls] = std::to_string(unfinished.Balls);
    out_.Header[HeaderOvers] = std::to_string(unfinished.Over < 0 ? 0 : unfinished.Over);
    // Extras include the penalty runs, so that the sheet's total (batsmen's runs and extras) is
    // the innings' score; field 23 shows how many of them were penalties.
    out_.Header[HeaderExtras] = std::to_string(extras_);
    out_.Header[HeaderPenalties] = std::to_string(penalties_);
}

}  // namespace

HandheldInnings ConvertInnings(const CsInnings& innings, const InningsSides& sides, int ballsPerOver, PlayClock& clock)
{
    return InningsWriter(sides, ballsPerOver, clock).Write(innings);
}
