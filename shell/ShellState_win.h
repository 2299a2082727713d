#pragma once
#include <windows.h>
#include <commdlg.h>

#include <cstdint>
#include <string>

#include <stumpline/ShortText.h>
#include "Settings_win.h"
#include "ViewerSession.h"

constexpr const char* RevisionText = "Revision 2.01 of 01 August 2002";

// The title bar's text while no file is open.
std::string WindowTitle();

// The status bar and the texts it shows.
struct StatusBar {
    HWND Window = nullptr;
    int32_t Height = 0;
    stumpline::ShortText<255> Text;
    std::string Parts[4];  // the parts as last set: the file, page, view, zoom
};

// What the program keeps while it runs: the main window's handles, the session it shows (which
// the display is created with and the print job is given), the user's settings and the print
// dialogs' record. Made by the program's run (a test makes its own), handed to the main window
// at its creation and passed to whatever needs it; a window procedure finds it through
// ShellOf(mainWindow).
struct ShellState {
    stumpline::ViewerSession Session{stumpline::ZoomBounds::TestedBeforeStep, 1.25f};
    std::string ChosenPath;  // the file last chosen to open (UTF-8), where the Open dialog starts
    // The user's settings: read at start-up by the program (a test starts from the defaults), and
    // written back when its window ends only when they were read.
    ViewerSettings Settings;
    bool SettingsKept = false;
    std::string HandedFile;  // a second copy's file, until it is opened
    // The print dialogs' one record: the printer chosen in either is preselected in the next.
    PRINTDLGA PrintDialog = {};
    HINSTANCE ProgramInstance = nullptr;
    HWND MainWindow = nullptr;
    HWND ToolbarWindow = nullptr;
    HWND DisplayWindow = nullptr;
    HMENU MenuBar = nullptr;
    HACCEL Shortcuts = nullptr;
    StatusBar Status;
    int32_t ToolbarHeight = 0;
    wchar_t TooltipText[255] = {};  // a tooltip's text, which the toolbar reads after the notice
};

// The state the main window was created with; null before its creation and after its end.
ShellState* ShellOf(HWND mainWindow);

constexpr const char* NoDatabaseText = "Stumpline database not opened";

// Keeps the text (at most 254 bytes of UTF-8) and shows it in the status bar's first part.
void SetStatusText(StatusBar& status, const std::string& text);

// The status bar's other parts: the page, the view and the zoom of the session, or nothing
// while no match is shown.
void ShowWhereTheUserIs(StatusBar& status, const stumpline::ViewerSession& session);

// The title bar: the program's title, and the open file's name after it when one is given.
void SetTitleFile(HWND mainWindow, const std::string& fileName);

// The opened file first in the recent files of the settings and the File menu.
void RememberRecentFile(ViewerSettings& settings, HMENU menuBar, const std::string& path);

// The window's place and the session's zoom and view into the settings, and the settings into
// the registry, when they were read at start-up.
void KeepSettings(ShellState& shell);
