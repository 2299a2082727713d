#pragma once
#include <windows.h>

#include <string>

// A message box of the program's UTF-8 texts, shown in UTF-16 so that every letter of a name or
// a path shows; answers the button pressed.
int ShowMessage(HWND owner, const std::string& text, const std::string& caption, UINT type);
