#include "ShellState_win.h"

#include <commctrl.h>

#include <cmath>

#include "Menu_win.h"
#include "WideText_win.h"

using namespace stumpline;

ShellState* ShellOf(HWND mainWindow)
{
    return reinterpret_cast<ShellState*>(GetWindowLongPtrW(mainWindow, GWLP_USERDATA));
}

std::string WindowTitle()
{
    return std::string("Stumpline Viewer: ") + RevisionText;
}

namespace {

// A part keeps a text that stays as it was: setting it again would redraw the bar on every paint.
void SetPart(StatusBar& status, int part, const std::string& text)
{
    std::string& shown = status.Parts[static_cast<std::size_t>(part)];
    if (shown == text) return;
    shown = text;
    SendMessageW(status.Window, SB_SETTEXTW, static_cast<WPARAM>(part),
                 reinterpret_cast<LPARAM>(Widened(text).c_str()));
}

const char* ViewName(ViewKind kind)
{
    switch (kind) {
    case ViewKind::Detail: return "Detail";
    case ViewKind::Summary: return "Summary";
    case ViewKind::Charts: return "Charts";
    }
    return "";
}

}  // namespace

void SetStatusText(StatusBar& status, const std::string& text)
{
    status.Text = text;
    SetPart(status, 0, status.Text.str());
}

void ShowWhereTheUserIs(StatusBar& status, const ViewerSession& session)
{
    if (!session.Shown()) {
        for (int part = 1; part <= 3; ++part) SetPart(status, part, "");
        return;
    }
    SetPart(status, 1, "Page " + std::to_string(session.Page()) + " of " + std::to_string(session.PageCount()));
    SetPart(status, 2, ViewName(session.Kind()));
    SetPart(status, 3, std::to_string(std::lround(session.Zoom() * 100.0f)) + "%");
}

void SetTitleFile(HWND mainWindow, const std::string& fileName)
{
    const std::string title = fileName.empty() ? WindowTitle() : WindowTitle() + " - " + fileName;
    SetWindowTextW(mainWindow, Widened(title).c_str());
}

void RememberRecentFile(ViewerSettings& settings, HMENU menuBar, const std::string& path)
{
    AddRecentFile(settings, path);
    ShowRecentFiles(menuBar, settings.RecentFiles);
}

namespace {

// The window's place while restored, and whether it is maximised.
void KeepWindowPlace(HWND window, ViewerSettings& settings)
{
    WINDOWPLACEMENT place = {};
    place.length = sizeof(place);
    if (!GetWindowPlacement(window, &place)) return;
    settings.HasPlace = true;
    settings.Place = place.rcNormalPosition;
    settings.Maximised = place.showCmd == SW_SHOWMAXIMIZED;
}

}  // namespace

void KeepSettings(ShellState& shell)
{
    if (!shell.SettingsKept) return;
    ViewerSettings& settings = shell.Settings;
    KeepWindowPlace(shell.MainWindow, settings);
    settings.Zoom = shell.Session.Zoom();
    settings.Sheet = shell.Session.Sheet();
    settings.Charts = shell.Session.ChartsShown();
    SaveSettings(settings);
}
