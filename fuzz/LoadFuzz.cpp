// Any file at all goes through the reader and both page plans without touching memory outside
// the model's tables.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "LoadDatabase.h"
#include "MatchData.h"
#include "PagePlan.h"
#include "ViewState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = "/tmp/stumpline-fuzz-" + std::to_string(getpid()) + ".pdb";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    Match().DatabasePath = path;
    if (LoadDatabase() == 1) {
        View.SummaryView = 0;
        BuildPagePlan();
        View.SummaryView = -1;
        BuildPagePlan();
    }
    return 0;
}
