#include "Availability_win.h"

#include <windows.h>
#include <commctrl.h>

#include "CommandTable_win.h"
#include "ShellState_win.h"

using namespace stumpline;

namespace {

// One menu item by command id: enabled or grayed.
void SetMenuItemEnabled(int command, bool enabled)
{
    MENUITEMINFOA info = {};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STATE;
    info.fState = enabled ? 0 : MFS_GRAYED;
    SetMenuItemInfoA(Shell().MenuBar, static_cast<UINT>(command), FALSE, &info);
}

// One toolbar button: enabled, or indeterminate and not enabled.
void SetButtonEnabled(int command, bool enabled)
{
    SendMessageA(Shell().ToolbarWindow, TB_INDETERMINATE, static_cast<WPARAM>(command), MAKELPARAM(!enabled, 0));
    SendMessageA(Shell().ToolbarWindow, TB_ENABLEBUTTON, static_cast<WPARAM>(command), MAKELPARAM(enabled, 0));
}

void ApplyToMenu(const CommandRow& row, CommandState state)
{
    if (state == CommandState::Enabled) SetMenuItemEnabled(row.Id, true);
    if (state == CommandState::Grayed) SetMenuItemEnabled(row.Id, false);
}

void ApplyToButton(const CommandRow& row, CommandState state)
{
    if (state == CommandState::Enabled) SetButtonEnabled(row.Id, true);
    if (state == CommandState::Grayed || state == CommandState::ButtonOff) SetButtonEnabled(row.Id, false);
}

// The menu first, then the buttons from left to right.
void ApplyMoment(Moment moment)
{
    for (const CommandRow& row : CommandTable())
        if (row.Kind == MenuRow::Command) ApplyToMenu(row, StateAfter(row, moment));
    for (int place = 0; place < ToolbarPlaces(); ++place)
        if (const CommandRow* row = ButtonAt(place)) ApplyToButton(*row, StateAfter(*row, moment));
}

}  // namespace

void ApplyOpenAvailability()
{
    ApplyMoment(Moment::Open);
}

void ApplyCloseAvailability()
{
    ApplyMoment(Moment::Close);
}
