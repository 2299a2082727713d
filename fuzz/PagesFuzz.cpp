// Whatever a file holds, every page of the detail, summary and charts views composes without
// reading or writing outside a table.
#include <stumpline/ComposePage.h>
#include "FuzzMatch.h"
#include <stumpline/PagePlan.h>
#include "RecordingDevice.h"

using namespace stumpline;

namespace {

void ComposeEveryPage(const MatchData& m, ViewKind view)
{
    const ViewPlan plan = BuildPagePlan(m, view);
    for (int page = 1; page <= plan.PageCount; ++page) {
        RecordingDevice device(600, 600);
        ComposePaperPage(m, plan, page, device);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::unique_ptr<MatchData> m = OpenFuzzedMatch(data, size);
    if (!m) return 0;
    ComposeEveryPage(*m, ViewKind::Summary);
    ComposeEveryPage(*m, ViewKind::Detail);
    ComposeEveryPage(*m, ViewKind::Charts);
    return 0;
}
