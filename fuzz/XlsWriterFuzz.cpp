// Random sequences of the record writer's operations, with random values: whatever they are,
// nothing is read or written outside a buffer, and a workbook that closes without a failure is
// a whole BIFF2 stream (BOF first, EOF last, every record as long as its header says).
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "XlsWriter.h"

namespace {

enum Operation {
    SetBuffering,
    Open,
    Close,
    Label,
    Integer,
    Number,
    Date,
    Margin,
    ColumnWidth,
    Font,
    DefaultRowHeight,
    RowFormat,
    Header,
    Footer,
    Gridlines,
    Protect,
    AddPageBreak,
    OperationCount
};

// In memory (/dev/shm) so that the disk's flush does not set the pace.
std::string WorkbookPath()
{
    return "/dev/shm/stumpline-xls-fuzz-" + std::to_string(getpid()) + ".xls";
}

std::vector<unsigned char> FileBytes(const std::string& path)
{
    std::vector<unsigned char> bytes;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        int c;
        while ((c = std::fgetc(file)) != EOF) bytes.push_back(static_cast<unsigned char>(c));
        std::fclose(file);
    }
    return bytes;
}

void CheckWholeStream(const std::vector<unsigned char>& bytes)
{
    std::size_t at = 0;
    int first = -1;
    int last = -1;
    while (at + 4 <= bytes.size()) {
        const int type = bytes[at] | bytes[at + 1] << 8;
        const std::size_t length = bytes[at + 2] | bytes[at + 3] << 8;
        if (first < 0) first = type;
        last = type;
        at += 4 + length;
    }
    if (at != bytes.size() || first != 0x0009 || last != 0x000A) __builtin_trap();
}

int Cell(FuzzedDataProvider& in)
{
    return in.ConsumeIntegralInRange(-2, 33000);
}

// Mostly eight digits, as the handheld writes its dates, else any text.
std::string DateText(FuzzedDataProvider& in)
{
    if (!in.ConsumeBool()) return in.ConsumeRandomLengthString(12);
    std::string digits = std::to_string(in.ConsumeIntegralInRange(0, 99999999));
    return std::string(8 - digits.size(), '0') + digits;
}

void Run(FuzzedDataProvider& in, const std::string& path)
{
    auto text = [&] { return in.ConsumeRandomLengthString(300); };
    auto small = [&] { return in.ConsumeIntegralInRange(-300, 70000); };
    switch (in.ConsumeIntegralInRange(0, OperationCount - 1)) {
    case SetBuffering: XlsSetBuffering(in.ConsumeBool(), in.ConsumeIntegralInRange(-1, 4096)); break;
    case Open: XlsOpen(path); break;
    case Close:
        if (XlsClose() == 0) CheckWholeStream(FileBytes(path));
        break;
    case Label: XlsLabel(text(), Cell(in), Cell(in), small(), small(), small(), small()); break;
    case Integer: XlsInteger(in.ConsumeIntegral<int>(), Cell(in), Cell(in), small(), small(), small(), small()); break;
    case Number:
        XlsNumber(in.ConsumeFloatingPoint<double>(), Cell(in), Cell(in), small(), small(), small(), small());
        break;
    case Date: XlsDate(DateText(in), Cell(in), Cell(in), small(), small(), small(), small()); break;
    case Margin: XlsMargin(in.ConsumeIntegralInRange(30, 45), in.ConsumeFloatingPoint<double>()); break;
    case ColumnWidth: XlsColumnWidth(Cell(in), Cell(in), small()); break;
    case Font: XlsFont(text(), small(), small()); break;
    case DefaultRowHeight: XlsDefaultRowHeight(small()); break;
    case RowFormat: XlsRowFormat(Cell(in), small()); break;
    case Header: XlsHeader(text()); break;
    case Footer: XlsFooter(text()); break;
    case Gridlines: XlsGridlines(in.ConsumeIntegral<int>()); break;
    case Protect: XlsProtect(in.ConsumeIntegral<int>()); break;
    case AddPageBreak: XlsAddPageBreak(Cell(in)); break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = WorkbookPath();
    FuzzedDataProvider in(data, size);
    ResetXlsWriter();
    XlsOpen(path);
    while (in.remaining_bytes() > 0) Run(in, path);
    if (XlsClose() == 0) CheckWholeStream(FileBytes(path));
    ResetXlsWriter();
    std::remove(path.c_str());
    return 0;
}
