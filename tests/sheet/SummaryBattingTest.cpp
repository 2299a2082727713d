#include "TestMatch.h"
#include "ChartFigures.h"
#include "PageCanvas.h"
#include "SummaryFixture.h"

using namespace stumpline;

namespace {

using Texts = std::vector<std::string>;

class SummaryBattingTest : public SummaryTest {
protected:
    void SetUp() override
    {
        SummaryTest::SetUp();
        HoldInningsOfTwoBowlers();
    }
    // Innings 1's card on a fresh page.
    void DrawCard()
    {
        Derive(1);
        DrawSummaryBatting(*canvas, 1);
    }
    // Texts on a line of the card (base 16).
    Texts On(double x, int32_t row) const { return TextsNear(x, SummaryRowY(*canvas, 16, row)); }
    bool HasLine(double x, double y, double length) const
    {
        for (const DeviceCall& line : device->Lines())
            if (line.fromX == X(x) && std::abs(line.fromY - Y(y)) <= 1 && line.x == X(x + length) &&
                line.y == line.fromY && line.size == 2)
                return true;
        return false;
    }
};

TEST_F(SummaryBattingTest, PacksTheLinesOfTheBatsmenWhoWentIn)
{
    Bat(1, 1, 1, "10");
    Bat(1, 2, 2, "20");
    Bat(1, 4, 4, "5");  // position 3 did not bat
    DrawCard();

    // The rule above the card at 24.438, the title at 28.657, the headings at 32.876.
    EXPECT_TRUE(HasLine(13, 24.438, 180));
    ExpectTextNear(OnlyText("Home"), 15, 28.657, AlignBottom);
    ExpectTextNear(OnlyText("Batsman"), 15, 32.876, AlignBottom);
    ExpectTextNear(OnlyText("How out"), 105, 32.876, AlignBottom);
    ExpectTextNear(OnlyText("Bowler"), 145, 32.876, AlignBottom);
    ExpectTextNear(OnlyText("Min"), 78, 32.876, AlignBottomRight);
    ExpectTextNear(OnlyText("x6"), 100, 32.876, AlignBottomRight);
    EXPECT_FALSE(HasText("1st Innings"));  // one innings a side

    // Positions 1, 2 and 4 on rows 5, 6 and 7.
    ExpectTextNear(OnlyText("1."), 18, SummaryRowY(*canvas, 16, 5), AlignBottomRight);
    ExpectTextNear(OnlyText("2."), 18, SummaryRowY(*canvas, 16, 6), AlignBottomRight);
    ExpectTextNear(OnlyText("4."), 18, SummaryRowY(*canvas, 16, 7), AlignBottomRight);
    EXPECT_FALSE(HasText("3."));
    EXPECT_EQ(On(19, 7), Texts{"Home 4"});
    EXPECT_EQ(On(54, 7), Texts{"11:00"});
    EXPECT_EQ(On(105, 7), Texts{"bowled"});
    EXPECT_EQ(On(145, 7), Texts{"Away 3"});
    EXPECT_EQ(On(192, 7), Texts{"5"});

    // Totals on rows 8 to 10, their rule under row 10 from x 105, the bowling from row 11.
    EXPECT_EQ(On(171, 8), Texts{"Extras"});
    EXPECT_EQ(On(171, 9), Texts{"Total"});
    EXPECT_EQ(On(192, 9), Texts{"35"});
    EXPECT_EQ(On(192, 10), Texts{"0"});
    EXPECT_TRUE(HasLine(105, SummaryRowY(*canvas, 17, 10), 88));
    EXPECT_EQ(device->Lines().size(), 2u);
    EXPECT_EQ(canvas->Rows.SummaryBowlRow, 11);
    // No wickets: no fall-of-wickets headings.
    EXPECT_FALSE(HasText("FoW"));
    EXPECT_EQ(device->Alignment(), AlignBottom);
}

TEST_F(SummaryBattingTest, ARetiredBatsmanWhoComesBackCarriesHisCounts)
{
    RetiredBatsmanComesBack();
    DrawSummaryBatting(*canvas, 1);

    // Position 4 on row 8: in brackets, with the star in the bowler column.
    EXPECT_EQ(On(105, 8), Texts{"retired injured"});
    EXPECT_EQ(On(145, 8), (Texts{"", "*"}));
    EXPECT_EQ(On(192, 8), Texts{"(12)"});
    EXPECT_EQ(On(93, 8), Texts{"2"});
    EXPECT_EQ(On(100, 8), Texts{"1"});
    EXPECT_EQ(On(78, 8), Texts{"10"});
    // Position 9 on row 13: three fours with those of position 4, his five minutes and the ten
    // before, no sixes of his own; no "Continue..." on the summary.
    EXPECT_EQ(On(93, 13), Texts{"3"});
    EXPECT_TRUE(On(100, 13).empty());
    EXPECT_EQ(On(78, 13), Texts{"15"});
    EXPECT_EQ(On(192, 13), Texts{"20"});
    EXPECT_FALSE(HasText("Continue...   14"));
    // Under the batsmen, who retired and came back; with no fall of wickets, no scores.
    EXPECT_EQ(On(15, 14), Texts{"Retired: Home 4, retired injured, returned"});
    // The bracketed 12 is left out: seven singles, 20 and 3 extras.
    EXPECT_EQ(On(192, 16), Texts{"30"});
}

TEST_F(SummaryBattingTest, TheFallOfWicketsIsAListBesideTheBowling)
{
    MatchData& m = TestMatch();
    for (int k = 1; k <= 11; ++k) Bat(1, k, k, "5");
    Out(4, "10", "0", "0");  // retired and not back: a "*" in the list
    m.TeamSheet1[10] = "Longer Name Than Eight";
    m.InningsHeader[1][HeaderWickets] = "10";
    for (int w = 1; w <= 10; ++w) {
        m.FowBatPos[1][w] = static_cast<uint8_t>(w);
        m.FowScore[1][w] = 10 * w;
        m.FowOver[1][w] = std::to_string(w) + ".2";
    }
    DrawCard();

    // Under the batsmen, who retired; totals row 17 is also the row of the list's headings (base 18).
    EXPECT_EQ(On(15, 16), Texts{"Retired: Home 4, retired at 40 in 4.2 ov"});
    const int32_t r = 17;
    EXPECT_EQ(On(171, r), Texts{"Extras"});
    ExpectTextNear(OnlyText("FoW"), 15, SummaryRowY(*canvas, 18, r), AlignBottom);
    ExpectTextNear(OnlyText("Score"), 23, SummaryRowY(*canvas, 18, r), AlignBottom);
    ExpectTextNear(OnlyText("Over"), 70, SummaryRowY(*canvas, 18, r), AlignBottom);
    const char* labels[] = {"1", "2", "3", "*", "4", "5", "6", "7", "8", "9"};
    for (int w = 1; w <= 10; ++w) {
        const double y = SummaryRowY(*canvas, 18, r + w);
        EXPECT_EQ(TextsNear(20, y), Texts{labels[w - 1]}) << "wicket " << w;
        EXPECT_EQ(TextsNear(29, y), Texts{std::to_string(10 * w)});
        EXPECT_EQ(TextsNear(75, y), Texts{std::to_string(w) + ".2"});
    }
    // The whole name, neither cut nor padded.
    EXPECT_EQ(TextsNear(32, SummaryRowY(*canvas, 18, r + 10)), Texts{"Longer Name Than Eight"});
    // Nine wickets, as on the detail card.
    EXPECT_EQ(On(192, r + 2), Texts{"9"});
    // The next card starts two rows below the last wicket's line, clear of it.
    EXPECT_EQ(canvas->Rows.SummaryFowRow, r + 12);
    EXPECT_EQ(canvas->Rows.SummaryRow, r + 12);
    EXPECT_EQ(canvas->Rows.SummaryBowlRow, r + 3);
}

TEST_F(SummaryBattingTest, OversRateAndPenaltiesOnlyWhenOversWereBowled)
{
    struct Case {
        const char* overs;
        int32_t penalties;
        Texts penaltyLabel, penaltyValue, oversValue, rate;
    } cases[] = {
        {"12", 5, {"Penalties"}, {"5"}, {"12.3"}, {"8.0"}},  // 100 in 12 overs and 3 balls
        {"12", 0, {}, {}, {"12.3"}, {"8.0"}},
        {"0", 5, {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SetUp();
        MatchData& m = TestMatch();
        Bat(1, 1, 1, "60");
        Bat(1, 2, 2, "30");
        m.InningsHeader[1][HeaderExtras] = "10";
        m.InningsHeader[1][HeaderOvers] = c.overs;
        m.InningsHeader[1][HeaderPartOverBalls] = std::string(c.overs) == "0" ? "0" : "3";
        m.InnPenalties[1] = c.penalties;
        DrawCard();
        const int32_t r = 7;
        EXPECT_EQ(On(192, r + 1), Texts{"100"}) << c.overs;  // penalties are not in the total
        EXPECT_EQ(On(130, r), c.penaltyLabel) << c.overs;
        EXPECT_EQ(On(150, r), c.penaltyValue) << c.overs;
        EXPECT_EQ(On(150, r + 1), c.oversValue) << c.overs;
        EXPECT_EQ(On(150, r + 2), c.rate) << c.overs;
        EXPECT_EQ(HasText("Overs"), !c.oversValue.empty()) << c.overs;
    }
}

TEST_F(SummaryBattingTest, TheSecondInningsOfAPageGoesOnWhereTheFirstLeftOff)
{
    HoldInnings(2);
    HoldInnings(3);  // three innings: the cards name theirs
    Bat(2, 1, 1);
    Bat(3, 1, 1);
    Derive(2);
    Derive(3);
    canvas->Rows.SummaryRow = 30;
    DrawSummaryBatting(*canvas, 2);
    EXPECT_TRUE(HasLine(13, SummaryRowY(*canvas, 16, 29), 180));
    EXPECT_EQ(On(54, 30), Texts{"1st Innings"});
    EXPECT_EQ(On(18, 32), Texts{"1."});

    // Innings 3 starts a page: row 3 again.
    device = std::make_unique<RecordingDevice>(TestDpi, TestDpi);
    canvas = std::make_unique<PageCanvas>(TestMatch(), pagePlan, 2, *device, 1.0f, 0, 0);
    DrawSummaryBatting(*canvas, 3);
    EXPECT_TRUE(HasLine(13, 24.438, 180));
    EXPECT_EQ(On(54, 3), Texts{"2nd Innings"});
}

}  // namespace
