#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <stumpline/MatchFileKind.h>

namespace stumpline {

// True when a normal file (not a folder) of that name exists.
bool NormalFileExists(const std::string& path);

// The file's length in bytes, or -1 when it cannot be told.
int64_t FileLength(const std::string& path);

// Reads the whole file in one go. It is opened for reading with others denied writing, so a file
// on read-only media opens and one that another program is writing is refused. False when it
// cannot be opened or read, or is larger than MaxMatchFileBytes.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes);

}  // namespace stumpline
