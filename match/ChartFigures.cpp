#include "ChartFigures.h"

#include <algorithm>

#include "BattingFigures.h"
#include <stumpline/MatchData.h>
#include "Numbers.h"
#include "RunRate.h"

namespace stumpline {

namespace {

bool InPositions(int value)
{
    return value >= 1 && value <= MaxPositions;
}

bool IsDelivery(const BallRecord& ball)
{
    return ball.Bowler != 0;
}

// Byes or leg-byes run off a no-ball stand on a record of their own straight after it, for the
// same bowler and striker: still the one delivery.
bool RunOffNoBall(const BallRecord& ball, const BallRecord& before)
{
    return (ball.ExtraType == ExtraBye || ball.ExtraType == ExtraLegBye) && before.ExtraType == ExtraNoBall &&
           ball.RunsOffBat == 0 && before.Over == ball.Over && before.Bowler == ball.Bowler &&
           before.Striker == ball.Striker;
}

// The records of one innings and where its deliveries begin and end.
struct Records {
    const MatchData* match = nullptr;
    int innings = 0;
    int count = 0;  // ball records
    int first = 0;  // the first and last records that are deliveries; 0 when none is
    int last = 0;

    const BallRecord& At(int k) const { return match->BallEvent[innings][k]; }
};

Records RecordsOf(const MatchData& m, int innings)
{
    Records r;
    r.match = &m;
    r.innings = innings;
    r.count = BallCount(m, innings);
    for (int k = 1; k <= r.count; ++k) {
        if (!IsDelivery(r.At(k))) continue;
        if (r.first == 0) r.first = k;
        r.last = k;
    }
    return r;
}

// Record k carries on the delivery before it. Ball-by-ball data numbers the delivery each record
// came from; a handheld file only shows it by byes run off a no-ball.
bool CarriesOn(const Records& r, int k)
{
    if (k <= 1) return false;
    // A ball never carries on penalty runs awarded before it, before the first ball.
    if (IsDelivery(r.At(k)) && !IsDelivery(r.At(k - 1))) return false;
    const int16_t delivery = r.match->BallDelivery[r.innings][k];
    if (delivery != 0) return delivery == r.match->BallDelivery[r.innings][k - 1];
    return RunOffNoBall(r.At(k), r.At(k - 1));
}

// Runs on a record before the first delivery or after the last, with no wicket on it: penalty
// runs awarded outside the overs.
bool AwardedOutside(const Records& r, int k)
{
    return (k < r.first || k > r.last) && !IsDelivery(r.At(k)) && r.At(k).WicketNo == 0;
}

struct BallKind {
    bool faced = false;  // the striker faced it: wides are not faced
    bool legal = false;  // it counts towards the over
};

BallKind KindOf(const Records& r, int k)
{
    const BallRecord& ball = r.At(k);
    BallKind kind;
    if (!IsDelivery(ball) || CarriesOn(r, k)) return kind;
    kind.faced = ball.ExtraType != ExtraWide;
    kind.legal = kind.faced && ball.ExtraType != ExtraNoBall;
    return kind;
}

int32_t ChargedToBowler(const BallRecord& ball)
{
    const bool bowlerExtra = ball.ExtraType == ExtraWide || ball.ExtraType == ExtraNoBall;
    return ball.RunsOffBat + (bowlerExtra ? ball.ExtraRuns : 0);
}

bool IsWicket(const BallRecord& ball)
{
    return ball.WicketNo > 0 && !IsRetirement(ball.HowOut);
}

// Each delivery's figures; records that carry on a delivery add to it.
void AddDelivery(const Records& r, int k, int32_t score, InningsChart& chart)
{
    const BallRecord& ball = r.At(k);
    if (chart.Deliveries.empty() || (IsDelivery(ball) && !CarriesOn(r, k))) {
        const int32_t legal = chart.Deliveries.empty() ? 0 : chart.Deliveries.back().LegalBalls;
        chart.Deliveries.push_back({legal + (KindOf(r, k).legal ? 1 : 0), score, 0});
    }
    chart.Deliveries.back().Score = score;
    if (IsWicket(ball)) ++chart.Deliveries.back().Wickets;
}

// Overs 1 to the last over number the records carry; over numbers beyond the table belong to no over.
void TallyOvers(const Records& r, InningsChart& chart)
{
    int last = 0;
    for (int k = 1; k <= r.count; ++k) {
        const int over = r.At(k).Over;
        if (!AwardedOutside(r, k) && over <= MaxOvers && over > last) last = over;
    }
    chart.Overs.assign(static_cast<std::size_t>(last), OverFigure{});
    for (int o = 1; o <= last; ++o) chart.Overs[static_cast<std::size_t>(o - 1)].Over = o;

    for (int k = 1; k <= r.count; ++k) {
        const BallRecord& ball = r.At(k);
        const int32_t runs = ball.RunsOffBat + ball.ExtraRuns;
        chart.Score += runs;
        if (AwardedOutside(r, k)) {
            (k < r.first ? chart.PenaltyBefore : chart.PenaltyAfter) += runs;
            continue;
        }
        if (IsWicket(ball)) ++chart.Wickets;
        AddDelivery(r, k, chart.Score, chart);
        if (ball.Over < 1 || ball.Over > last) continue;
        OverFigure& over = chart.Overs[ball.Over - 1u];
        over.Runs += runs;
        over.Conceded += ChargedToBowler(ball);
        if (IsWicket(ball)) ++over.Wickets;
        if (KindOf(r, k).legal) ++over.LegalBalls;
    }
    int32_t score = chart.PenaltyBefore;
    for (OverFigure& over : chart.Overs) {
        score += over.Runs;
        over.Score = score;
        over.Maiden = over.LegalBalls >= chart.BallsPerOver && over.Conceded == 0;
    }
}

bool SamePair(const Partnership& p, int a, int b)
{
    return (p.First == a && p.Second == b) || (p.First == b && p.Second == a);
}

Partnership StartPartnership(int a, int b, int wicketsDown)
{
    Partnership p;
    p.Wicket = wicketsDown + 1;
    p.First = a < b ? a : b;
    p.Second = a < b ? b : a;
    return p;
}

// A new pair starts a partnership on its first delivery; records that are no delivery (a
// second wicket on the same ball, penalty runs) belong to the pair already in. Penalty runs
// awarded outside the overs belong to no pair.
void TallyPartnerships(const Records& r, InningsChart& chart)
{
    std::vector<Partnership>& parts = chart.Partnerships;
    int wicketsDown = 0;
    bool broken = false;
    for (int k = 1; k <= r.count; ++k) {
        if (AwardedOutside(r, k)) continue;
        const BallRecord& ball = r.At(k);
        const bool pairKnown =
            InPositions(ball.Striker) && InPositions(ball.NonStriker) && ball.Striker != ball.NonStriker;
        const bool newPair = parts.empty() || broken || !SamePair(parts.back(), ball.Striker, ball.NonStriker);
        if (pairKnown && newPair && (parts.empty() || IsDelivery(ball))) {
            if (!parts.empty() && !broken) parts.back().End = PartnershipEnd::Parted;
            parts.push_back(StartPartnership(ball.Striker, ball.NonStriker, wicketsDown));
            broken = false;
        }
        if (parts.empty()) continue;

        Partnership& p = parts.back();
        const BallKind kind = KindOf(r, k);
        const bool first = ball.Striker == p.First;
        const bool second = ball.Striker == p.Second;
        if (first) p.FirstRuns += ball.RunsOffBat;
        if (second) p.SecondRuns += ball.RunsOffBat;
        if (kind.faced && first) ++p.FirstBalls;
        if (kind.faced && second) ++p.SecondBalls;
        p.Extras += ball.ExtraRuns;
        // Runs off the bat by a striker who is neither of the pair (a corrupt record) still count.
        p.Runs += ball.RunsOffBat + ball.ExtraRuns;
        p.Balls = p.FirstBalls + p.SecondBalls;
        if (ball.WicketNo == 0) continue;
        if (!broken) p.End = IsRetirement(ball.HowOut) ? PartnershipEnd::Retirement : PartnershipEnd::Wicket;
        if (!IsRetirement(ball.HowOut)) ++wicketsDown;
        broken = true;
    }
}

// The position a batter first went in at: a batter back from a retirement has a later one too.
int FirstPositionOf(const MatchData& m, int innings, int position)
{
    const double player = NumericValue(m.BatPlayerNo[innings][position]);
    if (player <= 0) return position;
    for (int q = 1; q < position; ++q)
        if (NumericValue(m.BatPlayerNo[innings][q]) == player &&
            IsRetirement(static_cast<int>(NumericValue(m.BatHowOut[innings][q]))))
            return q;
    return position;
}

void TallyBatters(const Records& r, InningsChart& chart)
{
    const MatchData& m = *r.match;
    const int innings = r.innings;
    BatterFigure byPosition[MaxPositions + 1];
    bool batted[MaxPositions + 1] = {};
    bool out[MaxPositions + 1] = {};
    for (int p = 1; p <= MaxPositions; ++p) {
        byPosition[p].Position = p;
        batted[p] = m.BatTimeIn[innings][p] != NoTime && !m.BatTimeIn[innings][p].empty();
    }
    for (int k = 1; k <= r.count; ++k) {
        const BallRecord& ball = r.At(k);
        if (IsWicket(ball) && InPositions(ball.OutBatPos)) out[ball.OutBatPos] = true;
        if (InPositions(ball.NonStriker)) batted[ball.NonStriker] = true;
        if (!InPositions(ball.Striker)) continue;
        batted[ball.Striker] = true;
        BatterFigure& batter = byPosition[ball.Striker];
        batter.Runs += ball.RunsOffBat;
        if (KindOf(r, k).faced) ++batter.Balls;
    }
    // A batter back from a retirement ends his innings as his later position does.
    for (int p = 1; p <= MaxPositions; ++p) {
        const int first = FirstPositionOf(m, innings, p);
        if (first == p) continue;
        byPosition[first].Runs += byPosition[p].Runs;
        byPosition[first].Balls += byPosition[p].Balls;
        out[first] = out[p];
        batted[first] = true;
        batted[p] = false;
    }
    for (int p = 1; p <= MaxPositions; ++p) {
        if (!batted[p]) continue;
        BatterFigure batter = byPosition[p];
        batter.NotOut = !out[p];
        batter.HasStrikeRate = batter.Balls > 0;
        if (batter.HasStrikeRate) batter.StrikeRate = 100.0 * batter.Runs / batter.Balls;
        chart.Batters.push_back(batter);
    }
}

// A bowler's over, as his own over count on the ball records tells them apart.
struct BowlerOver {
    int32_t number = 0;
    int32_t inningsOver = 0;
    int32_t balls = 0;
    int32_t conceded = 0;
};

// An over the umpire miscounted stands as he counted it: a maiden when nothing came off it.
void CloseOver(const Records& r, BowlerOver& over, BowlerFigure& bowler, int ballsPerOver)
{
    const std::vector<int32_t>& miscounted = r.match->InnMiscountedOvers[r.innings];
    const bool whole = over.balls >= ballsPerOver ||
                       std::find(miscounted.begin(), miscounted.end(), over.inningsOver) != miscounted.end();
    if (over.number != 0 && whole && over.conceded == 0) ++bowler.Maidens;
    over = BowlerOver{};
}

void TallyBowlers(const Records& r, InningsChart& chart)
{
    BowlerFigure byPosition[MaxPositions + 1];
    BowlerOver current[MaxPositions + 1];
    bool bowled[MaxPositions + 1] = {};
    for (int k = 1; k <= r.count; ++k) {
        const BallRecord& ball = r.At(k);
        if (!InPositions(ball.Bowler)) continue;
        const int b = ball.Bowler;
        bowled[b] = true;
        BowlerFigure& bowler = byPosition[b];
        bowler.Position = b;
        if (ball.BowlerOver != current[b].number) {
            CloseOver(r, current[b], bowler, chart.BallsPerOver);
            current[b].number = ball.BowlerOver;
            current[b].inningsOver = ball.Over;
        }
        if (KindOf(r, k).legal) {
            ++bowler.Balls;
            ++current[b].balls;
        }
        bowler.Conceded += ChargedToBowler(ball);
        current[b].conceded += ChargedToBowler(ball);
        if (IsWicket(ball) && CreditsBowler(ball.HowOut)) ++bowler.Wickets;
    }
    for (int b = 1; b <= MaxPositions; ++b) {
        if (!bowled[b]) continue;
        BowlerFigure bowler = byPosition[b];
        CloseOver(r, current[b], bowler, chart.BallsPerOver);
        bowler.HasEconomy = bowler.Balls > 0;
        if (bowler.HasEconomy) bowler.Economy = RunRate(bowler.Conceded, bowler.Balls, chart.BallsPerOver);
        chart.Bowlers.push_back(bowler);
    }
}

}  // namespace

bool IsRetirement(int howOut)
{
    return howOut == HowOutRetired || howOut == HowOutRetiredInjured || howOut == HowOutRetiredNotOut;
}

InningsChart ChartInnings(const MatchData& m, int innings)
{
    InningsChart chart;
    if (m.BallsPerOver > 0) chart.BallsPerOver = m.BallsPerOver;
    if (innings < 1 || innings > MaxInnings) return chart;
    const Records records = RecordsOf(m, innings);
    TallyOvers(records, chart);
    TallyPartnerships(records, chart);
    TallyBatters(records, chart);
    TallyBowlers(records, chart);
    return chart;
}

void DeriveCharts(MatchData& m)
{
    for (int i = 0; i <= MaxInnings; ++i) m.Charts.Innings[i] = InningsHeld(m, i) ? ChartInnings(m, i) : InningsChart{};
}

bool StartsDelivery(const MatchData& m, int innings, int k)
{
    Records r;
    r.match = &m;
    r.innings = innings;
    return IsDelivery(r.At(k)) && !CarriesOn(r, k);
}

bool AwardedOutsideOvers(const MatchData& m, int innings, int k)
{
    return AwardedOutside(RecordsOf(m, innings), k);
}

std::vector<FallFigure> FallFigures(const MatchData& m, int innings)
{
    std::vector<FallFigure> fall(MaxPositions + 1);
    if (innings < 1 || innings > MaxInnings) return fall;
    const Records r = RecordsOf(m, innings);
    int32_t runs[MaxPositions + 1] = {};  // off the bat, at each batting position
    FallFigure stand;
    for (int k = 1; k <= r.count; ++k) {
        if (AwardedOutside(r, k)) continue;
        const BallRecord& ball = r.At(k);
        stand.standRuns += ball.RunsOffBat + ball.ExtraRuns;
        if (KindOf(r, k).faced) ++stand.standBalls;
        if (InPositions(ball.Striker)) runs[ball.Striker] += ball.RunsOffBat;
        if (ball.WicketNo < 1 || ball.WicketNo > MaxPositions) continue;
        const int left = ball.OutBatPos == ball.Striker ? ball.NonStriker : ball.Striker;
        stand.known = true;
        if (InPositions(left) && left != ball.OutBatPos) {
            const int first = FirstPositionOf(m, innings, left);
            stand.survivor = left;
            stand.survivorRuns = runs[left] + (first != left ? runs[first] : 0);
        }
        fall[ball.WicketNo] = stand;
        stand = FallFigure{};
    }
    return fall;
}

bool CountsTowardsOver(const MatchData& m, int innings, int k)
{
    Records r;
    r.match = &m;
    r.innings = innings;  // whether a record is a legal ball needs no more of the innings than that
    return KindOf(r, k).legal;
}

}  // namespace stumpline
