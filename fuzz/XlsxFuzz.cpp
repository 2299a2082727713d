// Whatever a file holds, its XLSX workbook is built in memory without reading or writing outside
// a table.
#include "FuzzMatch.h"
#include <stumpline/MatchData.h>
#include <stumpline/XlsxWorkbook.h>

using namespace stumpline;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (const std::unique_ptr<MatchData> m = OpenFuzzedMatch(data, size)) XlsxWorkbookBytes(*m, 0);
    return 0;
}
