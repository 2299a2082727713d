#pragma once
#include <windows.h>

#include <string>

#include "PngFile.h"

// What a window's client area shows on the screen, read back from its device context after the
// queued paints have run.
Picture CaptureClientArea(HWND window);

// Writes the picture as a PNG into the screenshot folder the build names; false when it could not.
bool SaveScreenshot(const Picture& picture, const std::string& name);

// The screenshot folder as a Linux path, for the host's own programs; empty when none is named.
std::string ScreenshotFolder();
