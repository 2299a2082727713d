#pragma once
#include <windows.h>

#include <cstdint>

#include <stumpline/ShortText.h>
#include "ViewerSession.h"

// What the Print dialog chose and how the print job stands.
struct PrintJobState {
    HDC PrinterDC = nullptr;  // from a successful Print dialog to the end of its job
    int32_t PrintCopies = 0;
    int32_t PrintFromPage = 0;
    int32_t PrintToPage = 0;
    int32_t PrintCancelled = 0;  // the user pressed Cancel (or Enter, or Escape) in the cancel box
    int32_t PrintFailed = 0;     // a page could not be started or ended, or a cancel was seen after a page
    int32_t PageOnPaper = 0;     // the page composed on paper while it waits for its cancel check and its end
    HWND CancelDialog = nullptr;
    stumpline::ShortText<30> CancelDialogTitle;  // the printed file's path, cut to 29 characters
};

PrintJobState& Printing();

// Prints pages PrintFromPage to PrintToPage of the session's view, PrintCopies times and collated,
// on PrinterDC, reading the shown match's file again first (whatever was refused since), which
// the session then shows from its first page. The main window is disabled for the job. At the end
// the device context is deleted and PrinterDC set to null. Nothing is reported to the caller; only
// a missing device context gets a message.
void RunPrintJob(HWND mainWindow, stumpline::ViewerSession& session);

// Deletes a printer device context that is still held (at program end).
void ReleasePrinterDC();
