#include "TestMatch.h"
#include "PageCanvas.h"
#include "SummaryFixture.h"

using namespace stumpline;

namespace {

using Texts = std::vector<std::string>;

// The card above left the bowling to begin on row 20.
constexpr int32_t BowlRow = 20;

class SummaryBowlingTest : public SummaryTest {
protected:
    void SetUp() override
    {
        SummaryTest::SetUp();
        HoldInnings(1);
        Bat(1, 1, 1);
        canvas->Rows.SummaryBowlRow = BowlRow;
    }
    void DrawBlock()
    {
        Derive(1);
        DrawSummaryBowling(*canvas, 1);
    }
    // Every text on a bowler line (base 17), in order.
    Texts OnLine(int32_t row) const
    {
        Texts found;
        for (const DeviceCall& text : device->Texts())
            if (std::abs(text.y - Y(SummaryRowY(*canvas, 17, row))) <= 1) found.push_back(text.text);
        return found;
    }
};

TEST_F(SummaryBowlingTest, ABowlerLineShowsOnlyFiguresAboveZero)
{
    MatchData& m = TestMatch();
    Bowl(1, 1, 3, "4");
    m.BowlMaidens[1][1] = "1";
    m.BowlRuns[1][1] = "17";
    m.BowlWickets[1][1] = "2";
    m.BowlWides[1][1] = "1";
    Bowl(1, 3, 5, "4");  // position 2 did not bowl
    m.BowlPart[1][3].OpenBalls = 3;
    m.InningsHeader[1][HeaderOvers] = "8";
    m.InningsHeader[1][HeaderPartOverBalls] = "3";
    m.InnByes[1] = 2;
    m.InnWides[1] = 1;
    DrawBlock();

    // The heading: the fielding side and the eight titles, on the bowling's first row.
    ExpectTextNear(OnlyText("Away"), 105, 101.38, AlignBottom);
    EXPECT_EQ(OnLine(BowlRow), (Texts{"Away", "B", "LB", "Wd", "NB", "Ov", "Md", "Ru", "Wi"}));
    ExpectTextNear(OnlyText("B"), 143, SummaryRowY(*canvas, 17, BowlRow), AlignBottom);
    ExpectTextNear(OnlyText("Wi"), 187.5, SummaryRowY(*canvas, 17, BowlRow), AlignBottom);

    ExpectTextNear(OnlyText("1."), 108, SummaryRowY(*canvas, 17, 21), AlignBottomRight);
    ExpectTextNear(OnlyText("Away 3"), 110, SummaryRowY(*canvas, 17, 21), AlignBottom);
    EXPECT_EQ(OnLine(21), (Texts{"1.", "Away 3", "1", "4.0", "1", "17", "2"}));
    EXPECT_EQ(TextsNear(159, SummaryRowY(*canvas, 17, 21)), Texts{"1"});  // wides
    EXPECT_EQ(TextsNear(186, SummaryRowY(*canvas, 17, 21)), Texts{"17"});
    // The next bowler who bowled takes the very next line: number, name and overs only.
    EXPECT_EQ(OnLine(22), (Texts{"3.", "Away 5", "4.3"}));
    ExpectTextNear(OnlyText("4.3"), 174, SummaryRowY(*canvas, 17, 22), AlignBottomRight);

    // A rule 1 mm under the last bowler line, then the totals 2 mm lower than a bowler line.
    ASSERT_EQ(device->Lines().size(), 1u);
    const DeviceCall rule = device->Lines()[0];
    EXPECT_EQ(rule.fromX, X(145));
    EXPECT_EQ(rule.x, X(193));
    EXPECT_LE(std::abs(rule.fromY - Y(SummaryRowY(*canvas, 18, 22))), 1);
    EXPECT_EQ(TextsNear(147, SummaryRowY(*canvas, 19, 23)), Texts{"2"});  // byes of the innings only
    EXPECT_EQ(TextsNear(159, SummaryRowY(*canvas, 19, 23)), Texts{"1"});
    EXPECT_TRUE(TextsNear(153, SummaryRowY(*canvas, 19, 23)).empty());
    EXPECT_EQ(TextsNear(174, SummaryRowY(*canvas, 19, 23)), Texts{"8.3"});
    EXPECT_EQ(TextsNear(179, SummaryRowY(*canvas, 19, 23)), Texts{"1"});
    EXPECT_EQ(TextsNear(186, SummaryRowY(*canvas, 19, 23)), Texts{"17"});
    EXPECT_EQ(TextsNear(192, SummaryRowY(*canvas, 19, 23)), Texts{"2"});
    EXPECT_EQ(device->Alignment(), AlignBottom);
}

TEST_F(SummaryBowlingTest, ALongSpellStillTakesOneLine)
{
    Bowl(1, 1, 3, "20");
    Bowl(1, 2, 4, "3");
    DrawBlock();
    EXPECT_EQ(OnLine(21), (Texts{"1.", "Away 3", "20.0"}));
    EXPECT_EQ(OnLine(22), (Texts{"2.", "Away 4", "3.0"}));
    EXPECT_EQ(canvas->Rows.SummaryBowlRow, 25);
}

// The next card starts two rows under the bowling totals, or under the fall-of-wickets list
// when that reaches further down.
TEST_F(SummaryBowlingTest, TheNextCardStartsBelowWhicheverReachesFurther)
{
    struct Case {
        int32_t fowRow;
        int32_t nextCard;
    } cases[] = {{10, 24}, {24, 24}, {30, 30}};
    for (const Case& c : cases) {
        SetUp();
        Bowl(1, 1, 3, "4");
        canvas->Rows.SummaryFowRow = c.fowRow;
        DrawBlock();
        EXPECT_EQ(canvas->Rows.SummaryBowlRow, 24) << c.fowRow;  // heading 20, bowler 21, totals 22
        EXPECT_EQ(canvas->Rows.SummaryRow, c.nextCard) << c.fowRow;
    }
}

}  // namespace
