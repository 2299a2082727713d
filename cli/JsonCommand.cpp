#include "JsonCommand.h"

#include <stumpline/MatchJson.h>
#include "OpenMatch.h"
#include "Output.h"

using namespace stumpline;

int JsonCommand(const Task& task)
{
    const OpenedMatch opened = OpenMatch(task);
    if (!opened.Opened()) return 1;
    // After the open: a file that is no match is named for what it is, even where its output's name is its own.
    if (OutputIsInput(task.Input, task.Output)) return 1;
    return Deliver(task.Input, task.Output, MatchJson(*opened.Match, opened.Result.Length)) ? 0 : 1;
}
