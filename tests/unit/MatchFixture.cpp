#include "MatchFixture.h"

#include <gtest/gtest.h>

#include "MatchData.h"
#include "Notice.h"
#include "OpenMatchFile.h"
#include "ViewState.h"

HandheldMatch SmallMatch()
{
    HandheldMatch match;
    match.MatchInfo[1] = "Friendly";
    match.MatchInfo[2] = "Home";
    match.MatchInfo[3] = "Away";
    for (int n = 1; n <= 11; ++n) {
        match.TeamSheet1[n] = "Home " + std::to_string(n);
        match.TeamSheet2[n] = "Away " + std::to_string(n);
    }
    match.InningsPresent[1] = "1";
    match.Innings[1] = InningsWith(2, 1, "0");
    return match;
}

HandheldInnings InningsWith(int batsmen, int bowlers, const std::string& overs)
{
    HandheldInnings inn;
    inn.Header[1] = "1";
    for (int p = 1; p <= batsmen; ++p) {
        inn.BatPlayerNo[p] = std::to_string(p);
        inn.BatTimeIn[p] = {11, 0};
    }
    for (int b = 1; b <= bowlers; ++b) {
        inn.BowlPlayerNo[b] = std::to_string(b);
        inn.BowlOvers[b] = overs;
    }
    return inn;
}

HandheldBall Ball(int over, int bowler, int striker, int nonStriker)
{
    HandheldBall ball;
    ball.Over = static_cast<uint16_t>(over);
    ball.Bowler = static_cast<uint8_t>(bowler);
    ball.Striker = static_cast<uint8_t>(striker);
    ball.NonStriker = static_cast<uint8_t>(nonStriker);
    return ball;
}

std::vector<std::string>& Notices()
{
    static std::vector<std::string> notices;
    return notices;
}

void StartClean()
{
    ResetMatch();
    ResetView();
    Notices().clear();
    SetNoticeHandler([](const std::string& text, const std::string& caption) { Notices().push_back(caption + "|" + text); });
}

int LoadBytes(const std::vector<uint8_t>& bytes)
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "-" + test->name() + ".pdb";
    for (char& c : name)
        if (c == '/') c = '_';
    std::string path = testing::TempDir() + name;
    EXPECT_TRUE(SaveHandheldFile(path, bytes));
    return OpenMatchFile(path).Opened() ? 1 : 0;
}

int LoadMatch(const HandheldMatch& match)
{
    return LoadBytes(WriteHandheldFile(match));
}
