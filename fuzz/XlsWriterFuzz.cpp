// Random sequences of the record writer's operations, with random values: whatever they are,
// nothing is read or written outside a buffer, and a workbook that closes without a failure is
// a whole BIFF2 stream (BOF first, EOF last, every record as long as its header says).
#include <fuzzer/FuzzedDataProvider.h>

#include <string>

#include "XlsWriter.h"

using namespace stumpline;

namespace {

enum Operation {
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

void CheckWholeStream(const std::string& text)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t at = 0;
    int first = -1;
    int last = -1;
    while (at + 4 <= size) {
        const int type = bytes[at] | bytes[at + 1] << 8;
        const std::size_t length = bytes[at + 2] | bytes[at + 3] << 8;
        if (first < 0) first = type;
        last = type;
        at += 4 + length;
    }
    if (at != size || first != 0x0009 || last != 0x000A) __builtin_trap();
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

void Run(FuzzedDataProvider& in, XlsWriterState& w)
{
    auto text = [&] { return in.ConsumeRandomLengthString(300); };
    auto small = [&] { return in.ConsumeIntegralInRange(-300, 70000); };
    switch (in.ConsumeIntegralInRange(0, OperationCount - 1)) {
    case Open: XlsOpen(w); break;
    case Close:
        if (XlsClose(w) == 0) CheckWholeStream(w.Bytes);
        break;
    case Label: XlsLabel(w, text(), Cell(in), Cell(in), small(), small(), small(), small()); break;
    case Integer:
        XlsInteger(w, in.ConsumeIntegral<int>(), Cell(in), Cell(in), small(), small(), small(), small());
        break;
    case Number:
        XlsNumber(w, in.ConsumeFloatingPoint<double>(), Cell(in), Cell(in), small(), small(), small(), small());
        break;
    case Date: XlsDate(w, DateText(in), Cell(in), Cell(in), small(), small(), small(), small()); break;
    case Margin: XlsMargin(w, in.ConsumeIntegralInRange(30, 45), in.ConsumeFloatingPoint<double>()); break;
    case ColumnWidth: XlsColumnWidth(w, Cell(in), Cell(in), small()); break;
    case Font: XlsFont(w, text(), small(), small()); break;
    case DefaultRowHeight: XlsDefaultRowHeight(w, small()); break;
    case RowFormat: XlsRowFormat(w, Cell(in), small()); break;
    case Header: XlsHeader(w, text()); break;
    case Footer: XlsFooter(w, text()); break;
    case Gridlines: XlsGridlines(w, in.ConsumeIntegral<int>()); break;
    case Protect: XlsProtect(w, in.ConsumeIntegral<int>()); break;
    case AddPageBreak: XlsAddPageBreak(w, Cell(in)); break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    XlsWriterState w;
    XlsOpen(w);
    while (in.remaining_bytes() > 0) Run(in, w);
    if (XlsClose(w) == 0) CheckWholeStream(w.Bytes);
    return 0;
}
