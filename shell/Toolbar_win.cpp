#include "Toolbar_win.h"

#include <commctrl.h>

#include <vector>

#include "CommandIds.h"
#include "CommandTable_win.h"

namespace {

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

}  // namespace

HWND CreateMainToolbar(HWND parent, HINSTANCE instance)
{
    HBITMAP strip = LoadBitmapA(instance, "TOOLBAR");
    const std::vector<TBBUTTON> records = ButtonRecords();
    return CreateToolbarEx(parent, WS_CHILD | TBSTYLE_TOOLTIPS, ToolbarId, ToolbarPictures, nullptr,
                           reinterpret_cast<UINT_PTR>(strip), records.data(), static_cast<int>(records.size()), 0, 0,
                           24, 24, sizeof(TBBUTTON));
}
