#include <algorithm>

#include "TestMatch.h"
#include <stumpline/ComposePage.h>
#include "DetailSections.h"
#include "MatchBuilders.h"
#include "OpenBuiltMatch.h"
#include <stumpline/PagePlan.h>
#include "SheetFixture.h"

using namespace stumpline;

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
        ComposePage(TestMatch(), plan, page, *device, 1, 0, 0);
    }
    // A rule across the whole sheet at page y.
    bool RuleAcrossAt(double y) const
    {
        for (const DeviceCall& line : device->Lines())
            if (line.fromX == X(13) && line.fromY == Y(y) && line.y == Y(y) && line.x == X(193)) return true;
        return false;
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
    EXPECT_FALSE(HasText("Runs scored"));
    EXPECT_EQ(TextsAt(15, 34), Texts{"Away"});
    EXPECT_TRUE(RuleAcrossAt(30));

    // Innings 2 on one page: the bowling block follows its two batsmen.
    Compose(3);
    EXPECT_EQ(TestMatch().CurInnings, 4);
    EXPECT_TRUE(HasText("Runs scored"));
    EXPECT_TRUE(RuleAcrossAt(70));  // the block's top rule, under the second batsman's row
    EXPECT_EQ(TextsAt(15, 74), Texts{"Home"});
}

TEST_F(ComposePageTest, ReadsTheResolutionOfEveryPage)
{
    Compose(3, 600);
    const DeviceCall at600 = OnlyText("Page 3");
    Compose(3, 300);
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

// Each page is drawn with its own canvas: a page composed on one device leaves the device of
// the page before as it was, and takes none of its scale or origin.
TEST_F(ComposePageTest, EveryPageDrawsOnlyOnItsOwnDevice)
{
    RecordingDevice paper(TestDpi, TestDpi);
    ComposePaperPage(TestMatch(), plan, 3, paper);
    const std::vector<DeviceCall> drawn = paper.Calls();
    ASSERT_FALSE(drawn.empty());
    const DeviceCall onPaper = paper.Texts().front();

    RecordingDevice display(TestDpi, TestDpi);
    ComposePage(TestMatch(), plan, 3, display, 1.5f, 7, 9);
    EXPECT_EQ(paper.Calls().size(), drawn.size());
    const DeviceCall onDisplay = display.Texts().front();
    EXPECT_EQ(onDisplay.text, onPaper.text);
    EXPECT_NEAR(onDisplay.x, onPaper.x * 1.5 - 7, 1);
    EXPECT_NEAR(onDisplay.y, onPaper.y * 1.5 - 9, 1);

    RecordingDevice again(TestDpi, TestDpi);
    ComposePaperPage(TestMatch(), plan, 3, again);
    EXPECT_EQ(again.Calls().size(), drawn.size());
    EXPECT_EQ(again.Texts().front().x, onPaper.x);
}

}  // namespace
