#include "Workers.h"

#include "MatchState.h"
#include "Messages.h"

int RunTask(const Task& task, const TaskRun& run)
{
    if (!task.Problem.empty()) {
        Say(task.Input, task.Problem);
        return 1;
    }
    // Each match starts from the state of a fresh start: on Windows the matches of a batch go one
    // after another in one process, and a length warning or a failure must not carry over.
    ResetMatchState();
    return run(task);
}
