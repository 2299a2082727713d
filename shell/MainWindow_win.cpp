#include "MainWindow_win.h"

#include <commctrl.h>
#include <shellapi.h>

#include <string>

#include "CommandIds.h"
#include "Commands_win.h"
#include "DisplayWindow_win.h"
#include "Menu_win.h"
#include "OpenCommand_win.h"
#include "ShellState_win.h"
#include "Toolbar_win.h"
#include "WideText_win.h"

using namespace stumpline;

namespace {

int32_t WindowHeight(HWND window)
{
    RECT rect = {};
    GetWindowRect(window, &rect);
    return rect.bottom - rect.top;
}

// The display window fills the client area between toolbar and status bar; the toolbar wraps in
// a narrow window, so it is measured again at each layout.
void LayOutDisplay(ShellState& shell)
{
    RECT client = {};
    GetClientRect(shell.MainWindow, &client);
    shell.ToolbarHeight = FitToolbar(shell.ToolbarWindow, client.right);
    MoveWindow(shell.DisplayWindow, client.left, shell.ToolbarHeight, client.right,
               client.bottom - shell.Status.Height - shell.ToolbarHeight, TRUE);
}

// The file's path in the first part; the page, the view and the zoom in three at the right, sized
// for the window's dpi.
void SizeStatusParts(HWND window, HWND statusBar)
{
    RECT client = {};
    GetClientRect(window, &client);
    const int dpi = static_cast<int>(GetDpiForWindow(window));
    const int page = MulDiv(130, dpi, 96), view = MulDiv(80, dpi, 96), zoom = MulDiv(70, dpi, 96);
    int edges[4] = {client.right - page - view - zoom, client.right - view - zoom, client.right - zoom, -1};
    if (edges[0] < 0) edges[0] = 0;
    SendMessageW(statusBar, SB_SETPARTS, 4, reinterpret_cast<LPARAM>(edges));
}

HWND CreateDisplayWindow(HWND parent, HINSTANCE instance, ViewerSession& session)
{
    return CreateWindowExW(
        WS_EX_CLIENTEDGE, L"STUMPSHEET", L"",
        WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_VSCROLL | WS_HSCROLL | WS_MAXIMIZE, 0, 0, 0, 0,
        parent, reinterpret_cast<HMENU>(DisplayWindowId), instance, &session);
}

void OnCreate(ShellState& shell, HWND window)
{
    shell.MainWindow = window;
    shell.ProgramInstance = GetModuleHandleW(nullptr);
    HICON icon = LoadIconW(shell.ProgramInstance, MAKEINTRESOURCEW(1));
    SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    InitCommonControls();
    shell.ToolbarWindow = CreateMainToolbar(window, shell.ProgramInstance);
    shell.Status.Window =
        CreateStatusWindowW(WS_CHILD | WS_VISIBLE | WS_BORDER | SBARS_SIZEGRIP, L"", window, StatusBarId);
    shell.DisplayWindow = CreateDisplayWindow(window, shell.ProgramInstance, shell.Session);
    SendMessageW(shell.ToolbarWindow, TB_AUTOSIZE, 0, 0);
    ShowWindow(shell.ToolbarWindow, SW_SHOW);
    shell.Status.Height = WindowHeight(shell.Status.Window);
    SizeStatusParts(window, shell.Status.Window);
    SetStatusText(shell.Status, NoDatabaseText);
    LayOutDisplay(shell);
    shell.MenuBar = BuildMenuBar();
    ShowRecentFiles(shell.MenuBar, shell.Settings.RecentFiles);
    SetMenu(window, shell.MenuBar);
    // SetMenu shortens the client area and its WM_SIZE moves the status bar: the text goes to the
    // bar once more in its final place, as the start-up has always sent it twice.
    SetStatusText(shell.Status, NoDatabaseText);
    DragAcceptFiles(window, TRUE);
}

// Toolbar and status bar dock themselves on the same message; a minimized window keeps its layout.
void OnSize(ShellState& shell, WPARAM wParam, LPARAM lParam)
{
    InvalidateRect(shell.DisplayWindow, nullptr, TRUE);
    if (wParam == SIZE_MINIMIZED) return;
    SendMessageW(shell.Status.Window, WM_SIZE, wParam, lParam);
    SizeStatusParts(shell.MainWindow, shell.Status.Window);
    LayOutDisplay(shell);
}

// Tooltips: the string table holds a text under every button's command id. The toolbar of a wide
// window asks in UTF-16; a narrow request gets the text in the notice's own room.
void OnNotify(ShellState& shell, LPARAM lParam)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    const auto id = static_cast<UINT>(header->idFrom);
    if (header->code == TTN_NEEDTEXTW) {
        LoadStringW(shell.ProgramInstance, id, shell.TooltipText, 255);
        reinterpret_cast<NMTTDISPINFOW*>(lParam)->lpszText = shell.TooltipText;
    } else if (header->code == TTN_NEEDTEXTA) {
        auto* tip = reinterpret_cast<NMTTDISPINFOA*>(lParam);
        LoadStringA(shell.ProgramInstance, id, tip->szText, sizeof(tip->szText));
        tip->lpszText = tip->szText;
    }
}

// The first file dropped opens; the others are passed over, as only one match shows.
void OnDropFiles(ShellState& shell, HDROP drop)
{
    const UINT length = DragQueryFileW(drop, 0, nullptr, 0);
    std::wstring path(length + 1, L'\0');
    const bool named = length > 0 && DragQueryFileW(drop, 0, path.data(), length + 1) == length;
    DragFinish(drop);
    if (!named) return;
    path.resize(length);
    SetForegroundWindow(shell.MainWindow);
    OpenDatabasePath(shell, Narrowed(path));
}

// A second copy's file, sent before that copy ends; opened once the sender has its answer, as the
// open may show a message box.
LRESULT OnCopyData(ShellState& shell, const COPYDATASTRUCT* data)
{
    if (data == nullptr || data->dwData != OpenFileCopyData || data->cbData % sizeof(wchar_t) != 0) return FALSE;
    std::wstring path(static_cast<const wchar_t*>(data->lpData), data->cbData / sizeof(wchar_t));
    path.resize(wcsnlen(path.c_str(), path.size()));
    if (path.empty()) return FALSE;
    shell.HandedFile = Narrowed(path);
    PostMessageW(shell.MainWindow, OpenHandedFileMessage, 0, 0);
    return TRUE;
}

void OpenHandedFile(ShellState& shell)
{
    const std::string path = std::move(shell.HandedFile);
    shell.HandedFile.clear();
    if (!path.empty()) OpenDatabasePath(shell, path);
}

// The system suggests a place and size for the new dpi; the toolbar's pictures and the status
// bar's parts follow it.
void OnDpiChanged(const ShellState& shell, const RECT* suggested)
{
    HWND window = shell.MainWindow;
    ReplaceToolbarPictures(shell.ToolbarWindow, shell.ProgramInstance, static_cast<int>(GetDpiForWindow(window)));
    SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                 suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(shell.DisplayWindow, nullptr, TRUE);
}

// The state the window is created with, kept where its procedure finds it from the first
// message of its creation; until then, and after its end, the window is the system's.
ShellState* KeptShell(HWND window, UINT message, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    ShellState* shell = ShellOf(window);
    if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    return shell;
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK MAINWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    ShellState* kept = KeptShell(window, message, lParam);
    if (kept == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    ShellState& shell = *kept;
    switch (message) {
    case WM_CREATE: OnCreate(shell, window); return 0;
    case WM_SIZE: OnSize(shell, wParam, lParam); return 0;
    case WM_SETFOCUS: SetFocus(shell.DisplayWindow); return 0;
    case WM_NOTIFY: OnNotify(shell, lParam); return 0;
    case WM_COMMAND: OnCommand(shell, LOWORD(wParam)); return 0;
    case WM_DROPFILES: OnDropFiles(shell, reinterpret_cast<HDROP>(wParam)); return 0;
    case WM_COPYDATA: return OnCopyData(shell, reinterpret_cast<const COPYDATASTRUCT*>(lParam));
    case OpenHandedFileMessage: OpenHandedFile(shell); return 0;
    case WM_DPICHANGED: OnDpiChanged(shell, reinterpret_cast<const RECT*>(lParam)); return 0;
    case ViewShownMessage: ShowWhereTheUserIs(shell.Status, shell.Session); return 0;
    case WM_DESTROY: EndProgram(shell); return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}
