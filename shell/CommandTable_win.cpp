#include "CommandTable_win.h"

#include "CommandIds.h"
#include "Commands_win.h"
#include "PrintCommands_win.h"

namespace {

constexpr CommandState On = CommandState::Enabled;
constexpr CommandState Off = CommandState::Grayed;
constexpr CommandState Kept = CommandState::Kept;
constexpr CommandState ButtonOff = CommandState::ButtonOff;

CommandRow MenuShape(MenuRow kind, const char* text)
{
    CommandRow row;
    row.Kind = kind;
    row.MenuText = text;
    return row;
}

CommandRow Popup(const char* text)
{
    return MenuShape(MenuRow::Popup, text);
}

CommandRow EndPopup()
{
    return MenuShape(MenuRow::EndPopup, nullptr);
}

CommandRow Separator()
{
    return MenuShape(MenuRow::Separator, nullptr);
}

// After a Close the Save and Page Setup items stay enabled while their buttons go off; the other
// exports, Ball by Ball and the items that were never grayed are never touched after the start.
// On the toolbar Next Page stands after Previous Page, and Actual before Enlarged, as in the menu.
const CommandRow Table[] = {
    // id               menu text                 start open  close      place picture action
    Popup("&File"),
    {CmdOpen, "&Open...\tCtrl+O", On, Kept, Kept, 0, 1, OpenCommand},
    {CmdClose, "&Close\tCtrl+W", Off, On, Off, 1, 12, CloseDatabase},
    {CmdSave, "&Save", Off, On, ButtonOff, 2, 2, NotYetAvailableCommand},
    Separator(),
    {CmdPageSetup, "P&age Setup...", Off, On, ButtonOff, 4, 3, ShowPageSetup},
    {CmdPrint, "&Print...\tCtrl+P", Off, On, Off, 5, 21, PrintScoreSheet},
    Separator(),
    Popup("&Export"),
    {CmdExportAccess, "&Access (.mdb)", Off, Kept, Kept, NoButton, 0, NotYetAvailableCommand},
    {CmdExportRunsmith, "&Runsmith (.mxp)", Off, Kept, Kept, NoButton, 0, NotYetAvailableCommand},
    {CmdExportExcel, "Excel 2.x worksheet (.xls)...", Off, On, Off, NoButton, 0, ExportExcelCommand},
    {CmdExportXlsx, "Excel workbook (.xlsx)...", Off, On, Off, NoButton, 0, ExportXlsxCommand},
    {CmdExportHtml, "&HTML (.htm)", Off, Kept, Kept, NoButton, 0, NotYetAvailableCommand},
    {CmdExportText, "&Text (.txt)", Off, Kept, Kept, NoButton, 0, NotYetAvailableCommand},
    EndPopup(),
    Separator(),
    {CmdExit, "E&xit", On, Kept, Kept, NoButton, 0, ExitCommand},
    EndPopup(),
    Popup("&Edit"),
    {CmdBallByBall, "&Ball by Ball", Off, Kept, Kept, NoButton, 0, NotYetAvailableCommand},
    EndPopup(),
    Popup("&View"),
    {CmdActualSize, "&Actual", Off, On, Off, 7, 10, ShowActualSize},
    {CmdZoom150, "&Enlarged 150%", Off, On, Off, 8, 9, EnlargeTo150},
    Separator(),
    {CmdZoomIn, "Zoom &In by 25%\tCtrl+Plus", Off, On, Off, 9, 7, ZoomIn},
    {CmdZoomOut, "Zoom &Out by 25%\tCtrl+Minus", Off, On, Off, 10, 8, ZoomOut},
    Separator(),
    {CmdFirstPage, "&First Page\tCtrl+Home", Off, On, Off, 12, 17, ShowFirstPage},
    {CmdNextPage, "&Next Page\tCtrl+PgDn", Off, On, Off, 14, 19, ShowNextPage},
    {CmdPreviousPage, "&Previous Page\tCtrl+PgUp", Off, On, Off, 13, 18, ShowPreviousPage},
    {CmdLastPage, "&Last Page\tCtrl+End", Off, On, Off, 15, 20, ShowLastPage},
    Separator(),
    {CmdFitWidth, "Fit &Width", Off, On, Off, NoButton, 0, FitWidth},
    {CmdFitPage, "Fit Pa&ge", Off, On, Off, NoButton, 0, FitPage},
    Separator(),
    {CmdDetailView, "&Detail", Off, On, Off, NoButton, 0, ShowDetail},
    {CmdSummaryView, "&Summary", Off, On, Off, NoButton, 0, ShowSummary},
    {CmdChartsView, "&Charts", Off, On, Off, 18, 22, ShowCharts},
    EndPopup(),
    Popup("&Score"),
    {CmdSwitchView, "&Switch Detail/Summary", Off, On, Off, 17, 15, SwitchView},
    EndPopup(),
    Popup("&Help"),
    {CmdHelp, "&Help\tF1", On, Kept, Kept, NoButton, 0, NotYetAvailableCommand},
    Separator(),
    {CmdAbout, "&About...", On, Kept, Kept, NoButton, 0, AboutCommand},
    EndPopup(),
};

}  // namespace

std::span<const CommandRow> CommandTable()
{
    return Table;
}

CommandState StateAfter(const CommandRow& row, Moment moment)
{
    switch (moment) {
    case Moment::Start: return row.AtStart;
    case Moment::Open: return row.AfterOpen;
    case Moment::Close: return row.AfterClose;
    }
    return CommandState::Kept;
}

const CommandRow* FindCommand(int id)
{
    for (const CommandRow& row : Table)
        if (row.Kind == MenuRow::Command && row.Id == id) return &row;
    return nullptr;
}

int ToolbarPlaces()
{
    int places = 0;
    for (const CommandRow& row : Table)
        if (row.ToolbarPlace >= places) places = row.ToolbarPlace + 1;
    return places;
}

const CommandRow* ButtonAt(int place)
{
    for (const CommandRow& row : Table)
        if (row.ToolbarPlace == place) return &row;
    return nullptr;
}
