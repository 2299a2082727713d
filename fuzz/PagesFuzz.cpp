// Whatever a file holds, every page of the detail, summary and charts views composes without
// reading or writing outside a table.
#include "ComposePage.h"
#include "FuzzMatch.h"
#include "PagePlan.h"
#include "RecordingDevice.h"
#include "ViewState.h"

namespace {

void ComposeEveryPage(bool summary, bool charts)
{
    View().SummaryView = summary ? -1 : 0;
    View().ChartsView = charts ? 1 : 0;
    BuildPagePlan();
    for (int page = 1; page <= View().PageCount; ++page) {
        RecordingDevice device(600, 600);
        ComposePaperPage(device, page);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!LoadFuzzedMatch(data, size)) return 0;
    ComposeEveryPage(true, false);
    ComposeEveryPage(false, false);
    ComposeEveryPage(false, true);
    return 0;
}
