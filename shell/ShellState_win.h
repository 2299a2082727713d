#pragma once
#include <windows.h>
#include <commdlg.h>

#include <cstdint>
#include <string>

#include <stumpline/ShortText.h>
#include "Settings_win.h"
#include "ViewerSession.h"

// The main window's handles and texts, set up at start-up and kept for the whole run, and the
// session it shows, which the display and the printing are given.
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
    HWND StatusWindow = nullptr;
    HWND DisplayWindow = nullptr;
    HMENU MenuBar = nullptr;
    stumpline::ShortText<255> StatusText;
    std::string StatusParts[4];  // the status bar's parts as last set: the file, page, view, zoom
    int32_t ToolbarHeight = 0;
    int32_t StatusHeight = 0;
    wchar_t TooltipText[255] = {};
    const char* RevisionText = "";
    stumpline::ShortText<80> WindowTitle;
};

ShellState& Shell();

constexpr const char* NoDatabaseText = "Stumpline database not opened";

// Keeps the text (at most 254 bytes of UTF-8) and shows it in the status bar's first part.
void SetStatusText(const std::string& text);

// The status bar's other parts: the page, the view and the zoom of the session, or nothing
// while no match is shown.
void ShowWhereTheUserIs();

// The title bar: the program's title, and the open file's name after it when one is given.
void SetTitleFile(const std::string& fileName);

// The opened file first in the recent files of the settings and the File menu.
void RememberRecentFile(const std::string& path);

// The window's place and the session's zoom and view into the settings, and the settings into
// the registry, when they were read at start-up.
void KeepSettings();
