#include <gtest/gtest.h>

#include "TestMatch.h"
#include "DeriveInnings.h"
#include <stumpline/MatchData.h>
#include "MatchFixture.h"

using namespace stumpline;

namespace {

class DeriveInningsTest : public testing::Test {
protected:
    void SetUp() override { StartClean(); }

    void LoadAndDerive(const HandheldMatch& match, int innings = 1)
    {
        ASSERT_EQ(LoadMatch(match), 1);
        DeriveInnings(m, innings);
    }

    MatchData& m = TestMatch();
};

TEST_F(DeriveInningsTest, NamesTheSidesAndPlayers)
{
    HandheldMatch match = SmallMatch();
    match.MatchInfo[6] = "  Umpire One  ";
    match.MatchInfo[12] = " Home won the toss";
    HandheldInnings& inn = match.Innings[1];
    inn.Header[1] = "2";
    inn.BatPlayerNo[3] = "16";  // beyond the team sheet
    inn.BatTimeIn[3] = {11, 0};
    inn.BowlPlayerNo[2] = "4";
    HandheldBall out = Ball(1, 1, 1, 2);
    out.WicketNo = 1;
    out.OutBatPos = 2;
    inn.AddBall(out);
    LoadAndDerive(match);
    EXPECT_EQ(m.BattingTeam[1], "Away");
    EXPECT_EQ(m.BowlingTeam[1], "Home");
    EXPECT_EQ(m.BatName[1][1], "Away 1");
    EXPECT_EQ(m.BatName[1][3], "");
    EXPECT_EQ(m.BatName[1][4], "");  // player number 0: the sheet's unused entry
    EXPECT_EQ(m.BowlName[1][2], "Home 4");
    EXPECT_EQ(m.FowBatName[1][1], "Away 2");
    EXPECT_EQ(m.MatchInfo[6].str(), "Umpire One");
    EXPECT_EQ(m.MatchInfo[12].str(), "Home won the toss");
}

TEST_F(DeriveInningsTest, GivesBatsmenStillInTheLastBallsTime)
{
    HandheldMatch match = SmallMatch();
    HandheldInnings& inn = match.Innings[1];
    inn.BatTimeOut[1] = {11, 20};
    HandheldBall first = Ball(1, 1, 1, 2);
    HandheldBall last = Ball(1, 1, 2, 1);
    last.Hour = 12;
    last.Minute = 4;
    last.Second = 50;
    inn.AddBall(first);
    HandheldBall out = Ball(1, 1, 1, 2);
    out.Minute = 2;
    out.OutBatPos = 1;
    out.WicketNo = 1;
    inn.AddBall(out);
    inn.AddBall(last);
    LoadAndDerive(match);
    EXPECT_EQ(m.BatTimeOut[1][1], "11:20");
    EXPECT_EQ(m.BatTimeOut[1][2], "12:04");
    EXPECT_EQ(m.BatTimeOut[1][3], "00:00");
    EXPECT_EQ(m.InnBatsmen[1], 2);
    EXPECT_EQ(m.BatStartStamp[1][1], 0);  // the first ball of the innings
    EXPECT_EQ(m.BatSeconds[1][1], 120);
    EXPECT_EQ(m.BatSeconds[1][2], 160);  // the 2-minute gap in full, the long one as 40 s
}

TEST_F(DeriveInningsTest, ABatsmanInWithoutBallsShowsNoTime)
{
    LoadAndDerive(SmallMatch());
    EXPECT_EQ(m.BatTimeOut[1][1], "00:00");
    EXPECT_EQ(m.BatSeconds[1][1], 0);
}

TEST_F(DeriveInningsTest, WorksOutTheOversOfTheInnings)
{
    struct Case {
        const char* completed;
        const char* balls;
        float overs;
        int begun;
    };
    const Case cases[] = {
        {"12", "3", 12.3f, 13}, {"12", "0", 12.0f, 12}, {"12", "6", 13.0f, 13},
        {"12", "9", 13.0f, 13}, {"12", "5", 12.5f, 13}, {"0", "", 0.0f, 0},
    };
    for (const Case& c : cases) {
        StartClean();
        HandheldMatch match = SmallMatch();
        match.Innings[1].Header[9] = c.completed;
        match.Innings[1].Header[6] = c.balls;
        LoadAndDerive(match);
        EXPECT_FLOAT_EQ(m.InnOvers[1], c.overs) << c.completed << "." << c.balls;
        EXPECT_EQ(m.InnOversBegun[1], c.begun) << c.completed << "." << c.balls;
    }
}

TEST_F(DeriveInningsTest, AddsTheUnfinishedOverToItsBowlerUnlessCounted)
{
    for (int counted : {0, 1}) {
        StartClean();
        HandheldMatch match = SmallMatch();
        HandheldInnings& inn = match.Innings[1];
        inn = InningsWith(2, 2, "4");
        inn.Header[5] = "2";
        inn.Header[6] = "3";
        inn.BowlPart[2][2] = static_cast<uint8_t>(counted);
        LoadAndDerive(match);
        EXPECT_FLOAT_EQ(m.BowlOversNum[1][1], 4.0f);
        EXPECT_FLOAT_EQ(m.BowlOversNum[1][2], counted ? 4.0f : 4.3f);
    }
}

TEST_F(DeriveInningsTest, GivesLongSpellsMoreGridRows)
{
    struct Case {
        const char* overs;
        int openOvers;
        const char* partBalls;
        int rows;
    };
    const Case cases[] = {
        {"18", 0, "0", 1}, {"18", 0, "1", 2}, {"17", 1, "0", 1}, {"36", 0, "0", 2},
        {"36", 0, "2", 3}, {"0", 0, "0", 0},  {"0", 1, "0", 1},
    };
    for (const Case& c : cases) {
        StartClean();
        HandheldMatch match = SmallMatch();
        HandheldInnings& inn = match.Innings[1];
        inn = InningsWith(2, 1, c.overs);
        inn.BowlPart[1][0] = static_cast<uint8_t>(c.openOvers);
        inn.Header[5] = "1";
        inn.Header[6] = c.partBalls;
        LoadAndDerive(match);
        EXPECT_EQ(m.InnBowlerRows[1], c.rows) << c.overs << " + " << c.openOvers << " open, part " << c.partBalls;
    }
}

// A part-over bowler beyond the bowling table adds the unfinished over to nobody's figures, in
// this innings or any other.
TEST_F(DeriveInningsTest, APartOverBowlerBeyondTheTableCountsForNobody)
{
    HandheldMatch match = SmallMatch();
    HandheldInnings& inn = match.Innings[1];
    inn = InningsWith(2, 1, "3");
    inn.Header[5] = "40";
    inn.Header[6] = "4";
    LoadAndDerive(match);
    for (int j = 1; j <= MaxInnings; ++j)
        for (int p = 1; p <= MaxPositions; ++p)
            EXPECT_EQ(m.BowlOversNum[j][p], j == 1 && p == 1 ? 3.0f : 0.0f) << j << " " << p;
}

TEST_F(DeriveInningsTest, GivesTheSameFiguresEveryTime)
{
    HandheldMatch match = SmallMatch();
    HandheldInnings& inn = match.Innings[1];
    inn.Header[5] = "1";
    inn.Header[6] = "4";
    inn.Header[9] = "7";
    inn.AddBall(Ball(1, 1, 1, 2));
    LoadAndDerive(match);
    const float bowlerOvers = m.BowlOversNum[1][1];
    const std::string timeOut = m.BatTimeOut[1][1];
    const int rows = m.InnBowlerRows[1];
    const float overs = m.InnOvers[1];
    for (int run = 0; run < 3; ++run) DeriveInnings(m, 1);
    EXPECT_EQ(m.BowlOversNum[1][1], bowlerOvers);
    EXPECT_EQ(m.BatTimeOut[1][1], timeOut);
    EXPECT_EQ(m.InnBowlerRows[1], rows);
    EXPECT_EQ(m.InnOvers[1], overs);
    EXPECT_EQ(m.InnBatsmen[1], 2);
}

}  // namespace
