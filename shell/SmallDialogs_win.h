#pragma once
#include <windows.h>

// The About box and the notice that answers the commands that do nothing yet; both modal, owned
// by the main window, closed by OK, Enter or Escape.
void ShowAboutBox(HWND owner);
void ShowNotYetAvailable(HWND owner);

constexpr int SmallDialogOkId = 206;
