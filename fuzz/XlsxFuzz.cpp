// Whatever a file holds, its XLSX workbook is built without reading or writing outside a table.
// The workbook's scratch folder is a private one; the finished bytes go to /dev/null, which the
// output file writes into directly.
#include "FuzzMatch.h"
#include <stumpline/MatchData.h>
#include <stumpline/XlsxWorkbook.h>

using namespace stumpline;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (const std::unique_ptr<MatchData> m = OpenFuzzedMatch(data, size)) WriteXlsxWorkbook(*m, "/dev/null", 0);
    return 0;
}
