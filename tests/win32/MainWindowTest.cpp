#include <windows.h>
#include <commctrl.h>

#include <set>
#include <vector>

#include "CommandIds.h"
#include "DisplayWindow_win.h"
#include "MatchData.h"
#include "ShellState_win.h"
#include "TestMatches.h"
#include "ViewState.h"
#include "ViewerFixture.h"

namespace {

const std::vector<int> MenuCommands = {
    CmdOpen,    CmdClose,      CmdSave,   CmdPageSetup, CmdPrint,     CmdExit,        CmdExportAccess,
    CmdExportRunsmith, CmdExportExcel, CmdExportHtml, CmdExportText, CmdBallByBall, CmdZoom150, CmdActualSize,
    CmdZoomIn,  CmdZoomOut,    CmdFirstPage, CmdNextPage, CmdPreviousPage, CmdLastPage, CmdSwitchView,
    CmdHelp,    CmdAbout,
};

const std::vector<int> ToolbarCommands = {
    CmdOpen,   CmdClose,     CmdSave,     CmdPageSetup,    CmdPrint,    CmdZoom150,   CmdActualSize,
    CmdZoomIn, CmdZoomOut,   CmdFirstPage, CmdNextPage,    CmdPreviousPage, CmdLastPage, CmdSwitchView,
};

const std::set<int> OpenMenu = {
    CmdOpen,    CmdClose,     CmdSave,     CmdPageSetup,    CmdPrint,    CmdExit,       CmdExportExcel, CmdZoom150,
    CmdActualSize, CmdZoomIn, CmdZoomOut,  CmdFirstPage,    CmdNextPage, CmdPreviousPage, CmdLastPage, CmdSwitchView,
    CmdHelp,    CmdAbout,
};

// The availability table's moment: the menu items and toolbar buttons that are enabled.
void ExpectAvailability(const std::set<int>& menu, const std::set<int>& toolbar)
{
    for (int command : MenuCommands) EXPECT_EQ(MenuItemEnabled(command), menu.count(command) == 1) << command;
    for (int command : ToolbarCommands) {
        LRESULT expected = toolbar.count(command) ? TBSTATE_ENABLED : TBSTATE_INDETERMINATE;
        EXPECT_EQ(ButtonState(command), expected) << command;
    }
}

}  // namespace

TEST_F(ViewerTest, AFreshStartOffersOnlyOpenExitHelpAndAbout)
{
    ExpectAvailability({CmdOpen, CmdExit, CmdHelp, CmdAbout}, {CmdOpen});
    EXPECT_EQ(StatusBarText(), "Stumpline database not opened");
    EXPECT_FLOAT_EQ(View.ZoomFactor, 1.25f);
    EXPECT_EQ(View.CurrentPage, 1);
    EXPECT_EQ(View.PageCount, 0);
    EXPECT_EQ(View.SummaryView, 0);
    EXPECT_EQ(View.DatabaseLoaded, 0);
    char title[100] = {};
    GetWindowTextA(Shell.MainWindow, title, sizeof(title));
    EXPECT_STREQ(title, "Stumpline Viewer: Revision 2.01 of 01 August 2002");
}

TEST_F(ViewerTest, OpenAndCloseMoveTheMenuAndToolbarStates)
{
    OpenThroughDialog(ThreePageMatchFile());
    ExpectAvailability(OpenMenu, std::set<int>(ToolbarCommands.begin(), ToolbarCommands.end()));

    PostCommand(CmdClose);
    // Save and Page Setup stay enabled in the menu; their buttons do not.
    ExpectAvailability({CmdOpen, CmdSave, CmdPageSetup, CmdExit, CmdHelp, CmdAbout}, {CmdOpen});
    EXPECT_EQ(StatusBarText(), "Stumpline database not opened");
    EXPECT_EQ(View.DatabaseLoaded, 0);

    OpenThroughDialog(ThreePageMatchFile());
    ExpectAvailability(OpenMenu, std::set<int>(ToolbarCommands.begin(), ToolbarCommands.end()));
}

TEST_F(ViewerTest, TheToolbarHoldsTheButtonsInTheirOrder)
{
    const int expected[] = {
        CmdOpen,     CmdClose,    CmdSave,      0, CmdPageSetup,    CmdPrint,    0,           CmdActualSize, CmdZoom150,
        CmdZoomIn,   CmdZoomOut,  0,            CmdFirstPage,    CmdPreviousPage, CmdNextPage, CmdLastPage, 0,
        CmdSwitchView,
    };
    const int pictures[] = {1, 12, 2, 0, 3, 21, 0, 10, 9, 7, 8, 0, 17, 18, 19, 20, 0, 15};
    ASSERT_EQ(SendMessageA(Shell.ToolbarWindow, TB_BUTTONCOUNT, 0, 0), 18);
    for (int i = 0; i < 18; ++i) {
        TBBUTTON button = {};
        SendMessageA(Shell.ToolbarWindow, TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&button));
        EXPECT_EQ(button.idCommand, expected[i]) << i;
        EXPECT_EQ(button.iBitmap, pictures[i]) << i;
        EXPECT_EQ(button.fsStyle, expected[i] ? TBSTYLE_BUTTON : TBSTYLE_SEP) << i;
    }
}

// The tooltip asks the main window for the text under the button's command id.
TEST_F(ViewerTest, TooltipsComeFromTheStringTable)
{
    const struct {
        int command;
        const char* text;
    } tips[] = {
        {CmdOpen, "Open Stumpline database"},       {CmdClose, "Close the database"},
        {CmdSave, "Save the modified database"},     {CmdPageSetup, "Page set-up"},
        {CmdPrint, "Print score-sheet"},             {CmdZoom150, "Zoom 150%"},
        {CmdActualSize, "Actual size"},              {CmdZoomIn, "Zoom in by 25%"},
        {CmdZoomOut, "Zoom out by 25%"},             {CmdFirstPage, "Display first page"},
        {CmdNextPage, "Display next page"},          {CmdPreviousPage, "Display previous page"},
        {CmdLastPage, "Display last page"},          {CmdSwitchView, "Switch between Detail/Summary"},
        {CmdExport, "Export score-sheet"},           {CmdExit, "Exit"},
    };
    for (const auto& tip : tips) {
        NMTTDISPINFOA info = {};
        info.hdr.hwndFrom = Shell.ToolbarWindow;
        info.hdr.idFrom = static_cast<UINT_PTR>(tip.command);
        info.hdr.code = TTN_NEEDTEXTA;
        SendMessageA(Shell.MainWindow, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
        ASSERT_NE(info.lpszText, nullptr);
        EXPECT_STREQ(info.lpszText, tip.text);
    }
}

TEST_F(ViewerTest, TheDisplayFillsTheSpaceBetweenToolbarAndStatusBar)
{
    for (SIZE size : {SIZE{1000, 800}, SIZE{640, 480}}) {
        MoveWindow(Shell.MainWindow, 0, 0, size.cx, size.cy, TRUE);
        PumpMessages();
        RECT client = {}, display = {};
        GetClientRect(Shell.MainWindow, &client);
        GetWindowRect(Shell.DisplayWindow, &display);
        MapWindowPoints(nullptr, Shell.MainWindow, reinterpret_cast<POINT*>(&display), 2);
        EXPECT_GT(Shell.ToolbarHeight, 20);
        EXPECT_GT(Shell.StatusHeight, 10);
        EXPECT_EQ(display.left, 0);
        EXPECT_EQ(display.top, Shell.ToolbarHeight);
        EXPECT_EQ(display.right, client.right);
        EXPECT_EQ(display.bottom, client.bottom - Shell.StatusHeight);
    }
}

TEST_F(ViewerTest, MinimizingLeavesTheLayoutAndRestoringRedoesIt)
{
    RECT before = {};
    GetWindowRect(Shell.DisplayWindow, &before);
    ShowWindow(Shell.MainWindow, SW_MINIMIZE);
    PumpMessages();
    RECT minimized = {};
    GetWindowRect(Shell.DisplayWindow, &minimized);
    EXPECT_EQ(minimized.right - minimized.left, before.right - before.left);
    EXPECT_EQ(minimized.bottom - minimized.top, before.bottom - before.top);
    ShowWindow(Shell.MainWindow, SW_RESTORE);
    PumpMessages();
    RECT restored = {};
    GetWindowRect(Shell.DisplayWindow, &restored);
    EXPECT_EQ(restored.bottom - restored.top, before.bottom - before.top);
}

TEST_F(ViewerTest, TheMainWindowHandsTheFocusToTheDisplay)
{
    SetFocus(Shell.ToolbarWindow);
    SendMessageA(Shell.MainWindow, WM_SETFOCUS, 0, 0);
    EXPECT_EQ(GetFocus(), Shell.DisplayWindow);
}

// What a user gets is the program's own: both procedures under their names, the resources.
TEST(ProgramFile, ExportsItsWindowProceduresAndCarriesItsResources)
{
    const char* exe = std::getenv("STUMPLINE_VIEWER_EXE");
    ASSERT_NE(exe, nullptr);
    HMODULE program = LoadLibraryExA(WindowsPath(exe).c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
    ASSERT_NE(program, nullptr);
    EXPECT_NE(GetProcAddress(program, "MAINWNDPROC"), nullptr);
    EXPECT_NE(GetProcAddress(program, "DISPLAYPROC"), nullptr);
    HBITMAP strip = LoadBitmapA(program, "TOOLBAR");
    ASSERT_NE(strip, nullptr);
    BITMAP info = {};
    GetObjectA(strip, sizeof(info), &info);
    EXPECT_EQ(info.bmWidth, 527);
    EXPECT_EQ(info.bmHeight, 33);
    DeleteObject(strip);
    HRSRC stripResource = FindResourceA(program, "TOOLBAR", MAKEINTRESOURCEA(2));
    ASSERT_NE(stripResource, nullptr);
    auto* header = static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(program, stripResource)));
    EXPECT_EQ(header->biBitCount, 4);  // 16 colours
    EXPECT_NE(LoadIconA(program, MAKEINTRESOURCEA(1)), nullptr);
    EXPECT_NE(LoadIconA(program, "PROGRAM"), nullptr);
    EXPECT_NE(FindResourceA(program, "CANCELPRINTDLGBOX", MAKEINTRESOURCEA(5)), nullptr);
    char tip[64] = {};
    LoadStringA(program, CmdSwitchView, tip, sizeof(tip));
    EXPECT_STREQ(tip, "Switch between Detail/Summary");
    FreeLibrary(program);
}
