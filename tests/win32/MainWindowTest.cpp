#include <windows.h>
#include <commctrl.h>

#include <set>
#include <span>
#include <string>
#include <vector>

#include "CommandIds.h"
#include "CommandTable_win.h"
#include "DisplayWindow_win.h"
#include <stumpline/MatchData.h>
#include "ShellState_win.h"
#include "StartUp_win.h"
#include <stumpline/version.h>
#include "WideText_win.h"
#include "Toolbar_win.h"
#include "TestMatches.h"
#include "ViewerFixture.h"

using namespace stumpline;

namespace {

// The commands and buttons as the command table holds them.
std::vector<int> MenuCommands()
{
    std::vector<int> commands;
    for (const CommandRow& row : CommandTable())
        if (row.Kind == MenuRow::Command) commands.push_back(row.Id);
    return commands;
}

std::set<int> ToolbarCommands()
{
    std::set<int> commands;
    for (int place = 0; place < ToolbarPlaces(); ++place)
        if (const CommandRow* row = ButtonAt(place)) commands.insert(row->Id);
    return commands;
}

// Items that no moment enables: the exports still to come and Ball by Ball.
const std::set<int> NeverEnabled = {CmdExportAccess, CmdExportRunsmith, CmdExportHtml, CmdExportText, CmdBallByBall};

std::set<int> AllMenuCommandsBut(const std::set<int>& left)
{
    std::set<int> commands;
    for (int command : MenuCommands())
        if (!left.count(command)) commands.insert(command);
    return commands;
}

// The availability table's moment: the menu items and toolbar buttons that are enabled.
void ExpectAvailability(const std::set<int>& menu, const std::set<int>& toolbar)
{
    for (int command : MenuCommands()) EXPECT_EQ(MenuItemEnabled(command), menu.count(command) == 1) << command;
    for (int command : ToolbarCommands()) {
        LRESULT expected = toolbar.count(command) ? TBSTATE_ENABLED : TBSTATE_INDETERMINATE;
        EXPECT_EQ(ButtonState(command), expected) << command;
    }
}

std::string ItemText(HMENU menu, int position)
{
    char text[128] = {};
    GetMenuStringA(menu, static_cast<UINT>(position), text, sizeof(text), MF_BYPOSITION);
    return text;
}

// Compares one pop-up of the real menu with the table's rows from `next` to the pop-up's end;
// answers the row after that end.
std::size_t ExpectMenuFollowsTable(HMENU menu, std::size_t next)
{
    const std::span<const CommandRow> rows = CommandTable();
    int position = 0;
    while (next < rows.size() && rows[next].Kind != MenuRow::EndPopup) {
        const CommandRow& row = rows[next++];
        MENUITEMINFOA info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU;
        if (!GetMenuItemInfoA(menu, static_cast<UINT>(position), TRUE, &info)) {
            ADD_FAILURE() << "no menu item for row " << next - 1;
            return rows.size();
        }
        switch (row.Kind) {
        case MenuRow::Separator: EXPECT_TRUE(info.fType & MFT_SEPARATOR) << position; break;
        case MenuRow::Popup:
            EXPECT_EQ(ItemText(menu, position), row.MenuText);
            EXPECT_NE(info.hSubMenu, nullptr) << row.MenuText;
            if (info.hSubMenu) next = ExpectMenuFollowsTable(info.hSubMenu, next);
            break;
        default:
            EXPECT_EQ(ItemText(menu, position), row.MenuText);
            EXPECT_EQ(static_cast<int>(info.wID), row.Id) << row.MenuText;
            EXPECT_EQ((info.fState & MFS_GRAYED) == 0, row.AtStart == CommandState::Enabled) << row.MenuText;
        }
        ++position;
    }
    EXPECT_EQ(GetMenuItemCount(menu), position) << "items after row " << next;
    return next + 1;
}

// The words the user reads in a pop-up, by position; "-" is a separator. A shortcut shown after a
// tab is not part of the words.
void ExpectWords(HMENU menu, const std::vector<std::string>& words)
{
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(GetMenuItemCount(menu), static_cast<int>(words.size()));
    for (std::size_t k = 0; k < words.size(); ++k) {
        const int position = static_cast<int>(k);
        MENUITEMINFOA info = {};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE;
        GetMenuItemInfoA(menu, static_cast<UINT>(position), TRUE, &info);
        const bool separator = (info.fType & MFT_SEPARATOR) != 0;
        const std::string text = ItemText(menu, position);
        EXPECT_EQ(separator ? "-" : text.substr(0, text.find('\t')), words[k]) << "item " << position;
    }
}

}  // namespace

TEST_F(ViewerTest, TheMenusReadAsTheUserExpects)
{
    HMENU bar = GetMenu(Shell().MainWindow);
    ExpectWords(bar, {"&File", "&Edit", "&View", "&Score", "&Help"});
    HMENU file = GetSubMenu(bar, 0);
    ExpectWords(file,
                {"&Open...", "&Close", "&Save", "-", "P&age Setup...", "&Print...", "-", "&Export", "-", "E&xit"});
    ExpectWords(GetSubMenu(file, 7), {"&Access (.mdb)", "&Runsmith (.mxp)", "Excel 2.x worksheet (.xls)...",
                                      "Excel workbook (.xlsx)...", "&HTML (.htm)", "&Text (.txt)"});
    ExpectWords(GetSubMenu(bar, 1), {"&Ball by Ball"});
    ExpectWords(GetSubMenu(bar, 2), {"&Actual", "&Enlarged 150%", "-", "Zoom &In by 25%", "Zoom &Out by 25%", "-",
                                     "&First Page", "&Next Page", "&Previous Page", "&Last Page", "-", "Fit &Width",
                                     "Fit Pa&ge", "-", "&Detail", "&Summary", "&Charts"});
    ExpectWords(GetSubMenu(bar, 3), {"&Switch Detail/Summary"});
    ExpectWords(GetSubMenu(bar, 4), {"&Help", "-", "&About..."});
}

// Every shortcut the program takes is written after a tab in its item.
TEST_F(ViewerTest, TheMenusShowTheShortcutsAfterATab)
{
    const struct {
        int command;
        const char* shortcut;
    } items[] = {{CmdOpen, "Ctrl+O"},        {CmdClose, "Ctrl+W"},
                 {CmdPrint, "Ctrl+P"},       {CmdZoomIn, "Ctrl+Plus"},
                 {CmdZoomOut, "Ctrl+Minus"}, {CmdFirstPage, "Ctrl+Home"},
                 {CmdNextPage, "Ctrl+PgDn"}, {CmdPreviousPage, "Ctrl+PgUp"},
                 {CmdLastPage, "Ctrl+End"},  {CmdHelp, "F1"}};
    for (const auto& item : items) {
        char text[128] = {};
        GetMenuStringA(GetMenu(Shell().MainWindow), static_cast<UINT>(item.command), text, sizeof(text), MF_BYCOMMAND);
        const std::string words = text;
        const std::size_t tab = words.find('\t');
        ASSERT_NE(tab, std::string::npos) << words;
        EXPECT_EQ(words.substr(tab + 1), item.shortcut);
    }
}

TEST_F(ViewerTest, AFreshStartOffersOnlyOpenExitHelpAndAbout)
{
    ExpectAvailability({CmdOpen, CmdExit, CmdHelp, CmdAbout}, {CmdOpen});
    EXPECT_EQ(StatusBarText(), "Stumpline database not opened");
    EXPECT_FLOAT_EQ(Shell().Session.Zoom(), 1.25f);
    EXPECT_EQ(Shell().Session.Page(), 1);
    EXPECT_EQ(Shell().Session.PageCount(), 0);
    EXPECT_EQ(Shell().Session.Sheet(), ViewKind::Detail);
    EXPECT_FALSE(Shell().Session.Shown());
    char title[100] = {};
    GetWindowTextA(Shell().MainWindow, title, sizeof(title));
    EXPECT_STREQ(title, "Stumpline Viewer: Revision 2.01 of 01 August 2002");
}

TEST_F(ViewerTest, OpenAndCloseMoveTheMenuAndToolbarStates)
{
    OpenThroughDialog(ThreePageMatchFile());
    ExpectAvailability(AllMenuCommandsBut(NeverEnabled), ToolbarCommands());

    PostCommand(CmdClose);
    // Save and Page Setup stay enabled in the menu; their buttons do not.
    ExpectAvailability({CmdOpen, CmdSave, CmdPageSetup, CmdExit, CmdHelp, CmdAbout}, {CmdOpen});
    EXPECT_EQ(StatusBarText(), "Stumpline database not opened");
    EXPECT_FALSE(Shell().Session.Shown());

    OpenThroughDialog(ThreePageMatchFile());
    ExpectAvailability(AllMenuCommandsBut(NeverEnabled), ToolbarCommands());
}

TEST_F(ViewerTest, TheMenuBarFollowsTheCommandTable)
{
    ExpectMenuFollowsTable(GetMenu(Shell().MainWindow), 0);
}

// Separators stand in the places no button takes; every button has its tooltip.
TEST_F(ViewerTest, TheToolbarFollowsTheCommandTable)
{
    ASSERT_EQ(SendMessageA(Shell().ToolbarWindow, TB_BUTTONCOUNT, 0, 0), ToolbarPlaces());
    for (int place = 0; place < ToolbarPlaces(); ++place) {
        const CommandRow* row = ButtonAt(place);
        TBBUTTON button = {};
        SendMessageA(Shell().ToolbarWindow, TB_GETBUTTON, static_cast<WPARAM>(place),
                     reinterpret_cast<LPARAM>(&button));
        EXPECT_EQ(button.idCommand, row ? row->Id : 0) << place;
        EXPECT_EQ(button.iBitmap, row ? row->Picture : 0) << place;
        EXPECT_EQ(button.fsStyle, row ? TBSTYLE_BUTTON : TBSTYLE_SEP) << place;
        if (!row) continue;
        char tip[64] = {};
        EXPECT_GT(LoadStringA(Shell().ProgramInstance, static_cast<UINT>(row->Id), tip, sizeof(tip)), 0) << row->Id;
        EXPECT_LT(row->Picture, ToolbarPictures) << row->Id;
    }
}

// A newcomer's slip in the table: an id twice, two buttons in one place, a pop-up left open.
TEST(CommandTable, HoldsEachCommandAndEachPlaceOnceAndClosesEveryPopup)
{
    std::set<int> ids, places;
    int depth = 0;
    for (const CommandRow& row : CommandTable()) {
        if (row.Kind == MenuRow::Popup) ++depth;
        if (row.Kind == MenuRow::EndPopup) {
            EXPECT_GE(--depth, 0);
        }
        if (row.Kind != MenuRow::Command) continue;
        EXPECT_TRUE(ids.insert(row.Id).second) << row.Id;
        EXPECT_NE(row.Action, nullptr) << row.Id;
        if (row.ToolbarPlace != NoButton) {
            EXPECT_TRUE(places.insert(row.ToolbarPlace).second) << row.Id;
        }
    }
    EXPECT_EQ(depth, 0);
}

// The tooltip asks the main window for the text under the button's command id.
TEST_F(ViewerTest, TooltipsComeFromTheStringTable)
{
    const struct {
        int command;
        const char* text;
    } tips[] = {
        {CmdOpen, "Open Stumpline database"},
        {CmdClose, "Close the database"},
        {CmdSave, "Save the modified database"},
        {CmdPageSetup, "Page set-up"},
        {CmdPrint, "Print score-sheet"},
        {CmdZoom150, "Zoom 150%"},
        {CmdActualSize, "Actual size"},
        {CmdZoomIn, "Zoom in by 25%"},
        {CmdZoomOut, "Zoom out by 25%"},
        {CmdFirstPage, "Display first page"},
        {CmdNextPage, "Display next page"},
        {CmdPreviousPage, "Display previous page"},
        {CmdLastPage, "Display last page"},
        {CmdSwitchView, "Switch between Detail/Summary"},
        {CmdExport, "Export score-sheet"},
        {CmdExit, "Exit"},
        {CmdChartsView, "Show the charts of the match"},
    };
    for (const auto& tip : tips) {
        NMTTDISPINFOA info = {};
        info.hdr.hwndFrom = Shell().ToolbarWindow;
        info.hdr.idFrom = static_cast<UINT_PTR>(tip.command);
        info.hdr.code = TTN_NEEDTEXTA;
        SendMessageA(Shell().MainWindow, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
        ASSERT_NE(info.lpszText, nullptr);
        EXPECT_STREQ(info.lpszText, tip.text);
    }
}

// However narrow the window, every button shows: the toolbar wraps onto more rows, and the
// display starts below them.
TEST_F(ViewerTest, TheDisplayFillsTheSpaceBetweenToolbarAndStatusBar)
{
    int32_t oneRow = 0;
    for (SIZE size : {SIZE{1000, 800}, SIZE{640, 480}, SIZE{260, 480}}) {
        MoveWindow(Shell().MainWindow, 0, 0, size.cx, size.cy, TRUE);
        PumpMessages();
        RECT client = {}, display = {};
        GetClientRect(Shell().MainWindow, &client);
        GetWindowRect(Shell().DisplayWindow, &display);
        MapWindowPoints(nullptr, Shell().MainWindow, reinterpret_cast<POINT*>(&display), 2);
        EXPECT_GT(Shell().ToolbarHeight, 20);
        EXPECT_GT(Shell().Status.Height, 10);
        EXPECT_EQ(display.left, 0);
        EXPECT_EQ(display.top, Shell().ToolbarHeight);
        EXPECT_EQ(display.right, client.right);
        EXPECT_EQ(display.bottom, client.bottom - Shell().Status.Height);
        for (int place = 0; place < ToolbarPlaces(); ++place) {
            RECT button = {};
            SendMessageA(Shell().ToolbarWindow, TB_GETITEMRECT, static_cast<WPARAM>(place),
                         reinterpret_cast<LPARAM>(&button));
            if (ButtonAt(place) == nullptr) continue;
            EXPECT_LE(button.right, client.right) << size.cx << " place " << place;
            EXPECT_LE(button.bottom, Shell().ToolbarHeight) << size.cx << " place " << place;
        }
        if (oneRow == 0) oneRow = Shell().ToolbarHeight;
    }
    EXPECT_GT(Shell().ToolbarHeight, oneRow);
}

TEST_F(ViewerTest, MinimizingLeavesTheLayoutAndRestoringRedoesIt)
{
    RECT before = {};
    GetWindowRect(Shell().DisplayWindow, &before);
    ShowWindow(Shell().MainWindow, SW_MINIMIZE);
    PumpMessages();
    RECT minimized = {};
    GetWindowRect(Shell().DisplayWindow, &minimized);
    EXPECT_EQ(minimized.right - minimized.left, before.right - before.left);
    EXPECT_EQ(minimized.bottom - minimized.top, before.bottom - before.top);
    ShowWindow(Shell().MainWindow, SW_RESTORE);
    PumpMessages();
    RECT restored = {};
    GetWindowRect(Shell().DisplayWindow, &restored);
    EXPECT_EQ(restored.bottom - restored.top, before.bottom - before.top);
}

TEST_F(ViewerTest, TheMainWindowHandsTheFocusToTheDisplay)
{
    SetFocus(Shell().ToolbarWindow);
    SendMessageA(Shell().MainWindow, WM_SETFOCUS, 0, 0);
    EXPECT_EQ(GetFocus(), Shell().DisplayWindow);
}

// Each main window works on the state it was made with: a command to a second window switches
// that window's view alone.
TEST_F(ViewerTest, EachMainWindowKeepsTheStateItWasMadeWith)
{
    ASSERT_EQ(ShellOf(Shell().MainWindow), &Shell());
    ShellState second;
    HWND other = CreateMainWindow(second, GetModuleHandleA(nullptr));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(ShellOf(other), &second);
    SendMessageA(other, WM_COMMAND, CmdSwitchView, 0);
    EXPECT_EQ(second.Session.Sheet(), ViewKind::Summary);
    EXPECT_EQ(Shell().Session.Sheet(), ViewKind::Detail);
    DestroyWindow(other);
    PumpMessages();
    EXPECT_FALSE(IsWindow(other));
    EXPECT_EQ(ShellOf(Shell().MainWindow), &Shell());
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
    EXPECT_EQ(info.bmWidth, 24 * ToolbarPictures - 1);  // the last cell is 23 pixels wide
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

    // The manifest asks for per-monitor dpi awareness and common controls 6.
    HRSRC manifestResource = FindResourceA(program, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));
    ASSERT_NE(manifestResource, nullptr);
    const std::string manifest(static_cast<const char*>(LockResource(LoadResource(program, manifestResource))),
                               SizeofResource(program, manifestResource));
    EXPECT_NE(manifest.find("<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2"),
              std::string::npos);
    EXPECT_NE(manifest.find("name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\""), std::string::npos);
    EXPECT_NE(manifest.find("<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>"), std::string::npos);
    FreeLibrary(program);

    // The file's version is the project's, as `stumpline --version` gives it.
    const std::wstring path = Widened(WindowsPath(exe));
    std::vector<char> version(GetFileVersionInfoSizeW(path.c_str(), nullptr));
    ASSERT_FALSE(version.empty());
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(version.size()), version.data()));
    wchar_t* text = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(version.data(), L"\\StringFileInfo\\040904B0\\ProductVersion",
                               reinterpret_cast<void**>(&text), &length));
    EXPECT_EQ(Narrowed(text), STUMPLINE_VERSION);
}
