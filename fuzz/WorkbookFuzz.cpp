// Whatever a file holds, its workbook is written without reading or writing outside a table.
// It goes to /dev/null, which the output file writes into directly: no file is made per run.
#include "FuzzMatch.h"
#include "PagePlan.h"
#include "ViewState.h"
#include "WriteWorkbook.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!LoadFuzzedMatch(data, size)) return 0;
    // The derived figures the workbook shows are worked out with the detail view's plan.
    View.SummaryView = 0;
    BuildPagePlan();
    WriteWorkbook("/dev/null");
    return 0;
}
