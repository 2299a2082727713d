#pragma once
#include <windows.h>

// The menu bar, built at run time from the command table, each item in its start state.
HMENU BuildMenuBar();
