#pragma once
#include <windows.h>

struct ShellState;

// The WM_COMMAND branch of the main window: runs the command table's action for the id; every id
// answers 0, unknown ids do nothing.
void OnCommand(ShellState& shell, int command);

// Exit and the window's end: keeps the user's settings, frees the print dialogs' record and ends
// the message loop.
void EndProgram(ShellState& shell);

// The actions of the shell's own commands, each given the shell as the table calls them.
void OpenCommand(ShellState& shell);
void ExportExcelCommand(ShellState& shell);
void ExportXlsxCommand(ShellState& shell);
void CloseDatabase(ShellState& shell);
void ExitCommand(ShellState& shell);
void EnlargeTo150(ShellState& shell);
void ShowActualSize(ShellState& shell);
void ZoomIn(ShellState& shell);
void ZoomOut(ShellState& shell);
void ShowFirstPage(ShellState& shell);
void ShowNextPage(ShellState& shell);
void ShowPreviousPage(ShellState& shell);
void ShowLastPage(ShellState& shell);
void FitWidth(ShellState& shell);
void FitPage(ShellState& shell);
void SwitchView(ShellState& shell);
void ShowCharts(ShellState& shell);
void ShowDetail(ShellState& shell);
void ShowSummary(ShellState& shell);
void NotYetAvailableCommand(ShellState& shell);
void AboutCommand(ShellState& shell);
