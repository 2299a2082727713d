#include "CommandIds.h"
#include "DisplayWindow_win.h"
#include "ShellState_win.h"
#include "ViewerFixture.h"

using namespace stumpline;

namespace {

// A key as the display window gets it; true when it asked for a repaint.
bool Key(WPARAM key)
{
    PumpMessages();
    SendMessageA(Shell().DisplayWindow, WM_KEYDOWN, key, 0);
    bool repaints = GetUpdateRect(Shell().DisplayWindow, nullptr, FALSE) != 0;
    PumpMessages();
    return repaints;
}

bool Scroll(UINT message, int code, int position = 0)
{
    PumpMessages();
    SendMessageA(Shell().DisplayWindow, message, MAKEWPARAM(code, position), 0);
    bool repaints = GetUpdateRect(Shell().DisplayWindow, nullptr, FALSE) != 0;
    PumpMessages();
    return repaints;
}

int32_t BottomLimit()
{
    return ShownDisplay().DocHeight - ShownDisplay().ClientHeight - 1;
}

int32_t RightLimit()
{
    return ShownDisplay().DocWidth - ShownDisplay().ClientWidth - 1;
}

void HoldControl(bool held)
{
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_CONTROL] = held ? 0x80 : 0;
    SetKeyboardState(keys);
}

// The wheel turned by `delta` (120 a notch, positive away from the user) with `keys` held, as
// Windows sends it to the window with the focus.
void Wheel(int delta, WORD keys = 0, UINT message = WM_MOUSEWHEEL)
{
    PumpMessages();
    SendMessageA(Shell().DisplayWindow, message, MAKEWPARAM(keys, static_cast<WORD>(static_cast<SHORT>(delta))), 0);
    PumpMessages();
}

int WheelLines()
{
    UINT lines = 0;
    SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    return static_cast<int>(lines);
}

}  // namespace

TEST_F(OpenViewerTest, AnOpenedMatchShowsFromTheTopLeftWithTheBarsSized)
{
    ASSERT_EQ(ShownDisplay().DisplayDpiX, 96);
    EXPECT_EQ(ShownDisplay().DocWidth, 1007);
    EXPECT_EQ(ShownDisplay().DocHeight, 1418);
    EXPECT_EQ(Shell().Session.Scroll().X, 0);
    EXPECT_EQ(Shell().Session.Scroll().Y, 0);
    SCROLLINFO vertical = DisplayScrollBar(SB_VERT), horizontal = DisplayScrollBar(SB_HORZ);
    EXPECT_EQ(vertical.nMax, 1418);
    EXPECT_EQ(vertical.nPage, static_cast<UINT>(ShownDisplay().ClientHeight));
    EXPECT_EQ(vertical.nPos, 0);
    EXPECT_EQ(horizontal.nMax, 1007);
    EXPECT_EQ(horizontal.nPage, static_cast<UINT>(ShownDisplay().ClientWidth));
    EXPECT_FALSE(Shell().Session.ScrollResetPending());
}

// Ten millimetres at zoom 1.25 on a 96 dpi screen are 47 pixels.
TEST_F(OpenViewerTest, ArrowsMoveTenMillimetresAndCtrlArrowsAWindowWidth)
{
    // Narrower than the sheet; a new page plan sizes the bars for it.
    MoveWindow(Shell().MainWindow, 0, 0, 500, 800, TRUE);
    PostCommand(CmdSwitchView);
    PostCommand(CmdSwitchView);
    Key(VK_DOWN);
    EXPECT_EQ(Shell().Session.Scroll().Y, 47);
    EXPECT_EQ(DisplayScrollBar(SB_VERT).nPos, 47);
    Key(VK_UP);
    EXPECT_EQ(Shell().Session.Scroll().Y, 0);
    Key(VK_RIGHT);
    EXPECT_EQ(Shell().Session.Scroll().X, 47);
    EXPECT_EQ(DisplayScrollBar(SB_HORZ).nPos, 47);
    Key(VK_LEFT);
    EXPECT_EQ(Shell().Session.Scroll().X, 0);
    HoldControl(true);
    Key(VK_RIGHT);
    HoldControl(false);
    EXPECT_EQ(Shell().Session.Scroll().X, ShownDisplay().ClientWidth);
    HoldControl(true);
    Key(VK_LEFT);
    HoldControl(false);
    EXPECT_EQ(Shell().Session.Scroll().X, 0);
}

TEST_F(OpenViewerTest, PageDownWalksThePageAndTurnsAtItsBottom)
{
    int32_t expected = 0;
    while (Shell().Session.Page() == 1) {
        int32_t old = Shell().Session.Scroll().Y;
        EXPECT_TRUE(Key(VK_NEXT));
        if (Shell().Session.Page() == 1) {
            expected = old + ShownDisplay().ClientHeight;
            EXPECT_EQ(Shell().Session.Scroll().Y, expected);
        }
        ASSERT_LT(old, ShownDisplay().DocHeight);
    }
    EXPECT_EQ(Shell().Session.Page(), 2);
    EXPECT_EQ(Shell().Session.Scroll().Y, 0);
    EXPECT_EQ(DisplayScrollBar(SB_VERT).nPos, 0);
}

TEST_F(OpenViewerTest, OnTheLastPageScrollingDownStopsAtTheBottom)
{
    PostCommand(CmdLastPage);
    Key(VK_END);
    EXPECT_EQ(Shell().Session.Scroll().Y, BottomLimit());
    EXPECT_EQ(Shell().Session.Scroll().X, RightLimit());
    EXPECT_FALSE(Key(VK_NEXT));
    EXPECT_FALSE(Key(VK_END));
    EXPECT_EQ(Shell().Session.Page(), 3);
    EXPECT_EQ(Shell().Session.Scroll().Y, BottomLimit());
    Key(VK_HOME);
    EXPECT_EQ(Shell().Session.Scroll().Y, 0);
    EXPECT_EQ(Shell().Session.Scroll().X, 0);
    EXPECT_EQ(Shell().Session.Page(), 3);
}

TEST_F(OpenViewerTest, EndTwiceAtTheBottomTurnsToTheNextPage)
{
    Key(VK_END);
    EXPECT_EQ(Shell().Session.Page(), 1);
    EXPECT_EQ(Shell().Session.Scroll().Y, BottomLimit());
    EXPECT_TRUE(Key(VK_END));
    EXPECT_EQ(Shell().Session.Page(), 2);
    EXPECT_EQ(Shell().Session.Scroll().Y, 0);
}

TEST_F(OpenViewerTest, PageUpAtTheVeryTopShowsThePreviousPageFromItsBottom)
{
    PostCommand(CmdLastPage);
    EXPECT_TRUE(Key(VK_PRIOR));
    EXPECT_EQ(Shell().Session.Page(), 2);
    EXPECT_EQ(Shell().Session.Scroll().Y, BottomLimit());
}

// Near the top the first step slides the sheet down, showing desk above it; the next one turns.
TEST_F(OpenViewerTest, PageUpNearTheTopFirstShowsTheDeskAbove)
{
    PostCommand(CmdLastPage);
    Key(VK_DOWN);
    Key(VK_PRIOR);
    EXPECT_EQ(Shell().Session.Page(), 3);
    EXPECT_EQ(Shell().Session.Scroll().Y, 47 - ShownDisplay().ClientHeight);
    Key(VK_PRIOR);
    EXPECT_EQ(Shell().Session.Page(), 2);
    EXPECT_EQ(Shell().Session.Scroll().Y, BottomLimit());
}

TEST_F(OpenViewerTest, PageOneStaysAtItsTop)
{
    Key(VK_HOME);
    EXPECT_FALSE(Key(VK_UP));
    EXPECT_FALSE(Key(VK_PRIOR));
    EXPECT_EQ(Shell().Session.Page(), 1);
    EXPECT_EQ(Shell().Session.Scroll().Y, 0);
}

// When a whole sheet fits, every step down or up turns the page, and each turn repaints.
TEST_F(OpenViewerTest, ASheetThatFitsTurnsOnEveryStep)
{
    for (int i = 0; i < 4; ++i) PostCommand(CmdZoomOut);  // 0.512
    PumpMessages();
    ASSERT_LT(ShownDisplay().DocHeight, ShownDisplay().ClientHeight);
    EXPECT_TRUE(Key(VK_DOWN));
    EXPECT_EQ(Shell().Session.Page(), 2);
    EXPECT_TRUE(Key(VK_DOWN));
    EXPECT_EQ(Shell().Session.Page(), 3);
    EXPECT_TRUE(Key(VK_UP));
    EXPECT_EQ(Shell().Session.Page(), 2);
    EXPECT_EQ(Shell().Session.Scroll().Y, BottomLimit());  // negative: the sheet sits at the window's foot
    // Home is a step of zero, which here turns to the next page.
    Key(VK_UP);
    EXPECT_EQ(Shell().Session.Page(), 1);
    Shell().Session.Scroll().Y = 0;
    Key(VK_HOME);
    EXPECT_EQ(Shell().Session.Page(), 2);
}

// A window wider than the document puts the sheet at its right edge on any sideways scroll.
TEST_F(OpenViewerTest, AWideWindowHoldsTheSheetAtItsRightEdge)
{
    for (int i = 0; i < 2; ++i) PostCommand(CmdZoomOut);
    PumpMessages();
    ASSERT_LT(ShownDisplay().DocWidth, ShownDisplay().ClientWidth);
    Key(VK_LEFT);
    EXPECT_EQ(Shell().Session.Scroll().X, RightLimit());
    EXPECT_LT(Shell().Session.Scroll().X, 0);
}

TEST_F(OpenViewerTest, TheThumbMovesTheViewOnlyWhenReleased)
{
    EXPECT_FALSE(Scroll(WM_VSCROLL, SB_THUMBTRACK, 300));
    EXPECT_EQ(Shell().Session.Scroll().Y, 0);
    EXPECT_FALSE(Scroll(WM_VSCROLL, SB_ENDSCROLL));
    EXPECT_TRUE(Scroll(WM_VSCROLL, SB_THUMBPOSITION, 300));
    EXPECT_EQ(Shell().Session.Scroll().Y, 300);
    EXPECT_TRUE(Scroll(WM_HSCROLL, SB_THUMBPOSITION, 20));
    EXPECT_EQ(Shell().Session.Scroll().X, 20);
}

// The last-painted pairs: a scroll that changes nothing visible asks for no paint.
TEST_F(OpenViewerTest, AScrollThatChangesNothingDoesNotRepaint)
{
    EXPECT_TRUE(Key(VK_HOME));  // the first scroll after a plan always paints
    EXPECT_FALSE(Key(VK_HOME));
    EXPECT_TRUE(Key(VK_DOWN));
    EXPECT_FALSE(Scroll(WM_VSCROLL, SB_THUMBPOSITION, 47));
    EXPECT_FALSE(Key(VK_LEFT));
}

// The bars take the larger sheet's range at once.
TEST_F(OpenViewerTest, ZoomingKeepsTheScrollPosition)
{
    Key(VK_NEXT);
    Key(VK_RIGHT);
    int32_t x = Shell().Session.Scroll().X, y = Shell().Session.Scroll().Y;
    PostCommand(CmdZoomIn);
    EXPECT_EQ(Shell().Session.Scroll().X, x);
    EXPECT_EQ(Shell().Session.Scroll().Y, y);
    EXPECT_GT(ShownDisplay().DocHeight, 1418);
    EXPECT_EQ(DisplayScrollBar(SB_VERT).nMax, ShownDisplay().DocHeight);
}

// A notch scrolls the lines Windows is set to, each the arrow keys' ten millimetres (47 pixels
// at zoom 1.25); Shift turns it across, as does tilting the wheel; half notches add up.
TEST_F(OpenViewerTest, TheWheelScrollsTheLinesOfTheArrowKeys)
{
    MoveWindow(Shell().MainWindow, 0, 0, 500, 800, TRUE);
    PostCommand(CmdSwitchView);
    PostCommand(CmdSwitchView);
    const int lines = WheelLines();
    ASSERT_GE(lines, 1);
    Wheel(-WHEEL_DELTA);
    EXPECT_EQ(Shell().Session.Scroll().Y, 47 * lines);
    EXPECT_EQ(DisplayScrollBar(SB_VERT).nPos, 47 * lines);
    Wheel(WHEEL_DELTA);
    EXPECT_EQ(Shell().Session.Scroll().Y, 0);
    Wheel(-WHEEL_DELTA / 2);
    EXPECT_EQ(Shell().Session.Scroll().Y, 0);
    Wheel(-WHEEL_DELTA / 2);
    EXPECT_EQ(Shell().Session.Scroll().Y, 47 * lines);
    Wheel(-WHEEL_DELTA, MK_SHIFT);
    EXPECT_EQ(Shell().Session.Scroll().X, 47 * lines);
    Wheel(WHEEL_DELTA, MK_SHIFT);
    EXPECT_EQ(Shell().Session.Scroll().X, 0);
    Wheel(WHEEL_DELTA, 0, WM_MOUSEHWHEEL);  // tilted right
    EXPECT_EQ(Shell().Session.Scroll().X, 47 * lines);
    EXPECT_EQ(Shell().Session.Page(), 1);
}

// Ctrl with the wheel, or with plus or minus (main keys or number pad), takes the View menu's
// zoom steps: 1.25 times, or a 1.25th, from the fixture's 1.25.
TEST_F(OpenViewerTest, CtrlWheelAndCtrlPlusOrMinusZoomByTheMenusSteps)
{
    struct Step {
        const char* what;
        bool wheel;
        int deltaOrKey;
        float zoom;
    };
    const Step steps[] = {
        {"Ctrl+wheel away", true, WHEEL_DELTA, 1.5625f},          {"Ctrl+wheel back", true, -WHEEL_DELTA, 1.25f},
        {"Ctrl+wheel two notches", true, -2 * WHEEL_DELTA, 0.8f}, {"Ctrl+plus", false, VK_OEM_PLUS, 1.0f},
        {"Ctrl+number-pad plus", false, VK_ADD, 1.25f},           {"Ctrl+minus", false, VK_OEM_MINUS, 1.0f},
        {"Ctrl+number-pad minus", false, VK_SUBTRACT, 0.8f},
    };
    ASSERT_FLOAT_EQ(Shell().Session.Zoom(), 1.25f);
    const int32_t y = Shell().Session.Scroll().Y;
    for (const Step& step : steps) {
        if (step.wheel) {
            Wheel(step.deltaOrKey, MK_CONTROL);
        } else {
            HoldControl(true);
            Key(static_cast<WPARAM>(step.deltaOrKey));
            HoldControl(false);
        }
        EXPECT_FLOAT_EQ(Shell().Session.Zoom(), step.zoom) << step.what;
        EXPECT_EQ(Shell().Session.Scroll().Y, y) << step.what;
    }
    // Plus without Ctrl is no zoom.
    Key(VK_OEM_PLUS);
    EXPECT_FLOAT_EQ(Shell().Session.Zoom(), 0.8f);
}

TEST_F(OpenViewerTest, ANewPagePlanStartsAgainAtTheTopLeft)
{
    Key(VK_NEXT);
    Key(VK_RIGHT);
    PostCommand(CmdSwitchView);
    EXPECT_EQ(Shell().Session.Scroll().X, 0);
    EXPECT_EQ(Shell().Session.Scroll().Y, 0);
    EXPECT_EQ(DisplayScrollBar(SB_VERT).nPos, 0);
}

TEST_F(ViewerTest, WithoutADatabaseTheBarsAreDisabledAndKeysShowNothing)
{
    SCROLLBARINFO bar = {};
    bar.cbSize = sizeof(bar);
    GetScrollBarInfo(Shell().DisplayWindow, OBJID_VSCROLL, &bar);
    EXPECT_TRUE(bar.rgstate[0] & STATE_SYSTEM_UNAVAILABLE);
    EXPECT_FALSE(bar.rgstate[0] & STATE_SYSTEM_INVISIBLE);
    EXPECT_EQ(DisplayScrollBar(SB_VERT).nMax, 0);
    EXPECT_EQ(DisplayScrollBar(SB_HORZ).nMax, 0);
    Key(VK_DOWN);
    EXPECT_NE(Shell().Session.Scroll().Y, 0);
    EXPECT_FALSE(Shell().Session.Shown());
}

// Zoom is grayed in the View menu with no match open; its keys and the wheel leave it too.
TEST_F(ViewerTest, WithoutADatabaseCtrlWheelAndCtrlPlusZoomNothing)
{
    const float zoom = Shell().Session.Zoom();
    Wheel(WHEEL_DELTA, MK_CONTROL);
    HoldControl(true);
    Key(VK_OEM_PLUS);
    HoldControl(false);
    EXPECT_EQ(Shell().Session.Zoom(), zoom);
}
