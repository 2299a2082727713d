#pragma once
#include <windows.h>

#include <cstdint>

constexpr int ToolbarPictures = 23;

// The toolbar (hidden until sized) with its tooltips, over the TOOLBAR strip's pictures at the
// window's dpi; its buttons are the command table's, each in its start state. It wraps its
// buttons onto more rows in a window too narrow for one.
HWND CreateMainToolbar(HWND parent, HINSTANCE instance);

// Gives the toolbar the window's width and the height of the rows its buttons take there;
// answers that height.
int32_t FitToolbar(HWND toolbar, int32_t width);

// The pictures drawn again for a new dpi (the window moved to another monitor).
void ReplaceToolbarPictures(HWND toolbar, HINSTANCE instance, int dpi);
