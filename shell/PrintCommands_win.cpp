#include "PrintCommands_win.h"

#include "Printing_win.h"
#include "ShellState_win.h"

using namespace stumpline;

void ResetPrintSettings(PRINTDLGA& record)
{
    if (record.hDevMode != nullptr) GlobalFree(record.hDevMode);
    if (record.hDevNames != nullptr) GlobalFree(record.hDevNames);
    record = PRINTDLGA{};
}

namespace {

// The orientation the user's settings keep goes to the first dialog of a run, on the default
// printer; after that the dialogs' own record keeps it.
void PresetOrientation(PRINTDLGA& record, bool landscape)
{
    if (record.hDevMode != nullptr || !landscape) return;
    HGLOBAL handle = GlobalAlloc(GHND, sizeof(DEVMODEA));
    auto* mode = static_cast<DEVMODEA*>(GlobalLock(handle));
    if (mode == nullptr) return;
    mode->dmSize = sizeof(DEVMODEA);
    mode->dmSpecVersion = DM_SPECVERSION;
    mode->dmFields = DM_ORIENTATION;
    mode->dmOrientation = DMORIENT_LANDSCAPE;
    GlobalUnlock(handle);
    record.hDevMode = handle;
}

void KeepOrientation(const PRINTDLGA& record, bool& landscape)
{
    if (record.hDevMode == nullptr) return;
    const auto* mode = static_cast<const DEVMODEA*>(GlobalLock(record.hDevMode));
    if (mode == nullptr) return;
    landscape = (mode->dmFields & DM_ORIENTATION) != 0 && mode->dmOrientation == DMORIENT_LANDSCAPE;
    GlobalUnlock(record.hDevMode);
}

BOOL RunPrintDialog(PRINTDLGA& record, bool& landscape)
{
    PresetOrientation(record, landscape);
    const BOOL chosen = PrintDlgA(&record);
    KeepOrientation(record, landscape);
    return chosen;
}

}  // namespace

void ShowPageSetup(ShellState& shell)
{
    PRINTDLGA& record = shell.PrintDialog;
    record.lStructSize = sizeof(record);
    record.hwndOwner = shell.MainWindow;
    record.Flags = PD_PRINTSETUP;
    RunPrintDialog(record, shell.Settings.Landscape);
}

// With no pages the range 1 to 0 is invalid and the dialog of Windows fails without showing;
// Wine's would show it and print an empty document, so there is no dialog at all.
void PrintScoreSheet(ShellState& shell)
{
    const int32_t pageCount = shell.Session.PageCount();
    if (pageCount < 1) return;
    const WORD pages = static_cast<WORD>(pageCount);
    PRINTDLGA& record = shell.PrintDialog;
    record.lStructSize = sizeof(record);
    record.hwndOwner = shell.MainWindow;
    record.Flags = PD_HIDEPRINTTOFILE | PD_NOSELECTION | PD_RETURNDC;
    record.nFromPage = 1;
    record.nToPage = pages;
    record.nMinPage = 1;
    record.nMaxPage = pages;
    record.nCopies = 1;
    if (!RunPrintDialog(record, shell.Settings.Landscape)) return;
    // The device context now belongs to the print job, which deletes it.
    const PrintChoice choice{record.hDC, record.nCopies, record.nFromPage, record.nToPage};
    record.hDC = nullptr;
    RunPrintJob(shell.MainWindow, shell.Session, choice);
}
