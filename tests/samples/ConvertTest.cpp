// The converter on a small match of its own: a batsman with an accented name retires hurt and
// comes back, and a bowler takes over in mid-over.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ConvertMatch.h"
#include "CricsheetReader.h"
#include "HandheldFile.h"
#include <stumpline/MatchData.h>
#include "Numbers.h"
#include "TestMatch.h"
#include <stumpline/PagePlan.h>

using namespace stumpline;

namespace {

std::string Delivery(const char* batter, const char* nonStriker, const char* bowler, int runs, const char* wicket = "")
{
    return std::string(R"({"batter":")") + batter + R"(","non_striker":")" + nonStriker + R"(","bowler":")" + bowler +
           R"(","runs":{"batter":)" + std::to_string(runs) + R"(,"extras":0,"total":)" + std::to_string(runs) + "}" +
           wicket + "}";
}

const char* const Zoe = "Zo\u00eb \u00c5ngstr\u00f6m";
const char* const ZoeInTheFile = "Zo\xEB \xC5ngstr\xF6m";  // the handheld's Windows-1252

std::string ReturningBatsmanMatch()
{
    const std::string retires = std::string(R"(,"wickets":[{"player_out":")") + Zoe + R"(","kind":"retired hurt"}])";
    const std::string caught =
        R"(,"wickets":[{"player_out":"C Three","kind":"caught","fielders":[{"name":"G Keeper"}]}])";
    const std::string over0 = Delivery(Zoe, "B Two", "E Bowler", 4) + "," + Delivery(Zoe, "B Two", "E Bowler", 1) +
                              "," + Delivery("B Two", Zoe, "E Bowler", 0) + "," +
                              Delivery("B Two", Zoe, "E Bowler", 0) + "," + Delivery("B Two", Zoe, "E Bowler", 1) +
                              "," + Delivery(Zoe, "B Two", "E Bowler", 0, retires.c_str());
    const std::string over1 =
        Delivery("B Two", "C Three", "F Bowler", 1) + "," + Delivery("C Three", "B Two", "F Bowler", 6) + "," +
        Delivery("C Three", "B Two", "F Bowler", 0, caught.c_str()) + "," + Delivery("B Two", Zoe, "F Bowler", 2) +
        "," + Delivery("B Two", Zoe, "F Bowler", 1) + "," + Delivery(Zoe, "B Two", "F Bowler", 4);
    const std::string over2 = Delivery(Zoe, "B Two", "E Bowler", 1) + "," + Delivery("B Two", Zoe, "E Bowler", 0) +
                              "," + Delivery("B Two", Zoe, "F Bowler", 1) + "," +
                              Delivery(Zoe, "B Two", "F Bowler", 0) + "," + Delivery(Zoe, "B Two", "F Bowler", 2) +
                              "," + Delivery(Zoe, "B Two", "F Bowler", 1);
    return std::string(R"({"meta":{},"info":{"match_type":"T20","teams":["Home","Away"],"dates":["2021-07-01"],)") +
           R"("players":{"Home":[")" + Zoe +
           R"(","B Two","C Three","D Four"],"Away":["E Bowler","F Bowler","G Keeper"]}},)" +
           R"("innings":[{"team":"Home","overs":[)" + R"({"over":0,"deliveries":[)" + over0 + "]}," +
           R"({"over":1,"deliveries":[)" + over1 + "]}," + R"({"over":2,"deliveries":[)" + over2 + "]}]}]}";
}

class ReturningBatsman : public testing::Test {
protected:
    void SetUp() override
    {
        FreshTestMatch();
        const std::string text = ReturningBatsmanMatch();
        const std::unique_ptr<MatchData> read = NewMatch();
        std::string problem;
        std::vector<Notice> notices;
        ASSERT_EQ(LoadCricsheetBytes(std::vector<uint8_t>(text.begin(), text.end()), *read, problem, notices), 1)
            << problem;
        const std::string path = testing::TempDir() + "returning-batsman.pdb";
        const std::vector<uint8_t> file = WriteHandheldFile(ConvertMatch(*read));
        fileBytes = std::string(file.begin(), file.end());
        ASSERT_TRUE(SaveHandheldFile(path, file));
        ASSERT_TRUE(OpenTestMatch(path).Opened());
    }
    std::string fileBytes;
};

TEST_F(ReturningBatsman, GoesInAgainAtANewPositionWithHerWholeInnings)
{
    const MatchData& m = TestMatch();
    EXPECT_NE(fileBytes.find(ZoeInTheFile), std::string::npos);
    EXPECT_EQ(m.TeamSheet1[1], Zoe);
    EXPECT_EQ(m.BatName[1][1], Zoe);
    EXPECT_EQ(m.BatName[1][4], Zoe);
    EXPECT_EQ(m.InnBatsmen[1], 4);
    // The retired row: her runs and balls until she retired, "retired injured", no bowler.
    EXPECT_EQ(m.BatHowOut[1][1], "11");
    EXPECT_EQ(m.BatBowler[1][1], "0");
    EXPECT_EQ(m.BatRuns[1][1], "5");
    EXPECT_EQ(m.BatBalls[1][1], "3");
    EXPECT_EQ(m.BatStrokes[1][1], "41");
    // The row she resumed at: not out, her whole innings in runs and balls, strokes since.
    EXPECT_EQ(m.BatHowOut[1][4], "0");
    EXPECT_EQ(m.BatBowler[1][4], "0");
    EXPECT_EQ(m.BatRuns[1][4], "13");
    EXPECT_EQ(m.BatBalls[1][4], "8");
    EXPECT_EQ(m.BatStrokes[1][4], "4121");
    EXPECT_GT(m.BatTimeIn[1][4], m.BatTimeOutFile[1][1]);
    // The card adds 13 + 6 + 6 (her retired row is bracketed): the innings' 25, one wicket down
    // (her retirement is none).
    EXPECT_EQ(m.BatRuns[1][2], "6");
    EXPECT_EQ(m.BatRuns[1][3], "6");
    EXPECT_EQ(m.OverScore[1][3], "25/1");
    // The retirement is the first entry of the fall of wickets, the catch the second.
    EXPECT_EQ(m.FowBatPos[1][1], 1);
    EXPECT_EQ(m.FowScore[1][1], 6);
    EXPECT_EQ(m.FowBatPos[1][2], 3);
    EXPECT_EQ(m.BatHowOut[1][3], "3");
    EXPECT_EQ(m.TeamSheet2[RoundHalfEven(NumericValue(m.BatFielder[1][3])) + 1], "G Keeper");
}

TEST_F(ReturningBatsman, ABowlerTakingOverInMidOverStartsALineOfHisOwn)
{
    const MatchData& m = TestMatch();
    const BallRecord& takeover = m.BallEvent[1][15];
    EXPECT_EQ(takeover.Over, 3);
    EXPECT_EQ(takeover.Bowler, 2);
    EXPECT_EQ(takeover.ExtraType, ExtraNewOverLine);
    EXPECT_EQ(takeover.BowlerOver, 2);
    // Both bowled in the last over, so both have every ball of theirs in their own figures.
    EXPECT_EQ(m.InningsHeader[1][HeaderPartOverBowler], "2");
    EXPECT_EQ(m.InningsHeader[1][HeaderPartOverBalls], "6");
    EXPECT_FLOAT_EQ(m.InnOvers[1], 3.0f);
    EXPECT_FLOAT_EQ(m.BowlOversNum[1][1] + m.BowlPart[1][1].OpenBalls / 10.0f, 1.2f);
    EXPECT_FLOAT_EQ(m.BowlOversNum[1][2] + m.BowlPart[1][2].OpenBalls / 10.0f, 1.4f);
    EXPECT_EQ(m.BowlPart[1][2].OpenOvers + static_cast<int>(m.BowlOversNum[1][2]), 2);  // two over boxes
}

}  // namespace
