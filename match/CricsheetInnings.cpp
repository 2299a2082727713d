#include "CricsheetInnings.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "BallTally.h"

namespace stumpline {

namespace {

struct Batsman {
    std::string Name;
    int PlayerNo = 0;
    int Runs = 0, Balls = 0;
    int HowOut = -1;  // not out
    int Fielder = FielderNone;
    std::string Substitute;                // the substitute who took the catch or ran him out
    std::vector<FielderRef> MoreFielders;  // of a run out, after the first
    int BowlerPos = 0;
};

// A bowler's part of one over of the innings.
struct OverShare {
    int Over = 0;
    int Legal = 0;
    int Recount = 0;  // balls that make an over the umpire miscounted a whole over
    int Conceded = 0;
    bool Whole = true;  // no other bowler bowled in this over
};

struct Bowler {
    std::string Name;
    int PlayerNo = 0;
    std::vector<OverShare> Shares;
    int Wickets = 0, Wides = 0, NoBalls = 0;
};

// Cricsheet's dismissals and their how-out codes.
struct DismissalKind {
    char Kind[24];
    int Code;
};
constexpr DismissalKind DismissalKinds[] = {
    {"bowled", HowOutBowled},
    {"lbw", HowOutLbw},
    {"hit wicket", HowOutHitWicket},
    {"caught", HowOutCaught},
    {"caught and bowled", HowOutCaught},
    {"stumped", HowOutStumped},
    {"run out", HowOutRunOut},
    {"obstructing the field", 6},
    {"handled the ball", 7},
    {"hit the ball twice", 8},
    {"timed out", 9},
    {"retired out", HowOutRetiredOut},
    {"retired not out", HowOutRetiredNotOut},
    {"retired hurt", HowOutRetiredInjured},
};

int HowOutCode(const std::string& kind)
{
    for (const DismissalKind& known : DismissalKinds)
        if (kind == known.Kind) return known.Code;
    throw CricsheetRefusal("not a Cricsheet match: unknown dismissal \"" + kind + "\"");
}

// A batsman who retires, and may come back while the innings lasts.
bool IsRetirement(int code)
{
    return code == HowOutRetiredInjured || code == HowOutRetiredNotOut || code == HowOutRetiredOut;
}

uint8_t Byte(int value, const char* what)
{
    if (value < 0 || value > 255) throw CricsheetRefusal(std::string("too many ") + what + " for the sheet");
    return static_cast<uint8_t>(value);
}

class InningsWriter {
public:
    InningsWriter(const InningsSides& sides, int ballsPerOver, MatchData& m, int i)
        : sides_(sides), ballsPerOver_(ballsPerOver), m_(m), i_(i)
    {
    }

    void Write(const CsInnings& innings);

private:
    void Deliver(const CsInnings& innings, const CsOver& over, std::size_t k);
    std::vector<BallRecord> SetExtras(const CsDelivery& d, BallRecord& ball);
    void Tally(const CsDelivery& d, const BallRecord& ball, int overIndex);
    void Dismiss(const CsWicket& wicket, const CsDelivery& d, int bowlerPos, BallRecord& ball);
    void RetireThoseWhoLeft(const CsInnings& innings, const CsDelivery& d);
    int BatPosition(const std::string& name);
    int NewBatsman(const std::string& name);
    int BowlPosition(const std::string& name);
    void SetFielder(const CsWicket& wicket, const CsDelivery& d, Batsman& out) const;
    FielderRef Fielder(const CsFielder& fielder) const;
    void Record(const BallRecord& ball);
    // A record that is not a delivery (bowler 0) with the same batsmen as `at`, carrying
    // penalty runs as an extra of no kind.
    static BallRecord Award(const BallRecord& at, int penaltyRuns);
    void MarkShared(const CsOver& over);
    void AddAbsentHurt(const CsInnings& innings);
    void WriteBatting();

    struct UnfinishedOver {
        int Over = -1;   // 0-based, -1 when no ball was bowled
        int Bowler = 0;  // bowling position of its last bowler
        int Balls = 0;   // legal balls in it
    };
    UnfinishedOver Unfinished(const CsInnings& innings) const;
    void CountMiscountedOvers(const CsInnings& innings, const UnfinishedOver& unfinished);
    void WriteBowling(const UnfinishedOver& unfinished);
    void WriteHeader(const UnfinishedOver& unfinished);

    const InningsSides& sides_;
    int ballsPerOver_;
    MatchData& m_;
    int i_;
    int records_ = 0;
    int16_t delivery_ = 0;                 // of the data, 1-based; never above the ball records
    std::vector<Batsman> batsmen_;         // by batting position minus 1
    // Name -> batting position of those at the crease: two, and a few more only in data that
    // leaves a batter in without his dismissal. Names are the innings' own, which outlive the writer.
    std::vector<std::pair<std::string_view, int>> atCrease_;
    std::map<std::string, int> retired_;   // name -> position he retired from
    std::vector<Bowler> bowlers_;          // by bowling position minus 1
    int wickets_ = 0;
    int atOver_ = 0, atBall_ = 0;           // completed overs and legal balls at the delivery being recorded
    std::string OverAndBall() const { return std::to_string(atOver_) + "." + std::to_string(atBall_); }
    std::string fallAt_[MaxPositions + 1];  // by wicket number
    int extras_ = 0, penalties_ = 0;
    BallRecord last_;
};

void InningsWriter::Write(const CsInnings& innings)
{
    for (const CsOver& over : innings.Overs) {
        for (std::size_t k = 0; k < over.Deliveries.size(); ++k) Deliver(innings, over, k);
        MarkShared(over);
    }
    if (innings.PenaltyAfter > 0 && records_ > 0) {
        // Penalty runs awarded after the last ball: a record that is not a delivery, so they
        // count in the score after the last over and in nothing of any bowler.
        Record(Award(last_, innings.PenaltyAfter));
    }
    penalties_ += innings.PenaltyBefore + innings.PenaltyAfter;
    extras_ += innings.PenaltyBefore + innings.PenaltyAfter;
    AddAbsentHurt(innings);
    WriteBatting();
    const UnfinishedOver unfinished = Unfinished(innings);
    CountMiscountedOvers(innings, unfinished);
    WriteBowling(unfinished);
    WriteHeader(unfinished);
    TallyBalls(m_, i_, records_);
    // The tally counts ball records within the over, as the handheld does; the data knows the
    // legal balls, which wides and no-balls are not.
    for (int w = 1; w <= wickets_; ++w) m_.FowOver[i_][w] = fallAt_[w];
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

void InningsWriter::Record(const BallRecord& ball)
{
    if (records_ >= MaxBalls) throw CricsheetRefusal(TooManyBallsProblem);
    ++records_;
    m_.BallEvent[i_][records_] = ball;
    m_.BallDelivery[i_][records_] = delivery_;
    last_ = ball;
}

void InningsWriter::Deliver(const CsInnings& innings, const CsOver& over, std::size_t k)
{
    const CsDelivery& d = over.Deliveries[k];
    const bool firstBall = records_ == 0;
    // A batter who left with no wicket on the data retired as the last ball ended.
    if (!firstBall) RetireThoseWhoLeft(innings, d);
    ++delivery_;
    // The over as a scorer gives it at a fall of wicket: completed overs and legal balls so far.
    atOver_ = over.Index;
    atBall_ = 0;
    for (std::size_t b = 0; b <= k; ++b) atBall_ += over.Deliveries[b].Legal() ? 1 : 0;

    BallRecord ball;
    ball.Over = static_cast<uint16_t>(over.Index + 1);
    ball.Bowler = static_cast<uint8_t>(BowlPosition(d.Bowler));
    ball.Striker = static_cast<uint8_t>(BatPosition(d.Batter));
    ball.NonStriker = static_cast<uint8_t>(BatPosition(d.NonStriker));
    ball.RunsOffBat = Byte(d.BatterRuns, "runs off one ball");
    if (firstBall && innings.PenaltyBefore > 0) Record(Award(ball, innings.PenaltyBefore));

    std::vector<BallRecord> following = SetExtras(d, ball);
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
        BallRecord more = Award(ball, 0);
        Dismiss(d.Wickets[w], d, ball.Bowler, more);
        following.push_back(more);
    }
    Record(ball);
    m_.BallNonBoundary[i_][records_] = d.NonBoundary && (d.BatterRuns == 4 || d.BatterRuns == 6);
    for (const BallRecord& f : following) Record(f);
}

BallRecord InningsWriter::Award(const BallRecord& at, int penaltyRuns)
{
    BallRecord award = at;
    award.Bowler = 0;
    award.RunsOffBat = award.ExtraType = award.HowOut = award.WicketNo = award.OutBatPos = 0;
    award.ExtraRuns = Byte(penaltyRuns, "penalty runs");
    return award;
}

std::vector<BallRecord> InningsWriter::SetExtras(const CsDelivery& d, BallRecord& ball)
{
    // A ball record holds one kind of extra. Byes or leg-byes run off a no-ball follow on a
    // record of their own for the same bowler (the grid shows them as a mark after the
    // no-ball); penalty runs stand on the ball as an extra of no kind, or, beside another
    // kind, on a following record that is not a delivery.
    std::vector<BallRecord> following;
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
        BallRecord runs = ball;
        runs.RunsOffBat = 0;
        runs.ExtraType = d.Byes > 0 ? ExtraBye : ExtraLegBye;
        runs.ExtraRuns = Byte(d.Byes > 0 ? d.Byes : d.LegByes, "byes");
        following.push_back(runs);
    }
    if (penaltyLeft > 0) following.push_back(Award(ball, penaltyLeft));
    return following;
}

void InningsWriter::Tally(const CsDelivery& d, const BallRecord& ball, int overIndex)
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

void InningsWriter::Dismiss(const CsWicket& wicket, const CsDelivery& d, int bowlerPos, BallRecord& ball)
{
    const int code = HowOutCode(wicket.Kind);
    const int pos = BatPosition(wicket.PlayerOut);
    Batsman& out = batsmen_[pos - 1];
    out.HowOut = code;
    SetFielder(wicket, d, out);
    out.BowlerPos = code <= HowOutStumped ? bowlerPos : 0;
    std::erase_if(atCrease_, [&wicket](const auto& in) { return in.first == wicket.PlayerOut; });
    if (IsRetirement(code)) retired_[wicket.PlayerOut] = pos;
    if (code <= HowOutStumped) ++bowlers_[bowlerPos - 1].Wickets;
    // Retirements take a wicket number too: the sheet marks them "*" in the fall of wickets
    // and leaves them out of the wickets it shows.
    if (++wickets_ > MaxPositions) throw CricsheetRefusal("more than 15 wickets in an innings");
    ball.HowOut = static_cast<uint8_t>(code);
    ball.WicketNo = static_cast<uint8_t>(wickets_);
    ball.OutBatPos = static_cast<uint8_t>(pos);
    fallAt_[wickets_] = OverAndBall();
}

// Cricsheet writes a batter who retires and is replaced at the crease (to come back later, or
// not) as a replacement in the "batter" role, with no wicket: he retired hurt when the data
// gives an injury as the reason, else retired not out.
void InningsWriter::RetireThoseWhoLeft(const CsInnings& innings, const CsDelivery& d)
{
    std::vector<std::pair<std::string_view, int>> left;
    for (const auto& at : atCrease_)
        if (at.first != d.Batter && at.first != d.NonStriker) left.push_back(at);
    for (const auto& gone : left) {
        const std::string_view name = gone.first;
        const int pos = gone.second;
        int code = HowOutRetiredNotOut;
        for (const CsReplacement& r : innings.Replacements)
            if (r.Role == "batter" && r.Out == name && r.Reason.find("injur") != std::string::npos)
                code = HowOutRetiredInjured;
        batsmen_[static_cast<std::size_t>(pos - 1)].HowOut = code;
        std::erase_if(atCrease_, [name](const auto& in) { return in.first == name; });
        retired_[std::string(name)] = pos;
        if (++wickets_ > MaxPositions) throw CricsheetRefusal("more than 15 wickets in an innings");
        BallRecord retirement = Award(last_, 0);
        retirement.HowOut = static_cast<uint8_t>(code);
        retirement.WicketNo = static_cast<uint8_t>(wickets_);
        retirement.OutBatPos = static_cast<uint8_t>(pos);
        Record(retirement);
        fallAt_[wickets_] = OverAndBall();
    }
}

int InningsWriter::BatPosition(const std::string& name)
{
    for (const auto& [batter, pos] : atCrease_)
        if (batter == name) return pos;
    const int pos = NewBatsman(name);
    atCrease_.emplace_back(name, pos);
    return pos;
}

int InningsWriter::NewBatsman(const std::string& name)
{
    Batsman b;
    b.Name = name;
    b.PlayerNo = sides_.Batting.PlayerNo(name);
    if (b.PlayerNo == 0) throw CricsheetRefusal("not a Cricsheet match: " + name + " is on no team sheet");
    // A batsman who retired and comes back goes in again at a new position. His runs and balls
    // there are his whole innings: the sheet brackets the retired row's runs and leaves them out
    // of the total, and carries fours, sixes and minutes, but not balls, to the new row.
    auto earlier = retired_.find(name);
    if (earlier != retired_.end()) {
        b.Runs = batsmen_[earlier->second - 1].Runs;
        b.Balls = batsmen_[earlier->second - 1].Balls;
    }
    if (batsmen_.size() >= static_cast<std::size_t>(MaxPositions))
        throw CricsheetRefusal("more than 15 batsmen in an innings");
    batsmen_.push_back(b);
    return static_cast<int>(batsmen_.size());
}

int InningsWriter::BowlPosition(const std::string& name)
{
    for (std::size_t b = 0; b < bowlers_.size(); ++b)
        if (bowlers_[b].Name == name) return static_cast<int>(b + 1);
    Bowler b;
    b.Name = name;
    b.PlayerNo = sides_.Fielding.PlayerNo(name);
    if (b.PlayerNo == 0) throw CricsheetRefusal("not a Cricsheet match: " + name + " is on no team sheet");
    if (bowlers_.size() >= static_cast<std::size_t>(MaxPositions))
        throw CricsheetRefusal("more than 15 bowlers in an innings");
    bowlers_.push_back(b);
    return static_cast<int>(bowlers_.size());
}

// The fielder as the sheet names him: a player of the fielding side, a substitute (with his
// name where the data gives it), none for a run-out the data names no one for, or unknown.
// A run out keeps every fielder the data names.
void InningsWriter::SetFielder(const CsWicket& wicket, const CsDelivery& d, Batsman& out) const
{
    out.Fielder = FielderNone;
    out.Substitute.clear();
    out.MoreFielders.clear();
    if (wicket.Kind == "caught and bowled") {
        out.Fielder = sides_.Fielding.PlayerNo(d.Bowler) - 1;
        return;
    }
    if (wicket.Kind != "caught" && wicket.Kind != "stumped" && wicket.Kind != "run out") return;
    // A substitute the data does not name is still a substitute: "c sub", "run out (sub)".
    const bool named =
        !wicket.Fielders.empty() && (wicket.Fielders.front().Substitute || !wicket.Fielders.front().Name.empty());
    if (!named) {
        out.Fielder = wicket.Kind == "run out" ? FielderNone : FielderUnknown;
        return;
    }
    const FielderRef first = Fielder(wicket.Fielders.front());
    out.Fielder = first.Code;
    out.Substitute = first.Substitute;
    if (wicket.Kind != "run out") return;
    for (std::size_t f = 1; f < wicket.Fielders.size(); ++f)
        if (wicket.Fielders[f].Substitute || !wicket.Fielders[f].Name.empty())
            out.MoreFielders.push_back(Fielder(wicket.Fielders[f]));
}

FielderRef InningsWriter::Fielder(const CsFielder& fielder) const
{
    if (fielder.Substitute) return {FielderSubstitute, fielder.Name};
    const int n = fielder.Name.empty() ? 0 : sides_.Fielding.PlayerNo(fielder.Name);
    return {n > 0 ? n - 1 : FielderUnknown, {}};
}

// Listed below those who batted, as the scorecard lists them.
void InningsWriter::AddAbsentHurt(const CsInnings& innings)
{
    for (const std::string& name : innings.AbsentHurt) {
        bool batted = false;
        for (const Batsman& b : batsmen_) batted = batted || b.Name == name;
        if (batted) continue;
        batsmen_[static_cast<std::size_t>(NewBatsman(name) - 1)].HowOut = HowOutAbsentHurt;
    }
}

void InningsWriter::WriteBatting()
{
    for (std::size_t k = 0; k < batsmen_.size(); ++k) {
        const Batsman& b = batsmen_[k];
        const int p = static_cast<int>(k + 1);
        m_.BatPlayerNo[i_][p] = std::to_string(b.PlayerNo);
        m_.BatRuns[i_][p] = std::to_string(b.Runs);
        m_.BatBalls[i_][p] = std::to_string(b.Balls);
        m_.BatHowOut[i_][p] = std::to_string(b.HowOut < 0 ? 0 : b.HowOut);
        m_.BatFielder[i_][p] = std::to_string(b.Fielder);
        m_.BatBowler[i_][p] = std::to_string(b.BowlerPos);
        m_.BatWentIn[i_][p] = true;
        m_.BatSubstitute[i_][p] = b.Substitute;
        m_.BatMoreFielders[i_][p] = b.MoreFielders;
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

// An over the umpire miscounted (5 or 7 legal balls) is one over for its last bowler, as it is
// for the innings, so that the bowlers' overs add up to the innings', and a maiden when nothing
// came off it. The innings' last over is left as bowled: it is the unfinished over.
void InningsWriter::CountMiscountedOvers(const CsInnings& innings, const UnfinishedOver& unfinished)
{
    for (const CsOver& over : innings.Overs) {
        if (over.Deliveries.empty() || over.Index == unfinished.Over || !innings.MiscountedOvers.contains(over.Index))
            continue;
        m_.InnMiscountedOvers[i_].push_back(over.Index + 1);
        int legal = 0;
        for (const CsDelivery& d : over.Deliveries) legal += d.Legal() ? 1 : 0;
        for (Bowler& b : bowlers_)
            if (b.Name == over.Deliveries.back().Bowler)
                for (OverShare& share : b.Shares)
                    if (share.Over == over.Index) share.Recount = std::max(-share.Legal, ballsPerOver_ - legal);
    }
}

void InningsWriter::WriteBowling(const UnfinishedOver& unfinished)
{
    // The innings' last over is its unfinished over (header fields 5 and 6), even when all its
    // balls were bowled: a scorer completes an over only when the next one starts. Its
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
            for (std::size_t s = 0; s + 1 < counted.size(); ++s) otherBalls += counted[s].Legal + counted[s].Recount;
            if (otherBalls % ballsPerOver_ == 0) {
                counted.pop_back();
                partCounted = false;
            }
        }
        int balls = 0;
        for (const OverShare& s : counted) balls += s.Legal + s.Recount;
        int runs = 0, maidens = 0;
        for (const OverShare& s : b.Shares) {
            runs += s.Conceded;
            // An over the umpire miscounted stands as he counted it, by the Laws: a maiden when no
            // run came off it, however many balls it had.
            if (s.Whole && s.Legal + s.Recount >= ballsPerOver_ && s.Conceded == 0) ++maidens;
        }
        const int overs = balls / ballsPerOver_;
        const int begun = static_cast<int>(counted.size());
        m_.BowlPlayerNo[i_][p] = std::to_string(b.PlayerNo);
        m_.BowlOvers[i_][p] = std::to_string(overs);
        m_.BowlMaidens[i_][p] = std::to_string(maidens);
        m_.BowlRuns[i_][p] = std::to_string(runs);
        m_.BowlWickets[i_][p] = std::to_string(b.Wickets);
        // Wides and no-balls as the runs they gave, so that the columns add up to the innings'
        // extras of those kinds on the totals row.
        m_.BowlWides[i_][p] = std::to_string(b.Wides);
        m_.BowlNoBalls[i_][p] = std::to_string(b.NoBalls);
        BowlPartRecord& part = m_.BowlPart[i_][p];
        part.OpenOvers = Byte(begun > overs ? begun - overs : 0, "overs");
        part.OpenBalls = static_cast<uint8_t>(balls % ballsPerOver_);
        part.PartCounted = partCounted ? 1 : 0;
    }
}

void InningsWriter::WriteHeader(const UnfinishedOver& unfinished)
{
    Code5(&header)[HeaderFields + 1] = m_.InningsHeader[i_];
    header[HeaderBattingSide] = sides_.TeamOneBats ? "1" : "2";
    header[HeaderWickets] = std::to_string(wickets_);
    header[HeaderPartOverBowler] = std::to_string(unfinished.Bowler);
    header[HeaderPartOverBalls] = std::to_string(unfinished.Balls);
    header[HeaderOvers] = std::to_string(unfinished.Over < 0 ? 0 : unfinished.Over);
    // Extras include the penalty runs, so that the sheet's total (batsmen's runs and extras) is
    // the innings' score; field 23 shows how many of them were penalties.
    header[HeaderExtras] = std::to_string(extras_);
    header[HeaderBallCount] = std::to_string(records_);
    header[HeaderPenalties] = std::to_string(penalties_);
    m_.InnPenalties[i_] = penalties_;
}

}  // namespace

void ReadCricsheetInnings(const CsInnings& innings, const InningsSides& sides, int ballsPerOver, MatchData& m, int i)
{
    InningsWriter(sides, ballsPerOver, m, i).Write(innings);
}

}  // namespace stumpline
