#include "Commands_win.h"

#include "Availability_win.h"
#include "CommandIds.h"
#include "CommandTable_win.h"
#include "ExportCommand_win.h"
#include <stumpline/MatchData.h>
#include "Menu_win.h"
#include "OpenCommand_win.h"
#include <stumpline/PagePlan.h>
#include "PrintCommands_win.h"
#include "ShellState_win.h"
#include "SmallDialogs_win.h"

using namespace stumpline;

namespace {

// Zoom and page commands keep the scroll position: the new view shows at the same offsets. Even
// a step that stays where it was repaints.
void Repaint(const ShellState& shell)
{
    InvalidateRect(shell.DisplayWindow, nullptr, TRUE);
}

// A new view is marked in the View menu.
void RepaintView(const ShellState& shell)
{
    CheckView(shell.MenuBar, shell.Session.Kind());
    Repaint(shell);
}

// The path is a copy: the open puts it first in the very list it is taken from.
void OpenRecentFile(ShellState& shell, int command)
{
    const auto k = static_cast<std::size_t>(command - CmdRecentFirst);
    if (k >= shell.Settings.RecentFiles.size()) return;
    const std::string path = shell.Settings.RecentFiles[k];
    OpenDatabasePath(shell, path);
}

}  // namespace

void OpenCommand(ShellState& shell)
{
    OpenDatabase(shell);
}

void ExportExcelCommand(ShellState& shell)
{
    ExportWorkbook(shell.MainWindow, shell.Session.Match(), shell.Settings);
}

void ExportXlsxCommand(ShellState& shell)
{
    ExportXlsxWorkbook(shell.MainWindow, shell.Session.Match(), shell.Settings);
}

void CloseDatabase(ShellState& shell)
{
    shell.Session.Close();
    Repaint(shell);
    ApplyCloseAvailability(shell.MenuBar, shell.ToolbarWindow);
    SetStatusText(shell.Status, NoDatabaseText);
    SetTitleFile(shell.MainWindow, "");
}

void ExitCommand(ShellState& shell)
{
    EndProgram(shell);
}

void NotYetAvailableCommand(ShellState& shell)
{
    ShowNotYetAvailable(shell.MainWindow);
}

void AboutCommand(ShellState& shell)
{
    ShowAboutBox(shell.MainWindow);
}

void EnlargeTo150(ShellState& shell)
{
    shell.Session.SetZoom(1.5f);
    Repaint(shell);
}

void ShowActualSize(ShellState& shell)
{
    shell.Session.SetZoom(ViewerSession::ActualSize);
    Repaint(shell);
}

void ZoomIn(ShellState& shell)
{
    shell.Session.ZoomIn();
    Repaint(shell);
}

void ZoomOut(ShellState& shell)
{
    shell.Session.ZoomOut();
    Repaint(shell);
}

void ShowFirstPage(ShellState& shell)
{
    shell.Session.FirstPage();
    Repaint(shell);
}

void ShowNextPage(ShellState& shell)
{
    shell.Session.NextPage();
    Repaint(shell);
}

void ShowPreviousPage(ShellState& shell)
{
    shell.Session.PreviousPage();
    Repaint(shell);
}

void ShowLastPage(ShellState& shell)
{
    shell.Session.LastPage();
    Repaint(shell);
}

void FitWidth(ShellState& shell)
{
    shell.Session.FitWidth();
    Repaint(shell);
}

void FitPage(ShellState& shell)
{
    shell.Session.FitPage();
    Repaint(shell);
}

void SwitchView(ShellState& shell)
{
    shell.Session.SwitchSheet();
    RepaintView(shell);
}

void ShowCharts(ShellState& shell)
{
    shell.Session.ToggleCharts();
    RepaintView(shell);
}

void ShowDetail(ShellState& shell)
{
    shell.Session.ShowView(ViewKind::Detail);
    RepaintView(shell);
}

void ShowSummary(ShellState& shell)
{
    shell.Session.ShowView(ViewKind::Summary);
    RepaintView(shell);
}

// Exit does not destroy the window first: the message loop ends with the window still there.
void EndProgram(ShellState& shell)
{
    KeepSettings(shell);
    ResetPrintSettings(shell.PrintDialog);
    if (shell.Shortcuts != nullptr) DestroyAcceleratorTable(shell.Shortcuts);
    shell.Shortcuts = nullptr;
    PostQuitMessage(0);
}

void OnCommand(ShellState& shell, int command)
{
    shell.MenuBar = GetMenu(shell.MainWindow);
    if (command >= CmdRecentFirst && command <= CmdRecentLast) {
        OpenRecentFile(shell, command);
        return;
    }
    const CommandRow* row = FindCommand(command);
    if (row) row->Action(shell);
}
