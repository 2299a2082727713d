// Any file at all goes through the open and both page plans without touching memory outside the
// model's tables.
#include "FuzzMatch.h"
#include <stumpline/PagePlan.h>

using namespace stumpline;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (const std::unique_ptr<MatchData> m = OpenFuzzedMatch(data, size)) {
        BuildPagePlan(*m, ViewKind::Detail);
        BuildPagePlan(*m, ViewKind::Summary);
    }
    return 0;
}
