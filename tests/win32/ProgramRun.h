#pragma once
#include <windows.h>

#include <string>

// The real program, started as a user starts it; ended at the object's end if it still runs.
class Program {
public:
    // With a match file (UTF-8) on its command line when one is given, as "Open with" starts it.
    explicit Program(const std::string& file = "");
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool Started() const { return started_; }
    DWORD Id() const { return process_.dwProcessId; }
    // Its main window, once it shows; null when it does not in time.
    HWND MainWindow() const;
    // The exit code, or STILL_ACTIVE when it has not ended in time.
    DWORD ExitCode() const;

private:
    bool started_ = false;
    PROCESS_INFORMATION process_ = {};
};
