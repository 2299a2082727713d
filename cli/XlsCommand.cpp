#include "XlsCommand.h"

#include <string>

#include "Messages.h"
#include "OpenMatch.h"
#include "Output.h"
#include "WriteWorkbook.h"
#include "XlsWriter.h"

namespace {

bool WriteWorkbookFile(const std::string& input, const std::string& output)
{
    if (WriteWorkbook(output) == 0) return true;
    Say(input, XlsFailureText());
    return false;
}

}  // namespace

int XlsCommand(const Task& task)
{
    if (OutputIsInput(task.Input, task.Output)) return 1;
    const OpenedMatch opened = OpenMatch(task);
    if (!opened.Opened()) return 1;
    const auto write = [&task](const std::string& path) { return WriteWorkbookFile(task.Input, path); };
    return WriteThroughFile(task.Input, task.Output, write) ? 0 : 1;
}
