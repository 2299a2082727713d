#pragma once
#include <windows.h>

#include <string>

struct ViewerSettings;

namespace stumpline {

struct MatchData;

// The Excel export command: the Save dialog titled "Export to Excel File", starting in the folder
// the last export was written to (kept in the settings; the match's own folder at first) with the
// match's name suggested; ".xls" added to a name typed without an extension; then the checks on
// the name that will be written, then the workbook of the match. A workbook that could not be
// written is reported in a message box saying what failed; the old file stays.
void ExportWorkbook(HWND mainWindow, const MatchData& match, ViewerSettings& settings);

// The XLSX export command: the same file choice in a dialog of its own ("Export to Excel
// Workbook", .xlsx files and extension) and the same overwrite question, then the XLSX workbook
// of the match; a failure is reported as the .xls one is.
void ExportXlsxWorkbook(HWND mainWindow, const MatchData& match, ViewerSettings& settings);

}  // namespace stumpline
