#include "ShellState_win.h"

#include <commctrl.h>

#include <cmath>

#include "Menu_win.h"
#include "WideText_win.h"

using namespace stumpline;

ShellState& Shell()
{
    static ShellState shell;
    return shell;
}

namespace {

// A part keeps a text that stays as it was: setting it again would redraw the bar on every paint.
void SetPart(int part, const std::string& text)
{
    std::string& shown = Shell().StatusParts[static_cast<std::size_t>(part)];
    if (shown == text) return;
    shown = text;
    SendMessageW(Shell().StatusWindow, SB_SETTEXTW, static_cast<WPARAM>(part),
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

void SetStatusText(const std::string& text)
{
    Shell().StatusText = text;
    SetPart(0, Shell().StatusText.str());
}

void ShowWhereTheUserIs()
{
    const ViewerSession& session = Shell().Session;
    if (!session.Shown()) {
        for (int part = 1; part <= 3; ++part) SetPart(part, "");
        return;
    }
    SetPart(1, "Page " + std::to_string(session.Page()) + " of " + std::to_string(session.PageCount()));
    SetPart(2, ViewName(session.Kind()));
    SetPart(3, std::to_string(std::lround(session.Zoom() * 100.0f)) + "%");
}

void SetTitleFile(const std::string& fileName)
{
    const std::string title =
        fileName.empty() ? Shell().WindowTitle.str() : Shell().WindowTitle.str() + " - " + fileName;
    SetWindowTextW(Shell().MainWindow, Widened(title).c_str());
}

void RememberRecentFile(const std::string& path)
{
    AddRecentFile(Shell().Settings, path);
    ShowRecentFiles(Shell().MenuBar, Shell().Settings.RecentFiles);
}

namespace {

// The window's place while restored, and whether it is maximised.
void KeepWindowPlace(HWND window)
{
    WINDOWPLACEMENT place = {};
    place.length = sizeof(place);
    if (!GetWindowPlacement(window, &place)) return;
    Shell().Settings.HasPlace = true;
    Shell().Settings.Place = place.rcNormalPosition;
    Shell().Settings.Maximised = place.showCmd == SW_SHOWMAXIMIZED;
}

}  // namespace

void KeepSettings()
{
    if (!Shell().SettingsKept) return;
    KeepWindowPlace(Shell().MainWindow);
    ViewerSettings& settings = Shell().Settings;
    settings.Zoom = Shell().Session.Zoom();
    settings.Sheet = Shell().Session.Sheet();
    settings.Charts = Shell().Session.ChartsShown();
    SaveSettings(settings);
}
