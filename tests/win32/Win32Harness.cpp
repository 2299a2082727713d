#include "Win32Harness.h"

#include <commctrl.h>
#include <dlgs.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include "ShellState_win.h"
#include "StartUp_win.h"
#include "WideText_win.h"

using namespace stumpline;

namespace {

std::unique_ptr<ShellState> shownShell;

}  // namespace

ShellState& Shell()
{
    return *shownShell;
}

void PumpMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) continue;
        if (shownShell != nullptr && TranslateShortcut(*shownShell, message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void PostCommand(int command)
{
    PostMessageA(Shell().MainWindow, WM_COMMAND, static_cast<WPARAM>(command), 0);
    PumpMessages();
}

void StartMainWindow(int width, int height)
{
    HINSTANCE instance = GetModuleHandleA(nullptr);
    shownShell = std::make_unique<ShellState>();
    PrepareProgram(*shownShell, instance);
    HWND window = CreateMainWindow(*shownShell, instance);
    ShowWindow(window, SW_SHOWNORMAL);
    MoveWindow(window, 0, 0, width, height, TRUE);
    UpdateWindow(window);
    PumpMessages();
}

void StopMainWindow()
{
    DestroyWindow(Shell().MainWindow);
    PumpMessages();
}

bool MenuItemEnabled(int command)
{
    MENUITEMINFOA info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STATE;
    GetMenuItemInfoA(GetMenu(Shell().MainWindow), static_cast<UINT>(command), FALSE, &info);
    return (info.fState & MFS_GRAYED) == 0;
}

LRESULT ButtonState(int command)
{
    return SendMessageA(Shell().ToolbarWindow, TB_GETSTATE, static_cast<WPARAM>(command), 0);
}

std::string StatusBarText()
{
    return StatusPartText(0);
}

std::string StatusPartText(int part)
{
    wchar_t text[300] = {};
    const auto length = LOWORD(SendMessageW(Shell().Status.Window, SB_GETTEXTLENGTHW, static_cast<WPARAM>(part), 0));
    if (length >= 300) return "(too long)";
    SendMessageW(Shell().Status.Window, SB_GETTEXTW, static_cast<WPARAM>(part), reinterpret_cast<LPARAM>(text));
    return Narrowed(text);
}

SCROLLINFO DisplayScrollBar(int bar)
{
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    GetScrollInfo(Shell().DisplayWindow, bar, &info);
    return info;
}

namespace {

struct Search {
    DWORD Process;
    std::string ClassName;
    const std::string* Title;
    HWND Found = nullptr;
};

// Read without a message to the window: its thread may be the one waiting for the search.
std::string TitleOf(HWND window)
{
    wchar_t wide[256] = {};
    InternalGetWindowText(window, wide, 256);
    return Narrowed(wide);
}

BOOL CALLBACK MatchWindow(HWND window, LPARAM lParam)
{
    auto* search = reinterpret_cast<Search*>(lParam);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char className[64] = {};
    GetClassNameA(window, className, sizeof(className));
    if (process != search->Process || !IsWindowVisible(window) || search->ClassName != className) return TRUE;
    if (search->Title != nullptr && *search->Title != TitleOf(window)) return TRUE;
    search->Found = window;
    return FALSE;
}

HWND WaitForDialog(const std::string& title, int seconds)
{
    return WaitForWindow(GetCurrentProcessId(), "#32770", &title, seconds);
}

BOOL CALLBACK ReadControl(HWND control, LPARAM lParam)
{
    auto* seen = reinterpret_cast<SeenDialog*>(lParam);
    wchar_t text[512] = {};
    GetWindowTextW(control, text, 512);
    int id = GetDlgCtrlID(control);
    seen->Texts[id] = Narrowed(text);
    if (id == 201 && SendMessageA(control, STM_GETICON, 0, 0) != 0) seen->HasIcon = true;
    return TRUE;
}

}  // namespace

std::chrono::milliseconds WaitBound(int seconds)
{
    const char* scale = std::getenv("STUMPLINE_TEST_WAIT_SCALE");
    const double factor = scale != nullptr && std::atof(scale) > 0 ? std::atof(scale) : 1.0;
    return std::chrono::milliseconds(static_cast<long long>(seconds * factor * 1000));
}

HWND WaitForWindow(DWORD process, const std::string& className, const std::string* title, int seconds)
{
    Search search{process, className, title};
    const auto bound = WaitBound(seconds);
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (std::chrono::steady_clock::now() < deadline) {
        EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
        if (search.Found) return search.Found;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::fprintf(stderr, "No window of class %s%s%s%s came within %lld ms.\n", className.c_str(),
                 title ? " titled \"" : "", title ? title->c_str() : "", title ? "\"" : "",
                 static_cast<long long>(bound.count()));
    return nullptr;
}

SeenDialog ReadDialog(HWND dialog)
{
    SeenDialog seen;
    seen.Found = dialog != nullptr;
    if (dialog == nullptr) return seen;
    wchar_t title[256] = {};
    GetWindowTextW(dialog, title, 256);
    seen.Title = Narrowed(title);
    EnumChildWindows(dialog, ReadControl, reinterpret_cast<LPARAM>(&seen));
    return seen;
}

std::future<SeenDialog> AnswerDialog(const std::string& title, std::function<void(HWND)> answer, int seconds)
{
    return std::async(std::launch::async, [title, answer, seconds]() {
        HWND dialog = WaitForDialog(title, seconds);
        SeenDialog seen = ReadDialog(dialog);
        if (dialog) answer(dialog);
        return seen;
    });
}

void PressButton(HWND dialog, int id)
{
    SendMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

void PressKey(HWND dialog, WPARAM key)
{
    HWND target = GetDlgItem(dialog, 206);
    PostMessageA(target ? target : dialog, WM_KEYDOWN, key, 0);
    PostMessageA(target ? target : dialog, WM_KEYUP, key, 0);
}

// The explorer-style dialog keeps its file name in a combo box (cmb13), older ones in edt1.
void ChooseFile(HWND dialog, const std::string& path)
{
    HWND field = GetDlgItem(dialog, cmb13);
    if (field == nullptr) field = GetDlgItem(dialog, edt1);
    SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Widened(path).c_str()));
    PostMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
}

std::string WindowsPath(const std::string& path)
{
    if (path.empty() || path[0] != '/') return path;
    std::string windows = "Z:" + path;
    for (char& c : windows)
        if (c == '/') c = '\\';
    return windows;
}

std::string TestFolder()
{
    static std::string folder;
    if (folder.empty()) {
        char temp[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, temp);
        folder = std::string(temp) + "stumpline-win32-" + std::to_string(GetCurrentProcessId());
        CreateDirectoryA(folder.c_str(), nullptr);
    }
    return folder;
}
