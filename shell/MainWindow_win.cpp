#include "MainWindow_win.h"

#include <commctrl.h>

#include "CommandIds.h"
#include "Commands_win.h"
#include "Menu_win.h"
#include "ShellState_win.h"
#include "Toolbar_win.h"

using namespace stumpline;

namespace {

int32_t WindowHeight(HWND window)
{
    RECT rect = {};
    GetWindowRect(window, &rect);
    return rect.bottom - rect.top;
}

// The display window fills the client area between toolbar and status bar.
void LayOutDisplay()
{
    RECT client = {};
    GetClientRect(Shell().MainWindow, &client);
    MoveWindow(Shell().DisplayWindow, client.left, Shell().ToolbarHeight, client.right,
               client.bottom - Shell().StatusHeight - Shell().ToolbarHeight, TRUE);
}

HWND CreateDisplayWindow(HWND parent)
{
    return CreateWindowExA(
        WS_EX_CLIENTEDGE, "STUMPSHEET", "",
        WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_VSCROLL | WS_HSCROLL | WS_MAXIMIZE, 0, 0, 0, 0,
        parent, reinterpret_cast<HMENU>(DisplayWindowId), Shell().ProgramInstance, &Shell().Session);
}

void OnCreate(HWND window)
{
    Shell().MainWindow = window;
    Shell().ProgramInstance = GetModuleHandleA(nullptr);
    HICON icon = LoadIconA(Shell().ProgramInstance, MAKEINTRESOURCEA(1));
    SendMessageA(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    InitCommonControls();
    Shell().ToolbarWindow = CreateMainToolbar(window, Shell().ProgramInstance);
    Shell().StatusWindow =
        CreateStatusWindowA(WS_CHILD | WS_VISIBLE | WS_BORDER | SBARS_SIZEGRIP, "", window, StatusBarId);
    Shell().DisplayWindow = CreateDisplayWindow(window);
    SendMessageA(Shell().ToolbarWindow, TB_AUTOSIZE, 0, 0);
    ShowWindow(Shell().ToolbarWindow, SW_SHOW);
    Shell().ToolbarHeight = WindowHeight(Shell().ToolbarWindow);
    Shell().StatusHeight = WindowHeight(Shell().StatusWindow);
    SetStatusText(NoDatabaseText);
    LayOutDisplay();
    Shell().MenuBar = BuildMenuBar();
    SetMenu(window, Shell().MenuBar);
    // SetMenu shortens the client area and its WM_SIZE moves the status bar: the text goes to the
    // bar once more in its final place, as the start-up has always sent it twice.
    SetStatusText(NoDatabaseText);
}

// Toolbar and status bar dock themselves on the same message; a minimized window keeps its layout.
void OnSize(WPARAM wParam, LPARAM lParam)
{
    InvalidateRect(Shell().DisplayWindow, nullptr, TRUE);
    if (wParam == SIZE_MINIMIZED) return;
    SendMessageA(Shell().StatusWindow, WM_SIZE, wParam, lParam);
    SendMessageA(Shell().ToolbarWindow, WM_SIZE, wParam, lParam);
    LayOutDisplay();
}

// Tooltips: the string table holds a text under every button's command id.
void OnNotify(LPARAM lParam)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header->code != TTN_NEEDTEXTA) return;
    auto* tip = reinterpret_cast<NMTTDISPINFOA*>(lParam);
    LoadStringA(Shell().ProgramInstance, static_cast<UINT>(header->idFrom), Shell().TooltipText,
                sizeof(Shell().TooltipText));
    tip->lpszText = Shell().TooltipText;
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK MAINWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: OnCreate(window); return 0;
    case WM_SIZE: OnSize(wParam, lParam); return 0;
    case WM_SETFOCUS: SetFocus(Shell().DisplayWindow); return 0;
    case WM_NOTIFY: OnNotify(lParam); return 0;
    case WM_COMMAND: OnCommand(window, LOWORD(wParam)); return 0;
    case WM_DESTROY: EndProgram(); return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}
