#include <windows.h>

#include <atomic>

#include "Interrupt.h"
#include "ScratchFiles.h"

using namespace stumpline;

namespace {

// Waited for the run to end at its next step towards an output, which it takes well within this
// (a workbook is made in a fraction of it); one that never comes (a read that blocks) is not waited
// for longer. The wait decides only how soon the run ends: what a thread still holds open when it
// runs out is held by nobody once the process has ended, and the next run removes it.
constexpr DWORD StepWait = 3000;
constexpr DWORD PollWait = 10;

// The batch's threads at work, and those that have stopped between two matches. A thread in the
// middle of a workbook holds its scratch files open, and Windows removes no open file: so each
// thread first finishes the match in hand.
std::atomic<int> working{0};
std::atomic<int> stopped{0};
std::atomic<bool> stopping{false};

// Until every thread of the batch has stopped, or the wait runs out; the time left.
DWORD WaitForTheBatch()
{
    DWORD waited = 0;
    while (stopped < working && waited < StepWait) {
        Sleep(PollWait);
        waited += PollWait;
    }
    return StepWait - waited;
}

// Runs on a thread of its own while the run goes on making files: removing them from here could
// miss one being made, so the run is asked to end itself, and only ended from here when it does not.
BOOL WINAPI OnConsoleEvent(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT) return FALSE;
    const int code = event == CTRL_CLOSE_EVENT ? 129 : 130;
    stopping = true;
    const DWORD left = WaitForTheBatch();
    if (stopped < working || working == 0) {
        AskToStop(code);
        Sleep(left);
    }
    RemoveHeldScratch();
    ExitProcess(code);
    return TRUE;
}

}  // namespace

void EndCleanlyWhenInterrupted()
{
    SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
}

WatchedThread::WatchedThread()
{
    ++working;
}

WatchedThread::~WatchedThread()
{
    --working;
}

void WatchedThread::BetweenMatches()
{
    if (!stopping) return;
    ++stopped;
    Sleep(INFINITE);
}
