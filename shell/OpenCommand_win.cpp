#include "OpenCommand_win.h"

#include "Availability_win.h"
#include "FileDialogs_win.h"
#include <stumpline/MatchData.h>
#include "MessageBox_win.h"
#include "OpenMatchFile.h"
#include "OpenNotices_win.h"
#include <stumpline/PagePlan.h>
#include "ShellState_win.h"

using namespace stumpline;

namespace {

// Both kinds of match show at first, so a folder of ball-by-ball matches does not look empty.
constexpr const char* MatchFileFilter =
    "All match files (*.pdb;*.json)|*.pdb;*.json|Stumpline matches (*.pdb)|*.pdb|"
    "Ball-by-ball matches (*.json)|*.json|All files (*.*)|*.*";

constexpr const char* NoPagesText = "The score-sheet has no pages.";

void ShowProcedureError(const std::string& text)
{
    ShowMessage(nullptr, text, "Procedure Error", MB_OK);
}

}  // namespace

// The dialog starts where the last chosen file was, or where the last run's was.
int32_t OpenDatabase(ShellState& shell)
{
    FileDialog dialog;
    dialog.Title = "Open File";
    dialog.Filter = MatchFileFilter;
    dialog.Name = shell.ChosenPath;
    dialog.Folder = shell.ChosenPath.empty() ? shell.Settings.OpenFolder : FolderOf(shell.ChosenPath);
    std::string path;
    if (!ShowOpenDialog(shell.MainWindow, dialog, path)) return 0;
    shell.Settings.OpenFolder = FolderOf(path);
    return OpenDatabasePath(shell, path);
}

// A refused file leaves the open match, the page plan, the title and the status bar as they were.
// A file whose sheet has no page at all (a handheld file of its header alone) is refused as the
// command-line tool refuses it. The status bar names the file, and says what of it the sheet has
// no room for.
int32_t OpenDatabasePath(ShellState& shell, const std::string& path)
{
    shell.ChosenPath = path;
    OpenedMatch opened = OpenMatchFile(path);
    if (opened.Opened() && BuildPagePlan(*opened.Match, shell.Session.Kind()).PageCount < 1) {
        ShowProcedureError(NoPagesText);
        return 0;
    }
    const std::string note = ShowOpenNotices(opened.Notices);
    if (!shell.Session.Open(opened)) {
        ShowProcedureError(RefusalMessage(opened.Result));
        return 0;
    }
    ApplyOpenAvailability(shell.MenuBar, shell.ToolbarWindow);
    InvalidateRect(shell.DisplayWindow, nullptr, TRUE);
    SetStatusText(shell.Status, note.empty() ? path : path + " - " + note);
    SetTitleFile(shell.MainWindow, FileNameOf(path));
    RememberRecentFile(shell.Settings, shell.MenuBar, path);
    return 1;
}
