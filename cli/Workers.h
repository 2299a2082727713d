#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "Request.h"

// Makes one match's output in this process; the exit code, 0 or 1.
using TaskRun = std::function<int(const Task&)>;

// Runs every task, up to `jobs` at once in worker processes where the platform has them (the
// model is one per process), one after another where not. One failed match does not stop the
// others; with more than one, the counts of written and failed follow. 0 when every one was
// done, else 1.
int RunTasks(const std::vector<Task>& tasks, int jobs, const TaskRun& run);

// The same on up to `jobs` threads of this process, for a run that keeps all it uses in values
// of its own. Each match's messages stand together, written when it is done; a run that throws
// is a failed match, named, and the rest go on.
int RunTasksOnThreads(const std::vector<Task>& tasks, int jobs, const TaskRun& run);

// One task in this process on a model and view state as at start-up; a task that cannot run
// is reported instead.
int RunTask(const Task& task, const TaskRun& run);

// One task on this thread, for a run that keeps all it uses in values of its own: true when it
// was done. A task that cannot run is reported instead, and a run that throws is reported as its
// match's failure.
bool TaskDone(const Task& task, const TaskRun& run);

// Calls `one` with each of 0 .. count - 1 once, on up to `jobs` threads, this one among them, and
// returns when every call has. `one` must not throw. Between calls, a run asked to stop ends.
void ForEachOnThreads(std::size_t count, int jobs, const std::function<void(std::size_t)>& one);
