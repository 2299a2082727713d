#pragma once
#include <windows.h>

// The About box and the notice that answers the commands that do nothing yet; both modal, owned
// by the main window, closed by OK, Enter or Escape.
void ShowAboutBox(HWND owner);
void ShowNotYetAvailable(HWND owner);

// What a second copy says when the first copy's window cannot be found.
void ShowAlreadyRunning();

constexpr int SmallDialogOkId = 206;
