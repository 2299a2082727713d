#include <pthread.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <atomic>

#include "Interrupt.h"
#include "ScratchFiles.h"

using namespace stumpline;

namespace {

const int Interruptions[] = {SIGINT, SIGTERM, SIGHUP};

// Set by the first interruption's handler. A signal may reach any thread of the batch; only the
// first one ends the run.
std::atomic<bool> ending{false};

// The batch's threads, in a fixed table the handler reads without a lock. A slot goes Free ->
// Filling -> Watched while its thread works; the handler marks the ones it stops Stopping, and a
// stopped thread marks its own Stopped.
enum WatchState : int { Free, Filling, Watched, Stopping, Stopped };
constexpr int MostThreads = 1024;  // -j's largest
struct Slot {
    std::atomic<int> state{Free};
    pthread_t thread{};
};
Slot watched[MostThreads];
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "read in a signal handler");

// How long the first interruption waits for the others to stop (each does at once, as a signal
// reaches a thread wherever it is).
constexpr int StopWaitMilliseconds = 2000;

bool Claim(Slot& slot, int from, int to)
{
    int expected = from;
    return slot.state.compare_exchange_strong(expected, to);
}

[[noreturn]] void StopHere()
{
    const pthread_t self = pthread_self();
    for (Slot& slot : watched) {
        const int state = slot.state.load();
        if ((state == Stopping || state == Watched) && pthread_equal(slot.thread, self)) slot.state.store(Stopped);
    }
    for (;;) pause();
}

// Stops every other thread of the batch and waits until each has, or the wait runs out.
void StopTheOthers(int signal)
{
    const pthread_t self = pthread_self();
    for (Slot& slot : watched)
        if (!pthread_equal(slot.thread, self) && Claim(slot, Watched, Stopping)) pthread_kill(slot.thread, signal);
    const timespec step = {0, 1000000};
    for (int waited = 0; waited < StopWaitMilliseconds; ++waited) {
        bool stopping = false;
        for (Slot& slot : watched) stopping = stopping || slot.state.load() == Stopping;
        if (!stopping) return;
        nanosleep(&step, nullptr);
    }
}

void OnInterrupt(int signal)
{
    if (ending.exchange(true)) StopHere();
    StopTheOthers(signal);
    RemoveHeldScratch();
    _exit(128 + signal);
}

}  // namespace

void EndCleanlyWhenInterrupted()
{
    struct sigaction action = {};
    action.sa_handler = OnInterrupt;
    // One interruption at a time on a thread: a second, as a terminal's Ctrl-C to the whole group
    // brings, waits.
    sigemptyset(&action.sa_mask);
    for (int signal : Interruptions) sigaddset(&action.sa_mask, signal);
    for (int signal : Interruptions) sigaction(signal, &action, nullptr);
}

WatchedThread::WatchedThread()
{
    for (int k = 0; k < MostThreads && slot_ < 0; ++k)
        if (Claim(watched[k], Free, Filling)) {
            watched[k].thread = pthread_self();
            watched[k].state.store(Watched);
            slot_ = k;
        }
}

WatchedThread::~WatchedThread()
{
    // A thread the handler is stopping waits for it: its id must stay good until it is signalled.
    if (slot_ >= 0 && !Claim(watched[slot_], Watched, Free)) StopHere();
}

// A signal stops the thread wherever it is.
void WatchedThread::BetweenMatches() {}
