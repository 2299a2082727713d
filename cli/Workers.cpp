#include "Workers.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <new>
#include <string>
#include <system_error>
#include <thread>

#include "Interrupt.h"
#include "Messages.h"
#include "ScratchFiles.h"

using namespace stumpline;

bool TaskDone(const Task& task, const TaskRun& run)
{
    if (!task.Problem.empty()) {
        Say(task.Input, task.Problem);
        return false;
    }
    // A worker thread's exception would end the whole batch; it ends its own match only.
    try {
        return run(task) == 0;
    } catch (const std::bad_alloc&) {
        Say(task.Input, "Not enough memory to make its output.");
    } catch (const std::exception& error) {
        Say(task.Input, std::string("Its output stopped: ") + error.what() + ".");
    } catch (...) {
        Say(task.Input, "Its output stopped.");
    }
    return false;
}

void ForEachOnThreads(std::size_t count, int jobs, const std::function<void(std::size_t)>& one)
{
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        WatchedThread watch;
        for (std::size_t k = next++; k < count; k = next++) {
            watch.BetweenMatches();
            StopIfAsked();
            one(k);
        }
    };
    const std::size_t threads = std::min(count, static_cast<std::size_t>(std::max(jobs, 1)));
    std::vector<std::thread> helpers;
    try {
        while (helpers.size() + 1 < threads) helpers.emplace_back(work);
    } catch (const std::system_error&) {
        // No more threads to be had: the ones there are share the matches.
    }
    work();
    for (std::thread& helper : helpers) helper.join();
}

int RunTasks(const std::vector<Task>& tasks, int jobs, const TaskRun& run)
{
    if (tasks.size() == 1) return TaskDone(tasks[0], run) ? 0 : 1;
    Progress progress(tasks.size());
    std::atomic<bool> failed{false};
    ForEachOnThreads(tasks.size(), jobs, [&](std::size_t k) {
        HeldMessages said;
        const bool written = TaskDone(tasks[k], run);
        if (!written) failed = true;
        progress.Done(tasks[k].Input, written, said.Lines());
    });
    progress.SayCounts();
    return failed ? 1 : 0;
}
