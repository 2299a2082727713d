#include "Menu_win.h"

#include "CommandTable_win.h"

namespace {

void AddItem(HMENU menu, const CommandRow& row)
{
    const UINT state = row.AtStart == CommandState::Enabled ? MF_ENABLED : MF_GRAYED;
    AppendMenuA(menu, MF_STRING | state, static_cast<UINT_PTR>(row.Id), row.MenuText);
}

void AddPopup(HMENU parent, const char* text, HMENU popup)
{
    AppendMenuA(parent, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), text);
}

// Fills `menu` from the rows at `next` up to the end of its pop-up; answers the row after that
// end. A pop-up is filled before it is appended to its parent.
std::size_t AddRows(HMENU menu, std::size_t next)
{
    const std::span<const CommandRow> rows = CommandTable();
    while (next < rows.size()) {
        const CommandRow& row = rows[next++];
        switch (row.Kind) {
        case MenuRow::Command: AddItem(menu, row); break;
        case MenuRow::Separator: AppendMenuA(menu, MF_SEPARATOR, 0, nullptr); break;
        case MenuRow::Popup: {
            HMENU popup = CreatePopupMenu();
            next = AddRows(popup, next);
            AddPopup(menu, row.MenuText, popup);
            break;
        }
        case MenuRow::EndPopup: return next;
        }
    }
    return next;
}

}  // namespace

HMENU BuildMenuBar()
{
    HMENU bar = CreateMenu();
    AddRows(bar, 0);
    return bar;
}
