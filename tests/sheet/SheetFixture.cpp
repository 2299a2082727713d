/*
 * Builds a small match for the sheet tests and searches what was drawn on a recording device.
 * SetUp starts a fresh match, device and canvas. A test then holds an innings, adds batsmen and
 * bowlers, changes dismissals and derives the innings before it draws. That order matters: holding
 * an innings clears its batting positions, and adding a batsman resets his dismissal. The helpers
 * share the one match and device, and the searches compare in device units.
 */
#include "TestMatch.h"
#include "SheetFixture.h"

#include <cstdlib>

#include "ChartFigures.h"
#include "DeriveInnings.h"
#include "Numbers.h"

using namespace stumpline;

int32_t X(double millimetres)
{
    return RoundHalfEven((millimetres - 3) * 10);
}

int32_t Y(double millimetres)
{
    // 24.438 mm gives 194.38 and so unit 194.
    return RoundHalfEven((millimetres - 5) * 10);
}

void SheetTest::SetUp()
{
    FreshTestMatch();
    device = std::make_unique<RecordingDevice>(TestDpi, TestDpi);
    // The canvas draws on this device, so whoever replaces the device has to make a new canvas
    // too.
    canvas = std::make_unique<PageCanvas>(TestMatch(), pagePlan, 1, *device, 1.0f, 0, 0);
    MatchData& m = TestMatch();
    m.MatchInfo[MatchTeam1] = "Home";
    m.MatchInfo[MatchTeam2] = "Away";
    for (int n = 1; n <= MaxPositions; ++n) {
        m.TeamSheet1[n] = "Home " + std::to_string(n);
        m.TeamSheet2[n] = "Away " + std::to_string(n);
    }
}

void SheetTest::HoldInnings(int i)
{
    MatchData& m = TestMatch();
    m.InningsPresent[i] = "1";
    // Only ever raised, so innings may be held in any order.
    if (m.InningsCount < i) m.InningsCount = i;
    m.InningsHeader[i][HeaderBattingSide] = "1";
    for (int k = 1; k <= MaxPositions; ++k) {
        m.BatTimeIn[i][k] = m.BatTimeOutFile[i][k] = "00:00";
        m.BatWentIn[i][k] = false;
        m.BatHowOut[i][k] = m.BatBowler[i][k] = "0";
    }
}

void SheetTest::Bat(int i, int k, int playerNo, const std::string& runs)
{
    MatchData& m = TestMatch();
    m.BatPlayerNo[i][k] = std::to_string(playerNo);
    m.BatTimeIn[i][k] = "11:00";
    m.BatWentIn[i][k] = true;
    m.BatRuns[i][k] = runs;
    m.BatHowOut[i][k] = "0";
    // With how-out 0 a bowler means bowled; set to "0", the batsman is not out.
    m.BatBowler[i][k] = "1";
}

void SheetTest::Bowl(int i, int k, int playerNo, const std::string& overs)
{
    MatchData& m = TestMatch();
    m.BowlPlayerNo[i][k] = std::to_string(playerNo);
    m.BowlOvers[i][k] = overs;
}

void SheetTest::Out(int k, const char* howOut, const char* fielder, const char* bowler)
{
    MatchData& m = TestMatch();
    m.BatHowOut[1][k] = howOut;
    m.BatFielder[1][k] = fielder;
    m.BatBowler[1][k] = bowler;
}

void SheetTest::Derive(int i)
{
    DeriveInnings(TestMatch(), i);
}

void SheetTest::HoldInningsOfTwoBowlers()
{
    HoldInnings(1);
    Bowl(1, 1, 3, "4");
    Bowl(1, 2, 5, "4");
}

void SheetTest::RetiredBatsmanComesBack()
{
    MatchData& m = TestMatch();
    for (int k = 1; k <= 9; ++k) Bat(1, k, k, "1");
    // Replaces the single given by the loop. The innings itself must already be held, and the runs
    // come to seven singles, 12 and 20.
    Bat(1, 4, 4, "12");
    Out(4, "11", "0", "0");
    Bat(1, 9, 4, "20");  // the same player, back in at 9
    m.BatStrokes[1][4] = "4416";
    m.BatStrokes[1][9] = "14";
    m.InningsHeader[1][HeaderExtras] = "3";
    Derive(1);
    m.BatSeconds[1][4] = 600;
    m.BatSeconds[1][9] = 300;
}

std::vector<DeviceCall> SheetTest::TextsOf(const std::string& text) const
{
    std::vector<DeviceCall> found;
    for (const DeviceCall& call : device->Texts())
        if (call.text == text) found.push_back(call);
    return found;
}

std::vector<std::string> SheetTest::TextsAt(double x, double y) const
{
    std::vector<std::string> found;
    for (const DeviceCall& call : device->Texts())
        if (call.x == X(x) && call.y == Y(y)) found.push_back(call.text);
    return found;
}

std::vector<std::string> SheetTest::TextsNear(double x, double y) const
{
    std::vector<std::string> found;
    for (const DeviceCall& call : device->Texts())
        if (std::abs(call.x - X(x)) <= 1 && std::abs(call.y - Y(y)) <= 1) found.push_back(call.text);
    return found;
}

DeviceCall SheetTest::OnlyText(const std::string& text) const
{
    std::vector<DeviceCall> found = TextsOf(text);
    EXPECT_EQ(found.size(), 1u) << "texts '" << text << "'";
    // An empty call lets the test go on after the failure; front() on an empty vector is
    // undefined.
    return found.empty() ? DeviceCall() : found.front();
}

void ExpectTextAt(const DeviceCall& text, double x, double y, int alignment, int points)
{
    EXPECT_EQ(text.x, X(x)) << Describe(text);
    EXPECT_EQ(text.y, Y(y)) << Describe(text);
    EXPECT_EQ(text.alignment, alignment) << Describe(text);
    // 11 points are 11 x 254 / 72 = 38.8, a cell of 39 units.
    EXPECT_EQ(text.size, RoundHalfEven(points * TestDpi / 72.0)) << Describe(text);
}
