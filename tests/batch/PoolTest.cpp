/*
 * Drives RunTasks with made-up matches and checks its exit code and the lines it writes to stderr.
 * TasksNamed turns names into tasks, the run callback decides how each ends, mostly by its name
 * through EndAsNamed, and RunBatch captures the output around the call. A callback ends a match by
 * returning 0 for written, by returning 1 after saying why, or by throwing. The stopping test
 * differs: its batch ends the whole process, so it runs as a death test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Messages.h"
#include "ScratchFiles.h"
#include "Workers.h"

using namespace stumpline;

namespace {

std::vector<Task> TasksNamed(const std::vector<std::string>& names)
{
    std::vector<Task> tasks;
    // The empty third field lets the task run. A text there, as taken.json has below, is reported
    // as its failure and the callback is not called.
    for (const std::string& name : names) tasks.push_back(Task{name, name + ".out", "", nullptr, {}});
    return tasks;
}

std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// What a batch wrote to stderr, and its exit code.
struct BatchRun {
    // Starts at a value no test expects, so a code that was not set cannot pass for a result.
    int Code = -1;
    std::vector<std::string> Lines;
};

BatchRun RunBatch(const std::vector<Task>& tasks, int jobs, const TaskRun& run)
{
    BatchRun batch;
    testing::internal::CaptureStderr();
    batch.Code = RunTasks(tasks, jobs, run);
    batch.Lines = LinesOf(testing::internal::GetCapturedStderr());
    return batch;
}

// How each kind of match ends, by its name.
int EndAsNamed(const Task& task)
{
    const std::string& name = task.Input;
    if (name.rfind("fails", 0) == 0) {
        Say(name, "Not a valid Stumpline database.");
        return 1;
    }
    if (name.rfind("short-of-memory", 0) == 0) throw std::bad_alloc();
    if (name.rfind("throws", 0) == 0) throw std::runtime_error("a table ran out");
    return 0;
}

// The parameter is the number of jobs.
class Pool : public testing::TestWithParam<int> {};

TEST_P(Pool, NamesEachFailedMatchAndCountsTheRest)
{
    // Four of these matches are written; three fail in the three ways EndAsNamed knows, and
    // taken.json, added below, is the fourth failure. That gives the 8, 4 and 4 of the last line.
    std::vector<Task> tasks =
        TasksNamed({"a.json", "fails-1.pdb", "b.json", "short-of-memory.json", "c.json", "throws.json", "d.json"});
    tasks.push_back(Task{"taken.json", "a.json.out", "Its output is that of a.json.", nullptr, {}});
    std::map<std::string, int> runs;
    // The callback runs on several threads at once, and the map needs a lock. It is released
    // before EndAsNamed, which may throw.
    std::mutex counting;
    const BatchRun batch = RunBatch(tasks, GetParam(), [&](const Task& task) {
        {
            std::lock_guard<std::mutex> lock(counting);
            ++runs[task.Input];
        }
        return EndAsNamed(task);
    });
    EXPECT_EQ(batch.Code, 1);
    const std::vector<std::string> failures = {
        "stumpline: fails-1.pdb: Not a valid Stumpline database.",
        "stumpline: short-of-memory.json: Not enough memory to make its output.",
        "stumpline: throws.json: Its output stopped: a table ran out.",
        "stumpline: taken.json: Its output is that of a.json.",
    };
    ASSERT_EQ(batch.Lines.size(), failures.size() + 1);
    // With several jobs the failures come in no fixed order, so each is looked for anywhere and
    // must appear exactly once. Only the count line has a fixed place, the last.
    for (const std::string& failure : failures)
        EXPECT_EQ(std::count(batch.Lines.begin(), batch.Lines.end(), failure), 1) << failure;
    EXPECT_EQ(batch.Lines.back(), "8 matches: 4 written, 4 failed");
    // Every match that can run is run once; the one that cannot, never.
    EXPECT_EQ(runs.size(), tasks.size() - 1);
    for (const auto& [name, times] : runs) EXPECT_EQ(times, 1) << name;
}

TEST_P(Pool, AllWrittenIsDone)
{
    const BatchRun batch = RunBatch(TasksNamed({"a.json", "b.json", "c.json"}), GetParam(), EndAsNamed);
    EXPECT_EQ(batch.Code, 0);
    ASSERT_EQ(batch.Lines.size(), 1u);
    EXPECT_EQ(batch.Lines[0], "3 matches: 3 written, 0 failed");
}

// One job, fewer jobs than matches, and as many as the larger batch has, which is more than the
// three of the smaller one.
INSTANTIATE_TEST_SUITE_P(Jobs, Pool, testing::Values(1, 2, 8));

// A batch of one writes no count line, whether 8 jobs or 1 were asked for.
TEST(OneMatch, IsItsOwnMessageWithoutCounts)
{
    const BatchRun fails = RunBatch(TasksNamed({"fails.pdb"}), 8, EndAsNamed);
    EXPECT_EQ(fails.Code, 1);
    EXPECT_EQ(fails.Lines, std::vector<std::string>{"stumpline: fails.pdb: Not a valid Stumpline database."});
    const BatchRun throws = RunBatch(TasksNamed({"throws.json"}), 1, EndAsNamed);
    EXPECT_EQ(throws.Lines, std::vector<std::string>{"stumpline: throws.json: Its output stopped: a table ran out."});
}

TEST(Pool, RunsAsManyMatchesAtOnceAsAsked)
{
    // Four matches that each wait until all four have started: they end only if they run together.
    std::atomic<int> started{0};
    std::atomic<int> together{0};
    const BatchRun batch = RunBatch(TasksNamed({"a", "b", "c", "d"}), 4, [&](const Task&) {
        ++started;
        // The deadline turns a pool with too few threads into a failed check instead of a hang.
        // With one thread the first three matches would time out and only the last would see 4,
        // leaving `together` at 1.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (started < 4 && std::chrono::steady_clock::now() < until) std::this_thread::yield();
        if (started == 4) ++together;
        return 0;
    });
    EXPECT_EQ(batch.Code, 0);
    EXPECT_EQ(together, 4);
}

TEST(Pool, KeepsTheLinesOfAMatchTogether)
{
    // Matches that say three lines each, with the others running between their lines.
    std::vector<std::string> names;
    for (int k = 0; k < 24; ++k) names.push_back("m" + std::to_string(k) + ".json");
    const BatchRun batch = RunBatch(TasksNamed(names), 8, [](const Task& task) {
        for (int line = 1; line <= 3; ++line) {
            Say(task.Input, "line " + std::to_string(line));
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return 1;
    });
    ASSERT_EQ(batch.Lines.size(), 3 * names.size() + 1);
    std::map<std::string, int> seen;
    // The 24 matches give 72 lines and a count line, which the condition leaves out. Each step of
    // three must hold one match's lines, in order.
    for (std::size_t k = 0; k + 1 < batch.Lines.size(); k += 3) {
        const std::string name = batch.Lines[k].substr(11, batch.Lines[k].find(": ", 11) - 11);
        for (int line = 0; line < 3; ++line)
            EXPECT_EQ(batch.Lines[k + static_cast<std::size_t>(line)],
                      "stumpline: " + name + ": line " + std::to_string(line + 1));
        ++seen[name];
    }
    EXPECT_EQ(seen.size(), names.size());
    EXPECT_EQ(batch.Lines.back(), "24 matches: 0 written, 24 failed");
}

// A single job leaves no room for chance, so the whole output is compared, order included.
TEST(Pool, WithOneJobGoesInTheOrderGiven)
{
    const BatchRun batch = RunBatch(TasksNamed({"fails-3", "fails-1", "ok", "fails-2"}), 1, EndAsNamed);
    const std::vector<std::string> expected = {
        "stumpline: fails-3: Not a valid Stumpline database.",
        "stumpline: fails-1: Not a valid Stumpline database.",
        "stumpline: fails-2: Not a valid Stumpline database.",
        "4 matches: 1 written, 3 failed",
    };
    EXPECT_EQ(batch.Lines, expected);
}

// A run asked to stop (as Ctrl+C asks on Windows) ends at its next match with the code asked for,
// removing the partial outputs the other threads hold, and starts no more matches.
void StopMidBatch(const std::string& partial)
{
    std::atomic<int> started{0};
    std::vector<std::string> names;
    for (int k = 0; k < 64; ++k) names.push_back("m" + std::to_string(k));
    RunTasks(TasksNamed(names), 4, [&](const Task& task) {
        // Four jobs may start a few matches before the stop takes hold, so up to 8 are allowed.
        // Codes 3 and 4 differ from the 130 asked for, so either wrong ending fails the test.
        if (++started > 8) std::_Exit(3);  // a match started after the stop
        if (task.Input == "m0") {
            // The stream is closed within this statement, so the file exists and is no longer in
            // use when the stop has to remove it.
            std::ofstream(partial) << "half a workbook";
            HoldScratch(partial, false);
            AskToStop(130);
        } else {
            // Keeps the other threads busy while m0 asks for the stop.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return 0;
    });
    std::_Exit(4);  // the batch ran to its end
}

TEST(PoolDeathTest, StopsWhenAskedAndRemovesWhatIsHeld)
{
    // The child starts the test program afresh instead of going on from a fork, which suits code
    // that makes threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string partial = testing::TempDir() + "pool-partial.tmp";
    // Clears what an earlier run may have left, so that the last check speaks of this run.
    std::remove(partial.c_str());
    EXPECT_EXIT(StopMidBatch(partial), testing::ExitedWithCode(130), "");
    EXPECT_FALSE(std::ifstream(partial).good());
}

}  // namespace
