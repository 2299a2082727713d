#include <windows.h>

#include "OpenCommand_win.h"
#include "ShellState_win.h"
#include "StartUp_win.h"

// The program's state is this run's, from the first window to the end of the message loop.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand)
{
    const std::string file = FileOnCommandLine();
    if (!TakeSingleInstanceGuard(file)) return 0;
    ShellState shell;
    PrepareProgram(shell, instance);
    TakeUserSettings(shell);
    HWND window = CreateMainWindow(shell, instance);
    ShowMainWindow(window, shell.Settings, showCommand);
    if (!file.empty()) OpenDatabasePath(shell, file);
    return RunMessageLoop(shell);
}
