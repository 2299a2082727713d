#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <stumpline/LoadDatabase.h>
#include <stumpline/MatchData.h>
#include <stumpline/MatchFileKind.h>
#include "MatchFixture.h"
#include "TestMatch.h"

using namespace stumpline;

namespace {

// What the handheld's reader read of the bytes against their length.
LengthCheck LengthReadOf(const std::vector<uint8_t>& bytes)
{
    const std::unique_ptr<MatchData> fresh = NewMatch();
    LengthCheck length;
    EXPECT_EQ(LoadDatabaseBytes(bytes, *fresh, length), 1);
    return length;
}

class LoadDatabaseTest : public testing::Test {
protected:
    void SetUp() override { StartClean(); }
    MatchData& m = TestMatch();
};

TEST_F(LoadDatabaseTest, AcceptsOnlyTheStlCreator)
{
    struct Case {
        const char* creator;
        int result;
    };
    for (Case c :
         {Case{"StlM", 1}, Case{"StlX", 1}, Case{"Stl", 1}, Case{"stlM", 0}, Case{"STLM", 0}, Case{"SlM", 0}}) {
        StartClean();
        HandheldMatch match = SmallMatch();
        match.Creator = c.creator;
        EXPECT_EQ(LoadMatch(match), c.result) << c.creator;
    }
}

TEST_F(LoadDatabaseTest, RefusesAMissingFileOrEmptyPath)
{
    for (const char* path : {"", "no-such-match.pdb", "."}) EXPECT_FALSE(OpenTestMatch(path).Opened()) << path;
}

TEST_F(LoadDatabaseTest, ARefusedFileLeavesTheOpenMatchAsItWas)
{
    ASSERT_EQ(LoadMatch(SmallMatch()), 1);
    HandheldMatch other = SmallMatch();
    other.MatchInfo[1] = "Other";
    other.Creator = "Xyz1";
    EXPECT_EQ(LoadMatch(other), 0);
    other.Creator = "StlM";
    other.Innings[1].Header[18] = "3001";  // more balls than the viewer holds
    EXPECT_EQ(LoadMatch(other), 0);
    EXPECT_EQ(m.MatchInfo[1].str(), "Friendly");
    EXPECT_EQ(m.InningsCount, 1);
}

TEST_F(LoadDatabaseTest, KeepsTextsToTheirFieldWidths)
{
    HandheldMatch match = SmallMatch();
    match.MatchInfo[4] = std::string(25, 'v');
    match.TeamSheet2[3] = "Exactly twenty-four char";
    HandheldInnings& inn = match.Innings[1];
    inn.BatRuns[1] = "1234";
    inn.BatHowOut[1] = "100";
    inn.BowlNoBalls[1] = "123";
    inn.Header[2] = "12345";
    ASSERT_EQ(LoadMatch(match), 1);
    EXPECT_EQ(m.MatchInfo[4].str(), std::string(24, 'v'));
    EXPECT_EQ(m.TeamSheet2[3].str(), "Exactly twenty-four char");
    EXPECT_EQ(m.BatRuns[1][1].str(), "123");
    EXPECT_EQ(m.BatHowOut[1][1].str(), "10");
    EXPECT_EQ(m.BowlNoBalls[1][1].str(), "12");
    EXPECT_EQ(m.InningsHeader[1][2].str(), "1234");
}

TEST_F(LoadDatabaseTest, ReadsTimesHeaderAndBowlingPart)
{
    HandheldMatch match = SmallMatch();
    HandheldInnings& inn = match.Innings[1];
    inn.Header[1] = "0";
    inn.Header[23] = "5";
    inn.BatTimeIn[1] = {9, 5};
    inn.BatTimeOut[1] = {14, 30};
    inn.BowlPart[2][0] = 1;
    inn.BowlPart[2][1] = 3;
    inn.BowlPart[2][2] = 1;
    ASSERT_EQ(LoadMatch(match), 1);
    EXPECT_EQ(m.InningsHeader[1][1].str(), "1");
    EXPECT_EQ(m.InnPenalties[1], 5);
    EXPECT_EQ(m.BatTimeIn[1][1], "09:05");
    EXPECT_EQ(m.BatTimeOutFile[1][1], "14:30");
    EXPECT_EQ(m.BatTimeOutFile[1][2], "00:00");
    EXPECT_EQ(m.BowlPart[1][2].OpenOvers, 1);
    EXPECT_EQ(m.BowlPart[1][2].OpenBalls, 3);
    EXPECT_EQ(m.BowlPart[1][2].PartCounted, 1);
}

TEST_F(LoadDatabaseTest, FindsEachInningsBlockAfterTheOnesBefore)
{
    HandheldMatch match = SmallMatch();
    match.Innings[1].AddBall(Ball(1, 1, 1, 2));
    match.InningsPresent[2] = "0";
    match.InningsPresent[3] = "1";
    match.Innings[3] = InningsWith(3, 2, "4");
    match.Innings[3].BatRuns[3] = "77";
    ASSERT_EQ(LoadMatch(match), 1);
    EXPECT_EQ(m.InningsCount, 3);
    EXPECT_EQ(m.BatRuns[3][3].str(), "77");
    EXPECT_TRUE(m.InningsPresent[2] == "0");
    EXPECT_TRUE(Notices().empty());
}

TEST_F(LoadDatabaseTest, AnInningsWithoutBallCountHasNoBallRecords)
{
    HandheldMatch match = SmallMatch();
    match.Innings[1].Header[18] = "";
    match.InningsPresent[2] = "1";
    match.Innings[2] = InningsWith(2, 1, "0");
    match.Innings[2].BatRuns[1] = "9";
    ASSERT_EQ(LoadMatch(match), 1);
    EXPECT_EQ(m.InningsCount, 2);
    EXPECT_EQ(m.BatRuns[2][1].str(), "9");
}

TEST_F(LoadDatabaseTest, TalliesStrokesExtrasAndOverScores)
{
    HandheldMatch match = SmallMatch();
    HandheldInnings& inn = match.Innings[1];
    struct Delivery {
        int over, runs, extraType, extraRuns;
    };
    const Delivery balls[] = {{1, 1, 0, 0}, {1, 4, 0, 0}, {1, 0, 1, 1}, {1, 2, 2, 1},
                              {2, 0, 3, 2}, {2, 0, 4, 3}, {2, 6, 0, 0}};
    for (Delivery d : balls) {
        HandheldBall ball = Ball(d.over, d.over, 1, 2);
        ball.RunsOffBat = static_cast<uint8_t>(d.runs);
        ball.ExtraType = static_cast<uint8_t>(d.extraType);
        ball.ExtraRuns = static_cast<uint8_t>(d.extraRuns);
        inn.AddBall(ball);
    }
    ASSERT_EQ(LoadMatch(match), 1);
    EXPECT_EQ(m.BatStrokes[1][1], "1426");
    EXPECT_EQ(m.InnWides[1], 1);
    EXPECT_EQ(m.InnNoBalls[1], 1);
    EXPECT_EQ(m.InnByes[1], 2);
    EXPECT_EQ(m.InnLegByes[1], 3);
    EXPECT_EQ(m.BowlByes[1][2], 2);
    EXPECT_EQ(m.BowlLegByes[1][2], 3);
    EXPECT_EQ(m.OverScore[1][1], "9/0");
    EXPECT_EQ(m.OverScore[1][2], "20/0");
    EXPECT_EQ(m.InnCurOver[1], 2);
}

TEST_F(LoadDatabaseTest, LegByesOfOneBowlerWrapAt256)
{
    HandheldMatch match = SmallMatch();
    for (int k = 0; k < 3; ++k) {
        HandheldBall ball = Ball(1, 1, 1, 2);
        ball.ExtraType = ExtraLegBye;
        ball.ExtraRuns = 100;
        match.Innings[1].AddBall(ball);
    }
    ASSERT_EQ(LoadMatch(match), 1);
    EXPECT_EQ(m.BowlLegByes[1][1], 300 - 256);
    EXPECT_EQ(m.InnLegByes[1], 300);
}

TEST_F(LoadDatabaseTest, CountsEachBowlersOvers)
{
    HandheldMatch match = SmallMatch();
    HandheldInnings& inn = match.Innings[1];
    inn.AddBall(Ball(1, 1, 1, 2));
    inn.AddBall(Ball(1, 0, 1, 2));  // not a delivery: starts no over
    inn.AddBall(Ball(2, 2, 1, 2));
    HandheldBall newLine = Ball(3, 1, 1, 2);
    newLine.ExtraType = ExtraNewOverLine;  // and a new over number: two overs at once
    inn.AddBall(newLine);
    HandheldBall sameOver = Ball(3, 1, 1, 2);
    sameOver.ExtraType = ExtraNewOverLine;
    inn.AddBall(sameOver);
    ASSERT_EQ(LoadMatch(match), 1);
    const int expected[] = {1, 0, 1, 3, 4};
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(m.BallEvent[1][k].BowlerOver, expected[k - 1]) << "ball " << k;
}

TEST_F(LoadDatabaseTest, RecordsTheFallOfWickets)
{
    HandheldMatch match = SmallMatch();
    HandheldInnings& inn = match.Innings[1];
    for (int k = 0; k < 6; ++k) {
        HandheldBall ball = Ball(13, 1, 1, 2);
        ball.RunsOffBat = 1;
        inn.AddBall(ball);
    }
    inn.Balls[3].WicketNo = 2;
    inn.Balls[3].OutBatPos = 2;
    inn.Balls[3].HowOut = HowOutCaught;
    ASSERT_EQ(LoadMatch(match), 1);
    EXPECT_EQ(m.FowScore[1][2], 4);
    EXPECT_EQ(m.FowBatPos[1][2], 2);
    EXPECT_EQ(m.FowOver[1][2], "12.4");
    EXPECT_EQ(m.OverScore[1][13], "6/2");
}

TEST_F(LoadDatabaseTest, CountsLongBreaksAsFortySeconds)
{
    struct Case {
        int secondsApart;
        int playingTime;
    };
    for (Case c : {Case{600, 40}, Case{300, 40}, Case{299, 299}, Case{-30, -30}, Case{86400, 40}}) {
        StartClean();
        HandheldMatch match = SmallMatch();
        HandheldBall first = Ball(1, 1, 1, 2);
        first.Hour = 12;
        HandheldBall second = first;
        int t = 12 * 3600 + c.secondsApart;
        second.Day = static_cast<uint8_t>(1 + t / 86400);
        second.Hour = static_cast<uint8_t>(t % 86400 / 3600);
        second.Minute = static_cast<uint8_t>(t % 3600 / 60);
        second.Second = static_cast<uint8_t>(t % 60);
        match.Innings[1].AddBall(first);
        match.Innings[1].AddBall(second);
        ASSERT_EQ(LoadMatch(match), 1);
        EXPECT_EQ(m.BallEvent[1][1].PlayStamp, 0);
        EXPECT_EQ(m.BallEvent[1][2].PlayStamp, c.playingTime) << c.secondsApart;
    }
}

TEST_F(LoadDatabaseTest, WarnsWhenTheFileLengthDiffers)
{
    std::vector<uint8_t> bytes = WriteHandheldFile(SmallMatch());
    ASSERT_EQ(LoadBytes(bytes), 1);
    EXPECT_TRUE(Notices().empty());

    bytes.push_back(0);
    ASSERT_EQ(LoadBytes(bytes), 1);
    ASSERT_EQ(Notices().size(), 1u);
    const std::string size = std::to_string(bytes.size());
    const std::string read = std::to_string(bytes.size() - 1);
    EXPECT_EQ(Notices()[0], "File Status uncertain.|The file: \n\r" + m.DatabasePath + "\n\r\n\rBytes read (" + read +
                                ") <> Length of file (" + size +
                                ")\n\r\n\rPrint-out not guaranteed, but give it a try anyway.\n\r");
    EXPECT_EQ(LengthReadOf(bytes).BytesRead, static_cast<int64_t>(bytes.size() - 1));
}

TEST_F(LoadDatabaseTest, ACutFileReadsItsMissingBytesAsZeros)
{
    HandheldMatch match = SmallMatch();
    HandheldBall ball = Ball(1, 1, 1, 2);
    ball.RunsOffBat = 4;
    ball.OutBatPos = 1;
    match.Innings[1].AddBall(ball);
    std::vector<uint8_t> bytes = WriteHandheldFile(match);
    bytes.resize(bytes.size() - 5);  // the last ball record loses its last five bytes
    ASSERT_EQ(LoadBytes(bytes), 1);
    EXPECT_EQ(m.BatStrokes[1][1], "4");
    EXPECT_EQ(m.BallEvent[1][1].OutBatPos, 0);
    EXPECT_TRUE(Notices().empty());  // the read stopped at the end of the file
}

// Offsets in the record list that point before the file or past its end read as zeros.
TEST_F(LoadDatabaseTest, RecordOffsetsOutsideTheFileReadAsZeros)
{
    std::vector<uint8_t> bytes = WriteHandheldFile(SmallMatch());
    auto setOffset = [&](int entry, uint32_t offset) {
        for (int k = 0; k < 4; ++k) bytes[78 + 8 * entry + k] = static_cast<uint8_t>(offset >> (24 - 8 * k));
    };
    setOffset(0, 0xFFFFFFF0u);   // match title: negative
    setOffset(13, 0x7FFFFFF0u);  // team 1 player 2: far past the end
    ASSERT_EQ(LoadBytes(bytes), 1);
    EXPECT_TRUE(m.MatchInfo[1].empty());
    EXPECT_TRUE(m.TeamSheet1[2].empty());
    EXPECT_EQ(m.TeamSheet1[3].str(), "Home 3");
}

// The length warning counts the bytes the reader got: a last record that points past the end
// reads nothing, so the position stays after that record's list entry, the last bytes read.
TEST_F(LoadDatabaseTest, TheLengthWarningCountsOnlyBytesReallyRead)
{
    std::vector<uint8_t> bytes = WriteHandheldFile(SmallMatch());
    const int last = (bytes[76] << 8 | bytes[77]) - 1;  // the last no-balls record of the innings
    const int64_t endOfLastRead = 78 + 8 * last + 4;
    for (int k = 0; k < 4; ++k) bytes[78 + 8 * last + k] = static_cast<uint8_t>(0x7FFFFFF0u >> (24 - 8 * k));
    ASSERT_EQ(LoadBytes(bytes), 1);
    EXPECT_EQ(LengthReadOf(bytes).BytesRead, endOfLastRead);
    EXPECT_EQ(LengthReadOf(bytes).FileLength, static_cast<int64_t>(bytes.size()));
    ASSERT_EQ(Notices().size(), 1u);
    EXPECT_NE(Notices()[0].find("Bytes read (" + std::to_string(endOfLastRead) + ") <>"), std::string::npos);
}

// A file cut inside its record list: the records whose entries are gone are missing, not read
// from the file's start, so no team sheet takes the database name and no innings appears.
TEST_F(LoadDatabaseTest, RecordsWhoseListEntryIsCutOffAreMissing)
{
    std::vector<uint8_t> bytes = WriteHandheldFile(SmallMatch());
    const std::string name(reinterpret_cast<const char*>(bytes.data()));
    ASSERT_FALSE(name.empty());
    bytes.resize(78 + 8 * 30 + 2);  // entry 29 (away player 0) whole, entry 30 cut in its offset
    LoadBytes(bytes);
    for (int k = 0; k <= 15; ++k) EXPECT_NE(m.TeamSheet2[k].str(), name) << k;
    EXPECT_TRUE(m.TeamSheet2[1].empty());
    EXPECT_EQ(m.InningsCount, 0);
}

// Values that index past a table change nothing outside it; everything else of the ball counts.
TEST_F(LoadDatabaseTest, BallValuesBeyondTheTablesAreIgnored)
{
    HandheldMatch match = SmallMatch();
    HandheldBall ball = Ball(600, 200, 99, 98);
    ball.RunsOffBat = 3;
    ball.ExtraType = ExtraBye;
    ball.ExtraRuns = 1;
    ball.WicketNo = 20;
    ball.OutBatPos = 50;
    match.Innings[1].AddBall(ball);
    HandheldBall wicket = Ball(2, 1, 1, 2);
    wicket.WicketNo = 1;
    wicket.OutBatPos = 77;
    match.Innings[1].AddBall(wicket);
    ASSERT_EQ(LoadMatch(match), 1);
    EXPECT_EQ(m.InnByes[1], 1);
    EXPECT_EQ(m.BallEvent[1][1].BowlerOver, 0);
    EXPECT_EQ(m.BallEvent[1][1].Striker, 99);
    EXPECT_EQ(m.FowScore[1][1], 4);
    EXPECT_EQ(m.FowBatPos[1][1], 0);
    EXPECT_EQ(m.OverScore[1][2], "4/1");
    EXPECT_EQ(m.InnCurOver[1], 2);
    for (int j = 2; j <= MaxInnings; ++j)  // where an over 600 of innings 1 would have been written
        for (int over = 0; over <= MaxOvers; ++over) EXPECT_TRUE(m.OverScore[j][over].empty()) << j << " " << over;
}

TEST_F(LoadDatabaseTest, RefusesAFileFarLargerThanAnyMatch)
{
    std::vector<uint8_t> bytes = WriteHandheldFile(SmallMatch());
    ASSERT_EQ(LoadBytes(bytes), 1);
    const std::string path = m.DatabasePath;
    std::filesystem::resize_file(path, MaxMatchFileBytes + 1);
    EXPECT_FALSE(OpenTestMatch(path).Opened());
    std::filesystem::resize_file(path, MaxMatchFileBytes);
    EXPECT_TRUE(OpenTestMatch(path).Opened());  // read short of the length: the open warns of it
    std::filesystem::remove(path);
}

TEST_F(LoadDatabaseTest, HoldsTheLargestMatch)
{
    HandheldMatch match = SmallMatch();
    for (int k = 0; k < MaxBalls; ++k) match.Innings[1].AddBall(Ball(k / 6 + 1, 1, 1, 2));
    ASSERT_EQ(LoadMatch(match), 1);
    EXPECT_EQ(m.OverScore[1][500], "0/0");
    EXPECT_EQ(m.BallEvent[1][MaxBalls].Over, 500);
}

}  // namespace

namespace {

// Each over keeps the score after its last ball record, also when its number comes back later.
TEST(OverScore, IsTheScoreAfterTheLastRecordOfTheOver)
{
    StartClean();
    HandheldMatch match = SmallMatch();
    for (int over : {1, 1, 2, 1, 3}) {
        HandheldBall ball = Ball(over, over, 1, 2);
        ball.RunsOffBat = 1;
        match.Innings[1].AddBall(ball);
    }
    ASSERT_EQ(LoadMatch(match), 1);
    EXPECT_EQ(TestMatch().OverScore[1][1], "4/0");
    EXPECT_EQ(TestMatch().OverScore[1][2], "3/0");
    EXPECT_EQ(TestMatch().OverScore[1][3], "5/0");
}

}  // namespace

namespace {

// The bytes entry reads no file: the model's path plays no part.
TEST(LoadDatabaseBytes, ReadsTheBytesAlone)
{
    const std::unique_ptr<MatchData> m = NewMatch();
    m->DatabasePath = "no-such-match.pdb";
    LengthCheck length;
    EXPECT_EQ(LoadDatabaseBytes({}, *m, length), 0);
    EXPECT_EQ(LoadDatabaseBytes(WriteHandheldFile(SmallMatch()), *m, length), 1);
    EXPECT_EQ(m->MatchInfo[1].str(), "Friendly");
    EXPECT_EQ(m->InningsCount, 1);
}

}  // namespace
