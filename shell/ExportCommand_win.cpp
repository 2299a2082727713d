#include "ExportCommand_win.h"

#include <string>

#include "FileBytes.h"
#include "FileDialogs_win.h"
#include <stumpline/MatchData.h>
#include "MessageBox_win.h"
#include "OutputFile.h"
#include "Settings_win.h"
#include "WriteWorkbook.h"
#include <stumpline/XlsxWorkbook.h>

namespace stumpline {

namespace {

struct ExportDialog {
    const char* title;
    const char* filter;
    const char* extension;
};

constexpr ExportDialog XlsDialog = {"Export to Excel File", "Excel files (*.xls)|*.xls", "xls"};
constexpr ExportDialog XlsxDialog = {"Export to Excel Workbook", "Excel workbooks (*.xlsx)|*.xlsx", "xlsx"};

// The name is the one that will be written, its extension added: only a file of that name is
// asked about, hidden and system files too (the export would replace it), never a folder.
bool ChooseFile(HWND owner, const ExportDialog& kind, const MatchData& match, ViewerSettings& settings,
                std::string& path)
{
    FileDialog dialog;
    dialog.Title = kind.title;
    dialog.Filter = kind.filter;
    dialog.Extension = kind.extension;
    const std::string& lastFolder = settings.ExportFolder;
    dialog.Folder = lastFolder.empty() ? FolderOf(match.DatabasePath) : lastFolder;
    dialog.Name = StemOf(match.DatabasePath);
    path.clear();
    if (!ShowSaveDialog(owner, dialog, path)) return false;
    if (path.empty()) {
        ShowMessage(nullptr, "Excel Database not specified.", "Procedure Error", MB_OK);
        return false;
    }
    settings.ExportFolder = FolderOf(path);
    // Writing the workbook over the match it is made from would lose the match.
    if (SameFile(path, match.DatabasePath)) {
        ShowMessage(nullptr, path + " is the open match file. Choose another name.", "Procedure Error", MB_OK);
        return false;
    }
    if (!NormalFileExists(path)) return true;
    return ShowMessage(nullptr, path + " already exists. Overwrite?", "Decision time.", MB_OKCANCEL) == IDOK;
}

void ReportFailure(const WriteResult& result)
{
    if (!result.Written) ShowMessage(nullptr, result.Failure, "Windows 32 API error", MB_OK);
}

}  // namespace

void ExportWorkbook(HWND mainWindow, const MatchData& match, ViewerSettings& settings)
{
    std::string path;
    if (!ChooseFile(mainWindow, XlsDialog, match, settings, path)) return;
    ReportFailure(WriteWorkbook(match, path));
}

void ExportXlsxWorkbook(HWND mainWindow, const MatchData& match, ViewerSettings& settings)
{
    std::string path;
    if (!ChooseFile(mainWindow, XlsxDialog, match, settings, path)) return;
    ReportFailure(WriteXlsxWorkbook(match, path, MatchSavedTime(match)));
}

}  // namespace stumpline
