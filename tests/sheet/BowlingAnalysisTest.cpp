#include "TestMatch.h"
#include "DetailSections.h"
#include "Numbers.h"
#include "PageCanvas.h"
#include "RunningScore.h"
#include "SheetFixture.h"

using namespace stumpline;

namespace {

using Texts = std::vector<std::string>;

class BowlingAnalysisTest : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        HoldInnings(1);
        Bat(1, 1, 1);
    }
    // A row's text stands at 10 x (row base + row) + 51 mm: row 1 is at 61 with base 0 and at 41
    // with base -2.
    void DrawFor(int i, int rowBase)
    {
        Derive(i);
        canvas->BowlRowBase = rowBase;
        DrawBowlingAnalysis(*canvas, i);
    }
};

TEST_F(BowlingAnalysisTest, ABowlerRowShowsOnlyFiguresAboveZero)
{
    MatchData& m = TestMatch();
    Bowl(1, 1, 3, "4");
    m.BowlMaidens[1][1] = "1";
    m.BowlRuns[1][1] = "17";
    m.BowlWickets[1][1] = "2";
    m.BowlWides[1][1] = "1";
    DrawFor(1, 0);
    ExpectTextAt(OnlyText("1."), 18, 61, AlignBottomRight, 11);
    // The number ends at 18 mm and the name begins there, so a look-up at that point finds both.
    // The number is the bowling position, 1, and the name comes from the team position, 3.
    ExpectTextAt(OnlyText("Away 3"), 18, 61, AlignBottom, 11);
    EXPECT_EQ(TextsAt(160, 61), Texts{"1"});
    EXPECT_EQ(TextsAt(174, 61), Texts{"4.0"});
    EXPECT_EQ(TextsAt(179, 61), Texts{"1"});
    EXPECT_EQ(TextsAt(186, 61), Texts{"17"});
    EXPECT_EQ(TextsAt(192, 61), Texts{"2"});
    for (double x : {148.0, 154.0, 166.0}) EXPECT_TRUE(TextsAt(x, 61).empty()) << x;
    // Totals row, N = 1: the sums and the innings' overs; no extras.
    EXPECT_EQ(TextsAt(186, 69), Texts{"17"});
    EXPECT_TRUE(TextsAt(160, 69).empty());
    // Heading row.
    ExpectTextAt(OnlyText("Away"), 15, 54, AlignBottom, 9);
    ExpectTextAt(OnlyText("18"), 142, 54, AlignBottomRight, 9);
    ExpectTextAt(OnlyText("Wi"), 187.5, 54, AlignBottom, 9);
}

TEST_F(BowlingAnalysisTest, ALongSpellTakesTwoRowsAndPushesTheNextBowlerDown)
{
    MatchData& m = TestMatch();
    Bowl(1, 1, 3, "20");
    Bowl(1, 2, 4, "18");
    Bowl(1, 3, 5, "18");
    m.BowlPart[1][3].OpenOvers = 1;  // 18 overs and one begun: two rows
    Bowl(1, 4, 6, "3");
    m.BowlPart[1][4].OpenBalls = 3;
    m.BowlRuns[1][1] = "80";
    m.BowlRuns[1][4] = "9";
    DrawFor(1, 0);
    // A bowler of two rows has his name on the first and his figures on the last: here 61 and 71.
    EXPECT_EQ(TextsAt(18, 61), (Texts{"1.", "Away 3"}));
    EXPECT_EQ(TextsAt(174, 71), Texts{"20.0"});
    EXPECT_EQ(TextsAt(18, 81), (Texts{"2.", "Away 4"}));
    EXPECT_EQ(TextsAt(174, 81), Texts{"18.0"});
    EXPECT_EQ(TextsAt(18, 91), (Texts{"3.", "Away 5"}));
    // The over begun lengthens the spell to a second row but leaves the figure at 18.0; the three
    // open balls of bowler 4 do show, as 3.3.
    EXPECT_EQ(TextsAt(174, 101), Texts{"18.0"});
    EXPECT_EQ(TextsAt(18, 111), (Texts{"4.", "Away 6"}));
    EXPECT_EQ(TextsAt(174, 111), Texts{"3.3"});
    // N = 6 rows: totals at 10 x 6 + 59.
    EXPECT_EQ(m.InnBowlerRows[1], 6);
    EXPECT_EQ(TextsAt(186, 119), Texts{"89"});
}

TEST_F(BowlingAnalysisTest, TwelveBowlersAndMoreKeepTheirPositions)
{
    // Only bowler 2 needs two rows, so from bowler 3 on each stands one row below his position;
    // the last is on row 16.
    for (int k = 1; k <= 15; ++k) Bowl(1, k, k, k == 2 ? "19" : "1");
    DrawFor(1, -2);  // a bowling-only page
    EXPECT_EQ(TextsAt(18, -20 + 51 + 10), (Texts{"1.", "Away 1"}));
    EXPECT_EQ(TextsAt(18, -20 + 51 + 20), (Texts{"2.", "Away 2"}));
    for (int k = 3; k <= 15; ++k)
        EXPECT_EQ(TextsAt(18, -20 + 51 + 10 * (k + 1)), (Texts{std::to_string(k) + ".", "Away " + std::to_string(k)}));
}

// The running score goes down to the foot of the page, 25 overs to a group of four lines (the
// over, its bowler, its runs, the score), its lines at the largest size from 6 points down to 4 at
// which every over fits, and stops there with " etc." when even 4 points do not; its texts at
// that size, or smaller where the widest score would reach the next (the recording device's
// figures are half their cell wide), and its lines as far apart as they are tall.
TEST_F(BowlingAnalysisTest, TheRunningScoreFillsThePageAndStopsWithEtc)
{
    struct Case {
        int rowBase;
        int bowlers;  // one row each
        int oversBegun;
        const char* wickets;
        int shown;
        bool etc;
        int points;      // of the texts
        int linePoints;  // of the lines' pitch
    } cases[] = {
        {11, 5, 40, "/0", 40, false, 6, 6},   // "40/0" is 4.2 mm at 6 points
        {11, 5, 40, "/10", 40, false, 5, 6},  // "40/10" is 5.3 mm at 6 points, 4.4 at 5
        // The block ends at 217 mm: six groups at 6 points down to 280 mm, eight at 5, nine at 4.
        {11, 5, 200, "/0", 200, false, 5, 5},
        {11, 5, 201, "/0", 201, false, 4, 4},
        // A full page's block ends at 267 mm: two groups at 4 points.
        {11, 10, 120, "/0", 50, true, 4, 4},
        {-2, 12, 500, "/0", 450, true, 4, 4},
        {11, 10, 300, "/10", 50, true, 4, 4},  // "100/10" needs 4 points
    };
    for (const Case& c : cases) {
        SetUp();
        MatchData& m = TestMatch();
        for (int k = 1; k <= c.bowlers; ++k) Bowl(1, k, k, "1");
        m.InningsHeader[1][HeaderOvers] = std::to_string(c.oversBegun);
        for (int o = 1; o <= MaxOvers; ++o) m.OverScore[1][o] = std::to_string(o) + c.wickets;
        DrawFor(1, c.rowBase);
        const float base = 10.0f * (c.bowlers + c.rowBase) + 57;
        const int cell = RoundHalfEven(c.points * TestDpi / 72.0);
        int scores = 0;
        for (const DeviceCall& text : device->Texts())
            if (text.text.find('/') != std::string::npos) {
                ++scores;
                EXPECT_EQ(text.size, cell) << text.text;
            }
        EXPECT_EQ(scores, c.shown) << c.oversBegun << " overs";
        const double pitch = c.linePoints * 25.4 / 72 + 0.03;
        const double group = 4 * pitch + 1;
        const int last = c.shown;
        const double top = group * ((last - 1) / 25) + base;
        const int column = 1 + (last - 1) % 25;
        EXPECT_EQ(TextsNear(5 * column + 10, top), Texts{std::to_string(last)}) << c.oversBegun << " overs";
        EXPECT_EQ(TextsNear(5 * column + 10, top + 3 * pitch), Texts{std::to_string(last) + c.wickets});
        EXPECT_EQ(TextsNear(14.5, top + 3 * pitch), Texts{"score"});
        EXPECT_EQ(HasText(" etc."), c.etc) << c.oversBegun << " overs";
        if (c.etc) {
            EXPECT_EQ(TextsNear(5 * column + 15, top + 3 * pitch), Texts{" etc."});
        }
    }
}

}  // namespace

namespace {

// The block on a page of its own says whose innings it bowled to; under the batting card it does not.
// A damaged file's overs below zero give no running score, not a table of their count.
TEST_F(BowlingAnalysisTest, OversBelowZeroGiveNoRunningScore)
{
    Bowl(1, 1, 1, "1");
    TestMatch().InningsHeader[1][HeaderOvers] = "-3";
    DrawFor(1, 11);
    EXPECT_LT(TestMatch().InnOversBegun[1], 0);
    EXPECT_TRUE(RunningScore(TestMatch(), 1).empty());
}

TEST_F(BowlingAnalysisTest, APageOfItsOwnNamesTheInnings)
{
    for (const int rowBase : {-2, 11}) {
        SetUp();
        Bowl(1, 1, 1, "1");
        TestMatch().BattingTeam[1] = "Home";
        DrawFor(1, rowBase);
        EXPECT_EQ(HasText("Home, 1st innings, bowling"), rowBase < 0) << rowBase;
    }
}

// Each powerplay is ruled under the scores of its overs, broken where the next begins and at the
// end of a group of 25, and named under the running score.
TEST_F(BowlingAnalysisTest, PowerplaysAreRuledUnderTheirOversAndNoted)
{
    MatchData& m = TestMatch();
    for (int k = 1; k <= 5; ++k) Bowl(1, k, k, "1");
    m.InningsHeader[1][HeaderOvers] = "30";
    for (int o = 1; o <= 30; ++o) m.OverScore[1][o] = std::to_string(o) + "/0";
    m.InnPowerplays[1] = {{0.1, 9.6, "mandatory"}, {10.1, 29.6, "mandatory"}};
    DrawFor(1, 0);
    const double pitch = 6 * 25.4 / 72 + 0.03;
    const double firstScores = 10 * 5 + 57 + 3 * pitch, secondScores = firstScores + 4 * pitch + 1;
    struct Rule {
        double x, y, length;
    } expected[] = {{15, firstScores, 49.2}, {65, firstScores, 74.2}, {15, secondScores, 24.2}};
    const std::vector<DeviceCall> lines = device->Lines();
    ASSERT_EQ(lines.size(), std::size(expected));
    for (std::size_t k = 0; k < lines.size(); ++k) {
        EXPECT_NEAR(lines[k].fromX, X(expected[k].x), 1) << "rule " << k;
        EXPECT_NEAR(lines[k].fromY, Y(expected[k].y + 0.5), 1) << "rule " << k;
        EXPECT_NEAR(lines[k].x, X(expected[k].x + expected[k].length), 1) << "rule " << k;
        EXPECT_EQ(lines[k].y, lines[k].fromY) << "rule " << k;
    }
    EXPECT_EQ(TextsNear(15, secondScores + 1 + pitch), Texts{"Powerplays: 0.1-9.6 mandatory, 10.1-29.6 mandatory"});
}

}  // namespace
