#include "Commands_win.h"

#include "Availability_win.h"
#include "CommandIds.h"
#include "CommandTable_win.h"
#include "ExportCommand_win.h"
#include <stumpline/MatchData.h>
#include "Menu_win.h"
#include "OpenCommand_win.h"
#include <stumpline/PagePlan.h>
#include "Printing_win.h"
#include "PrintCommands_win.h"
#include "ShellState_win.h"

using namespace stumpline;

namespace {

ViewerSession& Session()
{
    return Shell().Session;
}

// Zoom and page commands keep the scroll position: the new view shows at the same offsets. Even
// a step that stays where it was repaints.
void Repaint()
{
    InvalidateRect(Shell().DisplayWindow, nullptr, TRUE);
}

// A new view is marked in the View menu.
void RepaintView()
{
    CheckView(Shell().MenuBar, Session().Kind());
    Repaint();
}

void OpenRecentFile(int command)
{
    const auto k = static_cast<std::size_t>(command - CmdRecentFirst);
    if (k < Shell().Settings.RecentFiles.size()) OpenDatabasePath(Shell().Settings.RecentFiles[k]);
}

}  // namespace

void OpenCommand(HWND mainWindow)
{
    OpenDatabase(mainWindow);
}

void ExportExcelCommand(HWND mainWindow)
{
    ExportWorkbook(mainWindow, Session().Match());
}

void ExportXlsxCommand(HWND mainWindow)
{
    ExportXlsxWorkbook(mainWindow, Session().Match());
}

void CloseDatabase(HWND)
{
    Session().Close();
    Repaint();
    ApplyCloseAvailability();
    SetStatusText(NoDatabaseText);
    SetTitleFile("");
}

void ExitCommand(HWND)
{
    EndProgram();
}

void EnlargeTo150(HWND)
{
    Session().SetZoom(1.5f);
    Repaint();
}

void ShowActualSize(HWND)
{
    Session().SetZoom(ViewerSession::ActualSize);
    Repaint();
}

void ZoomIn(HWND)
{
    Session().ZoomIn();
    Repaint();
}

void ZoomOut(HWND)
{
    Session().ZoomOut();
    Repaint();
}

void ShowFirstPage(HWND)
{
    Session().FirstPage();
    Repaint();
}

void ShowNextPage(HWND)
{
    Session().NextPage();
    Repaint();
}

void ShowPreviousPage(HWND)
{
    Session().PreviousPage();
    Repaint();
}

void ShowLastPage(HWND)
{
    Session().LastPage();
    Repaint();
}

void FitWidth(HWND)
{
    Session().FitWidth();
    Repaint();
}

void FitPage(HWND)
{
    Session().FitPage();
    Repaint();
}

void SwitchView(HWND)
{
    Session().SwitchSheet();
    RepaintView();
}

void ShowCharts(HWND)
{
    Session().ToggleCharts();
    RepaintView();
}

void ShowDetail(HWND)
{
    Session().ShowView(ViewKind::Detail);
    RepaintView();
}

void ShowSummary(HWND)
{
    Session().ShowView(ViewKind::Summary);
    RepaintView();
}

// Exit does not destroy the window first: the message loop ends with the window still there.
void EndProgram()
{
    KeepSettings();
    ReleasePrinterDC();
    ResetPrintSettings();
    PostQuitMessage(0);
}

void OnCommand(HWND mainWindow, int command)
{
    Shell().MenuBar = GetMenu(mainWindow);
    if (command >= CmdRecentFirst && command <= CmdRecentLast) {
        OpenRecentFile(command);
        return;
    }
    const CommandRow* row = FindCommand(command);
    if (row) row->Action(mainWindow);
}
