#include "PrintCommands_win.h"

#include "Printing_win.h"
#include "ShellState_win.h"

using namespace stumpline;

namespace {

PRINTDLGA& PrintSettings()
{
    return Shell().PrintDialog;
}

}  // namespace

void ResetPrintSettings()
{
    if (PrintSettings().hDevMode != nullptr) GlobalFree(PrintSettings().hDevMode);
    if (PrintSettings().hDevNames != nullptr) GlobalFree(PrintSettings().hDevNames);
    PrintSettings() = PRINTDLGA{};
}

namespace {

// The orientation the user's settings keep goes to the first dialog of a run, on the default
// printer; after that the dialogs' own record keeps it.
void PresetOrientation()
{
    if (PrintSettings().hDevMode != nullptr || !Shell().Settings.Landscape) return;
    HGLOBAL handle = GlobalAlloc(GHND, sizeof(DEVMODEA));
    auto* mode = static_cast<DEVMODEA*>(GlobalLock(handle));
    if (mode == nullptr) return;
    mode->dmSize = sizeof(DEVMODEA);
    mode->dmSpecVersion = DM_SPECVERSION;
    mode->dmFields = DM_ORIENTATION;
    mode->dmOrientation = DMORIENT_LANDSCAPE;
    GlobalUnlock(handle);
    PrintSettings().hDevMode = handle;
}

void KeepOrientation()
{
    if (PrintSettings().hDevMode == nullptr) return;
    const auto* mode = static_cast<const DEVMODEA*>(GlobalLock(PrintSettings().hDevMode));
    if (mode == nullptr) return;
    Shell().Settings.Landscape = (mode->dmFields & DM_ORIENTATION) != 0 && mode->dmOrientation == DMORIENT_LANDSCAPE;
    GlobalUnlock(PrintSettings().hDevMode);
}

BOOL RunPrintDialog()
{
    PresetOrientation();
    const BOOL chosen = PrintDlgA(&PrintSettings());
    KeepOrientation();
    return chosen;
}

}  // namespace

void ShowPageSetup(HWND mainWindow)
{
    PrintSettings().lStructSize = sizeof(PrintSettings());
    PrintSettings().hwndOwner = mainWindow;
    PrintSettings().Flags = PD_PRINTSETUP;
    RunPrintDialog();
}

// With no pages the range 1 to 0 is invalid and the dialog of Windows fails without showing;
// Wine's would show it and print an empty document, so there is no dialog at all.
void PrintScoreSheet(HWND mainWindow)
{
    if (Shell().Session.PageCount() < 1) return;
    const WORD pages = static_cast<WORD>(Shell().Session.PageCount());
    PrintSettings().lStructSize = sizeof(PrintSettings());
    PrintSettings().hwndOwner = mainWindow;
    PrintSettings().Flags = PD_HIDEPRINTTOFILE | PD_NOSELECTION | PD_RETURNDC;
    PrintSettings().nFromPage = 1;
    PrintSettings().nToPage = pages;
    PrintSettings().nMinPage = 1;
    PrintSettings().nMaxPage = pages;
    PrintSettings().nCopies = 1;
    if (!RunPrintDialog()) return;
    // The device context now belongs to the print job, which deletes it.
    Printing().PrinterDC = PrintSettings().hDC;
    PrintSettings().hDC = nullptr;
    Printing().PrintCopies = PrintSettings().nCopies;
    Printing().PrintFromPage = PrintSettings().nFromPage;
    Printing().PrintToPage = PrintSettings().nToPage;
    RunPrintJob(mainWindow, Shell().Session);
}
