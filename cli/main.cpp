#ifndef _WIN32
#include <signal.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <string>
#include <vector>

#include "CommandLine.h"
#include "Commands.h"
#include "Console.h"
#include "Interrupt.h"
#include "Output.h"
#ifndef _WIN32
#include "PdfCommand.h"
#endif
#include "Request.h"
#include "Tasks.h"
#include "Workers.h"

using namespace stumpline;

namespace {

// A file-size limit (ulimit -f) would kill the run by SIGXFSZ, silently, with its partial files
// left: ignored, the write past the limit fails (EFBIG) and is named like any failed write.
void FailWritesPastTheSizeLimit()
{
#ifndef _WIN32
    signal(SIGXFSZ, SIG_IGN);
#endif
}

// glibc raises the size from which it maps a block of its own to the largest block freed, so a
// Test match's buffers, once freed, would stay in the threads' heaps and a batch's memory creep
// up with its matches; with the size fixed, each such buffer goes back to the system when freed.
void GiveLargeBuffersBack()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
#endif
}

}  // namespace

int main(int argc, char** argv)
{
    Request request;
    std::vector<std::string> arguments = Utf8Arguments(argc, argv);
    std::vector<char*> words;
    for (std::string& argument : arguments) words.push_back(argument.data());
    const int done = ReadCommandLine(static_cast<int>(words.size()), words.data(), request);
    if (done != CommandLineRead) return done;
    // Before any command makes a file: csv and season write theirs through the same safe outputs.
    EndCleanlyWhenInterrupted();
    FailWritesPastTheSizeLimit();
    GiveLargeBuffersBack();
    const Command& command = *request.Chosen;
    if (command.RunAll != nullptr) {
        BinaryStdio();
        return command.RunAll(request);
    }
    std::vector<Task> tasks;
    if (const int failed = PlanTasks(request, tasks)) return failed;
    RemoveLeftovers(tasks);
    BinaryStdio();
#ifndef _WIN32
    if (command.Draws && !SheetFaceThere()) return 1;
#endif
    const auto run = [&command, &request](const Task& task) { return command.RunMatch(task, request); };
    const int code = RunTasks(tasks, request.Jobs, run);
#ifndef _WIN32
    if (command.Draws) ReleaseFontCaches();
#endif
    return code;
}
