#pragma once
#include <windows.h>

// The menu and toolbar states move only at creation (the menu tree and button table carry
// those), on a successful open and on Close.
void ApplyOpenAvailability(HMENU menuBar, HWND toolbar);
void ApplyCloseAvailability(HMENU menuBar, HWND toolbar);
