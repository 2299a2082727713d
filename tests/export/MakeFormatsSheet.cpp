// Writes a worksheet with one figure in each of the number formats every workbook declares, row
// k + 1 in format k: figures in column A, a date and time of day in column B.
#include <cstdio>
#include <string>

#include "WriteWorkbook.h"
#include "XlsFormats.h"
#include "XlsWriter.h"

using namespace stumpline;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: xls_formats_sheet FILE\n");
        return 2;
    }
    constexpr double Figure = 1234.5;
    constexpr double AugustFirst2002AtSix = 37469.75;
    XlsWriterState w;
    XlsOpen(w);
    for (int format = 0; format < XlsFormatCount; ++format) {
        XlsNumber(w, Figure, format + 1, 1, 0, 0, 0, format);
        XlsNumber(w, AugustFirst2002AtSix, format + 1, 2, 0, 0, 0, format);
    }
    XlsClose(w);
    const WriteResult result = WriteWorkbookBytes(argv[1], w.Bytes);
    if (!result.Written) std::fprintf(stderr, "%s\n", result.Failure.c_str());
    return result.Written ? 0 : 1;
}
