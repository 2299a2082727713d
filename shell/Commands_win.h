#pragma once
#include <windows.h>

// The WM_COMMAND branch of the main window: every id answers 0, unknown ids do nothing.
void OnCommand(HWND mainWindow, int command);

// Exit and the window's end: frees what printing still holds and ends the message loop.
void EndProgram();
