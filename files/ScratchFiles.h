#pragma once
#include <cstdint>
#include <string>

namespace stumpline {

// The files and folders a process makes on its way to an output (a partial output beside its
// target, a workbook's scratch folder), held where an interruption can reach them: when the run
// is interrupted they are removed before the process ends. Each is held from just before it is
// made until it is put in place or removed; a folder's lock (LockFolder), once taken, is let go of
// before the folder is removed. What an interruption misses, a later run finds, as nobody holds it
// any more. Threads may hold and let go at once, each its own. False when every place is taken:
// an interruption then misses it.
bool HoldScratch(const std::string& path, bool folder);
// Tells the hold of a folder its lock; and takes it back, -1 when an interruption has let go of it.
void HoldScratchLock(const std::string& path, intptr_t lock);
intptr_t TakeScratchLock(const std::string& path);
// Lets go of one hold of `path`.
void ReleaseScratch(const std::string& path);

// Removes every file held and then every folder held, with whatever is in it (a workbook being
// made, a library's temporary file). Safe in a POSIX signal handler: it allocates nothing and
// calls only the system's own removals.
void RemoveHeldScratch();

// Windows brings Ctrl+C on a thread of its own, while the run goes on making files: the run is
// asked to end with `exitCode`, and ends at its next step towards an output (StopIfAsked), where
// nothing is half made, removing what it holds first. Nothing happens where nobody asks.
void AskToStop(int exitCode);
void StopIfAsked();

// The platform's part, in OutputFile_*.cpp: how one held file or folder is removed; this
// process's id, which keeps the names of runs apart.
void RemoveScratchPath(const char* path, bool folder);
long ThisProcess();

// A process's hold on a folder it has just made, which the system lets go of when the process
// ends, however it ends; -1 when the folder is no longer the one made (a later run took it for a
// left one).
intptr_t LockFolder(const std::string& path);
void UnlockFolder(intptr_t lock);

// Removes a partial output (`folder` false) or a scratch folder with everything in it, left by a
// run killed outright or on a machine that went down: only when no live process holds it, it is
// this user's own and it is no link.
void RemoveIfUnheld(const std::string& path, bool folder);

// Removes the partial outputs ("~stlPID-N.tmp") in `folder` that no live writer holds.
void RemoveStalePartials(const std::string& folder);

}  // namespace stumpline
