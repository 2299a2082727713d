#include "Commands_win.h"

#include "Availability_win.h"
#include "CommandTable_win.h"
#include "ExportCommand_win.h"
#include <stumpline/MatchData.h>
#include "OpenCommand_win.h"
#include <stumpline/PagePlan.h>
#include "Printing_win.h"
#include "PrintCommands_win.h"
#include "ShellState_win.h"
#include "ViewState.h"

using namespace stumpline;

namespace {

constexpr float ZoomStep = 1.25f;
constexpr float LargestZoomToGrow = 4.0f;
constexpr float SmallestZoomToShrink = 0.25f;

// Zoom and page commands keep the scroll position: the new view shows at the same offsets.
void Repaint()
{
    InvalidateRect(Shell().DisplayWindow, nullptr, TRUE);
}

void SetZoom(float zoom)
{
    View().ZoomFactor = zoom;
    Repaint();
}

void ShowPage(int32_t page)
{
    View().CurrentPage = page;
    Repaint();
}

}  // namespace

void OpenCommand(HWND mainWindow)
{
    OpenDatabase(mainWindow);
}

void ExportExcelCommand(HWND mainWindow)
{
    ExportWorkbook(mainWindow, ShowOpenDialog, *View().Match);
}

void ExportXlsxCommand(HWND mainWindow)
{
    ExportXlsxWorkbook(mainWindow, ShowOpenDialog, *View().Match);
}

// The match, the plan, the page, the zoom and the view mode all stay for the next open.
void CloseDatabase(HWND)
{
    View().DatabaseLoaded = 0;
    Repaint();
    ApplyCloseAvailability();
    SetStatusText(NoDatabaseText);
    SetTitleFile("");
}

void ExitCommand(HWND)
{
    EndProgram();
}

void EnlargeTo150(HWND)
{
    SetZoom(1.5f);
}

void ShowActualSize(HWND)
{
    SetZoom(1.0f);
}

// The limits are tested before the step, so zoom ends just above 4 or just below 0.25.
void ZoomIn(HWND)
{
    if (View().ZoomFactor <= LargestZoomToGrow) View().ZoomFactor = View().ZoomFactor * ZoomStep;
    Repaint();
}

void ZoomOut(HWND)
{
    if (View().ZoomFactor >= SmallestZoomToShrink) View().ZoomFactor = View().ZoomFactor / ZoomStep;
    Repaint();
}

void ShowFirstPage(HWND)
{
    ShowPage(1);
}

void ShowNextPage(HWND)
{
    int32_t page = View().CurrentPage + 1;
    ShowPage(page > View().Plan.PageCount ? View().Plan.PageCount : page);
}

void ShowPreviousPage(HWND)
{
    int32_t page = View().CurrentPage - 1;
    ShowPage(page <= 1 ? 1 : page);
}

void ShowLastPage(HWND)
{
    ShowPage(View().Plan.PageCount);
}

// From the charts the switch goes back to the sheet they were opened from.
void SwitchView(HWND)
{
    if (View().ChartsView != 0)
        View().ChartsView = 0;
    else
        View().SummaryView = ~View().SummaryView;
    PlanShownView(*View().Match);
    Repaint();
}

// Charts on, or off again to the sheet they were opened from.
void ShowCharts(HWND)
{
    View().ChartsView = View().ChartsView != 0 ? 0 : 1;
    PlanShownView(*View().Match);
    Repaint();
}

// Exit does not destroy the window first: the message loop ends with the window still there.
void EndProgram()
{
    ReleasePrinterDC();
    ResetPrintSettings();
    PostQuitMessage(0);
}

void OnCommand(HWND mainWindow, int command)
{
    Shell().MenuBar = GetMenu(mainWindow);
    const CommandRow* row = FindCommand(command);
    if (row) row->Action(mainWindow);
}
