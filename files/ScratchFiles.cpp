#include "ScratchFiles.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace {

// A fixed table, so that a signal handler reads it without a lock or an allocation: a process
// holds a partial output and a workbook's scratch file and folder at the most.
constexpr int Slots = 8;
constexpr std::size_t LongestPath = 4096;

struct Slot {
    volatile std::sig_atomic_t held = 0;
    bool folder = false;
    char path[LongestPath] = {};
};

Slot slots[Slots];

// 0 while nobody has asked the run to end; else the exit code asked for.
std::atomic<int> stopAsked{0};

}  // namespace

void HoldScratch(const std::string& path, bool folder)
{
    if (path.size() >= LongestPath) return;
    for (Slot& slot : slots) {
        if (slot.held) continue;
        std::memcpy(slot.path, path.c_str(), path.size() + 1);
        slot.folder = folder;
        slot.held = 1;
        return;
    }
}

// One hold at a time: two outputs of a process may try the same name, and the one that found it
// taken lets go only of its own try.
void ReleaseScratch(const std::string& path)
{
    for (Slot& slot : slots)
        if (slot.held && path == slot.path) {
            slot.held = 0;
            return;
        }
}

void RemoveHeldScratch()
{
    for (bool folders : {false, true})
        for (Slot& slot : slots)
            if (slot.held && slot.folder == folders) {
                RemoveScratchPath(slot.path, slot.folder);
                slot.held = 0;
            }
}

void ForgetHeldScratch()
{
    for (Slot& slot : slots) slot.held = 0;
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
