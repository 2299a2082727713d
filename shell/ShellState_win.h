#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

#include <stumpline/ShortText.h>
#include "ViewerSession.h"

// The main window's handles and texts, set up at start-up and kept for the whole run, and the
// session it shows, which the display and the printing are given.
struct ShellState {
    stumpline::ViewerSession Session{stumpline::ZoomBounds::TestedBeforeStep, 1.25f};
    std::string ChosenPath;  // the file last chosen to open, where the Open dialog starts
    HINSTANCE ProgramInstance = nullptr;
    HWND MainWindow = nullptr;
    HWND ToolbarWindow = nullptr;
    HWND StatusWindow = nullptr;
    HWND DisplayWindow = nullptr;
    HMENU MenuBar = nullptr;
    stumpline::ShortText<255> StatusText;
    int32_t ToolbarHeight = 0;
    int32_t StatusHeight = 0;
    char TooltipText[255] = {};
    const char* RevisionText = "";
    stumpline::ShortText<80> WindowTitle;
};

ShellState& Shell();

constexpr const char* NoDatabaseText = "Stumpline database not opened";

// Keeps the text (at most 254 characters) and shows it in the status bar.
void SetStatusText(const char* text);

// The title bar: the program's title, and the open file's name after it when one is given.
void SetTitleFile(const std::string& fileName);
