#include "Availability_win.h"

#include <windows.h>
#include <commctrl.h>

#include "CommandIds.h"
#include "ShellState_win.h"

namespace {

// The buttons in the order both moments switch them.
const int ToolbarOrder[] = {
    CmdClose,     CmdSave,      CmdPageSetup,    CmdPrint,    CmdActualSize, CmdZoom150, CmdZoomIn,
    CmdZoomOut,   CmdFirstPage, CmdPreviousPage, CmdNextPage, CmdLastPage,   CmdSwitchView,
};

const int OpenMenuOrder[] = {
    CmdPrint,   CmdClose,     CmdSave,     CmdPageSetup,    CmdZoom150,  CmdActualSize, CmdZoomIn,
    CmdZoomOut, CmdFirstPage, CmdNextPage, CmdPreviousPage, CmdLastPage, CmdSwitchView, CmdExportExcel,
};

// Save and Page Setup stay enabled in the menu after a Close.
const int CloseMenuOrder[] = {
    CmdPrint,   CmdClose,     CmdExportExcel,  CmdZoom150,  CmdActualSize, CmdZoomIn,
    CmdZoomOut, CmdFirstPage, CmdNextPage,     CmdPreviousPage, CmdLastPage, CmdSwitchView,
};

// One menu item by command id: enabled or grayed.
void SetMenuItemEnabled(int command, bool enabled)
{
    MENUITEMINFOA info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STATE;
    info.fState = enabled ? 0 : MFS_GRAYED;
    SetMenuItemInfoA(Shell.MenuBar, command, FALSE, &info);
}

// One toolbar button: enabled, or indeterminate and not enabled.
void SetButtonEnabled(int command, bool enabled)
{
    SendMessageA(Shell.ToolbarWindow, TB_INDETERMINATE, command, MAKELPARAM(!enabled, 0));
    SendMessageA(Shell.ToolbarWindow, TB_ENABLEBUTTON, command, MAKELPARAM(enabled, 0));
}

}  // namespace

void ApplyOpenAvailability()
{
    for (int command : OpenMenuOrder) SetMenuItemEnabled(command, true);
    for (int command : ToolbarOrder) SetButtonEnabled(command, true);
}

void ApplyCloseAvailability()
{
    for (int command : CloseMenuOrder) SetMenuItemEnabled(command, false);
    for (int command : ToolbarOrder) SetButtonEnabled(command, false);
}
