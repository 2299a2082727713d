#include "FuzzMatch.h"

#include <vector>

#include "LoadDatabase.h"

bool LoadFuzzedMatch(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> bytes(data, data + size);
    return LoadDatabaseBytes(bytes) == 1;
}
