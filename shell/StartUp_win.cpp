#include "StartUp_win.h"

#include <string>

#include "DisplayWindow_win.h"
#include "MainWindow_win.h"
#include <stumpline/MatchData.h>
#include "ShellState_win.h"

using namespace stumpline;

namespace {

void RegisterWindowClass(HINSTANCE instance, const char* name, WNDPROC procedure)
{
    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
    windowClass.hIconSm = LoadIconA(nullptr, IDI_APPLICATION);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = name;
    RegisterClassExA(&windowClass);
}

}  // namespace

bool TakeSingleInstanceGuard()
{
    HANDLE guard = CreateMutexA(nullptr, TRUE, "Stumpview");
    if (GetLastError() != ERROR_ALREADY_EXISTS) return true;
    CloseHandle(guard);
    MessageBoxA(nullptr, "Please check minimised Windows...", "Error: Stumpline Viewer already running!", MB_OK);
    return false;
}

// A fresh match, with its how-out texts, comes with the fresh session.
void PrepareProgram(HINSTANCE instance)
{
    ResetDisplay();
    Shell() = ShellState{};
    Shell().RevisionText = "Revision 2.01 of 01 August 2002";
    Shell().WindowTitle = std::string("Stumpline Viewer: ") + Shell().RevisionText;
    RegisterWindowClass(instance, "STUMPLINE", MAINWNDPROC);
    RegisterWindowClass(instance, "STUMPSHEET", DISPLAYPROC);
}

HWND CreateMainWindow(HINSTANCE instance)
{
    Shell().MainWindow =
        CreateWindowExA(0, "STUMPLINE", Shell().WindowTitle.c_str(), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
    return Shell().MainWindow;
}

int RunMessageLoop()
{
    MSG message = {};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}
