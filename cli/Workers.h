#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "Request.h"

// Makes one match's output on the thread that calls it, from values of its own; the exit code,
// 0 or 1.
using TaskRun = std::function<int(const Task&)>;

// Runs every task on up to `jobs` threads of this process. Each match's messages stand together,
// written when it is done; a failed match, or a run that throws, is named and the rest go on;
// with more than one, the counts of written and failed follow. 0 when every one was done, else 1.
int RunTasks(const std::vector<Task>& tasks, int jobs, const TaskRun& run);

// One task on this thread: true when it was done. A task that cannot run is reported instead, and
// a run that throws is reported as its match's failure.
bool TaskDone(const Task& task, const TaskRun& run);

// Calls `one` with each of 0 .. count - 1 once, on up to `jobs` threads, this one among them, and
// returns when every call has. `one` must not throw. Between calls, a run asked to stop ends.
void ForEachOnThreads(std::size_t count, int jobs, const std::function<void(std::size_t)>& one);
