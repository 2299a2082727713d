#include "XlsxCommand.h"

#include <string>

#include "Messages.h"
#include "OpenMatch.h"
#include "Output.h"
#include "XlsxWorkbook.h"

namespace {

bool WriteXlsxFile(const std::string& input, const std::string& output)
{
    if (WriteXlsxWorkbook(output, MatchSavedTime()) == 0) return true;
    Say(input, XlsxFailureText());
    return false;
}

}  // namespace

int XlsxCommand(const Task& task)
{
    if (OutputIsInput(task.Input, task.Output)) return 1;
    const OpenedMatch opened = OpenMatch(task);
    if (!opened.Opened()) return 1;
    const auto write = [&task](const std::string& path) { return WriteXlsxFile(task.Input, path); };
    return WriteThroughFile(task.Input, task.Output, write) ? 0 : 1;
}
