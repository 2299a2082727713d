// Any bytes at all go through the ball-by-ball reader, the derived figures and both page plans
// without touching memory outside the model's tables.
#include <memory>
#include <vector>

#include "CricsheetReader.h"
#include "DeriveMatch.h"
#include <stumpline/PagePlan.h>

using namespace stumpline;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::unique_ptr<MatchData> m = NewMatch();
    std::string problem;
    std::vector<Notice> notices;
    if (LoadCricsheetBytes(std::vector<uint8_t>(data, data + size), *m, problem, notices) == 1) {
        DeriveMatch(*m);
        BuildPagePlan(*m, ViewKind::Detail);
        BuildPagePlan(*m, ViewKind::Summary);
    }
    return 0;
}
