#pragma once
#include <windows.h>

// Only one copy runs: false (after telling the user) when another copy holds the guard. The
// guard is kept, unclosed, for the life of the process.
bool TakeSingleInstanceGuard();

// A fresh match model and view state, the window title and both window classes.
void PrepareProgram(HINSTANCE instance);

// The main window with its toolbar, status bar, display window and menu.
HWND CreateMainWindow(HINSTANCE instance);

// Until the quit message; answers its code.
int RunMessageLoop();
