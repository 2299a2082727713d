#pragma once
#include <windows.h>

#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <string>

struct ShellState;

// The program's state of the main window the test started, fresh for each window; it stays
// after the window's end until the next one starts.
ShellState& Shell();

// Runs the thread's queued messages (paints included) until none is left.
void PumpMessages();

// Posts a command to the main window as a menu item or toolbar button does, and runs it.
void PostCommand(int command);

// The real main window, created in-process as the program creates it, shown at a known size.
void StartMainWindow(int width = 1000, int height = 800);
// Destroys it and drops the quit message its destruction posts.
void StopMainWindow();

bool MenuItemEnabled(int command);
LRESULT ButtonState(int command);      // TB_GETSTATE
std::string StatusBarText();           // the first part: the file, or that none is open
std::string StatusPartText(int part);  // UTF-8
SCROLLINFO DisplayScrollBar(int bar);  // SB_HORZ or SB_VERT of the display window

// What a helper thread saw of a modal window: its control texts by id.
struct SeenDialog {
    bool Found = false;
    std::string Title;
    std::map<int, std::string> Texts;
    bool HasIcon = false;  // control 201 shows an icon
};

// How long a test waits for what should come (a window, a dialog, a printed document, a host
// command): a bound a busy machine does not reach, times STUMPLINE_TEST_WAIT_SCALE where the
// machine sets one. A wait for what should not come passes its own few seconds.
constexpr int ComingSeconds = 120;
std::chrono::milliseconds WaitBound(int seconds);

// Waits (up to `seconds`) for a visible top-level window of a process, of that class and, unless
// `title` is null, with that title. Says on the error stream what it waited for when none came.
HWND WaitForWindow(DWORD process, const std::string& className, const std::string* title, int seconds = ComingSeconds);

// The control texts of a dialog; not Found when there is none.
SeenDialog ReadDialog(HWND dialog);

// Waits on a helper thread (up to `seconds`) for a visible dialog of this process with that title,
// reads its texts and hands it to `answer`, which presses its buttons.
std::future<SeenDialog> AnswerDialog(const std::string& title, std::function<void(HWND)> answer,
                                     int seconds = ComingSeconds);

// Answers for `AnswerDialog`.
void PressButton(HWND dialog, int id);
void PressKey(HWND dialog, WPARAM key);  // as the user's key in the box's own message loop
// Types a path (UTF-8) into the Open dialog's file-name field and presses Open, without waiting for what
// the press brings up.
void ChooseFile(HWND dialog, const std::string& path);

// A path as Windows programs take it (a Linux path under wine becomes one on drive Z:).
std::string WindowsPath(const std::string& path);

// The folder the test keeps its files in, made on first use.
std::string TestFolder();
