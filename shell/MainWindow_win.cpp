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
void LayOutDisplay()
{
    RECT client = {};
    GetClientRect(Shell().MainWindow, &client);
    Shell().ToolbarHeight = FitToolbar(Shell().ToolbarWindow, client.right);
    MoveWindow(Shell().DisplayWindow, client.left, Shell().ToolbarHeight, client.right,
               client.bottom - Shell().StatusHeight - Shell().ToolbarHeight, TRUE);
}

// The file's path in the first part; the page, the view and the zoom in three at the right, sized
// for the window's dpi.
void SizeStatusParts(HWND window)
{
    RECT client = {};
    GetClientRect(window, &client);
    const int dpi = static_cast<int>(GetDpiForWindow(window));
    const int page = MulDiv(130, dpi, 96), view = MulDiv(80, dpi, 96), zoom = MulDiv(70, dpi, 96);
    int edges[4] = {client.right - page - view - zoom, client.right - view - zoom, client.right - zoom, -1};
    if (edges[0] < 0) edges[0] = 0;
    SendMessageW(Shell().StatusWindow, SB_SETPARTS, 4, reinterpret_cast<LPARAM>(edges));
}

HWND CreateDisplayWindow(HWND parent)
{
    return CreateWindowExW(
        WS_EX_CLIENTEDGE, L"STUMPSHEET", L"",
        WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_VSCROLL | WS_HSCROLL | WS_MAXIMIZE, 0, 0, 0, 0,
        parent, reinterpret_cast<HMENU>(DisplayWindowId), Shell().ProgramInstance, &Shell().Session);
}

void OnCreate(HWND window)
{
    Shell().MainWindow = window;
    Shell().ProgramInstance = GetModuleHandleW(nullptr);
    HICON icon = LoadIconW(Shell().ProgramInstance, MAKEINTRESOURCEW(1));
    SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    InitCommonControls();
    Shell().ToolbarWindow = CreateMainToolbar(window, Shell().ProgramInstance);
    Shell().StatusWindow =
        CreateStatusWindowW(WS_CHILD | WS_VISIBLE | WS_BORDER | SBARS_SIZEGRIP, L"", window, StatusBarId);
    Shell().DisplayWindow = CreateDisplayWindow(window);
    SendMessageW(Shell().ToolbarWindow, TB_AUTOSIZE, 0, 0);
    ShowWindow(Shell().ToolbarWindow, SW_SHOW);
    Shell().StatusHeight = WindowHeight(Shell().StatusWindow);
    SizeStatusParts(window);
    SetStatusText(NoDatabaseText);
    LayOutDisplay();
    Shell().MenuBar = BuildMenuBar();
    ShowRecentFiles(Shell().MenuBar, Shell().Settings.RecentFiles);
    SetMenu(window, Shell().MenuBar);
    // SetMenu shortens the client area and its WM_SIZE moves the status bar: the text goes to the
    // bar once more in its final place, as the start-up has always sent it twice.
    SetStatusText(NoDatabaseText);
    DragAcceptFiles(window, TRUE);
}

// Toolbar and status bar dock themselves on the same message; a minimized window keeps its layout.
void OnSize(HWND window, WPARAM wParam, LPARAM lParam)
{
    InvalidateRect(Shell().DisplayWindow, nullptr, TRUE);
    if (wParam == SIZE_MINIMIZED) return;
    SendMessageW(Shell().StatusWindow, WM_SIZE, wParam, lParam);
    SizeStatusParts(window);
    LayOutDisplay();
}

// Tooltips: the string table holds a text under every button's command id. The toolbar of a wide
// window asks in UTF-16; a narrow request gets the text in the notice's own room.
void OnNotify(LPARAM lParam)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    const auto id = static_cast<UINT>(header->idFrom);
    if (header->code == TTN_NEEDTEXTW) {
        LoadStringW(Shell().ProgramInstance, id, Shell().TooltipText, 255);
        reinterpret_cast<NMTTDISPINFOW*>(lParam)->lpszText = Shell().TooltipText;
    } else if (header->code == TTN_NEEDTEXTA) {
        auto* tip = reinterpret_cast<NMTTDISPINFOA*>(lParam);
        LoadStringA(Shell().ProgramInstance, id, tip->szText, sizeof(tip->szText));
        tip->lpszText = tip->szText;
    }
}

// The first file dropped opens; the others are passed over, as only one match shows.
void OnDropFiles(HWND window, HDROP drop)
{
    const UINT length = DragQueryFileW(drop, 0, nullptr, 0);
    std::wstring path(length + 1, L'\0');
    const bool named = length > 0 && DragQueryFileW(drop, 0, path.data(), length + 1) == length;
    DragFinish(drop);
    if (!named) return;
    path.resize(length);
    SetForegroundWindow(window);
    OpenDatabasePath(Narrowed(path));
}

// A second copy's file, sent before that copy ends; opened once the sender has its answer, as the
// open may show a message box.
LRESULT OnCopyData(HWND window, const COPYDATASTRUCT* data)
{
    if (data == nullptr || data->dwData != OpenFileCopyData || data->cbData % sizeof(wchar_t) != 0) return FALSE;
    std::wstring path(static_cast<const wchar_t*>(data->lpData), data->cbData / sizeof(wchar_t));
    path.resize(wcsnlen(path.c_str(), path.size()));
    if (path.empty()) return FALSE;
    Shell().HandedFile = Narrowed(path);
    PostMessageW(window, OpenHandedFileMessage, 0, 0);
    return TRUE;
}

void OpenHandedFile()
{
    const std::string path = std::move(Shell().HandedFile);
    Shell().HandedFile.clear();
    if (!path.empty()) OpenDatabasePath(path);
}

// The system suggests a place and size for the new dpi; the toolbar's pictures and the status
// bar's parts follow it.
void OnDpiChanged(HWND window, const RECT* suggested)
{
    ReplaceToolbarPictures(Shell().ToolbarWindow, Shell().ProgramInstance, static_cast<int>(GetDpiForWindow(window)));
    SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                 suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(Shell().DisplayWindow, nullptr, TRUE);
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK MAINWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: OnCreate(window); return 0;
    case WM_SIZE: OnSize(window, wParam, lParam); return 0;
    case WM_SETFOCUS: SetFocus(Shell().DisplayWindow); return 0;
    case WM_NOTIFY: OnNotify(lParam); return 0;
    case WM_COMMAND: OnCommand(window, LOWORD(wParam)); return 0;
    case WM_DROPFILES: OnDropFiles(window, reinterpret_cast<HDROP>(wParam)); return 0;
    case WM_COPYDATA: return OnCopyData(window, reinterpret_cast<const COPYDATASTRUCT*>(lParam));
    case OpenHandedFileMessage: OpenHandedFile(); return 0;
    case WM_DPICHANGED: OnDpiChanged(window, reinterpret_cast<const RECT*>(lParam)); return 0;
    case ViewShownMessage: ShowWhereTheUserIs(); return 0;
    case WM_DESTROY: EndProgram(); return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}
