#pragma once

// On SIGINT, SIGTERM or SIGHUP (on Windows Ctrl+C, Ctrl+Break or the console closing) the tool
// removes the partial outputs and scratch files of every match it is doing, and exits 128 + the
// signal's number: 130, 143 or 129 (130 for Ctrl+C and Ctrl+Break, 129 for a close).
void EndCleanlyWhenInterrupted();

// A thread of the batch, watched while this lives: an interruption stops it before the held files
// are removed, so that it makes none after them; on POSIX where it stands, on Windows between two
// matches (BetweenMatches), where it holds no file open.
class WatchedThread {
public:
    WatchedThread();
    ~WatchedThread();
    WatchedThread(const WatchedThread&) = delete;
    WatchedThread& operator=(const WatchedThread&) = delete;

    void BetweenMatches();

private:
    int slot_ = -1;
};
