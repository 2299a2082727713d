/*
 * Turns the flat rows of the command table into a nested menu bar and later changes that bar in
 * place. A recursive walk makes one menu level of the rows between a pop-up's row and its end row.
 * Recent files and view marks are set on the finished bar by command id, so it has to be built
 * first.
 */
#include "Menu_win.h"

#include <algorithm>

#include "CommandIds.h"
#include "CommandTable_win.h"
#include "WideText_win.h"

using namespace stumpline;

namespace {

void AddItem(HMENU menu, const CommandRow& row)
{
    const UINT state = row.AtStart == CommandState::Enabled ? MF_ENABLED : MF_GRAYED;
    AppendMenuW(menu, MF_STRING | state, static_cast<UINT_PTR>(row.Id), Widened(row.MenuText).c_str());
}

void AddPopup(HMENU parent, const char* text, HMENU popup)
{
    // With MF_POPUP the id argument carries the pop-up's handle, and the parent then destroys the
    // pop-up along with itself.
    AppendMenuW(parent, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), Widened(text).c_str());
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
        case MenuRow::Separator: AppendMenuW(menu, MF_SEPARATOR, 0, nullptr); break;
        case MenuRow::Popup: {
            HMENU popup = CreatePopupMenu();
            // The inner call answers where this level goes on: with a pop-up at row 0, a command
            // at row 1 and the end row at 2, it starts at 1 and answers 3.
            next = AddRows(popup, next);
            AddPopup(menu, row.MenuText, popup);
            break;
        }
        case MenuRow::EndPopup: return next;
        }
    }
    return next;
}

// An ampersand in a path is the letter itself, not an access key.
std::wstring RecentItemText(std::size_t k, const std::string& path)
{
    // For k = 0 the path C:\R&D\a.pdb becomes "&1 C:\R&&D\a.pdb".
    std::wstring text = L"&" + std::to_wstring(k + 1) + L" ";
    for (wchar_t c : Widened(path)) {
        if (c == L'&') text += L'&';
        text += c;
    }
    return text;
}

int PositionOf(HMENU menu, UINT id)
{
    for (int position = 0; position < GetMenuItemCount(menu); ++position)
        if (GetMenuItemID(menu, position) == id) return position;
    return -1;
}

void InsertAt(HMENU menu, int position, UINT id, UINT type, const std::wstring& text)
{
    MENUITEMINFOW item = {};
    item.cbSize = sizeof(item);
    item.fMask = MIIM_ID | MIIM_FTYPE | (type == MFT_STRING ? MIIM_STRING : 0);
    item.fType = type;
    // The separator has an id too, so that ShowRecentFiles can delete it by command.
    item.wID = id;
    item.dwTypeData = const_cast<wchar_t*>(text.c_str());
    InsertMenuItemW(menu, static_cast<UINT>(position), TRUE, &item);
}

}  // namespace

HMENU BuildMenuBar()
{
    HMENU bar = CreateMenu();
    AddRows(bar, 0);
    return bar;
}

void ShowRecentFiles(HMENU bar, const std::vector<std::string>& files)
{
    HMENU file = GetSubMenu(bar, 0);
    if (file == nullptr) return;
    // The old entries go first, so a repeated call does not double them; deleting an id that is
    // not in the menu merely fails.
    DeleteMenu(file, CmdRecentSeparator, MF_BYCOMMAND);
    for (UINT id = CmdRecentFirst; id <= CmdRecentLast; ++id) DeleteMenu(file, id, MF_BYCOMMAND);
    if (files.empty()) return;
    // Between the Export pop-up's separator and Exit, with a separator of their own.
    int position = PositionOf(file, CmdExit);
    if (position < 0) return;
    const std::size_t count = std::min<std::size_t>(files.size(), CmdRecentLast - CmdRecentFirst + 1);
    // With Exit at 7, two files land at 7 and 8 and the separator at 9, which leaves Exit at 10.
    for (std::size_t k = 0; k < count; ++k)
        InsertAt(file, position++, static_cast<UINT>(CmdRecentFirst + k), MFT_STRING, RecentItemText(k, files[k]));
    InsertAt(file, position, CmdRecentSeparator, MFT_SEPARATOR, L"");
}

void CheckView(HMENU bar, ViewKind kind)
{
    const struct {
        UINT id;
        ViewKind kind;
    } views[] = {
        {CmdDetailView, ViewKind::Detail}, {CmdSummaryView, ViewKind::Summary}, {CmdChartsView, ViewKind::Charts}};
    // The other views are unmarked in the same pass, as the menu does not clear an old mark by
    // itself.
    for (const auto& view : views)
        CheckMenuItem(bar, view.id, MF_BYCOMMAND | (view.kind == kind ? MF_CHECKED : MF_UNCHECKED));
}
