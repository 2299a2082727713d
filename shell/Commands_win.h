#pragma once
#include <windows.h>

// The WM_COMMAND branch of the main window: every id answers 0, unknown ids do nothing.
void OnCommand(HWND mainWindow, int command);
