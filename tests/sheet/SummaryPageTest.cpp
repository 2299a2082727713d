#include <algorithm>

#include "TestMatch.h"
#include <stumpline/ComposePage.h>
#include "DeriveMatch.h"
#include "PageCanvas.h"
#include "SummaryFixture.h"

using namespace stumpline;

namespace {

using Texts = std::vector<std::string>;

class SummaryPageTest : public SummaryTest {
protected:
    // Innings i with its batsmen, wickets (one per batsman in order) and one-over bowlers; team 1
    // bats first and third.
    void Innings(int i, int batsmen, int wickets, int bowlers)
    {
        MatchData& m = TestMatch();
        HoldInnings(i);
        m.InningsHeader[i][HeaderBattingSide] = i % 2 == 1 ? "1" : "2";
        for (int k = 1; k <= batsmen; ++k) Bat(i, k, k, "1");
        m.InningsHeader[i][HeaderWickets] = std::to_string(wickets);
        for (int w = 1; w <= wickets; ++w) {
            m.FowBatPos[i][w] = static_cast<uint8_t>(w);
            m.FowScore[i][w] = w;
            m.FowOver[i][w] = std::to_string(w) + ".1";
        }
        for (int b = 1; b <= bowlers; ++b) Bowl(i, b, b, "1");
    }
    // Derives the innings, plans the summary view and draws one of its pages.
    void Compose(int page)
    {
        DeriveMatch(TestMatch());
        plan = BuildPagePlan(TestMatch(), ViewKind::Summary);
        device = std::make_unique<RecordingDevice>(TestDpi, TestDpi);
        ComposePage(TestMatch(), plan, page, *device, 1, 0, 0);
    }
    ViewPlan plan;
    // The rules across the whole card (x 13 to 193), one above each innings, top to bottom.
    std::vector<DeviceCall> CardRules() const
    {
        std::vector<DeviceCall> rules;
        for (const DeviceCall& line : device->Lines())
            if (line.fromX == X(13) && line.x == X(193)) rules.push_back(line);
        return rules;
    }
    int Count(const std::string& text) const { return static_cast<int>(TextsOf(text).size()); }
};

TEST_F(SummaryPageTest, TheHeaderTakesTheFirstTwoRowsWithoutABox)
{
    MatchData& m = TestMatch();
    m.MatchInfo[MatchTitle] = "League";
    m.MatchInfo[MatchToss] = "Home won the toss";
    Innings(1, 2, 0, 1);
    Innings(2, 2, 0, 1);
    Compose(1);
    ExpectTextNear(OnlyText("League, Home vs Away, , "), 15, 19.219, AlignBottom);
    ExpectTextNear(OnlyText("Toss: Home won the toss"), 130, 19.219, AlignBottom);
    ExpectTextNear(OnlyText("Umpire(s): "), 15, 23.438, AlignBottom);
    ExpectTextNear(OnlyText("Scorer: "), 130, 23.438, AlignBottom);
    ExpectTextNear(OnlyText("Page 1"), 177, 23.438, AlignBottom);
    // The only rules: above each card, under each card's totals and above each bowling totals
    // line, all horizontal.
    EXPECT_EQ(device->Lines().size(), 6u);
    for (const DeviceCall& line : device->Lines()) EXPECT_EQ(line.y, line.fromY) << Describe(line);
    EXPECT_EQ(Count("Batsman"), 2);
}

// Eleven batsmen: totals row 16, bowling from row 19 (heading, bowlers, totals, two rows).
// The fall of wickets runs from row 16 and ends two rows below its last line.
TEST_F(SummaryPageTest, TheLongerOfFallOfWicketsAndBowlingPushesTheNextInningsDown)
{
    struct Case {
        int wickets;
        int bowlers;
        int32_t nextTitleRow;
    } cases[] = {
        {2, 8, 30},   // the bowling: 19 + 8 + 1 + 2
        {10, 1, 28},  // the fall of wickets: 16 + 10 + 2
        {10, 5, 28},  // the list would otherwise end on the bowling's row and run into the rule
    };
    for (const Case& c : cases) {
        SetUp();
        Innings(1, 11, c.wickets, c.bowlers);
        Innings(2, 2, 0, 1);
        Compose(1);
        const std::vector<DeviceCall> rules = CardRules();
        ASSERT_EQ(rules.size(), 2u);
        EXPECT_LE(std::abs(rules[1].fromY - Y(SummaryRowY(*canvas, 16, c.nextTitleRow - 1))), 1)
            << c.wickets << " wickets";
        // Innings 2's batting side heads its card on the next row.
        EXPECT_EQ(TextsNear(15, SummaryRowY(*canvas, 16, c.nextTitleRow)), Texts{"Away"}) << c.wickets << " wickets";
        // Everything of innings 1 stands above that rule.
        for (const DeviceCall& call : device->Calls()) {
            if (call.kind == DeviceCall::Line && call.fromY == rules[1].fromY) break;
            if (call.kind == DeviceCall::Text) {
                EXPECT_LT(call.y, rules[1].fromY) << Describe(call);
            }
        }
    }
}

TEST_F(SummaryPageTest, ASecondInningsWithoutBatsmenStillGetsItsCard)
{
    Innings(1, 2, 0, 1);
    Innings(2, 0, 0, 0);
    Compose(1);
    ASSERT_EQ(CardRules().size(), 2u);
    // Innings 1 ends on row 14 (totals 7, bowling 10 to 12); innings 2's title there.
    EXPECT_EQ(TextsNear(15, SummaryRowY(*canvas, 16, 14)), Texts{"Away"});
    EXPECT_EQ(TextsNear(15, SummaryRowY(*canvas, 16, 15)), Texts{"Batsman"});
    EXPECT_EQ(TextsNear(171, SummaryRowY(*canvas, 16, 16)), Texts{"Extras"});
    for (int32_t row : {16, 17, 18}) EXPECT_EQ(TextsNear(192, SummaryRowY(*canvas, 16, row)), Texts{"0"}) << row;
}

TEST_F(SummaryPageTest, AnInningsTheFileDoesNotHoldIsLeftOut)
{
    MatchData& m = TestMatch();
    Innings(1, 2, 0, 1);
    // Rows of innings 2 left from an earlier match.
    m.BattingTeam[2] = "Old side";
    m.BatTimeIn[2][1] = "10:00";
    m.BatWentIn[2][1] = true;
    m.BatName[2][1] = "Old batsman";
    Compose(1);
    EXPECT_EQ(Count("Batsman"), 1);
    EXPECT_FALSE(HasText("Old side"));
    EXPECT_FALSE(HasText("Old batsman"));
    EXPECT_EQ(CardRules().size(), 1u);

    // A page whose first innings the file does not hold stays empty.
    plan.PagePlan[2] = 3;
    plan.PageCount = 2;
    device = std::make_unique<RecordingDevice>(TestDpi, TestDpi);
    ComposePage(TestMatch(), plan, 2, *device, 1, 0, 0);
    EXPECT_TRUE(device->Calls().empty());
}

TEST_F(SummaryPageTest, ALongMatchNarrowsTheRowsToKeepThePageOnTheSheet)
{
    for (int i = 1; i <= 2; ++i) {
        Innings(i, 15, 10, 15);
        TestMatch().InningsHeader[i][HeaderOvers] = "15";
    }
    Compose(1);
    // 15 + 15 batsmen, 15 + 15 bowler rows and 20: 80 rows share 270 mm.
    EXPECT_LT(plan.SummaryRowHeight, FullRowHeight);
    EXPECT_FLOAT_EQ(plan.SummaryRowHeight, 270.0f / 80);
    EXPECT_LE(std::abs(CardRules()[0].fromY - Y(16 + 2 * 3.375)), 1);
    ExpectTextNear(TextsOf("Page 1")[0], 177, 15 + 2 * 3.375, AlignBottom);
    int32_t lowest = 0;
    for (const DeviceCall& text : device->Texts()) lowest = std::max(lowest, text.y);
    // The bowling totals of innings 2 on row 77 are the lowest texts, well inside the sheet.
    EXPECT_LE(std::abs(lowest - Y(19 + 3.375 * 77)), 1);
    EXPECT_LT(lowest, Y(297));
}

TEST_F(SummaryPageTest, InningsThreeAndFourHaveAPageOfTheirOwn)
{
    for (int i = 1; i <= 4; ++i) Innings(i, 3, 1, 2);
    Compose(2);
    EXPECT_EQ(plan.PageCount, 2);
    EXPECT_EQ(Count("2nd Innings"), 2);
    EXPECT_FALSE(HasText("1st Innings"));
    EXPECT_LE(std::abs(CardRules()[0].fromY - Y(24.438)), 1);
    EXPECT_EQ(OnlyText("Page 2").text, "Page 2");
}

}  // namespace
