#include "XlsOutput.h"

#include "XlsWriter.h"

namespace {

bool Failed(XlsWriterState& w)
{
    if (w.Failure == XlsFailure::None) w.Failure = XlsFailure::Write;
    return false;
}

bool FlushBuffer(XlsWriterState& w)
{
    bool ok = XlsWriteThrough(w.Buffer);
    w.Buffer.clear();
    w.Fill = 0;
    return ok;
}

bool Buffered(XlsWriterState& w, std::string_view chunk)
{
    std::size_t capacity = static_cast<std::size_t>(w.Mode);
    if (!w.Ready) {
        w.Buffer.clear();
        w.Buffer.reserve(capacity);
        w.Fill = 0;
        w.Ready = true;
    }
    bool ok = true;
    if (w.Buffer.size() + chunk.size() > capacity) ok = FlushBuffer(w);
    // A chunk larger than the whole buffer goes straight to the file.
    if (chunk.size() > capacity) return XlsWriteThrough(chunk) && ok;
    w.Buffer.append(chunk);
    w.Fill = static_cast<int32_t>(w.Buffer.size());
    return ok;
}

// Closing: the buffer goes out and is dropped. A chunk arriving here belongs to a workbook that
// was opened without buffering set again, and would be lost; it is reported instead.
bool Closing(XlsWriterState& w, std::string_view chunk)
{
    bool ok = !w.Ready || FlushBuffer(w);
    w.Ready = false;
    if (!chunk.empty()) return Failed(w);
    return ok;
}

}  // namespace

bool XlsWriteThrough(std::string_view bytes)
{
    XlsWriterState& w = XlsWriter();
    if (!w.Open) return false;
    if (bytes.empty()) return true;
    return w.File.Write(bytes.data(), bytes.size()) || Failed(w);
}

bool XlsEmit(std::string_view chunk)
{
    XlsWriterState& w = XlsWriter();
    if (!w.Open) return false;
    if (w.Mode == 0) return XlsWriteThrough(chunk);
    if (w.Mode < 0) return Closing(w, chunk);
    return Buffered(w, chunk);
}
