#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include <stumpline/PagePlan.h>

// What the viewer keeps for its user between runs.
struct ViewerSettings {
    static constexpr std::size_t RecentCount = 8;

    bool HasPlace = false;  // no place yet: the system's default place and size
    RECT Place = {};        // the restored window's place, in screen pixels
    bool Maximised = false;
    float Zoom = 1.25f;
    stumpline::ViewKind Sheet = stumpline::ViewKind::Detail;  // detail or summary
    bool Charts = false;
    std::string OpenFolder;                // where the Open dialog was last left
    std::string ExportFolder;              // where the export dialogs were last left
    bool Landscape = false;                // the paper's orientation chosen in Page Setup
    std::vector<std::string> RecentFiles;  // the latest first, at most RecentCount
};

// The user's settings under the program's own key of the registry; the defaults for what is not
// there or does not read as a setting.
ViewerSettings LoadSettings();
void SaveSettings(const ViewerSettings& settings);

// The program's key under HKEY_CURRENT_USER.
constexpr const wchar_t* SettingsKey = L"Software\\Stumpline\\Stumpline Viewer";

// `path` first in the recent files, once, the list held to its length.
void AddRecentFile(ViewerSettings& settings, const std::string& path);

// A window place moved, and shrunk where need be, onto the work area of the monitor nearest it,
// so that a place saved on a screen no longer there comes back where the user can reach it.
RECT OnScreen(const RECT& place);
