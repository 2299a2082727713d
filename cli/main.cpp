#ifndef _WIN32
#include <signal.h>
#endif

#include <vector>

#include "CommandLine.h"
#include "Console.h"
#include "CsvCommand.h"
#include "Interrupt.h"
#include "JsonCommand.h"
#include "Output.h"
#ifndef _WIN32
#include "PdfCommand.h"
#endif
#include "Request.h"
#include "ScoringCommands.h"
#include "SeasonCommand.h"
#include "Tasks.h"
#include "Workers.h"
#include "XlsCommand.h"
#include "XlsxCommand.h"

using namespace stumpline;

namespace {

TaskRun CommandFor(const Request& request)
{
    switch (request.Kind) {
    case OutputKind::Json: return JsonCommand;
    case OutputKind::Xls: return XlsCommand;
    case OutputKind::Xlsx: return XlsxCommand;
    case OutputKind::Csv:
    case OutputKind::Season:
    case OutputKind::Score:
    case OutputKind::Events: break;  // one output of all the inputs, not a task each
#ifndef _WIN32
    case OutputKind::Pdf: return [&request](const Task& task) { return PdfCommand(task, request); };
    case OutputKind::Png: return [&request](const Task& task) { return PngCommand(task, request); };
#else
    default: break;
#endif
    }
    return JsonCommand;
}

// A file-size limit (ulimit -f) would kill the run by SIGXFSZ, silently, with its partial files
// left: ignored, the write past the limit fails (EFBIG) and is named like any failed write.
void FailWritesPastTheSizeLimit()
{
#ifndef _WIN32
    signal(SIGXFSZ, SIG_IGN);
#endif
}

}  // namespace

int main(int argc, char** argv)
{
    Request request;
    if (const int done = ReadCommandLine(argc, argv, request); done != CommandLineRead) return done;
    // Before any command makes a file: csv and season write theirs through the same safe outputs.
    EndCleanlyWhenInterrupted();
    FailWritesPastTheSizeLimit();
    if (request.Kind == OutputKind::Csv) {
        BinaryStdio();
        return CsvCommand(request);
    }
    if (request.Kind == OutputKind::Season) return SeasonCommand(request);
    if (request.Kind == OutputKind::Score) return ScoreCommand(request);
    if (request.Kind == OutputKind::Events) return EventsCommand(request);
    std::vector<Task> tasks;
    if (const int failed = PlanTasks(request, tasks)) return failed;
    RemoveLeftovers(tasks);
    BinaryStdio();
#ifndef _WIN32
    const bool draws = request.Kind == OutputKind::Pdf || request.Kind == OutputKind::Png;
    if (draws && !SheetFaceThere()) return 1;
#endif
    const int code = RunTasks(tasks, request.Jobs, CommandFor(request));
#ifndef _WIN32
    if (draws) ReleaseFontCaches();
#endif
    return code;
}
