#pragma once
#include <windows.h>

// The window procedure of the class STUMPLINE.
extern "C" __declspec(dllexport) LRESULT CALLBACK MAINWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
