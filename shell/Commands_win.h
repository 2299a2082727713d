#pragma once
#include <windows.h>

// The WM_COMMAND branch of the main window: runs the command table's action for the id; every id
// answers 0, unknown ids do nothing.
void OnCommand(HWND mainWindow, int command);

// Exit and the window's end: keeps the user's settings, frees what printing still holds and ends
// the message loop.
void EndProgram();

// The actions of the shell's own commands, each given the main window as the table calls them.
void OpenCommand(HWND mainWindow);
void ExportExcelCommand(HWND mainWindow);
void ExportXlsxCommand(HWND mainWindow);
void CloseDatabase(HWND mainWindow);
void ExitCommand(HWND mainWindow);
void EnlargeTo150(HWND mainWindow);
void ShowActualSize(HWND mainWindow);
void ZoomIn(HWND mainWindow);
void ZoomOut(HWND mainWindow);
void ShowFirstPage(HWND mainWindow);
void ShowNextPage(HWND mainWindow);
void ShowPreviousPage(HWND mainWindow);
void ShowLastPage(HWND mainWindow);
void FitWidth(HWND mainWindow);
void FitPage(HWND mainWindow);
void SwitchView(HWND mainWindow);
void ShowCharts(HWND mainWindow);
void ShowDetail(HWND mainWindow);
void ShowSummary(HWND mainWindow);
