#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <thread>

#include "CommandIds.h"
#include "ProgramRun.h"
#include "Settings_win.h"
#include "TestMatches.h"
#include "WideText_win.h"
#include "Win32Harness.h"

using namespace stumpline;

namespace {

BOOL CALLBACK CountMainWindows(HWND window, LPARAM lParam)
{
    auto* search = reinterpret_cast<std::pair<DWORD, int>*>(lParam);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char className[64] = {};
    GetClassNameA(window, className, sizeof(className));
    if (process == search->first && std::string(className) == "STUMPLINE") ++search->second;
    return TRUE;
}

int MainWindowsOf(DWORD process)
{
    std::pair<DWORD, int> search{process, 0};
    EnumWindows(CountMainWindows, reinterpret_cast<LPARAM>(&search));
    return search.second;
}


// The title of another process's window, once it ends with `end`; empty when it does not in time.
std::string TitleEndingWith(HWND window, const std::string& end)
{
    const auto deadline = std::chrono::steady_clock::now() + WaitBound(ComingSeconds);
    while (std::chrono::steady_clock::now() < deadline) {
        wchar_t title[512] = {};
        GetWindowTextW(window, title, 512);
        const std::string text = Narrowed(title);
        if (text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0) return text;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return {};
}

DWORD SettingNumber(const wchar_t* name)
{
    DWORD value = 0, size = sizeof(value);
    RegGetValueW(HKEY_CURRENT_USER, SettingsKey, name, RRF_RT_REG_DWORD, nullptr, &value, &size);
    return value;
}

}  // namespace

// A second start hands its file to the copy that runs, which opens it, and ends without a window
// of its own; a start without a file just ends.
TEST(SecondCopy, ASecondStartHandsItsFileToTheFirstAndEnds)
{
    Program first;
    ASSERT_TRUE(first.Started());
    HWND firstWindow = first.MainWindow();
    ASSERT_NE(firstWindow, nullptr);

    const std::string match = ThreePageMatchFile();
    Program second(match);
    ASSERT_TRUE(second.Started());
    EXPECT_EQ(second.ExitCode(), 0u);
    EXPECT_EQ(MainWindowsOf(second.Id()), 0);
    EXPECT_FALSE(TitleEndingWith(firstWindow, " - three-pages.pdb").empty());

    Program third;
    ASSERT_TRUE(third.Started());
    EXPECT_EQ(third.ExitCode(), 0u);
    EXPECT_EQ(MainWindowsOf(third.Id()), 0);

    // Exit ends the first copy with its window still standing.
    PostMessageA(firstWindow, WM_COMMAND, CmdExit, 0);
    EXPECT_EQ(first.ExitCode(), 0u);
}

// A match named on the command line, in any letters, opens at the start; the zoom, the view and
// the window's place are kept for the next run, which starts where this one ended, or on the
// screen when that place is on none.
TEST(SecondCopy, TheCommandLinesMatchOpensAndTheSettingsComeBackNextRun)
{
    RegDeleteTreeW(HKEY_CURRENT_USER, SettingsKey);
    const std::string match = TestFolder() + "\\Łódź-Москва.pdb";
    ASSERT_TRUE(CopyFileW(Widened(ThreePageMatchFile()).c_str(), Widened(match).c_str(), FALSE));
    {
        Program program(match);
        ASSERT_TRUE(program.Started());
        HWND window = program.MainWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(TitleEndingWith(window, " - Łódź-Москва.pdb").empty());
        SetWindowPos(window, nullptr, 50, 60, 700, 500, SWP_NOZORDER);
        PostMessageA(window, WM_COMMAND, CmdZoomIn, 0);
        PostMessageA(window, WM_COMMAND, CmdSwitchView, 0);
        PostMessageA(window, WM_COMMAND, CmdExit, 0);
        EXPECT_EQ(program.ExitCode(), 0u);
    }
    EXPECT_EQ(SettingNumber(L"Zoom"), 15625u);  // 1.5625, in hundredths of a per cent
    EXPECT_EQ(SettingNumber(L"Summary"), 1u);
    EXPECT_EQ(SettingNumber(L"WindowLeft"), 50u);
    EXPECT_EQ(SettingNumber(L"WindowWidth"), 700u);
    {
        Program program;
        ASSERT_TRUE(program.Started());
        HWND window = program.MainWindow();
        ASSERT_NE(window, nullptr);
        RECT place = {};
        GetWindowRect(window, &place);
        EXPECT_EQ(place.left, 50);
        EXPECT_EQ(place.top, 60);
        EXPECT_EQ(place.right - place.left, 700);
        PostMessageA(window, WM_CLOSE, 0, 0);
        EXPECT_EQ(program.ExitCode(), 0u);
    }
    EXPECT_EQ(SettingNumber(L"Zoom"), 15625u);  // read at the start and written back as it came

    // A place on a monitor no longer there comes back on the screen, its size kept.
    ViewerSettings away = LoadSettings();
    away.Place = {-9000, -7000, -8300, -6500};
    SaveSettings(away);
    {
        Program program;
        ASSERT_TRUE(program.Started());
        HWND window = program.MainWindow();
        ASSERT_NE(window, nullptr);
        RECT place = {};
        GetWindowRect(window, &place);
        EXPECT_EQ(place.right - place.left, 700);
        const POINT corner = {place.left, place.top};
        EXPECT_NE(MonitorFromPoint(corner, MONITOR_DEFAULTTONULL), nullptr) << place.left << ", " << place.top;
        PostMessageA(window, WM_CLOSE, 0, 0);
        EXPECT_EQ(program.ExitCode(), 0u);
    }
    RegDeleteTreeW(HKEY_CURRENT_USER, SettingsKey);
}

TEST(SecondCopy, ClosingTheWindowEndsTheProgramAndFreesTheGuard)
{
    for (int run = 0; run < 2; ++run) {
        Program program;
        ASSERT_TRUE(program.Started());
        HWND window = program.MainWindow();
        ASSERT_NE(window, nullptr) << run;
        PostMessageA(window, WM_CLOSE, 0, 0);
        EXPECT_EQ(program.ExitCode(), 0u) << run;
    }
}
