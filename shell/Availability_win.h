#pragma once

// The menu and toolbar states move only at creation (the menu tree and button table carry
// those), on a successful open and on Close.
void ApplyOpenAvailability();
void ApplyCloseAvailability();

// One menu item by command id: enabled or grayed.
void SetMenuItemEnabled(int command, bool enabled);

// One toolbar button: enabled, or indeterminate and not enabled.
void SetButtonEnabled(int command, bool enabled);
