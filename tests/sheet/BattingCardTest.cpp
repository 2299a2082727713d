#include "TestMatch.h"
#include "DetailSections.h"
#include "PageCanvas.h"
#include "SheetFixture.h"

using namespace stumpline;

namespace {

using Texts = std::vector<std::string>;

class BattingCardTest : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        HoldInningsOfTwoBowlers();
    }
};

// The wording is the figures' own; the card puts the dismissal on two lines of size 9.
TEST_F(BattingCardTest, PlacesTheDismissalOnTwoLines)
{
    Bat(1, 1, 1);
    Bat(1, 2, 2);
    Out(1, "3", "4", "1");
    Out(2, "0", "0", "2");
    Derive(1);
    DrawBattingCard(*canvas, 1);
    ExpectTextAt(OnlyText("c Away 5"), 154, 39, AlignBottom, 9);
    ExpectTextAt(OnlyText("b Away 3"), 154, 44, AlignBottom, 9);
    EXPECT_EQ(TextsAt(154, 49), Texts{""});  // bowled has an empty first line
    ExpectTextAt(OnlyText("b Away 5"), 154, 54, AlignBottom, 9);
    EXPECT_EQ(device->Alignment(), AlignBottom);
}

TEST_F(BattingCardTest, NotOutHasAStarAndNoEndMark)
{
    Bat(1, 1, 1, "37");
    Out(1, "0", "0", "0");
    TestMatch().BatStrokes[1][1] = "4114";
    Derive(1);
    DrawBattingCard(*canvas, 1);
    ExpectTextAt(OnlyText("not out"), 154, 41, AlignBottom, 9);
    ExpectTextAt(OnlyText("*"), 170, 44, AlignBottom, 17);
    EXPECT_EQ(TextsAt(192, 42), Texts{"37"});
    ExpectTextAt(OnlyText("1."), 18, 41, AlignBottomRight, 11);
    ExpectTextAt(OnlyText("Home 1"), 19, 41, AlignBottom, 11);
    ExpectTextAt(OnlyText("4114"), 63.5, 37.5, AlignBottomUpdateCp, 7);
    ExpectTextAt(OnlyText("2"), 145, 39, AlignBottomRight, 11);  // fours
    EXPECT_FALSE(HasText(std::string(EndMark)));
    EXPECT_EQ(TextsAt(185, 32), Texts{"Total"});
    EXPECT_EQ(TextsAt(192, 54), Texts{"37"});  // the card total, B = 1
}

TEST_F(BattingCardTest, ARetiredBatsmanWhoComesBackCarriesHisCounts)
{
    RetiredBatsmanComesBack();
    DrawBattingCard(*canvas, 1);

    EXPECT_EQ(TextsAt(154, 69), Texts{"retired injured"});
    // The star stands after "retired injured" (24 mm at 9 points), not on it.
    EXPECT_EQ(TextsAt(154 + 24 + 1, 74), Texts{"*"});
    EXPECT_EQ(TextsAt(192, 72), Texts{"(12)"});
    EXPECT_EQ(TextsAt(145, 69), Texts{"2"});
    EXPECT_EQ(TextsAt(145, 74), Texts{"1"});
    EXPECT_EQ(TextsAt(152, 69), Texts{"10"});
    // Row 9: three fours with those of row 4, his own five minutes and row 4's ten, no sixes of his own.
    EXPECT_EQ(TextsAt(145, 119), Texts{"3"});
    EXPECT_TRUE(TextsAt(145, 124).empty());
    EXPECT_EQ(TextsAt(152, 119), Texts{"15"});
    EXPECT_EQ(TextsAt(63.5, 117.5), Texts{"Continue...   14"});
    // The bracketed 12 is left out: seven singles, 20 and 3 extras.
    EXPECT_EQ(TextsAt(192, 10 * 9 + 44), Texts{"30"});
    // Only row 9, bowled, ends with the mark; the retired row 4 does not.
    const std::vector<DeviceCall> marks = TextsOf(std::string(EndMark));
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_NEAR(marks[0].y, Y(10 * 9 + 27.5 + 1), 1);
}

// Every stroke is on the card, in lines as wide as the column holds on the device (760 units
// from 63.5 mm, 12.5 units a character at 7 points), at 6 points when the row's four lines at 7
// are too few; the end mark follows the last stroke, larger and 1 mm lower where the row has room.
TEST_F(BattingCardTest, EveryStrokeIsOnTheCardInLinesAsWideAsTheColumn)
{
    struct Case {
        std::size_t strokes;
        int32_t cell;                    // of the strokes, device units
        std::vector<std::size_t> lines;  // characters of each line
        int32_t markCell;
        double markDrop;  // mm below the last line
    };
    const Case cases[] = {
        {50, 25, {50}, 32, 1},               // one line at 7 points, the mark at 9
        {225, 25, {60, 60, 60, 45}, 25, 0},  // on the row's last line the mark keeps 7 points
        {280, 21, {72, 72, 72, 64}, 28, 1},  // 6 points, 72 characters of 10.5 units a line
    };
    const int rows = static_cast<int>(std::size(cases));
    for (int k = 1; k <= rows; ++k) {
        Bat(1, k, k);
        Out(k, "0", "0", "1");
        TestMatch().BatStrokes[1][k] = std::string(cases[k - 1].strokes, static_cast<char>('0' + k));
    }
    Derive(1);
    DrawBattingCard(*canvas, 1);
    for (int k = 1; k <= rows; ++k) {
        const Case& c = cases[k - 1];
        SCOPED_TRACE(k);
        std::vector<DeviceCall> lines;
        for (const DeviceCall& text : device->Texts())
            if (text.alignment == AlignBottomUpdateCp && text.y > Y(10 * k + 25) && text.y <= Y(10 * k + 36))
                lines.push_back(text);
        ASSERT_EQ(lines.size(), c.lines.size() + 1);
        const DeviceCall mark = lines.back();
        lines.pop_back();
        std::string shown;
        for (std::size_t n = 0; n < lines.size(); ++n) {
            EXPECT_EQ(lines[n].text.size(), c.lines[n]);
            EXPECT_EQ(lines[n].size, c.cell);
            EXPECT_EQ(lines[n].x, X(63.5));
            shown += lines[n].text;
        }
        EXPECT_EQ(shown, TestMatch().BatStrokes[1][k]);
        EXPECT_NEAR(lines[0].y, Y(10 * k + 25) + c.cell + 0.3, 1);  // first line below the row's top
        EXPECT_EQ(mark.text, std::string(EndMark));
        EXPECT_EQ(mark.size, c.markCell);
        EXPECT_EQ(mark.x, X(63.5) + static_cast<int32_t>(c.lines.back()) * c.cell / 2 + 3);  // 0.3 mm after
        EXPECT_LE(mark.x + mark.size / 2, X(139.5));
        EXPECT_NEAR(mark.y, lines.back().y + 10 * c.markDrop, 1);
        EXPECT_LE(mark.y, Y(10 * k + 35) + 1);
    }
}

TEST_F(BattingCardTest, ADismissedBatsmanWithoutStrokesGetsTheMarkAlone)
{
    Bat(1, 1, 1);
    Bat(1, 2, 2);
    Out(1, "0", "0", "1");
    Out(2, "10", "0", "0");  // retired, not back: a mark all the same
    Derive(1);
    DrawBattingCard(*canvas, 1);
    const std::string mark = " " + std::string(EndMark);
    EXPECT_EQ(TextsAt(63.5, 40.1), Texts{mark});
    EXPECT_EQ(TextsAt(63.5, 50.1), Texts{mark});
}

// Files leave the codes of unused positions empty; such a position gets no mark, which would
// otherwise fall in the fall-of-wickets band and the over boxes.
TEST_F(BattingCardTest, PositionsThatDidNotBatGetNoMark)
{
    Bat(1, 1, 1);
    Out(1, "0", "0", "0");
    for (int k = 2; k <= MaxPositions; ++k) Out(k, "", "", "");
    TestMatch().BatStrokes[1][3] = "41";  // strokes left in a position nobody batted in
    Derive(1);
    DrawBattingCard(*canvas, 1);
    for (const DeviceCall& text : device->Texts())
        EXPECT_EQ(text.text.find(EndMark), std::string::npos) << Describe(text);
}

TEST_F(BattingCardTest, MinutesRoundHalvesToEven)
{
    const int seconds[] = {90, 150, 210, 20};
    const char* minutes[] = {"2", "2", "4", "0"};
    for (int k = 1; k <= 4; ++k) Bat(1, k, k);
    Bat(1, 5, 5);
    Derive(1);
    for (int k = 1; k <= 4; ++k) TestMatch().BatSeconds[1][k] = seconds[k - 1];
    TestMatch().BatSeconds[1][5] = 0;
    DrawBattingCard(*canvas, 1);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(TextsAt(152, 10 * k + 29), Texts{minutes[k - 1]}) << seconds[k - 1];
    EXPECT_TRUE(TextsAt(152, 79).empty());
}

TEST_F(BattingCardTest, ARetirementInTheFallOfWicketsIsAStarNotAWicket)
{
    MatchData& m = TestMatch();
    for (int k = 1; k <= 11; ++k) {
        Bat(1, k, k, "5");
        Out(k, "0", "0", "1");
    }
    Out(4, "10", "0", "0");
    m.TeamSheet1[1] = "Mohammad Rizwan";
    m.TeamSheet1[2] = "Q de Kock";
    m.TeamSheet1[3] = "Santhanakrishnan";
    m.InningsHeader[1][HeaderWickets] = "10";
    const int outAt[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (int w = 1; w <= 10; ++w) {
        m.FowBatPos[1][w] = static_cast<uint8_t>(outAt[w]);
        m.FowScore[1][w] = 10 * w;
        m.FowOver[1][w] = std::to_string(w) + ".2";
    }
    Derive(1);
    DrawBattingCard(*canvas, 1);
    const float band = 10 * 11;
    const char* labels[] = {"1", "2", "3", "*", "4", "5", "6", "7", "8", "9"};
    for (int w = 1; w <= 10; ++w) {
        EXPECT_EQ(TextsAt(9 * w + 12, band + 39), Texts{labels[w - 1]}) << "wicket " << w;
        EXPECT_EQ(TextsAt(9 * w + 12, band + 44), Texts{std::to_string(10 * w)});
    }
    EXPECT_EQ(TextsAt(9 * 10 + 4.5, band + 47.1), Texts{"Home 10"});
    // A name wider than its column's 8 mm at 5 points is the initials and surname, else the
    // surname with its particle, and a surname too long even so ends with the ellipsis, clear of
    // the next column.
    EXPECT_EQ(TextsAt(9 + 4.5, band + 47.1), Texts{"M Rizwan"});
    EXPECT_EQ(TextsAt(18 + 4.5, band + 47.1), Texts{"de Kock"});
    EXPECT_EQ(TextsAt(27 + 4.5, band + 47.1), Texts{"Santhan" + std::string(Ellipsis)});
    EXPECT_EQ(TextsAt(9 * 10 + 4.5, band + 49.6), Texts{"10.2 ov"});
    ExpectTextAt(OnlyText("FoW"), 12.5, band + 38, AlignBottomRight, 8);
    EXPECT_EQ(TextsAt(192, band + 49), Texts{"9"});
}

TEST_F(BattingCardTest, TotalsShowOversRateAndPenalties)
{
    MatchData& m = TestMatch();
    Bat(1, 1, 1, "60");
    Bat(1, 2, 2, "30");
    m.InningsHeader[1][HeaderExtras] = "10";
    m.InningsHeader[1][HeaderOvers] = "12";
    m.InningsHeader[1][HeaderPartOverBalls] = "3";
    m.InnPenalties[1] = 5;
    Derive(1);
    DrawBattingCard(*canvas, 1);
    const float band = 20;
    EXPECT_EQ(TextsAt(192, band + 39), Texts{"10"});
    EXPECT_EQ(TextsAt(192, band + 44), Texts{"100"});
    EXPECT_EQ(TextsAt(192, band + 49), Texts{"0"});
    EXPECT_EQ(TextsAt(168, band + 39), Texts{"5"});
    EXPECT_EQ(TextsAt(168, band + 44), Texts{"12.3"});
    EXPECT_EQ(TextsAt(168, band + 49), Texts{"8.0"});  // 100 in 12 overs and 3 balls
    // The labels stand in one column, at 152 mm or further left, each 1 mm clear of its figure
    // (the recording device makes a character half its cell of 39 units wide).
    const DeviceCall penalties = OnlyText("Penalties");
    EXPECT_LE(penalties.x, X(152));
    EXPECT_EQ(penalties.y, Y(band + 39));
    EXPECT_EQ(OnlyText("Overs").x, penalties.x);
    EXPECT_EQ(OnlyText("Rate").x, penalties.x);
    EXPECT_LE(penalties.x + 9 * 39 / 2 + 10, X(168) - 39 / 2);
    EXPECT_LE(penalties.x + 5 * 39 / 2 + 10, X(168) - 4 * 39 / 2);
    EXPECT_FALSE(HasText("FoW"));
}

// Ball-by-ball data lists a batsman absent hurt below those who batted: he did not bat.
TEST_F(BattingCardTest, AnAbsentHurtBatsmanHasNoRunsAndNoMark)
{
    TestMatch().TimesKnown = false;
    Bat(1, 1, 1, "0");
    Out(1, "14", "-3", "0");
    Derive(1);
    DrawBattingCard(*canvas, 1);
    EXPECT_EQ(TextsAt(154, 39), Texts{"absent hurt"});
    EXPECT_EQ(TextsAt(192, 42), Texts{""});  // the runs cell left empty
    for (const DeviceCall& text : device->Texts())
        EXPECT_EQ(text.text.find(EndMark), std::string::npos) << Describe(text);
}

TEST_F(BattingCardTest, AMatchOfFourInningsNamesTheInnings)
{
    HoldInnings(3);
    Bat(3, 1, 1);
    Derive(3);
    DrawBattingCard(*canvas, 3);
    ExpectTextAt(OnlyText("2nd Innings"), 15, 34, AlignBottom, 11);
    EXPECT_EQ(OnlyText("Home").y, Y(30));
    EXPECT_FALSE(HasText("Overs"));  // no overs bowled
}

}  // namespace
