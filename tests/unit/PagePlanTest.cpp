#include <gtest/gtest.h>

#include <vector>

#include "TestMatch.h"
#include <stumpline/MatchData.h>
#include "MatchFixture.h"
#include <stumpline/PagePlan.h>

using namespace stumpline;

namespace {

ViewPlan Planned(bool summary)
{
    return BuildPagePlan(TestMatch(), summary ? ViewKind::Summary : ViewKind::Detail);
}

std::vector<int> PlannedPages(bool summary)
{
    const ViewPlan plan = Planned(summary);
    return std::vector<int>(plan.PagePlan + 1, plan.PagePlan + 1 + plan.PageCount);
}

class PagePlanTest : public testing::Test {
protected:
    void SetUp() override { StartClean(); }
};

// The view's own defaults are held by the Windows program's start-up test.
TEST_F(PagePlanTest, AFreshModelHoldsOnlyTheHowOutTexts)
{
    EXPECT_EQ(TestMatch().InningsCount, 0);
    EXPECT_TRUE(TestMatch().MatchInfo[MatchTitle].empty());
    EXPECT_EQ(TestMatch().HowOutText[11], "retired injured");
    EXPECT_EQ(TestMatch().HowOutText[12], "");
}

TEST_F(PagePlanTest, SplitsAnInningsOfMoreThan21Rows)
{
    struct Case {
        int batsmen, bowlers;
        std::vector<int> pages;
    };
    const std::vector<Case> cases = {
        {11, 10, {1}},
        {11, 11, {5, 9}},
        {15, 7, {5, 9}},
        {1, 1, {1}},
    };
    for (const Case& c : cases) {
        StartClean();
        HandheldMatch match = SmallMatch();
        match.Innings[1] = InningsWith(c.batsmen, c.bowlers, "3");
        ASSERT_EQ(LoadMatch(match), 1);
        EXPECT_EQ(PlannedPages(false), c.pages) << c.batsmen << " batsmen, " << c.bowlers << " bowlers";
    }
}

// Under a block of 16 rows the page holds nine groups of 25 overs of the running score at its
// smallest size: an innings of more gets a bowling page of its own.
TEST_F(PagePlanTest, SplitsAnInningsWhoseRunningScoreHasNoRoomUnderItsBowling)
{
    for (const auto& [overs, pages] : {std::pair{"225", std::vector<int>{1}}, {"226", std::vector<int>{5, 9}}}) {
        StartClean();
        HandheldMatch match = SmallMatch();
        match.Innings[1] = InningsWith(11, 5, "3");
        match.Innings[1].Header[HeaderOvers] = overs;
        ASSERT_EQ(LoadMatch(match), 1);
        EXPECT_EQ(PlannedPages(false), pages) << overs << " overs";
    }
}

TEST_F(PagePlanTest, PlansFourInningsInBothViews)
{
    HandheldMatch match = SmallMatch();
    for (int i = 1; i <= 4; ++i) {
        match.InningsPresent[i] = "1";
        match.Innings[i] = InningsWith(11, 5, "10");
    }
    match.Innings[3] = InningsWith(11, 6, "40");  // 11 + 18 rows: two pages
    ASSERT_EQ(LoadMatch(match), 1);
    EXPECT_EQ(PlannedPages(false), (std::vector<int>{1, 2, 7, 11, 4}));
    EXPECT_EQ(PlannedPages(true), (std::vector<int>{1, 3}));
    EXPECT_FLOAT_EQ(Planned(true).SummaryRowHeight, 270.0f / (11 + 11 + 18 + 5 + 20));
}

TEST_F(PagePlanTest, NarrowsSummaryRowsAbove64)
{
    HandheldMatch match = SmallMatch();
    match.InningsPresent[2] = "1";
    match.Innings[1] = InningsWith(15, 7, "4");  // 15 + 7 + 14 + 8 + 20 = 64
    match.Innings[2] = InningsWith(14, 8, "4");
    ASSERT_EQ(LoadMatch(match), 1);
    EXPECT_FLOAT_EQ(Planned(true).SummaryRowHeight, 4.219f);
    match.Innings[2] = InningsWith(15, 8, "4");  // 65
    ASSERT_EQ(LoadMatch(match), 1);
    EXPECT_FLOAT_EQ(Planned(true).SummaryRowHeight, 270.0f / 65);
}

// An innings the file does not hold shows nothing, not even what an earlier match left in its rows.
TEST_F(PagePlanTest, GivesAnInningsTheFileDoesNotHoldNoPage)
{
    HandheldMatch first = SmallMatch();
    for (int i = 1; i <= 3; ++i) {
        first.InningsPresent[i] = "1";
        first.Innings[i] = InningsWith(11, 4, "5");
    }
    ASSERT_EQ(LoadMatch(first), 1);
    EXPECT_EQ(PlannedPages(false), (std::vector<int>{1, 2, 3}));

    HandheldMatch second = first;
    second.InningsPresent[2] = "0";
    ASSERT_EQ(LoadMatch(second), 1);
    EXPECT_EQ(TestMatch().InningsCount, 3);
    EXPECT_EQ(PlannedPages(false), (std::vector<int>{1, 3}));
    EXPECT_EQ(TestMatch().InnBatsmen[2], 0);
    EXPECT_EQ(TestMatch().InnBowlerRows[2], 0);
    EXPECT_EQ(PlannedPages(true), (std::vector<int>{1, 3}));
    EXPECT_FLOAT_EQ(Planned(true).SummaryRowHeight, 4.219f);
}

TEST_F(PagePlanTest, AnInningsWithoutBatsmenTakesNoOtherInningsPage)
{
    HandheldMatch match = SmallMatch();
    match.InningsPresent[2] = "1";
    match.Innings[2] = InningsWith(0, 15, "30");  // 30 bowler rows, nobody batted
    ASSERT_EQ(LoadMatch(match), 1);
    EXPECT_EQ(PlannedPages(false), (std::vector<int>{1}));
}

TEST_F(PagePlanTest, ALaterMatchWithFewerInningsPlansOnlyItsOwn)
{
    HandheldMatch four = SmallMatch();
    for (int i = 1; i <= 4; ++i) {
        four.InningsPresent[i] = "1";
        four.Innings[i] = InningsWith(11, 4, "5");
    }
    ASSERT_EQ(LoadMatch(four), 1);
    ASSERT_EQ(PlannedPages(true), (std::vector<int>{1, 3}));
    ASSERT_EQ(LoadMatch(SmallMatch()), 1);
    EXPECT_EQ(PlannedPages(true), (std::vector<int>{1}));
    EXPECT_EQ(PlannedPages(false), (std::vector<int>{1}));
}

}  // namespace
