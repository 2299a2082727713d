#include "ShellState_win.h"

ShellState Shell;

void SetStatusText(const char* text)
{
    Shell.StatusText = text;
    SetWindowTextA(Shell.StatusWindow, Shell.StatusText.c_str());
}
