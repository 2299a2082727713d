/*
 * Runs the viewer named by an environment variable as a child process, finds its window by process
 * id and learns of its end through the process handle the object owns.
 */
#include "ProgramRun.h"

#include <cstdio>
#include <cstdlib>

#include "WideText_win.h"
#include "Win32Harness.h"

Program::Program(const std::string& file)
{
    const char* exe = std::getenv("STUMPLINE_VIEWER_EXE");
    if (exe == nullptr) return;
    std::wstring command =
        stumpline::Widened("\"" + WindowsPath(exe) + "\"" + (file.empty() ? "" : " \"" + file + "\""));
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    // CreateProcessW may write into the command line, so it gets a mutable buffer.
    started_ =
        CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process_);
    if (started_) CloseHandle(process_.hThread);
}

Program::~Program()
{
    if (!started_) return;
    // A zero wait only asks whether the process still runs, without holding up the test.
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(process_.hProcess, 1);
    CloseHandle(process_.hProcess);
}

HWND Program::MainWindow() const
{
    return WaitForWindow(Id(), "STUMPLINE", nullptr);
}

DWORD Program::ExitCode() const
{
    if (WaitForSingleObject(process_.hProcess, static_cast<DWORD>(WaitBound(ComingSeconds).count())) != WAIT_OBJECT_0)
        std::fprintf(stderr, "The program did not end in time.\n");
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process_.hProcess, &code);
    return code;
}
