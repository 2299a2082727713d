#pragma once
#include <windows.h>

constexpr int ToolbarButtons = 18;
constexpr int ToolbarPictures = 22;

// The toolbar (hidden until sized) with its tooltips, over the TOOLBAR strip.
HWND CreateMainToolbar(HWND parent, HINSTANCE instance);
