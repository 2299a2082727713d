#pragma once
#include <windows.h>

// The menu bar, built at run time; only Open, Exit, Help and About start enabled.
HMENU BuildMenuBar();
