#include "FuzzMatch.h"

#include <utility>
#include <vector>

#include <stumpline/OpenMatchBytes.h>

using namespace stumpline;

std::unique_ptr<MatchData> OpenFuzzedMatch(const uint8_t* data, size_t size)
{
    OpenedMatch opened = OpenMatchBytes("fuzzed", std::vector<uint8_t>(data, data + size));
    return std::move(opened.Match);
}
