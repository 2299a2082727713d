#include "TestMatch.h"
#include <stumpline/CodePage.h>
#include "DetailSections.h"
#include "PageCanvas.h"
#include <stumpline/PagePlan.h>
#include "SheetFixture.h"

using namespace stumpline;

namespace {

using Texts = std::vector<std::string>;
const std::string Dot(DotMark);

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
        MatchData& m = TestMatch();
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
        canvas->BowlRowBase = 0;
        DrawBallGrid(*canvas, 1);
    }
    // Mark n (0-based) of a line of one-figure marks, with the box's left edge at 48 + 5c: the
    // recording device makes a figure 1 mm wide at 6 points, and a gap of 0.2 mm follows it.
    static double MarkX(int column, int n) { return 48.3 + 5 * column + 1.2 * n; }
    // The bottom of line j of a box whose top is `top` (line 0 holds the over number): at 6
    // points a line is its cell of 6 points, a clearance of 0.03 mm and the dot's drop of 0.3 mm.
    static double LineY(double top, int j) { return top + Pitch * (j + 1) - 0.3; }
    static constexpr double Pitch = 6 * 25.4 / 72 + 0.03 + 0.3;

    // Every text of the grid with its box on the device, checked against the others.
    void ExpectNoTextOverAnother() const
    {
        const std::vector<DeviceCall> texts = device->Texts();
        for (std::size_t a = 0; a < texts.size(); ++a)
            for (std::size_t b = a + 1; b < texts.size(); ++b) {
                const DeviceCall& p = texts[a];
                const DeviceCall& q = texts[b];
                const int32_t pw = static_cast<int32_t>(CharacterCount(p.text)) * p.size / 2;
                const int32_t qw = static_cast<int32_t>(CharacterCount(q.text)) * q.size / 2;
                const bool apart = p.x + pw <= q.x || q.x + qw <= p.x || p.y <= q.y - q.size || q.y <= p.y - p.size;
                EXPECT_TRUE(apart) << Describe(p) << " over " << Describe(q);
            }
    }
};

TEST_F(BallGridTest, DotsGoUnderTheOverNumberAsManyToALineAsTheBoxHolds)
{
    Bowl(1, 1, 1, "1");
    Bowled(std::vector<Delivery>(6, Delivery{1, 1, 1}));
    Draw();
    ExpectTextAt(OnlyText("1"), 54, LineY(55, 0), AlignBottom, 6);
    const std::vector<DeviceCall> dots = TextsOf(Dot);
    ASSERT_EQ(dots.size(), 6u);
    for (int n = 0; n < 6; ++n) {
        EXPECT_NEAR(dots[n].x, X(MarkX(1, n % 3)), 1) << n;
        // The dot stands 0.3 mm lower than the figures of its line, on the line's band bottom.
        EXPECT_NEAR(dots[n].y, Y(LineY(55, 1 + n / 3) + 0.3), 1) << n;
        EXPECT_EQ(dots[n].size, 21);  // 6 points
    }
}

TEST_F(BallGridTest, MarksFollowTheGrammar)
{
    Bowl(1, 1, 1, "3");
    Bowled({
        {1, 1, 1, 4},
        {1, 1, 1, 0, 1, 1},
        {1, 1, 1, 1},
        {2, 1, 2, 0, 0, 0, 1, 0},
        {2, 1, 2, 2, 0, 0, 2, 5},
        {2, 1, 2, 2, 2, 1, 3, 5},
        {3, 1, 3, 0, 4, 1},
        {3, 1, 3, 0, 3, 4},
        {3, 1, 3, 0, 0, 0, 4, 9},
        {3, 1, 3, 3, 3, 1},  // runs on a bye are not shown
    });
    Draw();
    Texts texts;
    for (const DeviceCall& text : device->Texts()) texts.push_back(text.text);
    EXPECT_EQ(texts, (Texts{"1", "4", "[1]", "1", "2", "W ", "R2", "R(1+2)", "3", "L1", "b4", "X ", "b1"}));
    // A mark never breaks, nor leaves its box: "R(1+2)", wider than the box at 6 points, takes
    // its over to a smaller size; the first over keeps 6 points.
    const DeviceCall wide = OnlyText("R(1+2)");
    EXPECT_LT(wide.size, 21);
    EXPECT_GE(wide.x, X(58));
    EXPECT_LE(wide.x + 6 * wide.size / 2, X(63));
    EXPECT_EQ(OnlyText("[1]").size, 21);
    ExpectNoTextOverAnother();
}

TEST_F(BallGridTest, TheNineteenthOverStartsTheSecondRow)
{
    Bowl(1, 1, 1, "19");
    Bowl(1, 2, 2, "1");
    Bowled({{37, 1, 19, 1}, {38, 2, 1, 2}});
    Draw();
    EXPECT_EQ(TextsNear(54, LineY(65, 0)), Texts{"37"});
    EXPECT_EQ(TextsNear(MarkX(1, 0), LineY(65, 1)), Texts{"1"});
    // Bowler 2 is one row lower than his position alone gives.
    EXPECT_EQ(TextsNear(54, LineY(75, 0)), Texts{"38"});
    EXPECT_EQ(TextsNear(MarkX(1, 0), LineY(75, 1)), Texts{"2"});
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
    EXPECT_EQ(TextsNear(49 + 5 * 12, LineY(55, 0)), Texts{"12"});
    EXPECT_EQ(TextsNear(54, LineY(65, 0)), Texts{"12"});
    EXPECT_EQ(TextsNear(MarkX(1, 0), LineY(65, 1)), Texts{"2"});
}

// Seven wides in an over are real: the over keeps to its own box at a smaller size, no smaller
// than 4 points, every mark on the page and none over another, and the next over's box is left
// as it would be.
TEST_F(BallGridTest, ACrowdedOverStaysInItsBoxAtASmallerSize)
{
    Bowl(1, 1, 1, "2");
    std::vector<Delivery> balls;
    for (int n = 0; n < 7; ++n) balls.push_back({1, 1, 1, 0, ExtraWide, 1});
    for (int n = 0; n < 6; ++n) balls.push_back({1, 1, 1, n % 2});
    balls.push_back({2, 1, 2, 4});
    Bowled(balls);
    Draw();
    const std::vector<DeviceCall> texts = device->Texts();
    ASSERT_EQ(texts.size(), 1u + 13 + 2);
    for (std::size_t n = 0; n < 14; ++n) {
        const DeviceCall& text = texts[n];
        EXPECT_LT(text.size, 21) << Describe(text);  // below 6 points
        EXPECT_GE(text.size, 14) << Describe(text);  // 4 points at the least
        EXPECT_GE(text.x, X(53)) << Describe(text);
        EXPECT_LE(text.x + static_cast<int32_t>(text.text.size()) * text.size / 2, X(58)) << Describe(text);
        EXPECT_GE(text.y - text.size, Y(55)) << Describe(text);
        EXPECT_LE(text.y, Y(65)) << Describe(text);
    }
    EXPECT_EQ(TextsNear(MarkX(2, 0), LineY(55, 1)), Texts{"4"});
    ExpectNoTextOverAnother();
}

// An over too crowded even at 4 points, the smallest readable, writes a repeated mark once with
// its count, in order, at no smaller size.
TEST_F(BallGridTest, AnOverPastTheSmallestSizeCountsItsRepeatedMarks)
{
    Bowl(1, 1, 1, "1");
    std::vector<Delivery> balls;
    for (int n = 0; n < 30; ++n) balls.push_back({1, 1, 1, 0, ExtraWide, 1});
    for (int n = 0; n < 6; ++n) balls.push_back({1, 1, 1, 0});
    Bowled(balls);
    Draw();
    std::vector<std::string> marks;
    for (const DeviceCall& text : device->Texts()) {
        EXPECT_GE(text.size, 14) << Describe(text);  // 4 points
        marks.push_back(text.text);
    }
    EXPECT_EQ(marks, (std::vector<std::string>{"1", "[1]\u00d730", std::string(DotMark) + "\u00d76"}));
    ExpectNoTextOverAnother();
}

TEST_F(BallGridTest, RecordsThatAreNoDeliveriesOrNameNoBowlerAreSkipped)
{
    Bowl(1, 1, 1, "1");
    Bowled({{1, 0, 1, 4}, {1, 200, 1, 4}, {1, 1, 1, 2}});
    Draw();
    EXPECT_FALSE(HasText("4"));
    EXPECT_EQ(TextsNear(MarkX(1, 0), LineY(55, 1)), Texts{"2"});
}

}  // namespace
