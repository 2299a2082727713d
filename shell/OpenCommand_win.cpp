#include "OpenCommand_win.h"

#include <cstring>
#include <utility>
#include <vector>

#include "Availability_win.h"
#include <stumpline/MatchData.h>
#include "OpenMatchFile.h"
#include "OpenNotices_win.h"
#include "ShellState_win.h"

using namespace stumpline;

namespace {

constexpr DWORD FileNameBytes = 260;
// Both kinds of match show at first, so a folder of ball-by-ball matches does not look empty.
constexpr const char* MatchFileFilter =
    "All match files (*.pdb;*.json)|*.pdb;*.json|Stumpline matches (*.pdb)|*.pdb|"
    "Ball-by-ball matches (*.json)|*.json|All files (*.*)|*.*";

std::string CurrentFolder()
{
    char folder[MAX_PATH] = {};
    DWORD length = GetCurrentDirectoryA(MAX_PATH, folder);
    return length < MAX_PATH ? std::string(folder, length) : std::string();
}

// "a|b" becomes "a\0b\0\0": the dialog reads pairs of texts up to an empty one.
std::vector<char> FilterPairs(const std::string& filter)
{
    std::vector<char> pairs(filter.begin(), filter.end());
    for (char& c : pairs)
        if (c == '|') c = '\0';
    pairs.push_back('\0');
    pairs.push_back('\0');
    return pairs;
}

void ShowProcedureError(const char* text)
{
    MessageBoxA(nullptr, text, "Procedure Error", MB_OK);
}

// "C:\Matches\final.json" gives "final.json".
std::string FileNameOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

int ShowOpenDialog(HWND owner, const std::string& title, std::string& fileName, const std::string& initialFolder,
                   const std::string& filter, const std::string& defaultExtension, DWORD& options)
{
    char file[FileNameBytes] = {};
    char fileTitle[FileNameBytes] = {};
    std::strncpy(file, fileName.c_str(), FileNameBytes - 1);
    std::vector<char> filterPairs = FilterPairs(filter);
    std::string folder = initialFolder.empty() ? CurrentFolder() : initialFolder;

    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filterPairs.data();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file;
    dialog.nMaxFile = FileNameBytes;
    dialog.lpstrFileTitle = fileTitle;
    dialog.nMaxFileTitle = FileNameBytes;
    dialog.lpstrInitialDir = folder.c_str();
    dialog.lpstrTitle = title.empty() ? nullptr : title.c_str();
    dialog.lpstrDefExt = defaultExtension.empty() ? nullptr : defaultExtension.c_str();
    dialog.Flags = options;

    int chosen = GetOpenFileNameA(&dialog);
    fileName = file;
    options = dialog.Flags;
    return chosen;
}

int32_t OpenDatabase(HWND mainWindow)
{
    std::string path = Shell().ChosenPath;
    DWORD options = OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_LONGNAMES;
    if (!ShowOpenDialog(mainWindow, "Open File", path, "", MatchFileFilter, "", options)) return 0;
    return OpenDatabasePath(path);
}

// A refused file leaves the open match, the page plan, the title and the status bar as they were.
// The status bar names the file, and says what of it the sheet has no room for.
int32_t OpenDatabasePath(const std::string& path)
{
    Shell().ChosenPath = path;
    OpenedMatch opened = OpenMatchFile(path);
    const std::string note = ShowOpenNotices(opened.Notices);
    if (!Shell().Session.Open(opened)) {
        ShowProcedureError(RefusalMessage(opened.Result).c_str());
        return 0;
    }
    ApplyOpenAvailability();
    InvalidateRect(Shell().DisplayWindow, nullptr, TRUE);
    SetStatusText((note.empty() ? path : path + " - " + note).c_str());
    SetTitleFile(FileNameOf(path));
    return 1;
}
