#pragma once
#include <string>

namespace stumpline {

// The files and folders a process makes on its way to an output (a partial output beside its
// target, a workbook's scratch folder), held where an interruption can reach them: when the run
// is interrupted they are removed before the process ends. Each is held from just after it is
// made until it is put in place or removed. Threads may hold and let go at once, each its own.
void HoldScratch(const std::string& path, bool folder);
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
// process's id, and whether the process of an id has ended; whether `path` is a folder of this
// user's own (not a link to one).
void RemoveScratchPath(const char* path, bool folder);
long ThisProcess();
bool ProcessEnded(long process);
bool OwnFolder(const std::string& path);

// Removes the partial outputs ("~stlPID-N.tmp") in `folder` left by processes that have ended
// without cleaning up (killed outright, or on a machine that went down); a partial that a live
// process is writing is left alone.
void RemoveStalePartials(const std::string& folder);

}  // namespace stumpline
