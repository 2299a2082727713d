#pragma once
#include <windows.h>

#include <cstdint>

#include <stumpline/ShortText.h>
#include "ViewerSession.h"

// What the Print dialog chose: the printer's device context, the copies and the pages.
struct PrintChoice {
    HDC Printer = nullptr;
    int32_t Copies = 0;
    int32_t FromPage = 0;
    int32_t ToPage = 0;
};

// How one print job stands, from its start to its end; its cancel box and its abort procedure
// are given it.
struct PrintJob {
    PrintChoice Choice;
    bool Cancelled = false;   // the user pressed Cancel (or Enter, or Escape) in the cancel box
    bool Failed = false;      // a page could not be started or ended, or a cancel was seen after a page
    int32_t PageOnPaper = 0;  // the page composed on paper while it waits for its cancel check and its end
    HWND CancelDialog = nullptr;
    stumpline::ShortText<30> CancelDialogTitle;  // the printed file's path, cut to 29 characters
};

// Prints the chosen pages of the session's view, the copies collated, on the chosen printer,
// reading the shown match's file again first (whatever was refused since), which the session
// then shows from its first page. The main window is disabled for the job. The job owns the
// device context and deletes it at its end, whatever happened. Nothing is reported to the caller;
// only a missing device context gets a message.
void RunPrintJob(HWND mainWindow, stumpline::ViewerSession& session, const PrintChoice& choice);

// The job a window is the cancel box of, while the box is there; null for any other window.
const PrintJob* JobOfCancelBox(HWND window);
