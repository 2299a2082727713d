#include "JsonCommand.h"

#include "LoadDatabase.h"
#include "MatchData.h"
#include "MatchJson.h"
#include "OpenMatch.h"
#include "Output.h"

int JsonCommand(const Task& task)
{
    if (OutputIsInput(task.Input, task.Output)) return 1;
    if (!OpenMatch(task)) return 1;
    return Deliver(task.Input, task.Output, MatchJson(Match(), LastLengthCheck())) ? 0 : 1;
}
