#pragma once

// On SIGINT, SIGTERM or SIGHUP (on Windows Ctrl+C, Ctrl+Break or the console closing) the tool
// removes the partial outputs and scratch files of every match it is doing, and exits 128 + the
// signal's number: 130, 143 or 129 (130 for Ctrl+C and Ctrl+Break, 129 for a close).
void EndCleanlyWhenInterrupted();

// A thread of the batch, watched while this lives: an interruption stops it where it stands
// before the held files are removed, so that it makes none after them.
class WatchedThread {
public:
    WatchedThread();
    ~WatchedThread();
    WatchedThread(const WatchedThread&) = delete;
    WatchedThread& operator=(const WatchedThread&) = delete;

private:
    int slot_;
};
