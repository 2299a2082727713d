#include "SmallDialogs_win.h"

#include "DialogTemplate_win.h"
#include "ShellState_win.h"

using namespace stumpline;

namespace {

// The OK button is neither IDOK nor IDCANCEL; Enter and Escape close the box as OK does.
INT_PTR CALLBACK SmallDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_INITDIALOG) return TRUE;
    if (message != WM_COMMAND) return FALSE;
    int id = LOWORD(wParam);
    if (id == SmallDialogOkId || id == IDOK || id == IDCANCEL) {
        EndDialog(dialog, id);
        return TRUE;
    }
    return FALSE;
}

// The boxes are the program's own, made from templates in memory.
void RunModal(const DialogTemplate& box, HWND owner)
{
    DialogBoxIndirectParamA(GetModuleHandleA(nullptr), box.Get(), owner, SmallDialogProc, 0);
}

}  // namespace

void ShowAboutBox(HWND owner)
{
    DialogTemplate box("About Stumpview", 184, 78);
    box.AddLabel(202, "Stumpline score-sheet viewer", 12, 4, 160, 8);
    box.AddLabel(203, "Written by the Stumpline Viewer team", 12, 40, 160, 8);
    box.AddLabel(205, "for club scorers and their handhelds", 12, 48, 160, 8);
    box.AddDefaultButton(SmallDialogOkId, "OK", 82, 60, 20, 12);
    box.AddIcon(201, "PROGRAM", 8, 4, 18, 17);
    box.AddLabel(204, RevisionText, 12, 24, 160, 8);
    RunModal(box, owner);
}

void ShowNotYetAvailable(HWND owner)
{
    DialogTemplate box("Stumpline Viewer", 184, 100);
    box.AddLabel(201, "Function not yet available.", 12, 4, 160, 8);
    box.AddLabel(202, "Please check the following for latest updates:", 12, 20, 160, 8);
    box.AddLabel(203, "https://catalogue.stumpline.example.org", 12, 36, 160, 8);
    box.AddLabel(204, "or", 8, 52, 160, 8);
    box.AddLabel(205, "https://www.stumpline.example.org", 12, 68, 176, 8);
    box.AddDefaultButton(SmallDialogOkId, "OK", 82, 84, 20, 12);
    RunModal(box, owner);
}

// The box is wide enough for its caption, which a message box would cut to its short text's width.
void ShowAlreadyRunning()
{
    DialogTemplate box("Error: Stumpline Viewer already running!", 200, 44);
    box.AddLabel(0xFFFF, "Please check minimised Windows...", 12, 8, 176, 8);
    box.AddDefaultButton(IDOK, "OK", 80, 24, 40, 14);
    RunModal(box, nullptr);
}
