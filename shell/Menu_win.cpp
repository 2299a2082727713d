#include "Menu_win.h"

#include "CommandIds.h"

namespace {

void AddItem(HMENU menu, const char* text, int command, bool grayed)
{
    AppendMenuA(menu, MF_STRING | (grayed ? MF_GRAYED : MF_ENABLED), command, text);
}

void AddGrayed(HMENU menu, const char* text, int command)
{
    AddItem(menu, text, command, true);
}

void AddSeparator(HMENU menu)
{
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
}

void AddPopup(HMENU parent, const char* text, HMENU popup)
{
    AppendMenuA(parent, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), text);
}

HMENU ExportMenu()
{
    HMENU menu = CreatePopupMenu();
    AddGrayed(menu, "&Access (.mdb)", CmdExportAccess);
    AddGrayed(menu, "&Runsmith (.mxp)", CmdExportRunsmith);
    AddGrayed(menu, "&Excel (.xls)", CmdExportExcel);
    AddGrayed(menu, "&HTML (.htm)", CmdExportHtml);
    AddGrayed(menu, "&Text (.txt)", CmdExportText);
    return menu;
}

HMENU FileMenu()
{
    HMENU menu = CreatePopupMenu();
    AddItem(menu, "&Open", CmdOpen, false);
    AddGrayed(menu, "&Close", CmdClose);
    AddGrayed(menu, "&Save", CmdSave);
    AddSeparator(menu);
    AddGrayed(menu, "P&age Setup", CmdPageSetup);
    AddGrayed(menu, "&Print", CmdPrint);
    AddSeparator(menu);
    AddPopup(menu, "&Export", ExportMenu());
    AddSeparator(menu);
    AddItem(menu, "E&xit", CmdExit, false);
    return menu;
}

HMENU EditMenu()
{
    HMENU menu = CreatePopupMenu();
    AddGrayed(menu, "&Ball by Ball", CmdBallByBall);
    return menu;
}

HMENU ViewMenu()
{
    HMENU menu = CreatePopupMenu();
    AddGrayed(menu, "&Actual", CmdActualSize);
    AddGrayed(menu, "&Enlarged 150%", CmdZoom150);
    AddSeparator(menu);
    AddGrayed(menu, "Zoom &In by 25%", CmdZoomIn);
    AddGrayed(menu, "Zoom &Out by 25%", CmdZoomOut);
    AddSeparator(menu);
    AddGrayed(menu, "&First Page", CmdFirstPage);
    AddGrayed(menu, "&Next Page", CmdNextPage);
    AddGrayed(menu, "&Previous Page", CmdPreviousPage);
    AddGrayed(menu, "&Last Page", CmdLastPage);
    return menu;
}

HMENU ScoreMenu()
{
    HMENU menu = CreatePopupMenu();
    AddGrayed(menu, "&Switch Detail/Summary", CmdSwitchView);
    return menu;
}

HMENU HelpMenu()
{
    HMENU menu = CreatePopupMenu();
    AddItem(menu, "&Help", CmdHelp, false);
    AddSeparator(menu);
    AddItem(menu, "&About", CmdAbout, false);
    return menu;
}

}  // namespace

HMENU BuildMenuBar()
{
    HMENU bar = CreateMenu();
    AddPopup(bar, "&File", FileMenu());
    AddPopup(bar, "&Edit", EditMenu());
    AddPopup(bar, "&View", ViewMenu());
    AddPopup(bar, "&Score", ScoreMenu());
    AddPopup(bar, "&Help", HelpMenu());
    return bar;
}
