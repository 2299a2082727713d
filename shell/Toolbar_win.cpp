#include "Toolbar_win.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "CommandIds.h"
#include "CommandTable_win.h"

namespace {

// The strip's cells are 24 pixels wide; the toolbar shows their top 24 rows.
constexpr int CellPixels = 24;

TBBUTTON Button(const CommandRow& row)
{
    TBBUTTON button = {};
    button.iBitmap = row.Picture;
    button.idCommand = row.Id;
    button.fsState = row.AtStart == CommandState::Enabled ? TBSTATE_ENABLED : TBSTATE_INDETERMINATE;
    button.fsStyle = TBSTYLE_BUTTON;
    return button;
}

TBBUTTON Separator()
{
    TBBUTTON button = {};
    button.fsState = TBSTATE_ENABLED;
    button.fsStyle = TBSTYLE_SEP;
    return button;
}

std::vector<TBBUTTON> ButtonRecords()
{
    std::vector<TBBUTTON> records;
    for (int place = 0; place < ToolbarPlaces(); ++place) {
        const CommandRow* row = ButtonAt(place);
        records.push_back(row ? Button(*row) : Separator());
    }
    return records;
}

// The strip's pictures scaled to the dpi (24 pixels at 96 dpi, 36 at 144), smoothed.
HIMAGELIST Pictures(HINSTANCE instance, int dpi)
{
    const int size = MulDiv(CellPixels, dpi, 96);
    HBITMAP strip = static_cast<HBITMAP>(LoadImageW(instance, L"TOOLBAR", IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    HIMAGELIST list = ImageList_Create(size, size, ILC_COLOR24, ToolbarPictures, 0);
    if (strip == nullptr || list == nullptr) return list;
    HDC screen = GetDC(nullptr);
    HBITMAP scaled = CreateCompatibleBitmap(screen, size * ToolbarPictures, size);
    HDC from = CreateCompatibleDC(screen);
    HDC to = CreateCompatibleDC(screen);
    HGDIOBJ oldFrom = SelectObject(from, strip);
    HGDIOBJ oldTo = SelectObject(to, scaled);
    SetStretchBltMode(to, HALFTONE);
    StretchBlt(to, 0, 0, size * ToolbarPictures, size, from, 0, 0, CellPixels * ToolbarPictures, CellPixels, SRCCOPY);
    SelectObject(from, oldFrom);
    SelectObject(to, oldTo);
    DeleteDC(from);
    DeleteDC(to);
    ReleaseDC(nullptr, screen);
    ImageList_Add(list, scaled, nullptr);
    DeleteObject(scaled);
    DeleteObject(strip);
    return list;
}

}  // namespace

HWND CreateMainToolbar(HWND parent, HINSTANCE instance)
{
    // Placed and sized by the main window, which gives it the rows its buttons wrap onto.
    HWND toolbar =
        CreateWindowExW(0, TOOLBARCLASSNAMEW, nullptr, WS_CHILD | TBSTYLE_TOOLTIPS | TBSTYLE_WRAPABLE | CCS_NORESIZE, 0, 0,
                        0, 0, parent, reinterpret_cast<HMENU>(ToolbarId), instance, nullptr);
    SendMessageW(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    ReplaceToolbarPictures(toolbar, instance, static_cast<int>(GetDpiForWindow(parent)));
    const std::vector<TBBUTTON> records = ButtonRecords();
    SendMessageW(toolbar, TB_ADDBUTTONSW, records.size(), reinterpret_cast<LPARAM>(records.data()));
    return toolbar;
}

void ReplaceToolbarPictures(HWND toolbar, HINSTANCE instance, int dpi)
{
    auto old = reinterpret_cast<HIMAGELIST>(
        SendMessageW(toolbar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(Pictures(instance, dpi))));
    if (old != nullptr) ImageList_Destroy(old);
    SendMessageW(toolbar, TB_AUTOSIZE, 0, 0);
}

int32_t FitToolbar(HWND toolbar, int32_t width)
{
    RECT place = {};
    GetWindowRect(toolbar, &place);
    SetWindowPos(toolbar, nullptr, 0, 0, width, std::max<LONG>(place.bottom - place.top, 1), SWP_NOZORDER);
    LONG bottom = 0;
    const int count = static_cast<int>(SendMessageW(toolbar, TB_BUTTONCOUNT, 0, 0));
    for (int k = 0; k < count; ++k) {
        RECT button = {};
        SendMessageW(toolbar, TB_GETITEMRECT, static_cast<WPARAM>(k), reinterpret_cast<LPARAM>(&button));
        bottom = std::max(bottom, button.bottom);
    }
    // The room below the last row that a toolbar of one row has below its buttons.
    const auto height = static_cast<int32_t>(bottom + GetSystemMetrics(SM_CYEDGE) * 2);
    SetWindowPos(toolbar, nullptr, 0, 0, width, height, SWP_NOZORDER);
    return height;
}
