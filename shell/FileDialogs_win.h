#pragma once
#include <windows.h>

#include <string>

// What a file dialog offers: its title, the filter ("|" between the texts), the extension it adds
// to a name typed without one (empty: none), the folder it starts in and the name it suggests.
// Names are UTF-8; the dialogs are the platform's wide ones.
struct FileDialog {
    std::string Title;
    std::string Filter;
    std::string Extension;
    std::string Folder;
    std::string Name;
};

// The Open dialog: true with the chosen file in `path`.
bool ShowOpenDialog(HWND owner, const FileDialog& dialog, std::string& path);

// The Save dialog, which asks nothing of an existing file itself: true with the chosen name in
// `path`, its extension added when the user left it out.
bool ShowSaveDialog(HWND owner, const FileDialog& dialog, std::string& path);

// "C:\Matches\final.json" gives "C:\Matches" and "final.json"; a name without a folder gives "".
std::string FolderOf(const std::string& path);
std::string FileNameOf(const std::string& path);
// The name without its extension: "final.json" gives "final"; a dot in a folder's name counts not.
std::string StemOf(const std::string& path);
// The path with ".EXT" added when its file name has no extension at all.
std::string WithExtension(const std::string& path, const std::string& extension);
