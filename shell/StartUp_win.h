#pragma once
#include <windows.h>

#include <string>

struct ShellState;
struct ViewerSettings;

// The match file named on the program's command line (UTF-8), as "Open with", a file association
// and Send To give it; empty when none is named.
std::string FileOnCommandLine();

// Only one copy runs: false when another copy holds the guard, after handing it `file` (when one
// is named) and bringing its window forward; or, when its window cannot be found, after telling
// the user. The guard is kept, unclosed, for the life of the process.
bool TakeSingleInstanceGuard(const std::string& file);

// The keyboard's shortcuts of the shell and both window classes.
void PrepareProgram(ShellState& shell, HINSTANCE instance);

// The user's settings read from the registry into the shell and its session, to be written back
// at the end of the run.
void TakeUserSettings(ShellState& shell);

// The main window with its toolbar, status bar, display window and menu, showing the shell's
// session; the shell is the window's for as long as the window lives.
HWND CreateMainWindow(ShellState& shell, HINSTANCE instance);

// Shows the main window where the settings last left it, kept on a screen.
void ShowMainWindow(HWND window, const ViewerSettings& settings, int showCommand);

// The keyboard's shortcuts for the main window's commands: true when the message was one.
bool TranslateShortcut(const ShellState& shell, MSG& message);

// Until the quit message; answers its code.
int RunMessageLoop(const ShellState& shell);
