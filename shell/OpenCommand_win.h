#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

// The platform's open-file dialog. The filter's "|" separators stand for NULs; an empty initial
// folder means the current folder; an empty title or extension is not passed. The file name
// comes back also after a cancel (then still the initial name), with the options. Nonzero when
// the user chose a file.
int ShowOpenDialog(HWND owner, const std::string& title, std::string& fileName, const std::string& initialFolder,
                   const std::string& filter, const std::string& defaultExtension, DWORD& options);

// The Open command: the dialog, then OpenDatabasePath. 1 when a database was opened.
int32_t OpenDatabase(HWND mainWindow);

// Opens the database at `path`, kept as the file last chosen, or says why not: 1 when opened.
int32_t OpenDatabasePath(const std::string& path);
