// Whatever a file holds, its workbook is written without reading or writing outside a table.
// It goes to /dev/null, which the output file writes into directly: no file is made per run.
#include "FuzzMatch.h"
#include <stumpline/MatchData.h>
#include "WriteWorkbook.h"

using namespace stumpline;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (const std::unique_ptr<MatchData> m = OpenFuzzedMatch(data, size)) WriteWorkbook(*m, "/dev/null");
    return 0;
}
