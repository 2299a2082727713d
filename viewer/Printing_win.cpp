#include "Printing_win.h"

#include <map>
#include <string>

#include <stumpline/ComposePage.h>
#include "GdiDevice_win.h"
#include <stumpline/MatchData.h>
#include "OpenMatchFile.h"
#include "OpenNotices_win.h"
#include "ViewerSession.h"
#include "WideText_win.h"

using namespace stumpline;

namespace {

constexpr int DocumentNameBytes = 260;
// The sheet on paper is the size the printer's resolution gives it.
constexpr float PrintScale = 1.0f;

// The system calls the abort procedure with the printer's device context alone: the job is found
// by it, from its start to its end.
std::map<HDC, PrintJob*>& JobsOnPrinters()
{
    static std::map<HDC, PrintJob*> jobs;
    return jobs;
}

class JobOnPrinter {
public:
    explicit JobOnPrinter(PrintJob& job) : printer_(job.Choice.Printer) { JobsOnPrinters()[printer_] = &job; }
    ~JobOnPrinter() { JobsOnPrinters().erase(printer_); }
    JobOnPrinter(const JobOnPrinter&) = delete;
    JobOnPrinter& operator=(const JobOnPrinter&) = delete;

private:
    HDC printer_;
};

PrintJob* JobOf(HWND box)
{
    return reinterpret_cast<PrintJob*>(GetWindowLongPtrW(box, GWLP_USERDATA));
}

// Any command (the Cancel button, Enter, Escape) cancels; the close box does nothing. The box is
// created with its job, which it keeps from its initialisation on.
INT_PTR CALLBACK CancelBoxProc(HWND box, UINT message, WPARAM, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrW(box, GWLP_USERDATA, lParam);
        SetWindowTextW(box, Widened(JobOf(box)->CancelDialogTitle.str()).c_str());
        EnableMenuItem(GetSystemMenu(box, FALSE), SC_CLOSE, MF_GRAYED);
        return TRUE;
    }
    PrintJob* job = JobOf(box);
    if (message != WM_COMMAND || job == nullptr) return FALSE;
    job->Cancelled = true;
    EnableWindow(GetWindow(box, GW_OWNER), TRUE);
    DestroyWindow(box);
    job->CancelDialog = nullptr;
    return TRUE;
}

// The job's only message pump: the cancel box gets its keys, everything else (display paints
// included) is dispatched as usual. Once the user has cancelled, what is still queued waits for
// the main loop, after the job: a Close or Exit there must not pull the device from under it.
// False stops the printing once the user has cancelled.
bool PumpForJob(const PrintJob& job)
{
    MSG message;
    while (!job.Cancelled && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {  // the main loop's to see: put back, stop pumping
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        if (job.CancelDialog != nullptr && IsDialogMessageA(job.CancelDialog, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return !job.Cancelled;
}

BOOL CALLBACK PrintAbortProc(HDC printer, int)
{
    const auto found = JobsOnPrinters().find(printer);
    return found == JobsOnPrinters().end() || PumpForJob(*found->second);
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
// document starts, so the job pumps its messages once itself after each page; a cancel pressed meanwhile stops the job
// at the end of that page, as the drivers of Windows do from EndPage. False when the page could not be started or
// ended, or the user has cancelled.
bool PrintPage(PrintJob& job, GdiDevice& device, const ViewerSession& session, int32_t page)
{
    HDC printer = job.Choice.Printer;
    if (StartPage(printer) <= 0) return false;
    SetBkMode(printer, TRANSPARENT);
    const PaperFit fit = FitToPaper(printer);
    ComposePage(session.Match(), session.Plan(), page, device, fit.Scale, fit.OriginX, 0);
    job.PageOnPaper = page;
    PumpForJob(job);
    const bool ended = !job.Cancelled && EndPage(printer) > 0;
    job.PageOnPaper = 0;
    return ended;
}

// Copies collated: 1, 2, 3, 1, 2, 3. The page number is the job's own, not the display's. False
// at the first page that failed or was cancelled; the remaining pages and copies are skipped.
bool PrintPages(PrintJob& job, GdiDevice& device, const ViewerSession& session)
{
    for (int32_t copy = 1; copy <= job.Choice.Copies; ++copy)
        for (int32_t page = job.Choice.FromPage; page <= job.Choice.ToPage; ++page)
            if (!PrintPage(job, device, session, page)) return false;
    return true;
}

void PrintDocument(PrintJob& job, const ViewerSession& session)
{
    HDC printer = job.Choice.Printer;
    char name[DocumentNameBytes] = "Stumpline score-Sheet";
    DOCINFOA document = {};
    document.cbSize = sizeof(document);
    document.lpszDocName = name;
    GdiDevice device(printer);
    if (StartDocA(printer, &document) > 0 && !PrintPages(job, device, session)) job.Failed = true;
    if (job.Failed || job.Cancelled)
        AbortDoc(printer);
    else
        EndDoc(printer);
}

// The main window is disabled from the start: the re-read can show the length warning, whose
// message loop would otherwise let a second Print or a Close in under this job.
void RunJob(HWND mainWindow, ViewerSession& session, PrintJob& job)
{
    EnableWindow(mainWindow, FALSE);
    const std::string path = session.ShownFile();
    OpenedMatch reread = OpenMatchFile(path);
    ShowOpenNotices(reread.Notices);
    if (!session.Open(reread)) {
        EnableWindow(mainWindow, TRUE);
        return;
    }
    // The whole display shows the reset view, not just the parts the dialogs uncover.
    RedrawWindow(mainWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    job.CancelDialogTitle = path;
    if (job.Choice.Printer == nullptr) {
        EnableWindow(mainWindow, TRUE);
        MessageBoxW(nullptr, L"Unable to create printer DC!", L"Windows 32 API error", MB_OK);
        return;
    }
    job.CancelDialog = CreateDialogParamA(GetModuleHandleA(nullptr), "CancelPrintDlgBox", mainWindow, CancelBoxProc,
                                          reinterpret_cast<LPARAM>(&job));
    const JobOnPrinter found(job);
    SetAbortProc(job.Choice.Printer, PrintAbortProc);
    PrintDocument(job, session);
    EnableWindow(mainWindow, TRUE);
    if (job.CancelDialog != nullptr) DestroyWindow(job.CancelDialog);
    job.CancelDialog = nullptr;
}

}  // namespace

void RunPrintJob(HWND mainWindow, ViewerSession& session, const PrintChoice& choice)
{
    PrintJob job;
    job.Choice = choice;
    RunJob(mainWindow, session, job);
    if (job.Choice.Printer != nullptr) DeleteDC(job.Choice.Printer);
}

const PrintJob* JobOfCancelBox(HWND window)
{
    // Asked as the box was made, in ANSI: in the other width the system answers a stand-in.
    const auto procedure = reinterpret_cast<DLGPROC>(GetWindowLongPtrA(window, DWLP_DLGPROC));
    return procedure == CancelBoxProc ? JobOf(window) : nullptr;
}
