#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "CommandIds.h"
#include "Win32Harness.h"

namespace {

// The real program, started as a user starts it.
class Program {
public:
    Program()
    {
        const char* exe = std::getenv("STUMPLINE_VIEWER_EXE");
        if (exe == nullptr) return;
        std::string command = "\"" + WindowsPath(exe) + "\"";
        STARTUPINFOA startup = {};
        startup.cb = sizeof(startup);
        started_ =
            CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process_);
        if (started_) CloseHandle(process_.hThread);
    }
    ~Program()
    {
        if (!started_) return;
        if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(process_.hProcess, 1);
        CloseHandle(process_.hProcess);
    }

    bool Started() const { return started_; }
    DWORD Id() const { return process_.dwProcessId; }
    HWND MainWindow() const { return WaitForWindow(Id(), "STUMPLINE", nullptr); }

    // The exit code, or STILL_ACTIVE when it has not ended in time.
    DWORD ExitCode() const
    {
        if (WaitForSingleObject(process_.hProcess, static_cast<DWORD>(WaitBound(ComingSeconds).count())) != WAIT_OBJECT_0)
            std::fprintf(stderr, "The second copy did not end in time.\n");
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(process_.hProcess, &code);
        return code;
    }

private:
    bool started_ = false;
    PROCESS_INFORMATION process_ = {};
};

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

}  // namespace

TEST(SecondCopy, ASecondStartSaysSoAndEndsWithoutAWindow)
{
    Program first;
    ASSERT_TRUE(first.Started());
    HWND firstWindow = first.MainWindow();
    ASSERT_NE(firstWindow, nullptr);

    Program second;
    ASSERT_TRUE(second.Started());
    const std::string caption = "Error: Stumpline Viewer already running!";
    HWND box = WaitForWindow(second.Id(), "#32770", &caption);
    SeenDialog message = ReadDialog(box);
    ASSERT_TRUE(message.Found);
    EXPECT_EQ(message.Texts[0xFFFF], "Please check minimised Windows...");
    EXPECT_EQ(MainWindowsOf(second.Id()), 0);
    PressButton(box, IDOK);
    EXPECT_EQ(second.ExitCode(), 0u);

    // Exit ends the first copy with its window still standing.
    PostMessageA(firstWindow, WM_COMMAND, CmdExit, 0);
    EXPECT_EQ(first.ExitCode(), 0u);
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
