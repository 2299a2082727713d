#include "MatchFileKind.h"

bool HoldsJsonObject(const std::vector<uint8_t>& bytes)
{
    std::size_t k = 0;
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) k = 3;
    while (k < bytes.size() && (bytes[k] == ' ' || bytes[k] == '\t' || bytes[k] == '\n' || bytes[k] == '\r')) ++k;
    return k < bytes.size() && bytes[k] == '{';
}
