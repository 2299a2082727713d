#pragma once
#include <windows.h>

// The window procedure of the class STUMPLINE.
extern "C" __declspec(dllexport) LRESULT CALLBACK MAINWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// What a second copy sends the first in WM_COPYDATA: the UTF-16 path of the file to open.
constexpr ULONG_PTR OpenFileCopyData = 0x53544C4F;  // "STLO"

// Posted to itself after a second copy's file came, to open it.
constexpr UINT OpenHandedFileMessage = WM_APP + 2;
