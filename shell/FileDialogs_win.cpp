#include "FileDialogs_win.h"

#include <commdlg.h>

#include <vector>

#include "WideText_win.h"

using namespace stumpline;

namespace {

// Room for a long path: the dialogs of Windows since NT take up to 32767 characters.
constexpr DWORD FileNameUnits = 32768;

// "a|b" becomes "a\0b\0\0": the dialog reads pairs of texts up to an empty one.
std::wstring FilterPairs(const std::string& filter)
{
    std::wstring pairs = Widened(filter);
    for (wchar_t& c : pairs)
        if (c == L'|') c = L'\0';
    pairs.push_back(L'\0');
    pairs.push_back(L'\0');
    return pairs;
}

using DialogCall = BOOL(WINAPI*)(OPENFILENAMEW*);

bool RunDialog(HWND owner, const FileDialog& dialog, DWORD flags, DialogCall call, std::string& path)
{
    std::vector<wchar_t> file(FileNameUnits, L'\0');
    const std::wstring name = Widened(dialog.Name);
    if (name.size() < FileNameUnits) name.copy(file.data(), name.size());
    const std::wstring filter = FilterPairs(dialog.Filter);
    const std::wstring folder = Widened(dialog.Folder);
    const std::wstring title = Widened(dialog.Title);
    const std::wstring extension = Widened(dialog.Extension);

    OPENFILENAMEW record = {};
    record.lStructSize = sizeof(record);
    record.hwndOwner = owner;
    record.lpstrFilter = filter.c_str();
    record.nFilterIndex = 1;
    record.lpstrFile = file.data();
    record.nMaxFile = FileNameUnits;
    record.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    record.lpstrTitle = title.empty() ? nullptr : title.c_str();
    record.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
    record.Flags = flags | OFN_HIDEREADONLY | OFN_LONGNAMES | OFN_EXPLORER;
    if (!call(&record)) return false;
    path = Narrowed(file.data());
    return true;
}

}  // namespace

bool ShowOpenDialog(HWND owner, const FileDialog& dialog, std::string& path)
{
    return RunDialog(owner, dialog, OFN_FILEMUSTEXIST, GetOpenFileNameW, path);
}

bool ShowSaveDialog(HWND owner, const FileDialog& dialog, std::string& path)
{
    if (!RunDialog(owner, dialog, OFN_PATHMUSTEXIST, GetSaveFileNameW, path)) return false;
    if (!dialog.Extension.empty() && !path.empty()) path = WithExtension(path, dialog.Extension);
    return true;
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string FileNameOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string StemOf(const std::string& path)
{
    const std::string name = FileNameOf(path);
    const std::size_t dot = name.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::string WithExtension(const std::string& path, const std::string& extension)
{
    const std::string name = FileNameOf(path);
    const std::size_t dot = name.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? path + "." + extension : path;
}
