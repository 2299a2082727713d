#pragma once
#include <gtest/gtest.h>

#include <string>

#include "DisplayWindow_win.h"
#include "Win32Harness.h"

// Each test gets a fresh program state and its own real main window.
class ViewerTest : public testing::Test {
protected:
    void SetUp() override { StartMainWindow(); }
    void TearDown() override { StopMainWindow(); }
};

// The same with the three-page match open.
class OpenViewerTest : public ViewerTest {
protected:
    void SetUp() override;
};

// File, Open with the real dialog, a helper thread typing the path; answers what the dialog showed.
SeenDialog OpenThroughDialog(const std::string& path);

// The same, for a file the program refuses: also answers the message box that follows.
SeenDialog RefusedOpen(const std::string& path, const std::string& caption);

// The state of the main window's display window.
const DisplayState& ShownDisplay();
