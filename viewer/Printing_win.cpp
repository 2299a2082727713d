#include "Printing_win.h"

#include <string>

#include <stumpline/ComposePage.h>
#include "GdiDevice_win.h"
#include <stumpline/MatchData.h>
#include "OpenMatchFile.h"
#include "OpenNotices_win.h"
#include "ViewerSession.h"
#include "WideText_win.h"

using namespace stumpline;

PrintJobState& Printing()
{
    static PrintJobState printing;
    return printing;
}

namespace {

constexpr int DocumentNameBytes = 260;
// The sheet on paper is the size the printer's resolution gives it.
constexpr float PrintScale = 1.0f;

// Any command (the Cancel button, Enter, Escape) cancels; the close box does nothing.
INT_PTR CALLBACK CancelBoxProc(HWND box, UINT message, WPARAM, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        SetWindowTextW(box, Widened(Printing().CancelDialogTitle.str()).c_str());
        EnableMenuItem(GetSystemMenu(box, FALSE), SC_CLOSE, MF_GRAYED);
        return TRUE;
    case WM_COMMAND:
        Printing().PrintCancelled = 1;
        EnableWindow(GetWindow(box, GW_OWNER), TRUE);
        DestroyWindow(box);
        Printing().CancelDialog = nullptr;
        return TRUE;
    default: return FALSE;
    }
}

// The job's only message pump: the cancel box gets its keys, everything else (display paints
// included) is dispatched as usual. Once the user has cancelled, what is still queued waits for
// the main loop, after the job: a Close or Exit there must not pull the device from under it.
// False stops the printing once the user has cancelled.
BOOL CALLBACK PrintAbortProc(HDC, int)
{
    MSG message;
    while (Printing().PrintCancelled == 0 && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {  // the main loop's to see: put back, stop pumping
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (Printing().CancelDialog != nullptr && IsDialogMessageA(Printing().CancelDialog, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return Printing().PrintCancelled == 0;
}

struct PaperFit {
    float Scale;
    int32_t OriginX;  // device pixels; negative moves the sheet right
};

// The sheet is portrait: on portrait paper it prints at the printer's resolution from the
// printable area's corner; on landscape paper the whole sheet is shrunk to the printable height
// that portrait paper would give it across, and centred.
PaperFit FitToPaper(HDC printer)
{
    const int across = GetDeviceCaps(printer, HORZRES);
    const int down = GetDeviceCaps(printer, VERTRES);
    if (across <= down || across <= 0) return {PrintScale, 0};
    const float scale = PrintScale * static_cast<float>(down) / static_cast<float>(across);
    const auto width = static_cast<int32_t>(static_cast<float>(down) * scale);
    return {scale, -(across - width) / 2};
}

// One page, composed with drawing variables of its own, so a display paint in a pump cannot meet
// them; PageOnPaper names it until it has ended. Wine's printer driver calls the abort procedure only while the
// document starts, so the job runs it once itself after each page; a cancel pressed meanwhile stops the job at the end
// of that page, as the drivers of Windows do from EndPage. False when the page could not be started or ended, or the
// user has cancelled.
bool PrintPage(HDC printer, GdiDevice& device, const ViewerSession& session, int32_t page)
{
    if (StartPage(printer) <= 0) return false;
    SetBkMode(printer, TRANSPARENT);
    const PaperFit fit = FitToPaper(printer);
    ComposePage(session.Match(), session.Plan(), page, device, fit.Scale, fit.OriginX, 0);
    Printing().PageOnPaper = page;
    PrintAbortProc(printer, 0);
    const bool ended = Printing().PrintCancelled == 0 && EndPage(printer) > 0;
    Printing().PageOnPaper = 0;
    return ended;
}

// Copies collated: 1, 2, 3, 1, 2, 3. The page number is the job's own, not the display's. False
// at the first page that failed or was cancelled; the remaining pages and copies are skipped.
bool PrintPages(HDC printer, GdiDevice& device, const ViewerSession& session)
{
    for (int32_t copy = 1; copy <= Printing().PrintCopies; ++copy)
        for (int32_t page = Printing().PrintFromPage; page <= Printing().PrintToPage; ++page)
            if (!PrintPage(printer, device, session, page)) return false;
    return true;
}

void PrintDocument(HDC printer, const ViewerSession& session)
{
    char name[DocumentNameBytes] = "Stumpline score-Sheet";
    DOCINFOA document = {};
    document.cbSize = sizeof(document);
    document.lpszDocName = name;
    GdiDevice device(printer);
    if (StartDocA(printer, &document) > 0 && !PrintPages(printer, device, session)) Printing().PrintFailed = 1;
    if (Printing().PrintFailed != 0 || Printing().PrintCancelled != 0)
        AbortDoc(printer);
    else
        EndDoc(printer);
}

}  // namespace

void ReleasePrinterDC()
{
    if (Printing().PrinterDC == nullptr) return;
    DeleteDC(Printing().PrinterDC);
    Printing().PrinterDC = nullptr;
}

// The main window is disabled from the start: the re-read can show the length warning, whose
// message loop would otherwise let a second Print or a Close in under this job.
void RunPrintJob(HWND mainWindow, ViewerSession& session)
{
    EnableWindow(mainWindow, FALSE);
    const std::string path = session.ShownFile();
    OpenedMatch reread = OpenMatchFile(path);
    ShowOpenNotices(reread.Notices);
    if (!session.Open(reread)) {
        EnableWindow(mainWindow, TRUE);
        ReleasePrinterDC();
        return;
    }
    // The whole display shows the reset view, not just the parts the dialogs uncover.
    RedrawWindow(mainWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    Printing().PrintFailed = 0;
    Printing().CancelDialogTitle = path;
    if (Printing().PrinterDC == nullptr) {
        EnableWindow(mainWindow, TRUE);
        MessageBoxW(nullptr, L"Unable to create printer DC!", L"Windows 32 API error", MB_OK);
        return;
    }
    Printing().PrintCancelled = 0;
    Printing().CancelDialog =
        CreateDialogParamA(GetModuleHandleA(nullptr), "CancelPrintDlgBox", mainWindow, CancelBoxProc, 0);
    SetAbortProc(Printing().PrinterDC, PrintAbortProc);
    PrintDocument(Printing().PrinterDC, session);
    EnableWindow(mainWindow, TRUE);
    if (Printing().CancelDialog != nullptr) DestroyWindow(Printing().CancelDialog);
    Printing().CancelDialog = nullptr;
    ReleasePrinterDC();
}
