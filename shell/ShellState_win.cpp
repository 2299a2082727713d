#include "ShellState_win.h"

#include "Notice.h"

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

void ShowShellNotice(const std::string& text, const std::string& caption)
{
    if (caption == SuperOversLeftOutCaption) {
        Shell().OpenNote = text;
        return;
    }
    MessageBoxA(nullptr, text.c_str(), caption.c_str(), MB_OK);
}

void SetTitleFile(const std::string& fileName)
{
    const std::string title =
        fileName.empty() ? Shell().WindowTitle.str() : Shell().WindowTitle.str() + " - " + fileName;
    SetWindowTextA(Shell().MainWindow, title.c_str());
}
