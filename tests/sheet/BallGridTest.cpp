#include "BallGrid.h"
#include "Canvas.h"
#include "DetailSections.h"
#include "PagePlan.h"
#include "SheetFixture.h"

namespace {

using Texts = std::vector<std::string>;
const std::string Dot(1, DotMark);

struct Delivery {
    int over;
    int bowler;
    int bowlerOver;
    int runs = 0;
    int extraType = 0;
    int extras = 0;
    int wicket = 0;
    int howOut = 0;
};

// Row base 0: bowler 1's first row has its box tops at y = 55, bowler 2's at 65.
class BallGridTest : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        HoldInnings(1);
        Bat(1, 1, 1);
    }
    void Bowled(const std::vector<Delivery>& deliveries)
    {
        MatchData& m = Match();
        int k = 0;
        for (const Delivery& d : deliveries) {
            BallRecord& ball = m.BallEvent[1][++k];
            ball.Over = static_cast<uint16_t>(d.over);
            ball.Bowler = static_cast<uint8_t>(d.bowler);
            ball.BowlerOver = static_cast<uint16_t>(d.bowlerOver);
            ball.RunsOffBat = static_cast<uint8_t>(d.runs);
            ball.ExtraType = static_cast<uint8_t>(d.extraType);
            ball.ExtraRuns = static_cast<uint8_t>(d.extras);
            ball.WicketNo = static_cast<uint8_t>(d.wicket);
            ball.HowOut = static_cast<uint8_t>(d.howOut);
        }
        m.InningsHeader[1][HeaderBallCount] = std::to_string(k);
    }
    void Draw()
    {
        Derive(1);
        Canvas().BowlRowBase = 0;
        DrawBallGrid();
    }
    // Mark n (0-based) of a line, with the box's left edge at 48 + 5c.
    static double MarkX(int column, double characters) { return 48.3 + 5 * column + 1.15 * characters; }
};

TEST_F(BallGridTest, DotsGoFourToALineUnderTheOverNumber)
{
    Bowl(1, 1, 1, "1");
    Bowled(std::vector<Delivery>(6, Delivery{1, 1, 1}));
    Draw();
    ExpectTextAt(OnlyText("1"), 54, 57, AlignBottom, 6);
    const std::vector<DeviceCall> dots = TextsOf(Dot);
    ASSERT_EQ(dots.size(), 6u);
    for (int n = 0; n < 6; ++n) {
        EXPECT_NEAR(dots[n].x, X(MarkX(1, n % 4)), 1) << n;
        EXPECT_EQ(dots[n].y, Y(55 + (n < 4 ? 4 : 6) + 0.3)) << n;
    }
}

TEST_F(BallGridTest, MarksFollowTheGrammar)
{
    Bowl(1, 1, 1, "3");
    Bowled({
        {1, 1, 1, 4},
        {1, 1, 1, 0, 1, 1},
        {1, 1, 1, 1},  // "4", "[1]" counting 2, "1"
        {2, 1, 2, 0, 0, 0, 1, 0},
        {2, 1, 2, 2, 0, 0, 2, 5},  // "W ", "R2"
        {2, 1, 2, 2, 2, 1, 3, 5},  // "R(1+2)" on a new line
        {3, 1, 3, 0, 4, 1},
        {3, 1, 3, 0, 3, 4},
        {3, 1, 3, 0, 0, 0, 4, 9},  // "L1", "b4", "X "
        {3, 1, 3, 3, 3, 1},        // runs on a bye are not shown
    });
    Draw();
    EXPECT_EQ(TextsNear(MarkX(1, 0), 59), Texts{"4"});
    EXPECT_EQ(TextsNear(MarkX(1, 1), 59), Texts{"[1]"});
    EXPECT_EQ(TextsNear(MarkX(1, 3), 59), Texts{"1"});
    EXPECT_EQ(TextsNear(MarkX(2, 0), 59), Texts{"W "});
    EXPECT_EQ(TextsNear(MarkX(2, 2), 59), Texts{"R2"});
    EXPECT_EQ(TextsNear(MarkX(2, 0), 61), Texts{"R(1+2)"});
    EXPECT_EQ(TextsNear(MarkX(3, 0), 59), Texts{"L1"});
    EXPECT_EQ(TextsNear(MarkX(3, 2), 59), Texts{"b4"});
    EXPECT_EQ(TextsNear(MarkX(3, 0), 61), Texts{"X "});
    EXPECT_EQ(TextsNear(MarkX(3, 2), 61), Texts{"b1"});
}

TEST_F(BallGridTest, TheNineteenthOverStartsTheSecondRow)
{
    Bowl(1, 1, 1, "19");
    Bowl(1, 2, 2, "1");
    Bowled({{37, 1, 19, 1}, {38, 2, 1, 2}});
    Draw();
    EXPECT_EQ(TextsAt(54, 67), Texts{"37"});
    EXPECT_EQ(TextsNear(MarkX(1, 0), 69), Texts{"1"});
    // Bowler 2 is one row lower than his position alone gives.
    EXPECT_EQ(TextsAt(54, 77), Texts{"38"});
    EXPECT_EQ(TextsNear(MarkX(1, 0), 79), Texts{"2"});
}

TEST_F(BallGridTest, ANewOverLineRepeatsTheOverNumberInTheNewBowlersBox)
{
    Bowl(1, 1, 1, "12");
    Bowl(1, 2, 2, "1");
    std::vector<Delivery> balls;
    for (int v = 1; v <= 12; ++v) balls.push_back({v, 1, v, 1});
    balls.push_back({12, 2, 1, 2, ExtraNewOverLine, 0});
    Bowled(balls);
    Draw();
    EXPECT_EQ(TextsAt(49 + 5 * 12, 57), Texts{"12"});
    EXPECT_EQ(TextsAt(54, 67), Texts{"12"});
    EXPECT_EQ(TextsNear(MarkX(1, 0), 69), Texts{"2"});
}

TEST_F(BallGridTest, MarksSpillIntoTheNextBoxAndShiftTheRestOfTheRow)
{
    Bowl(1, 1, 1, "3");
    std::vector<Delivery> balls;
    // Over 1, the first of the row: eighteen singles. The 17th finds no line left and goes to the
    // next box; the 18th clears the shift again and lands on the first line of box 1.
    for (int n = 0; n < 18; ++n) balls.push_back({1, 1, 1, 1});
    // Over 2: seventeen singles, the 17th in box 3; the shift stays for the rest of the row.
    for (int n = 0; n < 17; ++n) balls.push_back({2, 1, 2, 1});
    balls.push_back({3, 1, 3, 6});
    Bowled(balls);
    Draw();
    auto near = [](const DeviceCall& text, double x, double y) {
        EXPECT_NEAR(text.x, X(x), 1) << Describe(text);
        EXPECT_NEAR(text.y, Y(y), 1) << Describe(text);
    };
    const std::vector<DeviceCall> texts = device->Texts();
    ASSERT_EQ(texts.size(), 39u);
    near(texts[16], MarkX(1, 3), 65);  // the 16th mark ends the fourth line
    near(texts[17], MarkX(2, 0), 59);
    near(texts[18], MarkX(1, 1), 59);
    near(texts[36], MarkX(3, 0), 59);
    EXPECT_EQ(BallGrid().GridBoxShift[1][1], 1);
    // Over 3's number stays in its own box; its six is one box further right.
    EXPECT_EQ(texts[37].text, "3");
    near(texts[37], 49 + 5 * 3, 57);
    EXPECT_EQ(texts[38].text, "6");
    near(texts[38], MarkX(4, 0), 59);

    // The same page drawn again gives the same picture.
    DrawBallGrid();
    const std::vector<DeviceCall> again = device->Texts();
    ASSERT_EQ(again.size(), 2 * texts.size());
    for (size_t k = 0; k < texts.size(); ++k) EXPECT_EQ(Describe(again[texts.size() + k]), Describe(texts[k]));
}

// The shifts live from page to page of one plan, and the next plan starts without them.
TEST_F(BallGridTest, ANewPagePlanStartsWithoutBoxShifts)
{
    Bowl(1, 1, 1, "1");
    Bowled({{1, 1, 1, 1}});
    BallGrid().GridBoxShift[2][1] = 3;
    Draw();
    EXPECT_EQ(BallGrid().GridBoxShift[2][1], 3);
    BuildPagePlan();
    DrawBallGrid();
    EXPECT_EQ(BallGrid().GridBoxShift[2][1], 0);
}

TEST_F(BallGridTest, RecordsThatAreNoDeliveriesOrNameNoBowlerAreSkipped)
{
    Bowl(1, 1, 1, "1");
    Bowled({{1, 0, 1, 4}, {1, 200, 1, 4}, {1, 1, 1, 2}});
    Draw();
    EXPECT_FALSE(HasText("4"));
    EXPECT_EQ(TextsNear(MarkX(1, 0), 59), Texts{"2"});
}

}  // namespace
