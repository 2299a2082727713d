#pragma once
#include <windows.h>
#include <commdlg.h>

struct ShellState;

// The shell's one print-dialog record of the run (ShellState::PrintDialog): the printer and its
// settings chosen in either dialog stay in its device-mode and device-names handles and are
// preselected in the next one. Frees the record's handles at program end: no printer chosen, as
// at start-up.
void ResetPrintSettings(PRINTDLGA& record);

// Page Setup: the print-setup dialog; only the printer choice it leaves behind matters.
void ShowPageSetup(ShellState& shell);

// Print: the print dialog with the pages of the current view and one copy, then the print job.
void PrintScoreSheet(ShellState& shell);
