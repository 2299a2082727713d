#include "ShellState_win.h"

using namespace stumpline;

ShellState& Shell()
{
    static ShellState shell;
    return shell;
}

void SetStatusText(const char* text)
{
    Shell().StatusText = text;
    SetWindowTextA(Shell().StatusWindow, Shell().StatusText.c_str());
}

void SetTitleFile(const std::string& fileName)
{
    const std::string title =
        fileName.empty() ? Shell().WindowTitle.str() : Shell().WindowTitle.str() + " - " + fileName;
    SetWindowTextA(Shell().MainWindow, title.c_str());
}
