#include "Messages.h"
#include "Workers.h"

// The Windows tool does its matches one after another.
int RunTasks(const std::vector<Task>& tasks, int, const TaskRun& run)
{
    Progress progress(tasks.size());
    bool failed = false;
    for (const Task& task : tasks) {
        failed = RunTask(task, run) != 0 || failed;
        progress.Done(task.Input);
    }
    return failed ? 1 : 0;
}
