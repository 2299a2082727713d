#include "Workers.h"

#include "Messages.h"

// Each task opens its own match and writes with its own writers: nothing carries over from one
// match of a batch to the next.
int RunTask(const Task& task, const TaskRun& run)
{
    if (!task.Problem.empty()) {
        Say(task.Input, task.Problem);
        return 1;
    }
    return run(task);
}
