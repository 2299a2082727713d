#pragma once
#include <windows.h>

#include <string>

// Sends `window` the WM_DROPFILES of one file (UTF-8) dropped from the desktop shell.
void DropFileOn(HWND window, const std::string& path);
