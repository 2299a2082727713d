#include "ScratchFiles.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace stumpline {

namespace {

// A fixed table, so that a signal handler reads it without a lock or an allocation. Each thread
// making an output holds a partial output and a workbook's scratch file and folder at the most.
constexpr int Slots = 128;
constexpr std::size_t LongestPath = 4096;

// A slot is taken by one thread at a time: Filling while its path is written, Checking while a
// release compares it. Its path stands still while it is Held or Checking, and an interruption
// removes it in either.
enum SlotState : int { Free, Filling, Held, Checking };

struct Slot {
    std::atomic<int> state{Free};
    bool folder = false;
    std::atomic<intptr_t> lock{-1};
    char path[LongestPath] = {};
};

// A signal handler may read the states only if no lock stands behind them.
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<intptr_t>::is_always_lock_free);

Slot slots[Slots];

// 0 while nobody has asked the run to end; else the exit code asked for.
std::atomic<int> stopAsked{0};

bool Claim(Slot& slot, int from, int to)
{
    int expected = from;
    return slot.state.compare_exchange_strong(expected, to, std::memory_order_acq_rel);
}

// Lets go of the slot when it holds `path`. A slot another release is checking is waited for: it
// may be this one's.
bool ReleaseIfHolding(Slot& slot, const std::string& path)
{
    for (;;) {
        const int state = slot.state.load(std::memory_order_acquire);
        if (state == Checking) continue;
        if (state != Held) return false;
        if (!Claim(slot, Held, Checking)) continue;
        const bool holding = path == slot.path;
        slot.state.store(holding ? Free : Held, std::memory_order_release);
        return holding;
    }
}

}  // namespace

bool HoldScratch(const std::string& path, bool folder)
{
    if (path.size() >= LongestPath) return false;
    for (Slot& slot : slots) {
        if (!Claim(slot, Free, Filling)) continue;
        std::memcpy(slot.path, path.c_str(), path.size() + 1);
        slot.folder = folder;
        slot.lock = -1;
        slot.state.store(Held, std::memory_order_release);
        return true;
    }
    return false;
}

// One hold at a time: two outputs may try the same name, and the one that found it taken lets go
// only of its own try.
namespace {

// The lock of the folder `path` held in a slot, swapped for `lock`; -1 when no slot holds it.
intptr_t SwapLock(const std::string& path, intptr_t lock)
{
    for (Slot& slot : slots) {
        if (!Claim(slot, Held, Checking)) continue;
        const bool holding = path == slot.path;
        const intptr_t before = holding ? slot.lock.exchange(lock) : -1;
        slot.state.store(Held, std::memory_order_release);
        if (holding) return before;
    }
    return -1;
}

}  // namespace

void HoldScratchLock(const std::string& path, intptr_t lock)
{
    SwapLock(path, lock);
}

intptr_t TakeScratchLock(const std::string& path)
{
    return SwapLock(path, -1);
}

void ReleaseScratch(const std::string& path)
{
    for (Slot& slot : slots)
        if (ReleaseIfHolding(slot, path)) return;
}

void RemoveHeldScratch()
{
    for (bool folders : {false, true})
        for (Slot& slot : slots) {
            const int state = slot.state.load(std::memory_order_acquire);
            if ((state != Held && state != Checking) || slot.folder != folders) continue;
            if (slot.folder) UnlockFolder(slot.lock.exchange(-1));
            RemoveScratchPath(slot.path, slot.folder);
            Claim(slot, state, Free);
        }
}

void AskToStop(int exitCode)
{
    stopAsked = exitCode;
}

void StopIfAsked()
{
    const int code = stopAsked;
    if (code == 0) return;
    RemoveHeldScratch();
    std::_Exit(code);
}

}  // namespace stumpline
