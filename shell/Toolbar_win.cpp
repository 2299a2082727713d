#include "Toolbar_win.h"

#include <commctrl.h>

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
    HWND toolbar = CreateWindowExW(0, TOOLBARCLASSNAMEW, nullptr, WS_CHILD | TBSTYLE_TOOLTIPS | TBSTYLE_WRAPABLE, 0, 0,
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
