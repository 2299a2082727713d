#include "Availability_win.h"

#include <windows.h>
#include <commctrl.h>

#include "CommandTable_win.h"

namespace {

// One menu item by command id: enabled or grayed.
void SetMenuItemEnabled(HMENU menuBar, int command, bool enabled)
{
    MENUITEMINFOA info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STATE;
    info.fState = enabled ? 0 : MFS_GRAYED;
    SetMenuItemInfoA(menuBar, static_cast<UINT>(command), FALSE, &info);
}

// One toolbar button: enabled, or indeterminate and not enabled.
void SetButtonEnabled(HWND toolbar, int command, bool enabled)
{
    SendMessageA(toolbar, TB_INDETERMINATE, static_cast<WPARAM>(command), MAKELPARAM(!enabled, 0));
    SendMessageA(toolbar, TB_ENABLEBUTTON, static_cast<WPARAM>(command), MAKELPARAM(enabled, 0));
}

void ApplyToMenu(HMENU menuBar, const CommandRow& row, CommandState state)
{
    if (state == CommandState::Enabled) SetMenuItemEnabled(menuBar, row.Id, true);
    if (state == CommandState::Grayed) SetMenuItemEnabled(menuBar, row.Id, false);
}

void ApplyToButton(HWND toolbar, const CommandRow& row, CommandState state)
{
    if (state == CommandState::Enabled) SetButtonEnabled(toolbar, row.Id, true);
    if (state == CommandState::Grayed || state == CommandState::ButtonOff) SetButtonEnabled(toolbar, row.Id, false);
}

// The menu first, then the buttons from left to right.
void ApplyMoment(HMENU menuBar, HWND toolbar, Moment moment)
{
    for (const CommandRow& row : CommandTable())
        if (row.Kind == MenuRow::Command) ApplyToMenu(menuBar, row, StateAfter(row, moment));
    for (int place = 0; place < ToolbarPlaces(); ++place)
        if (const CommandRow* row = ButtonAt(place)) ApplyToButton(toolbar, *row, StateAfter(*row, moment));
}

}  // namespace

void ApplyOpenAvailability(HMENU menuBar, HWND toolbar)
{
    ApplyMoment(menuBar, toolbar, Moment::Open);
}

void ApplyCloseAvailability(HMENU menuBar, HWND toolbar)
{
    ApplyMoment(menuBar, toolbar, Moment::Close);
}
