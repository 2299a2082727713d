#include <vector>

#include "CommandIds.h"
#include "ShellState_win.h"
#include "TestMatches.h"
#include "ViewerFixture.h"

using namespace stumpline;

namespace {

// Each step of the command gives the next zoom, to within the last bits of a 32-bit float.
void ExpectZoomSteps(int command, const std::vector<float>& zooms)
{
    for (float zoom : zooms) {
        PostCommand(command);
        EXPECT_FLOAT_EQ(Shell().Session.Zoom(), zoom);
    }
}

}  // namespace

// The limits are tested before the step, so zoom ends above 4 and below a quarter.
TEST_F(OpenViewerTest, ZoomStepsByAQuarterUpToJustAboveFourAndDownToJustBelowAQuarter)
{
    ExpectZoomSteps(CmdZoomIn, {1.5625f, 1.953125f, 2.44140625f, 3.0517578f, 3.8146973f, 4.7683716f, 4.7683716f});
    PostCommand(CmdActualSize);
    EXPECT_EQ(Shell().Session.Zoom(), 1.0f);
    ExpectZoomSteps(CmdZoomOut, {0.8f, 0.64f, 0.512f, 0.4096f, 0.32768f, 0.262144f, 0.2097152f, 0.2097152f});
    PostCommand(CmdZoom150);
    EXPECT_EQ(Shell().Session.Zoom(), 1.5f);
    PostCommand(CmdZoomIn);
    EXPECT_EQ(Shell().Session.Zoom(), 1.875f);
}

TEST_F(OpenViewerTest, PagingStopsAtBothEnds)
{
    const struct {
        int command;
        int32_t page;
    } steps[] = {
        {CmdPreviousPage, 1}, {CmdNextPage, 2}, {CmdNextPage, 3},     {CmdNextPage, 3},
        {CmdFirstPage, 1},    {CmdLastPage, 3}, {CmdPreviousPage, 2},
    };
    for (const auto& step : steps) {
        PostCommand(step.command);
        EXPECT_EQ(Shell().Session.Page(), step.page) << step.command;
    }
}

// Even a step that stays on the page repaints.
TEST_F(OpenViewerTest, PagingAtAnEndStillRepaints)
{
    PumpMessages();
    PostMessageA(Shell().MainWindow, WM_COMMAND, CmdPreviousPage, 0);
    MSG message;
    PeekMessageA(&message, nullptr, WM_COMMAND, WM_COMMAND, PM_REMOVE);
    DispatchMessageA(&message);
    EXPECT_TRUE(GetUpdateRect(Shell().DisplayWindow, nullptr, FALSE));
}

TEST_F(OpenViewerTest, SwitchingViewsTwiceReturnsToTheDetailViewOnPageOne)
{
    PostCommand(CmdLastPage);
    PostCommand(CmdSwitchView);
    EXPECT_EQ(Shell().Session.Sheet(), ViewKind::Summary);
    EXPECT_EQ(Shell().Session.PageCount(), 1);
    EXPECT_EQ(Shell().Session.Page(), 1);
    PostCommand(CmdLastPage);
    PostCommand(CmdSwitchView);
    EXPECT_EQ(Shell().Session.Sheet(), ViewKind::Detail);
    EXPECT_EQ(Shell().Session.PageCount(), 3);
    EXPECT_EQ(Shell().Session.Page(), 1);
}

TEST_F(OpenViewerTest, CloseKeepsZoomViewAndPageForTheNextOpen)
{
    PostCommand(CmdZoomIn);
    PostCommand(CmdNextPage);
    PostCommand(CmdClose);
    EXPECT_FALSE(Shell().Session.Shown());
    EXPECT_EQ(Shell().Session.Page(), 2);
    EXPECT_EQ(Shell().Session.Zoom(), 1.5625f);
    OpenThroughDialog(ThreePageMatchFile());
    EXPECT_TRUE(Shell().Session.Shown());
    EXPECT_EQ(Shell().Session.Page(), 1);
    EXPECT_EQ(Shell().Session.Zoom(), 1.5625f);
}

TEST_F(ViewerTest, TheNoticeAnswersTheCommandsThatDoNothingYet)
{
    for (int command :
         {CmdSave, CmdExportAccess, CmdExportRunsmith, CmdExportHtml, CmdExportText, CmdBallByBall, CmdHelp}) {
        auto notice = AnswerDialog("Stumpline Viewer", [](HWND box) { PressButton(box, 206); });
        PostCommand(command);
        SeenDialog seen = notice.get();
        ASSERT_TRUE(seen.Found) << command;
        EXPECT_EQ(seen.Texts[201], "Function not yet available.");
        EXPECT_EQ(seen.Texts[202], "Please check the following for latest updates:");
        EXPECT_EQ(seen.Texts[204], "or");
        EXPECT_EQ(seen.Texts[206], "OK");
        EXPECT_FALSE(seen.Texts[203].empty());
        EXPECT_FALSE(seen.Texts[205].empty());
    }
}

TEST_F(ViewerTest, TheAboutBoxShowsTheRevisionAndTheProgramIcon)
{
    auto about = AnswerDialog("About Stumpview", [](HWND box) { PressButton(box, 206); });
    PostCommand(CmdAbout);
    SeenDialog seen = about.get();
    ASSERT_TRUE(seen.Found);
    EXPECT_EQ(seen.Texts[202], "Stumpline score-sheet viewer");
    EXPECT_EQ(seen.Texts[204], "Revision 2.01 of 01 August 2002");
    EXPECT_FALSE(seen.Texts[203].empty());
    EXPECT_FALSE(seen.Texts[205].empty());
    EXPECT_TRUE(seen.HasIcon);
    EXPECT_TRUE(IsWindowEnabled(Shell().MainWindow));
}

TEST_F(ViewerTest, EnterAndEscapeCloseTheSmallBoxes)
{
    const struct {
        int command;
        const char* title;
        WPARAM key;
    } cases[] = {
        {CmdAbout, "About Stumpview", VK_RETURN},
        {CmdAbout, "About Stumpview", VK_ESCAPE},
        {CmdHelp, "Stumpline Viewer", VK_RETURN},
        {CmdHelp, "Stumpline Viewer", VK_ESCAPE},
    };
    for (const auto& c : cases) {
        auto box = AnswerDialog(c.title, [key = c.key](HWND dialog) { PressKey(dialog, key); });
        PostCommand(c.command);  // returns only once the box has closed
        EXPECT_TRUE(box.get().Found) << c.title << " " << c.key;
    }
}

TEST_F(ViewerTest, ExitPostsTheQuitMessageWithoutDestroyingTheWindow)
{
    PostMessageA(Shell().MainWindow, WM_COMMAND, CmdExit, 0);
    MSG message;
    bool quit = false;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            quit = true;
            EXPECT_EQ(message.wParam, 0u);
            break;
        }
        DispatchMessageA(&message);
    }
    EXPECT_TRUE(quit);
    EXPECT_TRUE(IsWindow(Shell().MainWindow));
}

TEST_F(ViewerTest, ClosingTheWindowEndsTheProgramThroughItsDestruction)
{
    SendMessageA(Shell().MainWindow, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(Shell().MainWindow));
    MSG message;
    ASSERT_TRUE(PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 0u);
}

TEST_F(ViewerTest, UnknownCommandsDoNothing)
{
    for (int command : {999, 0}) {
        EXPECT_EQ(SendMessageA(Shell().MainWindow, WM_COMMAND, command, 0), 0);
        PumpMessages();
    }
    EXPECT_FALSE(Shell().Session.Shown());
    EXPECT_EQ(StatusBarText(), "Stumpline database not opened");
}
