// The chart figures of small hand-made innings, worked out by hand ball by ball.
#include <gtest/gtest.h>

#include "TestMatch.h"
#include "ChartFigures.h"
#include <stumpline/MatchData.h>
#include "MatchFixture.h"

using namespace stumpline;

namespace {

struct Delivery {
    int over, bowler, striker, nonStriker, bat;
    int extraType = ExtraNone;
    int extraRuns = 0;
    int howOut = 0, wicketNo = 0, outBatPos = 0;
};

// Three overs of one innings: over 1 with a wide, a no-ball and the non-striker run out; over 2
// a maiden with a leg-bye; over 3 a retirement, a bowled wicket and the retired batter back at
// position 5 as player 3.
const Delivery ThreeOvers[] = {
    {1, 1, 1, 2, 1},
    {1, 1, 2, 1, 0, ExtraWide, 1},
    {1, 1, 2, 1, 2, ExtraNoBall, 1},
    {1, 1, 2, 1, 0},
    {1, 1, 2, 1, 1},
    {1, 1, 1, 2, 1, ExtraNone, 0, HowOutRunOut, 1, 2},
    {1, 1, 3, 1, 4},
    {1, 1, 3, 1, 0},
    {2, 2, 1, 3, 0},
    {2, 2, 1, 3, 0, ExtraLegBye, 1},
    {2, 2, 3, 1, 0},
    {2, 2, 3, 1, 0},
    {2, 2, 3, 1, 0},
    {2, 2, 3, 1, 0},
    {3, 1, 3, 1, 2, ExtraNone, 0, HowOutRetired, 2, 3},
    {3, 1, 4, 1, 1},
    {3, 1, 1, 4, 6},
    {3, 1, 4, 1, 0, ExtraNone, 0, HowOutBowled, 3, 4},
    {3, 1, 5, 1, 2},
};

HandheldMatch MatchOf(const Delivery* deliveries, std::size_t count)
{
    HandheldMatch match = SmallMatch();
    HandheldInnings& inn = match.Innings[1];
    inn = InningsWith(5, 2, "1");
    inn.BatPlayerNo[5] = "3";
    inn.BatHowOut[3] = "10";
    for (std::size_t k = 0; k < count; ++k) {
        const Delivery& d = deliveries[k];
        HandheldBall ball = Ball(d.over, d.bowler, d.striker, d.nonStriker);
        ball.RunsOffBat = static_cast<uint8_t>(d.bat);
        ball.ExtraType = static_cast<uint8_t>(d.extraType);
        ball.ExtraRuns = static_cast<uint8_t>(d.extraRuns);
        ball.HowOut = static_cast<uint8_t>(d.howOut);
        ball.WicketNo = static_cast<uint8_t>(d.wicketNo);
        ball.OutBatPos = static_cast<uint8_t>(d.outBatPos);
        inn.AddBall(ball);
    }
    return match;
}

class ChartFiguresTest : public testing::Test {
protected:
    void SetUp() override { StartClean(); }

    InningsChart Chart(const Delivery* deliveries, std::size_t count)
    {
        EXPECT_EQ(LoadMatch(MatchOf(deliveries, count)), 1);
        return ChartInnings(TestMatch(), 1);
    }
};

TEST_F(ChartFiguresTest, OversCountTheirRunsWicketsAndLegalBalls)
{
    const InningsChart chart = Chart(ThreeOvers, std::size(ThreeOvers));
    struct Expected {
        int runs, conceded, score, wickets, legal;
        bool maiden;
    };
    const Expected overs[] = {
        {11, 11, 11, 1, 6, false},  // the wide and the no-ball are no legal balls
        {1, 0, 12, 0, 6, true},     // a leg-bye does not spoil a maiden
        {11, 11, 23, 1, 5, false},  // the retirement is no wicket
    };
    ASSERT_EQ(chart.Overs.size(), std::size(overs));
    for (std::size_t o = 0; o < std::size(overs); ++o) {
        SCOPED_TRACE("over " + std::to_string(o + 1));
        const OverFigure& over = chart.Overs[o];
        EXPECT_EQ(over.Over, static_cast<int>(o + 1));
        EXPECT_EQ(over.Runs, overs[o].runs);
        EXPECT_EQ(over.Conceded, overs[o].conceded);
        EXPECT_EQ(over.Score, overs[o].score);
        EXPECT_EQ(over.Wickets, overs[o].wickets);
        EXPECT_EQ(over.LegalBalls, overs[o].legal);
        EXPECT_EQ(over.Maiden, overs[o].maiden);
    }
    EXPECT_EQ(chart.Score, 23);
    EXPECT_EQ(chart.Wickets, 2);
    EXPECT_EQ(TestMatch().OverScore[1][3], "23/2");  // the loader's own tally agrees
}

TEST_F(ChartFiguresTest, PartnershipsEndAtRunOutsRetirementsAndWickets)
{
    const InningsChart chart = Chart(ThreeOvers, std::size(ThreeOvers));
    struct Expected {
        int wicket, first, second, firstRuns, secondRuns, firstBalls, secondBalls, extras, runs, balls;
        PartnershipEnd end;
    };
    const Expected parts[] = {
        {1, 1, 2, 2, 3, 2, 3, 2, 7, 5, PartnershipEnd::Wicket},  // non-striker run out
        {2, 1, 3, 0, 6, 2, 7, 1, 7, 9, PartnershipEnd::Retirement},
        {2, 1, 4, 6, 1, 1, 2, 0, 7, 3, PartnershipEnd::Wicket},  // still the 2nd wicket's
        {3, 1, 5, 0, 2, 0, 1, 0, 2, 1, PartnershipEnd::Unbroken},
    };
    ASSERT_EQ(chart.Partnerships.size(), std::size(parts));
    for (std::size_t k = 0; k < std::size(parts); ++k) {
        SCOPED_TRACE("partnership " + std::to_string(k + 1));
        const Partnership& p = chart.Partnerships[k];
        const Expected& e = parts[k];
        EXPECT_EQ(p.Wicket, e.wicket);
        EXPECT_EQ(p.First, e.first);
        EXPECT_EQ(p.Second, e.second);
        EXPECT_EQ(p.FirstRuns, e.firstRuns);
        EXPECT_EQ(p.SecondRuns, e.secondRuns);
        EXPECT_EQ(p.FirstBalls, e.firstBalls);
        EXPECT_EQ(p.SecondBalls, e.secondBalls);
        EXPECT_EQ(p.Extras, e.extras);
        EXPECT_EQ(p.Runs, e.runs);
        EXPECT_EQ(p.Balls, e.balls);
        EXPECT_EQ(p.End, e.end);
    }
}

TEST_F(ChartFiguresTest, StrikeRatesJoinARetiredBatterWithHisReturn)
{
    const InningsChart chart = Chart(ThreeOvers, std::size(ThreeOvers));
    struct Expected {
        int position, runs, balls;
        double strikeRate;
    };
    const Expected batters[] = {{1, 8, 5, 160.0}, {2, 3, 3, 100.0}, {3, 8, 8, 100.0}, {4, 1, 2, 50.0}};
    ASSERT_EQ(chart.Batters.size(), std::size(batters));
    for (std::size_t k = 0; k < std::size(batters); ++k) {
        SCOPED_TRACE("batter " + std::to_string(batters[k].position));
        EXPECT_EQ(chart.Batters[k].Position, batters[k].position);
        EXPECT_EQ(chart.Batters[k].Runs, batters[k].runs);
        EXPECT_EQ(chart.Batters[k].Balls, batters[k].balls);
        EXPECT_TRUE(chart.Batters[k].HasStrikeRate);
        EXPECT_DOUBLE_EQ(chart.Batters[k].StrikeRate, batters[k].strikeRate);
    }
}

TEST_F(ChartFiguresTest, EconomyChargesWidesAndNoBallsButNotLegByes)
{
    const InningsChart chart = Chart(ThreeOvers, std::size(ThreeOvers));
    ASSERT_EQ(chart.Bowlers.size(), 2u);
    EXPECT_EQ(chart.Bowlers[0].Position, 1);
    EXPECT_EQ(chart.Bowlers[0].Balls, 11);
    EXPECT_EQ(chart.Bowlers[0].Conceded, 22);
    EXPECT_EQ(chart.Bowlers[0].Maidens, 0);
    EXPECT_DOUBLE_EQ(chart.Bowlers[0].Economy, 12.0);
    EXPECT_EQ(chart.Bowlers[1].Position, 2);
    EXPECT_EQ(chart.Bowlers[1].Balls, 6);
    EXPECT_EQ(chart.Bowlers[1].Maidens, 1);
    EXPECT_DOUBLE_EQ(chart.Bowlers[1].Economy, 0.0);
}

// Byes run off a no-ball come on a record of their own after it: one delivery, faced once.
TEST_F(ChartFiguresTest, ByesOffANoBallAreTheSameDelivery)
{
    const Delivery over[] = {
        {1, 1, 1, 2, 0, ExtraNoBall, 1},
        {1, 1, 1, 2, 0, ExtraBye, 2},
        {1, 1, 1, 2, 0, ExtraBye, 1},  // a true bye on the next ball
    };
    const InningsChart chart = Chart(over, std::size(over));
    ASSERT_EQ(chart.Overs.size(), 1u);
    EXPECT_EQ(chart.Overs[0].Runs, 4);
    EXPECT_EQ(chart.Overs[0].LegalBalls, 1);
    ASSERT_EQ(chart.Partnerships.size(), 1u);
    EXPECT_EQ(chart.Partnerships[0].FirstBalls, 2);
    EXPECT_EQ(chart.Partnerships[0].Extras, 4);
    EXPECT_EQ(chart.Bowlers[0].Conceded, 1);
}

// Penalty runs awarded before the first ball and after the last (records that are no delivery)
// are in the score but in no over and no partnership. No real match at hand has them before.
TEST_F(ChartFiguresTest, PenaltyRunsOutsideTheOversBelongToNoOverAndNoPair)
{
    const Delivery balls[] = {
        {1, 0, 1, 2, 0, ExtraNone, 5},
        {1, 1, 1, 2, 1},
        {1, 1, 2, 1, 4},
        {1, 0, 2, 1, 0, ExtraNone, 5},  // on the ball: the same over, the same pair
        {1, 1, 2, 1, 2},
        {1, 0, 2, 1, 0, ExtraNone, 7},
    };
    const InningsChart chart = Chart(balls, std::size(balls));
    EXPECT_EQ(chart.Score, 24);
    EXPECT_EQ(chart.PenaltyBefore, 5);
    EXPECT_EQ(chart.PenaltyAfter, 7);
    ASSERT_EQ(chart.Overs.size(), 1u);
    EXPECT_EQ(chart.Overs[0].Runs, 12);
    EXPECT_EQ(chart.Overs[0].Score, 17);
    ASSERT_EQ(chart.Partnerships.size(), 1u);
    EXPECT_EQ(chart.Partnerships[0].Runs, 12);
    EXPECT_EQ(chart.Partnerships[0].Extras, 5);
    ASSERT_EQ(chart.Deliveries.size(), 3u);
    EXPECT_EQ(chart.Deliveries.back().Score, 17);
}

// The batter run out and the one bowled are out; the retired batter who came back and the opener
// are not. The bowler has the bowled wicket, not the run-out.
TEST_F(ChartFiguresTest, NotOutsAndTheBowlersWickets)
{
    const InningsChart chart = Chart(ThreeOvers, std::size(ThreeOvers));
    ASSERT_EQ(chart.Batters.size(), 4u);
    const bool notOut[] = {true, false, true, false};
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(chart.Batters[k].NotOut, notOut[k]) << "batter " << k + 1;
    ASSERT_EQ(chart.Bowlers.size(), 2u);
    EXPECT_EQ(chart.Bowlers[0].Wickets, 1);
    EXPECT_EQ(chart.Bowlers[1].Wickets, 0);
}

// A new batter on the records with nobody out: the pair parted, no wicket fell.
TEST_F(ChartFiguresTest, APairThatPartsWithoutAWicketIsNeitherBrokenNorUnbroken)
{
    const Delivery balls[] = {{1, 1, 1, 2, 1}, {1, 1, 3, 1, 2}};
    const InningsChart chart = Chart(balls, std::size(balls));
    ASSERT_EQ(chart.Partnerships.size(), 2u);
    EXPECT_EQ(chart.Partnerships[0].End, PartnershipEnd::Parted);
    EXPECT_EQ(chart.Partnerships[1].End, PartnershipEnd::Unbroken);
    EXPECT_EQ(chart.Partnerships[1].Wicket, 1);
    EXPECT_EQ(chart.Wickets, 0);
}

// Over numbers the file gives beyond the table, and positions beyond 15, are no over and no batter.
TEST_F(ChartFiguresTest, CountsBeyondTheTablesAreLeftOut)
{
    const Delivery odd[] = {
        {1, 1, 1, 2, 1},
        {600, 1, 1, 2, 4},
        {3, 1, 40, 2, 2},
        {3, 40, 1, 2, 1},
    };
    const InningsChart chart = Chart(odd, std::size(odd));
    ASSERT_EQ(chart.Overs.size(), 3u);
    EXPECT_EQ(chart.Overs[1].Runs, 0);
    EXPECT_EQ(chart.Overs[2].Score, 4);
    EXPECT_EQ(chart.Score, 8);
    for (const BatterFigure& batter : chart.Batters) EXPECT_LE(batter.Position, MaxPositions);
    ASSERT_EQ(chart.Bowlers.size(), 1u);
    EXPECT_EQ(chart.Bowlers[0].Balls, 3);
}

}  // namespace
