#pragma once
#include <string_view>

// The output stage of the writer. In direct mode each chunk goes to the file at once; in
// buffered mode chunks gather in the buffer, which goes to the file when the next chunk would
// overflow it and when the workbook closes. False when a byte did not reach the file.
bool XlsEmit(std::string_view chunk);

// Bytes written straight to the file, past the buffer.
bool XlsWriteThrough(std::string_view bytes);
