// Whatever a file holds, every page of the detail, summary and charts views composes without
// reading or writing outside a table.
#include "ComposePage.h"
#include "FuzzMatch.h"
#include "PagePlan.h"
#include "RecordingDevice.h"

namespace {

void ComposeEveryPage(ViewKind view)
{
    const ViewPlan plan = BuildPagePlan(Match(), view);
    for (int page = 1; page <= plan.PageCount; ++page) {
        RecordingDevice device(600, 600);
        ComposePaperPage(Match(), plan, device, page);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!LoadFuzzedMatch(data, size)) return 0;
    ComposeEveryPage(ViewKind::Summary);
    ComposeEveryPage(ViewKind::Detail);
    ComposeEveryPage(ViewKind::Charts);
    return 0;
}
