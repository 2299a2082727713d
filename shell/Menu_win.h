#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include <stumpline/PagePlan.h>

// The menu bar, built at run time from the command table, each item in its start state.
HMENU BuildMenuBar();

// The File menu's recent files, before Exit, each with its access number (&1 to &8); none, and no
// separator, while the list is empty.
void ShowRecentFiles(HMENU bar, const std::vector<std::string>& files);

// The View menu's mark at the view shown.
void CheckView(HMENU bar, stumpline::ViewKind kind);
