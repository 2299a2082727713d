// Any bytes as a scoring's events file: read, replayed, and what the replay writes opened again.
// A file that is refused names its line; one that is read replays to a match the open reads.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <stumpline/OpenMatchBytes.h>
#include <stumpline/Scoring.h>

using namespace stumpline;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ScoringFileRead read = ReadScoringFile(text);
    if (!read.Read) {
        if (read.Problem.rfind("line ", 0) != 0) std::abort();
        return 0;
    }
    const ScoredMatch scored = ReplayScoring(read.File.Setup, read.File.Events);
    if (!OpenMatchBytes("scored.json", {scored.Json.begin(), scored.Json.end()}).Opened()) std::abort();
    return 0;
}
