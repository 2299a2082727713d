#pragma once
#include <windows.h>

#include <string>

namespace stumpline {

struct MatchData;

// The export's file choice: the open-file dialog titled "Export to Excel File", then the checks
// on the name. True when the export may go ahead; the name is left in `path` exactly as the
// dialog gave it (no extension is added).
bool ChooseExportFile(HWND owner, const MatchData& match, std::string& path);

// The Excel export command: the file choice, then the workbook of the match. A workbook
// that could not be written is reported in a message box saying what failed; the old file stays.
void ExportWorkbook(HWND mainWindow, const MatchData& match);

// The XLSX export command: the same file choice in a dialog of its own ("Export to Excel
// Workbook", .xlsx files, .xlsx added to a name without an extension) and the same overwrite
// question, then the XLSX workbook of the match; a failure is reported as the .xls one is.
void ExportXlsxWorkbook(HWND mainWindow, const MatchData& match);

}  // namespace stumpline
