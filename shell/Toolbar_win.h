#pragma once
#include <windows.h>

constexpr int ToolbarPictures = 23;

// The toolbar (hidden until sized) with its tooltips, over the TOOLBAR strip; its buttons are the
// command table's, each in its start state.
HWND CreateMainToolbar(HWND parent, HINSTANCE instance);
