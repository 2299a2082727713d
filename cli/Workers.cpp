#include "Workers.h"

#include "MatchData.h"
#include "Messages.h"
#include "ViewState.h"
#include "Workbook.h"
#include "XlsWriter.h"

int RunTask(const Task& task, const TaskRun& run)
{
    if (!task.Problem.empty()) {
        Say(task.Input, task.Problem);
        return 1;
    }
    ResetMatch();
    ResetView();
    ResetWorkbook();
    ResetXlsWriter();
    return run(task);
}
