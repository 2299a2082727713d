#include <algorithm>

#include "TestMatch.h"
#include "Canvas.h"
#include "ComposePage.h"
#include "DetailSections.h"
#include "MatchBuilders.h"
#include "OpenBuiltMatch.h"
#include "PagePlan.h"
#include "SheetFixture.h"

namespace {

using Texts = std::vector<std::string>;

// Innings 1 with 11 batsmen and 11 one-over bowlers (two pages), innings 2 with 2 and 1 (one).
HandheldMatch TwoInnings()
{
    HandheldMatch match = SmallMatch();
    match.MatchInfo[1] = "Cup";
    match.Innings[1] = InningsWith(11, 11, "1");
    match.InningsPresent[2] = "1";
    match.Innings[2] = InningsWith(2, 1, "1");
    match.Innings[2].Header[1] = "2";
    return match;
}

class ComposePageTest : public SheetTest {
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        const std::string path = testing::TempDir() + "ComposePageTest-" +
                                 std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + ".pdb";
        ASSERT_TRUE(OpenBuiltMatch(TwoInnings(), path));
        plan = BuildPagePlan(TestMatch(), ViewKind::Detail);
    }
    // Draws a page on a fresh device of the given resolution.
    void Compose(int page, int32_t dpi = TestDpi)
    {
        device = std::make_unique<RecordingDevice>(dpi, dpi);
        ComposePage(plan, page, *device, 1, 0, 0);
    }
    ViewPlan plan;
};

TEST_F(ComposePageTest, ALongInningsTakesABattingPageAndABowlingPage)
{
    ASSERT_EQ(plan.PageCount, 3);
    EXPECT_EQ(plan.PagePlan[1], 5);
    EXPECT_EQ(plan.PagePlan[2], 9);
    EXPECT_EQ(plan.PagePlan[3], 2);

    // Drawing reads the model and leaves it as it was: the page's innings is passed down.
    TestMatch().CurInnings = 4;
    Compose(1);
    EXPECT_EQ(TestMatch().CurInnings, 4);
    EXPECT_TRUE(HasText("Runs scored"));
    EXPECT_FALSE(HasText("Bye"));
    EXPECT_EQ(TextsAt(177, 24), Texts{"Page 1"});

    // The bowling page: header, then the block just under it (its top rule at y = 30).
    Compose(2);
    EXPECT_EQ(Canvas().BowlRowBase, -2);
    EXPECT_FALSE(HasText("Runs scored"));
    EXPECT_EQ(TextsAt(15, 34), Texts{"Away"});
    bool topRule = false;
    for (const DeviceCall& line : device->Lines())
        topRule = topRule || (line.fromX == X(13) && line.fromY == Y(30) && line.y == Y(30) && line.x == X(193));
    EXPECT_TRUE(topRule);

    // Innings 2 on one page: the bowling block follows its two batsmen.
    Compose(3);
    EXPECT_EQ(TestMatch().CurInnings, 4);
    EXPECT_EQ(Canvas().BowlRowBase, 2);
    EXPECT_TRUE(HasText("Runs scored"));
    EXPECT_EQ(TextsAt(15, 74), Texts{"Home"});
}

TEST_F(ComposePageTest, ReadsTheResolutionOfEveryPage)
{
    Compose(3, 600);
    EXPECT_EQ(Canvas().DrawDpiX, 600);
    const DeviceCall at600 = OnlyText("Page 3");
    Compose(3, 300);
    EXPECT_EQ(Canvas().DrawDpiY, 300);
    EXPECT_EQ(OnlyText("Page 3").x * 2, at600.x);
}

TEST_F(ComposePageTest, PagesThePlanDoesNotHoldStayEmpty)
{
    for (int page : {0, 4, 9, -1}) {
        Compose(page);
        EXPECT_TRUE(device->Calls().empty()) << "page " << page;
    }
    // An innings the file does not hold.
    plan.PagePlan[4] = 3;
    plan.PageCount = 4;
    Compose(4);
    EXPECT_TRUE(device->Calls().empty());
}

// The device a page was drawn on ends with its page: it is not left behind for the next drawer.
TEST_F(ComposePageTest, APaperPageLeavesNoDeviceBehind)
{
    {
        RecordingDevice paper(TestDpi, TestDpi);
        ComposePaperPage(plan, paper, 3);
        const std::vector<DeviceCall> texts = paper.Texts();
        EXPECT_TRUE(
            std::any_of(texts.begin(), texts.end(), [](const DeviceCall& call) { return call.text == "Page 3"; }));
    }
    EXPECT_EQ(Canvas().DrawDevice, nullptr);
    EXPECT_EQ(Canvas().DrawPage, 0);

    RecordingDevice display(TestDpi, TestDpi);
    {
        DrawingScope drawing(plan, 2, display, 1.5f, 7, 9);
        EXPECT_EQ(Canvas().DrawDevice, &display);
        EXPECT_EQ(Canvas().DrawScale, 1.5f);
        EXPECT_EQ(Canvas().DrawOriginX, 7);
        EXPECT_EQ(Canvas().DrawOriginY, 9);
        EXPECT_EQ(Canvas().DrawPage, 2);
    }
    EXPECT_EQ(Canvas().DrawDevice, nullptr);
    EXPECT_EQ(Canvas().DrawScale, 0.0f);
}

}  // namespace
