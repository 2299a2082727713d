#include "StartUp_win.h"

#include <shellapi.h>

#include "CommandIds.h"
#include "DisplayWindow_win.h"
#include "MainWindow_win.h"
#include "ShellState_win.h"
#include "SmallDialogs_win.h"
#include "WideText_win.h"

using namespace stumpline;

namespace {

void RegisterWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure)
{
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    // IDI_APPLICATION and IDC_ARROW, whose macros are narrow unless the whole build is wide.
    windowClass.hIcon = LoadIconW(nullptr, MAKEINTRESOURCEW(32512));
    windowClass.hIconSm = LoadIconW(nullptr, MAKEINTRESOURCEW(32512));
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

// The first copy's main window is told apart from the tests' windows by its process: any
// window of the class will do, as only one copy runs.
void HandToFirstCopy(HWND first, const std::string& file)
{
    if (!file.empty()) {
        const std::wstring path = Widened(file);
        COPYDATASTRUCT data = {};
        data.dwData = OpenFileCopyData;
        data.cbData = static_cast<DWORD>((path.size() + 1) * sizeof(wchar_t));
        data.lpData = const_cast<wchar_t*>(path.c_str());
        DWORD_PTR answer = 0;
        SendMessageTimeoutW(first, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG, 10000, &answer);
    }
    if (IsIconic(first)) ShowWindow(first, SW_RESTORE);
    SetForegroundWindow(first);
}

HACCEL CreateShortcuts()
{
    ACCEL keys[] = {
        {FVIRTKEY | FCONTROL, 'O', CmdOpen},
        {FVIRTKEY | FCONTROL, 'P', CmdPrint},
        {FVIRTKEY | FCONTROL, 'W', CmdClose},
        {FVIRTKEY, VK_F1, CmdHelp},
    };
    return CreateAcceleratorTableW(keys, static_cast<int>(std::size(keys)));
}

}  // namespace

std::string FileOnCommandLine()
{
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr) return {};
    const std::string file = count > 1 ? Narrowed(arguments[1]) : std::string();
    LocalFree(arguments);
    return file;
}

bool TakeSingleInstanceGuard(const std::string& file)
{
    HANDLE guard = CreateMutexW(nullptr, TRUE, L"Stumpview");
    if (GetLastError() != ERROR_ALREADY_EXISTS) return true;
    CloseHandle(guard);
    HWND first = FindWindowW(L"STUMPLINE", nullptr);
    if (first != nullptr)
        HandToFirstCopy(first, file);
    else
        ShowAlreadyRunning();
    return false;
}

// A fresh match, with its how-out texts, comes with the fresh session.
void PrepareProgram(ShellState& shell, HINSTANCE instance)
{
    shell.Shortcuts = CreateShortcuts();
    RegisterWindowClass(instance, L"STUMPLINE", MAINWNDPROC);
    RegisterWindowClass(instance, L"STUMPSHEET", DISPLAYPROC);
}

void TakeUserSettings(ShellState& shell)
{
    shell.Settings = LoadSettings();
    shell.SettingsKept = true;
    ViewerSession& session = shell.Session;
    session.SetZoom(shell.Settings.Zoom);
    session.ShowView(shell.Settings.Sheet);
    if (shell.Settings.Charts) session.ShowView(ViewKind::Charts);
}

HWND CreateMainWindow(ShellState& shell, HINSTANCE instance)
{
    return CreateWindowExW(0, L"STUMPLINE", Widened(WindowTitle()).c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance,
                           &shell);
}

void ShowMainWindow(HWND window, const ViewerSettings& settings, int showCommand)
{
    if (settings.HasPlace) {
        WINDOWPLACEMENT place = {};
        place.length = sizeof(place);
        place.rcNormalPosition = OnScreen(settings.Place);
        // A start minimised or maximised by the user's shortcut wins over the last run's.
        const bool plain = showCommand == SW_SHOWNORMAL || showCommand == SW_SHOWDEFAULT;
        place.showCmd = settings.Maximised && plain ? SW_SHOWMAXIMIZED : (plain ? SW_SHOWNORMAL : showCommand);
        SetWindowPlacement(window, &place);
    } else {
        ShowWindow(window, showCommand);
    }
    UpdateWindow(window);
}

bool TranslateShortcut(const ShellState& shell, MSG& message)
{
    return shell.MainWindow != nullptr && TranslateAcceleratorW(shell.MainWindow, shell.Shortcuts, &message) != 0;
}

int RunMessageLoop(const ShellState& shell)
{
    MSG message = {};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (TranslateShortcut(shell, message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
