#include "ExportCommand_win.h"

#include <string>

#include "FileBytes.h"
#include <stumpline/MatchData.h>
#include "OpenCommand_win.h"
#include "OutputFile.h"
#include "WriteWorkbook.h"
#include <stumpline/XlsxWorkbook.h>

namespace stumpline {

namespace {

struct ExportDialog {
    const char* title;
    const char* filter;
    const char* defaultExtension;
};

constexpr ExportDialog XlsDialog = {"Export to Excel File", "Excel files (*.xls)|*.xls", ""};
constexpr ExportDialog XlsxDialog = {"Export to Excel Workbook", "Excel workbooks (*.xlsx)|*.xlsx", "xlsx"};

// Any existing file but a folder is asked about, hidden and system files too: the export would
// replace it.
bool ChooseFile(HWND owner, const ExportDialog& kind, const MatchData& match, std::string& path)
{
    path.clear();
    DWORD options = OFN_HIDEREADONLY | OFN_LONGNAMES;
    if (!ShowOpenDialog(owner, kind.title, path, "", kind.filter, kind.defaultExtension, options)) return false;
    if (path.empty()) {
        MessageBoxA(nullptr, "Excel Database not specified.", "Procedure Error", MB_OK);
        return false;
    }
    // Writing the workbook over the match it is made from would lose the match.
    if (SameFile(path, match.DatabasePath)) {
        const std::string refusal = path + " is the open match file. Choose another name.";
        MessageBoxA(nullptr, refusal.c_str(), "Procedure Error", MB_OK);
        return false;
    }
    if (!NormalFileExists(path)) return true;
    const std::string question = path + " already exists. Overwrite?";
    return MessageBoxA(nullptr, question.c_str(), "Decision time.", MB_OKCANCEL) == IDOK;
}

}  // namespace

bool ChooseExportFile(HWND owner, const MatchData& match, std::string& path)
{
    return ChooseFile(owner, XlsDialog, match, path);
}

void ExportWorkbook(HWND mainWindow, const MatchData& match)
{
    std::string path;
    if (!ChooseExportFile(mainWindow, match, path)) return;
    const WriteResult result = WriteWorkbook(match, path);
    if (!result.Written) MessageBoxA(nullptr, result.Failure.c_str(), "Windows 32 API error", MB_OK);
}

void ExportXlsxWorkbook(HWND mainWindow, const MatchData& match)
{
    std::string path;
    if (!ChooseFile(mainWindow, XlsxDialog, match, path)) return;
    const WriteResult result = WriteXlsxWorkbook(match, path, MatchSavedTime(match));
    if (!result.Written) MessageBoxA(nullptr, result.Failure.c_str(), "Windows 32 API error", MB_OK);
}

}  // namespace stumpline
