#include "XlsCommand.h"

#include <string>

#include <stumpline/MatchData.h>
#include "Messages.h"
#include "OpenMatch.h"
#include "Output.h"
#include "WriteWorkbook.h"

using namespace stumpline;

namespace {

bool WriteWorkbookFile(const MatchData& m, const std::string& input, const std::string& output)
{
    const WriteResult result = WriteWorkbook(m, output);
    if (!result.Written) Say(input, result.Failure);
    return result.Written;
}

}  // namespace

int XlsCommand(const Task& task)
{
    const OpenedMatch opened = OpenMatch(task);
    if (!opened.Opened()) return 1;
    // After the open: a file that is no match is named for what it is, even where its output's name is its own.
    if (OutputIsInput(task.Input, task.Output)) return 1;
    const auto write = [&](const std::string& path) { return WriteWorkbookFile(*opened.Match, task.Input, path); };
    return WriteThroughFile(task.Input, task.Output, write) ? 0 : 1;
}
