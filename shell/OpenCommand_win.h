#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

struct ShellState;

// The Open command: the dialog, then OpenDatabasePath. 1 when a database was opened.
int32_t OpenDatabase(ShellState& shell);

// Opens the database at `path` (UTF-8), kept as the file last chosen, or says why not: 1 when
// opened. Every way in comes here: the dialog, the command line, a dropped file, a second copy's
// file and the recent files.
int32_t OpenDatabasePath(ShellState& shell, const std::string& path);
