#include <windows.h>

#include "OpenCommand_win.h"
#include "StartUp_win.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand)
{
    const std::string file = FileOnCommandLine();
    if (!TakeSingleInstanceGuard(file)) return 0;
    PrepareProgram(instance);
    TakeUserSettings();
    HWND window = CreateMainWindow(instance);
    ShowMainWindow(window, showCommand);
    if (!file.empty()) OpenDatabasePath(file);
    return RunMessageLoop();
}
