/*
 * Carries the viewer's settings between a ViewerSettings and the values of one registry key, with
 * texts in UTF-8 in memory and UTF-16 in the registry. Loading starts from the struct's defaults
 * and replaces what it can read; saving has to use the same value names and units, or the next run
 * falls back to defaults. Two helpers work on the settings in memory: one keeps the recent files
 * in order, the other fits a saved window place to the present monitors.
 */
#include "Settings_win.h"

#include <algorithm>
#include <cmath>

#include "ViewerSession.h"
#include "WideText_win.h"

using namespace stumpline;

namespace {

DWORD ReadNumber(HKEY key, const wchar_t* name, DWORD fallback)
{
    DWORD value = 0;
    DWORD size = sizeof(value);
    // The type filter refuses a value that is not a DWORD, so that too gives the fallback.
    if (RegGetValueW(key, nullptr, name, RRF_RT_REG_DWORD, nullptr, &value, &size) != ERROR_SUCCESS) return fallback;
    return value;
}

std::string ReadText(HKEY key, const wchar_t* name)
{
    DWORD size = 0;
    // The first call only asks for the size in bytes, the second reads; a value that grew in
    // between fails there and reads as empty.
    if (RegGetValueW(key, nullptr, name, RRF_RT_REG_SZ, nullptr, nullptr, &size) != ERROR_SUCCESS || size == 0)
        return {};
    std::wstring text(size / sizeof(wchar_t), L'\0');
    if (RegGetValueW(key, nullptr, name, RRF_RT_REG_SZ, nullptr, text.data(), &size) != ERROR_SUCCESS) return {};
    // The size counts the terminating null and may be more than the text needs, so the string is
    // cut at its first null.
    text.resize(wcsnlen(text.c_str(), text.size()));
    return Narrowed(text);
}

void WriteNumber(HKEY key, const wchar_t* name, DWORD value)
{
    RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
}

void WriteText(HKEY key, const wchar_t* name, const std::string& text)
{
    const std::wstring wide = Widened(text);
    // REG_SZ data is counted in bytes with its null: "C:\a" is written as 10 bytes.
    RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(wide.c_str()),
                   static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t)));
}

std::wstring RecentName(std::size_t k)
{
    return L"Recent" + std::to_wstring(k + 1);
}

// The zoom is kept in hundredths of a per cent; one out of the session's bounds is not a zoom.
constexpr float ZoomUnit = 10000.0f;

float ReadZoom(HKEY key, float fallback)
{
    const float zoom = static_cast<float>(ReadNumber(key, L"Zoom", 0)) / ZoomUnit;
    // The range accepted is one ZoomStep wider than the session's bounds at each end, so a zoom
    // carried just past a bound by one step still comes back.
    if (zoom < ViewerSession::SmallestZoom / ViewerSession::ZoomStep ||
        zoom > ViewerSession::LargestZoom * ViewerSession::ZoomStep)
        return fallback;
    return zoom;
}

}  // namespace

ViewerSettings LoadSettings()
{
    ViewerSettings settings;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, SettingsKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return settings;
    // The place counts only if width and height are both there and not 0; otherwise left and top
    // are not read either.
    settings.HasPlace = ReadNumber(key, L"WindowWidth", 0) > 0 && ReadNumber(key, L"WindowHeight", 0) > 0;
    if (settings.HasPlace) {
        // The cast brings the sign back: 4294965376 is read as -1920.
        settings.Place.left = static_cast<LONG>(ReadNumber(key, L"WindowLeft", 0));
        settings.Place.top = static_cast<LONG>(ReadNumber(key, L"WindowTop", 0));
        settings.Place.right = settings.Place.left + static_cast<LONG>(ReadNumber(key, L"WindowWidth", 0));
        settings.Place.bottom = settings.Place.top + static_cast<LONG>(ReadNumber(key, L"WindowHeight", 0));
    }
    settings.Maximised = ReadNumber(key, L"Maximised", 0) != 0;
    settings.Zoom = ReadZoom(key, settings.Zoom);
    // Charts is a number of its own, so the sheet beneath the charts, detail or summary, is
    // remembered as well.
    settings.Sheet = ReadNumber(key, L"Summary", 0) != 0 ? ViewKind::Summary : ViewKind::Detail;
    settings.Charts = ReadNumber(key, L"Charts", 0) != 0;
    settings.OpenFolder = ReadText(key, L"OpenFolder");
    settings.ExportFolder = ReadText(key, L"ExportFolder");
    settings.Landscape = ReadNumber(key, L"Landscape", 0) != 0;
    for (std::size_t k = 0; k < ViewerSettings::RecentCount; ++k) {
        const std::string path = ReadText(key, RecentName(k).c_str());
        // Empty slots are passed over and the list closes up: Recent1 and Recent3 alone give two
        // files.
        if (!path.empty()) settings.RecentFiles.push_back(path);
    }
    RegCloseKey(key);
    return settings;
}

void SaveSettings(const ViewerSettings& settings)
{
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, SettingsKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return;
    // Without a place, the one already in the registry stays as it is.
    if (settings.HasPlace) {
        // Kept as the 32-bit patterns of the signed pixels: a monitor left of the main one is negative.
        WriteNumber(key, L"WindowLeft", static_cast<DWORD>(settings.Place.left));
        WriteNumber(key, L"WindowTop", static_cast<DWORD>(settings.Place.top));
        WriteNumber(key, L"WindowWidth", static_cast<DWORD>(settings.Place.right - settings.Place.left));
        WriteNumber(key, L"WindowHeight", static_cast<DWORD>(settings.Place.bottom - settings.Place.top));
    }
    WriteNumber(key, L"Maximised", settings.Maximised ? 1 : 0);
    // Rounded, not cut, so a product just under a whole number does not lose a hundredth; 1.25 is
    // kept as 12500.
    WriteNumber(key, L"Zoom", static_cast<DWORD>(std::lround(settings.Zoom * ZoomUnit)));
    WriteNumber(key, L"Summary", settings.Sheet == ViewKind::Summary ? 1 : 0);
    WriteNumber(key, L"Charts", settings.Charts ? 1 : 0);
    WriteText(key, L"OpenFolder", settings.OpenFolder);
    WriteText(key, L"ExportFolder", settings.ExportFolder);
    WriteNumber(key, L"Landscape", settings.Landscape ? 1 : 0);
    // Slots past the end of the list are deleted, or files from a longer earlier list would come
    // back: with three files, Recent4 to Recent8 go.
    for (std::size_t k = 0; k < ViewerSettings::RecentCount; ++k) {
        if (k < settings.RecentFiles.size())
            WriteText(key, RecentName(k).c_str(), settings.RecentFiles[k]);
        else
            RegDeleteValueW(key, RecentName(k).c_str());
    }
    RegCloseKey(key);
}

void AddRecentFile(ViewerSettings& settings, const std::string& path)
{
    std::vector<std::string>& files = settings.RecentFiles;
    // Windows names are the same whatever their letters' case.
    const std::wstring wide = Widened(path);
    std::erase_if(files, [&wide](const std::string& file) {
        return CompareStringOrdinal(Widened(file).c_str(), -1, wide.c_str(), -1, TRUE) == CSTR_EQUAL;
    });
    // The new spelling replaces the old: adding B.PDB to a.pdb, b.pdb gives B.PDB, a.pdb.
    files.insert(files.begin(), path);
    if (files.size() > ViewerSettings::RecentCount) files.resize(ViewerSettings::RecentCount);
}

RECT OnScreen(const RECT& place)
{
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromRect(&place, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    // The size is cut before the position is clamped, since std::clamp needs a lower bound no
    // greater than the upper one. On a work area from 0 to 1280, a window from 1920 to 2720 keeps
    // its width of 800 and moves to left 480.
    const LONG width = std::min(place.right - place.left, work.right - work.left);
    const LONG height = std::min(place.bottom - place.top, work.bottom - work.top);
    const LONG left = std::clamp(place.left, work.left, work.right - width);
    const LONG top = std::clamp(place.top, work.top, work.bottom - height);
    return {left, top, left + width, top + height};
}
