#include <windows.h>

#include "Interrupt.h"
#include "ScratchFiles.h"

namespace {

// Waited for the run to end at its next step towards an output, which it takes well within this
// (a workbook is made in a fraction of it); one that never comes (a read that blocks) is not waited
// for longer.
constexpr DWORD StepWait = 3000;

// Runs on a thread of its own while the run goes on making files: removing them from here could
// miss one being made, so the run is asked to end itself, and only ended from here when it does not.
BOOL WINAPI OnConsoleEvent(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT) return FALSE;
    const int code = event == CTRL_CLOSE_EVENT ? 129 : 130;
    AskToStop(code);
    Sleep(StepWait);
    RemoveHeldScratch();
    ExitProcess(code);
    return TRUE;
}

}  // namespace

void EndCleanlyWhenInterrupted()
{
    SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

// Windows asks the run to end at its next step towards an output (StopIfAsked), where each thread
// checks for itself: there is nothing to stop from outside.
WatchedThread::WatchedThread() : slot_(-1) {}

WatchedThread::~WatchedThread() {}
