#include "XlsCommand.h"

#include <string>

#include "MatchData.h"
#include "Messages.h"
#include "OpenMatch.h"
#include "Output.h"
#include "WriteWorkbook.h"

namespace {

bool WriteWorkbookFile(const std::string& input, const std::string& output)
{
    const WriteResult result = WriteWorkbook(Match(), output);
    if (!result.Written) Say(input, result.Failure);
    return result.Written;
}

}  // namespace

int XlsCommand(const Task& task)
{
    if (OutputIsInput(task.Input, task.Output)) return 1;
    if (!OpenMatch(task)) return 1;
    const auto write = [&task](const std::string& path) { return WriteWorkbookFile(task.Input, path); };
    return WriteThroughFile(task.Input, task.Output, write) ? 0 : 1;
}
