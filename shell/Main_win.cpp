#include <windows.h>

#include "StartUp_win.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand)
{
    if (!TakeSingleInstanceGuard()) return 0;
    PrepareProgram(instance);
    HWND window = CreateMainWindow(instance);
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    return RunMessageLoop();
}
