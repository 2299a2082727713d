#include "FuzzMatch.h"

#include <vector>

#include "DeriveMatch.h"
#include "LoadDatabase.h"

bool LoadFuzzedMatch(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> bytes(data, data + size);
    if (LoadDatabaseBytes(bytes) != 1) return false;
    DeriveMatch();
    return true;
}
