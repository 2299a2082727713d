#include "Commands_win.h"

#include "Availability_win.h"
#include "CommandIds.h"
#include "ExportCommand_win.h"
#include "OpenCommand_win.h"
#include "PagePlan.h"
#include "PrintCommands_win.h"
#include "Printing_win.h"
#include "ShellState_win.h"
#include "SmallDialogs_win.h"
#include "ViewState.h"

namespace {

constexpr float ZoomStep = 1.25f;
constexpr float LargestZoomToGrow = 4.0f;
constexpr float SmallestZoomToShrink = 0.25f;

// Zoom and page commands keep the scroll position: the new view shows at the same offsets.
void Repaint()
{
    InvalidateRect(Shell.DisplayWindow, nullptr, TRUE);
}

void SetZoom(float zoom)
{
    View.ZoomFactor = zoom;
    Repaint();
}

// The limits are tested before the step, so zoom ends just above 4 or just below 0.25.
void ZoomIn()
{
    if (View.ZoomFactor <= LargestZoomToGrow) View.ZoomFactor = View.ZoomFactor * ZoomStep;
    Repaint();
}

void ZoomOut()
{
    if (View.ZoomFactor >= SmallestZoomToShrink) View.ZoomFactor = View.ZoomFactor / ZoomStep;
    Repaint();
}

void ShowPage(int32_t page)
{
    View.CurrentPage = page;
    Repaint();
}

void NextPage()
{
    int32_t page = View.CurrentPage + 1;
    ShowPage(page > View.PageCount ? View.PageCount : page);
}

void PreviousPage()
{
    int32_t page = View.CurrentPage - 1;
    ShowPage(page <= 1 ? 1 : page);
}

void SwitchView()
{
    View.SummaryView = ~View.SummaryView;
    BuildPagePlan();
    Repaint();
}

// The match, the plan, the page, the zoom and the view mode all stay for the next open.
void CloseDatabase()
{
    View.DatabaseLoaded = 0;
    Repaint();
    ApplyCloseAvailability();
    SetStatusText(NoDatabaseText);
}

}  // namespace

// Exit does not destroy the window first: the message loop ends with the window still there.
void EndProgram()
{
    ReleasePrinterDC();
    ResetPrintSettings();
    PostQuitMessage(0);
}

void OnCommand(HWND mainWindow, int command)
{
    Shell.MenuBar = GetMenu(mainWindow);
    switch (command) {
    case CmdOpen: OpenDatabase(mainWindow); break;
    case CmdClose: CloseDatabase(); break;
    case CmdPageSetup: ShowPageSetup(mainWindow); break;
    case CmdPrint: PrintScoreSheet(mainWindow); break;
    case CmdExportExcel: ExportWorkbook(mainWindow, ShowOpenDialog); break;
    case CmdExit: EndProgram(); break;
    case CmdSave:
    case CmdExportAccess:
    case CmdExportRunsmith:
    case CmdExportHtml:
    case CmdExportText:
    case CmdBallByBall:
    case CmdHelp: ShowNotYetAvailable(mainWindow); break;
    case CmdZoom150: SetZoom(1.5f); break;
    case CmdActualSize: SetZoom(1.0f); break;
    case CmdZoomIn: ZoomIn(); break;
    case CmdZoomOut: ZoomOut(); break;
    case CmdFirstPage: ShowPage(1); break;
    case CmdNextPage: NextPage(); break;
    case CmdPreviousPage: PreviousPage(); break;
    case CmdLastPage: ShowPage(View.PageCount); break;
    case CmdSwitchView: SwitchView(); break;
    case CmdAbout: ShowAboutBox(mainWindow); break;
    default: break;
    }
}
