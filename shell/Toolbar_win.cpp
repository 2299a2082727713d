#include "Toolbar_win.h"

#include <commctrl.h>

#include "CommandIds.h"

namespace {

constexpr BYTE Disabled = TBSTATE_INDETERMINATE;

TBBUTTON Button(int picture, int command, BYTE state)
{
    TBBUTTON button = {};
    button.iBitmap = picture;
    button.idCommand = command;
    button.fsState = state;
    button.fsStyle = TBSTYLE_BUTTON;
    return button;
}

TBBUTTON Separator()
{
    TBBUTTON button = {};
    button.fsState = TBSTATE_ENABLED;
    button.fsStyle = TBSTYLE_SEP;
    return button;
}

// Next page stands after previous page, and actual size before enlarged.
const TBBUTTON ButtonTable[ToolbarButtons] = {
    Button(1, CmdOpen, TBSTATE_ENABLED),
    Button(12, CmdClose, Disabled),
    Button(2, CmdSave, Disabled),
    Separator(),
    Button(3, CmdPageSetup, Disabled),
    Button(21, CmdPrint, Disabled),
    Separator(),
    Button(10, CmdActualSize, Disabled),
    Button(9, CmdZoom150, Disabled),
    Button(7, CmdZoomIn, Disabled),
    Button(8, CmdZoomOut, Disabled),
    Separator(),
    Button(17, CmdFirstPage, Disabled),
    Button(18, CmdPreviousPage, Disabled),
    Button(19, CmdNextPage, Disabled),
    Button(20, CmdLastPage, Disabled),
    Separator(),
    Button(15, CmdSwitchView, Disabled),
};

}  // namespace

HWND CreateMainToolbar(HWND parent, HINSTANCE instance)
{
    HBITMAP strip = LoadBitmapA(instance, "TOOLBAR");
    return CreateToolbarEx(parent, WS_CHILD | TBSTYLE_TOOLTIPS, ToolbarId, ToolbarPictures, nullptr,
                           reinterpret_cast<UINT_PTR>(strip), ButtonTable, ToolbarButtons, 0, 0, 24, 24,
                           sizeof(TBBUTTON));
}
