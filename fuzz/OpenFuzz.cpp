// Any bytes at all go through the one open of a match file: told apart by their content, read by
// the ball-by-ball or the handheld reader, derived and planned, or refused with a message.
#include <string>
#include <vector>

#include <stumpline/OpenMatchBytes.h>

using namespace stumpline;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const OpenedMatch opened = OpenMatchBytes("fuzzed", std::vector<uint8_t>(data, data + size));
    if (!opened.Opened() && RefusalMessage(opened.Result).empty()) __builtin_trap();  // every refusal says why
    if (opened.Opened() != (opened.Match != nullptr)) __builtin_trap();               // a match exactly when opened
    return 0;
}
